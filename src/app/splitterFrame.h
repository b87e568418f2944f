#pragma once
// The right pane of the main window: the canvas with the page toolbar above it and the item toolbar
// of the tool modes at its left edge.
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <map>
#include <vector>

#include "platform/winTypes.h"

class CPENWICKDoc;
class QAction;
struct CPanelFactory;

// Toolbar whose free area right of its buttons shows the page counter.
class CPageToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit CPageToolBar(QWidget* parent = nullptr);
    // Places the counter after the buttons added so far.
    void AddCounter();
    void DrawPageText(int nCurPage, int nPageCount);
    QString PageText() const { return m_pageText->text(); }
    // " % 4d / % 4d ページ ".
    static QString FormatPageText(int nCurPage, int nPageCount);

private:
    QLabel* m_pageText;
};

class CSplitterFrame : public QMainWindow {
    Q_OBJECT
public:
    CSplitterFrame(CPENWICKDoc* doc, const CPanelFactory& canvas, QObject* appTarget, QWidget* parent = nullptr);

    QWidget* Canvas() const { return m_pCanvas; }
    CPageToolBar* PageBar() const { return m_wndPageBar; }
    QToolBar* ItemBar() const { return m_wndItemBar; }

    bool IsItemBarVisible(QToolBar* bar) const { return bar && !bar->isHidden(); }
    void ShowItemBar() { m_wndItemBar->show(); }
    void HideItemBar() { m_wndItemBar->hide(); }

    // Canvas, then this frame, then the application.
    std::vector<QObject*> Route() const;
    bool OnCmdMsg(UINT id);
    void UpdateCommandUI();
    QAction* Action(UINT id) const;

private:
    QToolBar* MakeBar(QToolBar* bar, const std::vector<UINT>& ids);

    CPENWICKDoc* m_pDoc;
    QObject* m_pAppTarget;
    QWidget* m_pCanvas = nullptr;
    CPageToolBar* m_wndPageBar = nullptr;
    QToolBar* m_wndItemBar = nullptr;
    std::map<UINT, QAction*> m_actions;
};
