#pragma once
// A row of index tabs that wraps onto as many lines as its width needs. Each line is stretched to the
// full width, and the line holding the selected tab is kept next to the list below it.
#include <QStringList>
#include <QWidget>
#include <vector>

class CGroupTabBar : public QWidget {
    Q_OBJECT
public:
    explicit CGroupTabBar(QWidget* parent = nullptr);

    void SetLabels(const QStringList& labels);
    int GetItemCount() const { return static_cast<int>(m_labels.size()); }
    QString Label(int tab) const { return m_labels.value(tab); }
    int GetCurSel() const { return m_nCurSel; }
    // Selects a tab without telling anyone, as a program's own selection does.
    void SetCurSel(int tab);

    // The tab's rectangle at the current width.
    QRect TabRect(int tab) const;
    int RowCount() const { return static_cast<int>(LayoutRows(width()).size()); }
    int TabAt(const QPoint& pos) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose another tab.
    void SelChange(int tab);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QSize TabSize(const QString& text) const;
    int TabWidth(int tab) const;
    int RowHeight() const;
    // The tabs of every line, top line first, for the given width.
    std::vector<std::vector<int>> LayoutRows(int width) const;
    void UserSelect(int tab);

    QStringList m_labels;
    int m_nCurSel = -1;
};
