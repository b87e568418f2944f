/*
 * Draws a bar of wrapping tabs and turns clicks and arrow keys into a selection. LayoutRows breaks
 * the labels into lines for a given width and puts the selected tab's line at the bottom;
 * painting, hit testing and the height are based on it, so they agree with each other. The layout
 * is not cached but worked out from m_labels and m_nCurSel at each call. User input goes through
 * UserSelect, which emits SelChange, while SetCurSel and SetLabels change the selection silently.
 */
#include "addressbook/ui/groupTabBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <algorithm>

namespace {

constexpr int kMinTabWidth = 36;

} // namespace

CGroupTabBar::CGroupTabBar(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CGroupTabBar::SetLabels(const QStringList& labels)
{
    m_labels = labels;
    // The selection is -1 exactly when there are no labels. An index past the new end falls back
    // to the last tab (5 with three labels becomes 2), and a bar that was empty starts at tab 0.
    m_nCurSel = labels.isEmpty() ? -1 : std::clamp(m_nCurSel, 0, static_cast<int>(labels.size()) - 1);
    updateGeometry();
    update();
}

void CGroupTabBar::SetCurSel(int tab)
{
    if (tab < 0 || tab >= GetItemCount() || tab == m_nCurSel)
        return;
    int rowsBefore = RowCount();
    m_nCurSel = tab;
    if (RowCount() != rowsBefore)
        updateGeometry();
    update();
}

QSize CGroupTabBar::TabSize(const QString& text) const
{
    // As the style sizes the tabs of a tab bar.
    QStyleOptionTab opt;
    opt.initFrom(this);
    opt.shape = QTabBar::RoundedNorth;
    opt.text = text;
    // The style's own spacing goes into the measured size, so the text fits when paintEvent lets
    // the same style draw the tab.
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, this);
    QSize content(fontMetrics().horizontalAdvance(text) + hframe, fontMetrics().height() + vframe);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, content, this);
}

int CGroupTabBar::TabWidth(int tab) const { return std::max(kMinTabWidth, TabSize(m_labels[tab]).width()); }

// Measured on a fixed text, so that the lines are equally high whatever the labels say.
int CGroupTabBar::RowHeight() const { return TabSize(QStringLiteral("YZ")).height(); }

std::vector<std::vector<int>> CGroupTabBar::LayoutRows(int width) const
{
    std::vector<std::vector<int>> rows;
    int used = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        int w = TabWidth(i);
        // A tab that would overrun the width opens a new line, but a line takes at least one tab,
        // so one wider than the bar stands alone. At width 100 with tabs of 40, the third would
        // reach 120 and wraps.
        if (rows.empty() || (used + w > width && !rows.back().empty())) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(i);
        used += w;
    }
    // The selected tab's line comes last, next to the list; the lines keep their cyclic order.
    for (size_t r = 0; r < rows.size(); ++r)
        if (std::find(rows[r].begin(), rows[r].end(), m_nCurSel) != rows[r].end()) {
            std::rotate(rows.begin(), rows.begin() + static_cast<long>(r + 1), rows.end());
            break;
        }
    return rows;
}

QRect CGroupTabBar::TabRect(int tab) const
{
    const auto rows = LayoutRows(width());
    const int h = RowHeight();
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        int natural = 0;
        for (int i : row)
            natural += TabWidth(i);
        // Stretch the line to the full width, the spare pixels shared out from the left.
        int spare = std::max(0, width() - natural);
        int x = 0;
        for (size_t k = 0; k < row.size(); ++k) {
            // Every tab gets the quotient and the first ones a pixel of the remainder: 11 spare
            // pixels over 3 tabs give 4, 4 and 3.
            int extra = spare / static_cast<int>(row.size()) +
                        (static_cast<int>(k) < spare % static_cast<int>(row.size()) ? 1 : 0);
            int w = TabWidth(row[k]) + extra;
            if (row[k] == tab)
                return QRect(x, static_cast<int>(r) * h, w, h);
            x += w;
        }
    }
    // An index that is in no line gives an empty rectangle, which contains no point.
    return {};
}

// Returns -1 for a point outside the tabs, which UserSelect ignores.
int CGroupTabBar::TabAt(const QPoint& pos) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (TabRect(i).contains(pos))
            return i;
    return -1;
}

int CGroupTabBar::heightForWidth(int width) const
{
    // An empty bar keeps the height of one line. The 2 extra pixels hold the base line drawn under
    // the tabs: three lines of 20 give 62.
    return std::max<int>(1, static_cast<int>(LayoutRows(std::max(width, 1)).size())) * RowHeight() + 2;
}

QSize CGroupTabBar::sizeHint() const
{
    // The preferred width is the one at which all tabs fit on a single line.
    int total = 0;
    for (int i = 0; i < GetItemCount(); ++i)
        total += TabWidth(i);
    return {total, RowHeight() + 2};
}

QSize CGroupTabBar::minimumSizeHint() const { return {kMinTabWidth * 3, RowHeight() + 2}; }

void CGroupTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int rows = RowCount();
    const int baseY = rows * RowHeight();
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, baseY, width(), baseY);
    for (int pass = 0; pass < 2; ++pass) // the selected tab last, over its neighbours
        for (int i = 0; i < GetItemCount(); ++i) {
            if ((i == m_nCurSel) != (pass == 1))
                continue;
            QStyleOptionTab opt;
            opt.initFrom(this);
            opt.shape = QTabBar::RoundedNorth;
            opt.rect = TabRect(i);
            opt.text = m_labels[i];
            opt.position = QStyleOptionTab::Middle;
            // initFrom copies the bar's focus state into each option; taking it off the others
            // leaves the focus mark on the selected tab alone.
            if (i == m_nCurSel)
                opt.state |= QStyle::State_Selected;
            else
                opt.state &= ~QStyle::State_HasFocus;
            style()->drawControl(QStyle::CE_TabBarTab, &opt, &painter, this);
        }
}

void CGroupTabBar::UserSelect(int tab)
{
    if (tab < 0 || tab >= GetItemCount() || tab == m_nCurSel)
        return;
    // The selection is set before the signal goes out, so a slot that calls GetCurSel sees the new
    // tab.
    SetCurSel(tab);
    emit SelChange(tab);
}

void CGroupTabBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        UserSelect(TabAt(e->position().toPoint()));
}

void CGroupTabBar::keyPressEvent(QKeyEvent* e)
{
    // The arrows do not wrap around. At either end the key goes to the base class like any other,
    // so a parent widget can still use it.
    if (e->key() == Qt::Key_Left && m_nCurSel > 0)
        UserSelect(m_nCurSel - 1);
    else if (e->key() == Qt::Key_Right && m_nCurSel + 1 < GetItemCount())
        UserSelect(m_nCurSel + 1);
    else
        QWidget::keyPressEvent(e);
}

void CGroupTabBar::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A new width can change the number of lines, so the layout has to ask for the height again.
    updateGeometry();
}
