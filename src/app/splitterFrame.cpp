/*
 * Builds a pane that embeds a canvas widget with a page toolbar above it and an item toolbar at
 * its left, and turns button presses into commands. A press goes by its id through the command
 * table along the route of canvas, frame and application object; afterwards the enabled and
 * checked states of the buttons are queried anew along the same route. A COrvelView canvas drives
 * the page counter and the visibility of the item bar through signals. Another kind of canvas
 * leaves both as the constructor set them.
 */
#include "app/splitterFrame.h"

#include <QAction>
#include <cstdio>

#include "app/commandCatalog.h"
#include "app/panels.h"
#include "app/toolbarIcons.h"
#include "canvas/ui/orvelView.h"
#include "uikit/commandTable.h"

CPageToolBar::CPageToolBar(QWidget* parent) : QToolBar(parent)
{
    m_pageText = new QLabel(this);
    // Blue on white, whatever the style of the bar.
    m_pageText->setStyleSheet(QStringLiteral("QLabel { color: #0000ff; background: #ffffff; padding: 1px 2px; }"));
}

QString CPageToolBar::FormatPageText(int nCurPage, int nPageCount)
{
    char buf[64];
    // Numbers are padded to four characters, with a blank kept for the sign, so the text holds its
    // width up to 999; 1000 already takes five.
    std::snprintf(buf, sizeof buf, " % 4d / % 4d ", nCurPage, nPageCount);
    return QString::fromLatin1(buf) + QString::fromUtf8("ページ ");
}

void CPageToolBar::AddCounter()
{
    auto* gap = new QWidget(this);
    gap->setFixedWidth(16);
    addWidget(gap);
    addWidget(m_pageText);
}

void CPageToolBar::DrawPageText(int nCurPage, int nPageCount)
{
    m_pageText->setText(FormatPageText(nCurPage, nPageCount));
}

CSplitterFrame::CSplitterFrame(CPENWICKDoc* doc, const CPanelFactory& canvas, QObject* appTarget, QWidget* parent)
    : QMainWindow(parent), m_pDoc(doc), m_pAppTarget(appTarget)
{
    // QMainWindow makes itself a top-level window even when it has a parent; plain widget flags
    // let it sit inside the parent instead.
    setWindowFlags(Qt::Widget);
    m_pCanvas = canvas.create(doc, this);
    setCentralWidget(m_pCanvas);
    if (canvas.initialUpdate)
        canvas.initialUpdate(doc, m_pCanvas);

    m_wndPageBar = new CPageToolBar(this);
    m_wndPageBar->setObjectName(QStringLiteral("pageBar"));
    MakeBar(m_wndPageBar, PageToolbarLayout());
    m_wndPageBar->AddCounter();
    addToolBar(Qt::TopToolBarArea, m_wndPageBar);
    m_wndPageBar->DrawPageText(1, 1);

    m_wndItemBar = MakeBar(new QToolBar(this), ItemToolbarLayout());
    m_wndItemBar->setObjectName(QStringLiteral("itemBar"));
    m_wndItemBar->setOrientation(Qt::Vertical);
    addToolBar(Qt::LeftToolBarArea, m_wndItemBar);

    // The canvas says, as it paints, what the counter shows and whether the item toolbar stands.
    if (auto* view = qobject_cast<COrvelView*>(m_pCanvas)) {
        connect(view, &COrvelView::pageTextChanged, m_wndPageBar, &CPageToolBar::DrawPageText);
        connect(view, &COrvelView::itemBarWanted, this, [this](bool show) { show ? ShowItemBar() : HideItemBar(); });
    }
}

QToolBar* CSplitterFrame::MakeBar(QToolBar* bar, const std::vector<UINT>& ids)
{
    bar->setIconSize(QSize(kToolbarButtonWidth, kToolbarButtonHeight));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const CCommandTable& table = CCommandTable::Get();
    for (UINT id : ids) {
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        if (!table.Find(id))
            continue;
        QAction* a = bar->addAction(ToolbarIcon(id), table.TipText(id));
        a->setToolTip(table.TipText(id));
        a->setStatusTip(table.TipText(id));
        connect(a, &QAction::triggered, this, [this, id] { OnCmdMsg(id); });
        // UpdateCommandUI reaches the buttons only through this map, which holds one action per
        // id, so an id belongs on one bar only.
        m_actions[id] = a;
    }
    return bar;
}

std::vector<QObject*> CSplitterFrame::Route() const
{
    return {m_pCanvas, const_cast<CSplitterFrame*>(this), m_pAppTarget};
}

bool CSplitterFrame::OnCmdMsg(UINT id)
{
    bool done = CCommandTable::Get().Execute(id, Route());
    // Refreshed even when nothing handled the command, since Qt has already flipped a checkable
    // button that was pressed.
    UpdateCommandUI();
    return done;
}

void CSplitterFrame::UpdateCommandUI()
{
    const CCommandTable& table = CCommandTable::Get();
    auto route = Route();
    for (auto& [id, action] : m_actions) {
        CCmdUI ui = table.QueryState(id, route);
        action->setEnabled(ui.m_bEnabled);
        action->setCheckable(ui.m_bCheckSet);
        // setChecked emits toggled but not triggered, so this refresh cannot run the command
        // again.
        if (ui.m_bCheckSet)
            action->setChecked(ui.m_bChecked);
    }
}

QAction* CSplitterFrame::Action(UINT id) const
{
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}
