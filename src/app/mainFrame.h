#pragma once
// The main window: menus, the main toolbar, the three status panes, and a splitter whose left pane is
// the side panel of the current mode and whose right pane is the canvas frame. It routes every command
// to the document's views first, then itself, the document and the application, and switches modes.
#include <QLabel>
#include <QMainWindow>
#include <map>
#include <string>
#include <vector>

#include "app/panels.h"
#include "platform/winTypes.h"
#include "uikit/commandFrame.h"

class CPENWICKDoc;
class CDocFramework;
class CSplitterFrame;
class QAction;
class QMenu;
class QMimeData;
class QSplitter;
class QTimer;
struct CCmdUI;
class CCommandTable;
struct CMenuItemDef;

enum class PaneKind { dataPanel, templatePanel };

class CMainFrame : public QMainWindow, public CCommandFrame {
    Q_OBJECT
public:
    CMainFrame(CPENWICKDoc* doc, CDocFramework* framework, QObject* appTarget, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The folder the frame started in: the work directory (undo, redo, rules, exchange file), cp932.
    std::string m_pszStartDir;

    CPENWICKDoc* Doc() const { return m_pDoc; }
    QWidget* LeftPane() const { return m_pLeftPane; }
    PaneKind LeftPaneKind() const { return m_leftKind; }
    CSplitterFrame* CanvasFrame() const { return m_pSplitterFrame; }
    QSplitter* Splitter() const { return m_wndSplitter; }

    // How the side panels are made; the template panel plugs in here.
    void SetPanelFactory(PaneKind kind, CPanelFactory factory);

    // ---- commands ----
    // The document's views (the active one last), this frame, the document, the application.
    std::vector<QObject*> Route() const override;
    bool OnCmdMsg(UINT id) override;
    // Enabled and checked states of the toolbars, the status panes; menus update as they open.
    void UpdateCommandUI();
    QAction* Action(UINT id) const;
    // The view that had the keyboard focus last; the canvas at start.
    QObject* ActiveView() const;

    // ---- modes ----
    void OnTemplateMode();
    void OnDataMode();
    void OnUpdateTemplateMode(CCmdUI* ui);
    void OnUpdateDataMode(CCmdUI* ui);
    // Replaces the left panel by one of the kind; false when it already is of that kind.
    bool ReplacePaneView(PaneKind kind);
    // The views' initial update after a new or opened document.
    void InitialUpdateViews();

    // ---- status panes: the idle text (ID_SEPARATOR), 202, 130, 131 ----
    void SetPaneText(UINT paneId, const QString& text);
    QString PaneText(UINT paneId) const;

    // A file dropped on the window opens as the document (after the save question); false when refused.
    bool OnDropFiles(const QMimeData* data);

    // The recent files in the File menu, from the framework's list.
    void RebuildRecentFiles();

    static void RegisterCommands(CCommandTable& table);

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void BuildMenus();
    void AddMenuItems(QMenu* menu, const std::vector<CMenuItemDef>& items);
    QAction* MakeAction(UINT id);
    void BuildStatusBar();
    void UpdateActions(const QList<QAction*>& actions);
    void OnFocusChanged(QWidget* now);

    CPENWICKDoc* m_pDoc;
    CDocFramework* m_pFramework;
    QObject* m_pAppTarget;
    std::map<PaneKind, CPanelFactory> m_factories;
    CPanelFactory m_canvasFactory;
    QSplitter* m_wndSplitter = nullptr;
    QWidget* m_pLeftPane = nullptr;
    PaneKind m_leftKind = PaneKind::dataPanel;
    CSplitterFrame* m_pSplitterFrame = nullptr;
    QObject* m_pActiveView = nullptr;
    std::map<UINT, QAction*> m_actions;
    QMenu* m_pFileMenu = nullptr;
    QAction* m_pRecentAnchor = nullptr;
    std::vector<QAction*> m_recentActions;
    std::map<UINT, QLabel*> m_panes;
    QTimer* m_idleTimer = nullptr;
};
