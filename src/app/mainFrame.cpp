/*
 * Builds the main window around one document and routes commands from menus, toolbar and shortcuts
 * to the objects that handle them. One QAction exists per command id; triggering it calls
 * OnCmdMsg, which runs the command along Route() and then refreshes the enabled and checked
 * states. A splitter holds an exchangeable panel at the left and the canvas frame at the right,
 * and switching between template and data mode swaps the panel through its factory. The active
 * view, tracked by focus, decides the order of the route. Closing and dropping a file both go
 * through SaveModified first.
 */
#include "app/mainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "app/commandCatalog.h"
#include "app/docFramework.h"
#include "app/splitterFrame.h"
#include "app/toolbarIcons.h"
#include "canvas/ui/orvelView.h"
#include "datamode/pageBuild.h"
#include "document/penwickDoc.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"
#include "uikit/qtText.h"
#include "uikit/userFileDialog.h"

// The order matters: the factories are filled before the first panel is created from them, and the
// status bar exists before the canvas texts are copied into its panes. The timer starts last, when
// everything UpdateCommandUI touches is in place.
CMainFrame::CMainFrame(CPENWICKDoc* doc, CDocFramework* framework, QObject* appTarget, QWidget* parent)
    : QMainWindow(parent), m_pDoc(doc), m_pFramework(framework), m_pAppTarget(appTarget)
{
    setObjectName(QStringLiteral("mainFrame"));
    resize(800, 600);
    setWindowTitle(framework->Title());
    setAcceptDrops(true);

    std::filesystem::path work = WorkDir();
    EnsureDir(work);
    // A work path that has no CP932 form leaves the start directory an empty string.
    m_pszStartDir = Cp932Path(work).value_or(std::string());
    m_pDoc->m_strWorkDir = m_pszStartDir;
    SetUserFileDocument(m_pDoc);

    m_factories[PaneKind::dataPanel] = DataPanelFactory();
    m_factories[PaneKind::templatePanel] = TemplatePanelFactory();

    BuildMenus();
    auto* bar = new QToolBar(QString::fromUtf8("標準"), this);
    bar->setObjectName(QStringLiteral("mainToolBar"));
    bar->setIconSize(QSize(kToolbarButtonWidth, kToolbarButtonHeight));
    for (UINT id : MainToolbarLayout()) {
        if (id == 0) {
            bar->addSeparator();
        } else if (QAction* a = MakeAction(id)) {
            bar->addAction(a);
        }
    }
    addToolBar(Qt::TopToolBarArea, bar);
    BuildStatusBar();

    // The splitter: the data panel at the left (the program starts in data mode), the canvas frame at the right.
    m_wndSplitter = new QSplitter(Qt::Horizontal, this);
    m_wndSplitter->setChildrenCollapsible(false);
    m_canvasFactory = CanvasFactory();
    m_pSplitterFrame = new CSplitterFrame(doc, m_canvasFactory, appTarget, m_wndSplitter);
    m_leftKind = PaneKind::dataPanel;
    m_pLeftPane = m_factories[PaneKind::dataPanel].create(doc, m_wndSplitter);
    // Index 0 puts the panel left of the canvas frame, although the frame was created first.
    m_wndSplitter->insertWidget(0, m_pLeftPane);
    m_wndSplitter->setStretchFactor(0, 0);
    if (const auto& f = m_factories[PaneKind::dataPanel].initialUpdate)
        f(doc, m_pLeftPane);
    m_wndSplitter->setStretchFactor(1, 1);
    // The numbers act as weights, not pixels: in an 800 pixel window they give roughly 336 and
    // 464, as far as minimum widths allow.
    m_wndSplitter->setSizes({420, 580});
    setCentralWidget(m_wndSplitter);
    m_pSplitterFrame->HideItemBar();
    m_pActiveView = m_pSplitterFrame->Canvas();
    if (auto* view = qobject_cast<COrvelView*>(m_pSplitterFrame->Canvas())) {
        connect(view, &COrvelView::statusTextChanged, this,
                [this](int pane, const QString& text) { SetPaneText(static_cast<UINT>(pane), text); });
        // The signal reports later changes; texts the canvas already holds are copied once here.
        for (UINT pane : {ID_INDICATOR_CURSOR, ID_INDICATOR_SELECTION, ID_INDICATOR_TEMPLATE})
            SetPaneText(pane, view->PaneText(static_cast<int>(pane)));
    }

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
    connect(m_pFramework, &CDocFramework::titleChanged, this, &QWidget::setWindowTitle);
    connect(m_pFramework, &CDocFramework::recentFilesChanged, this, &CMainFrame::RebuildRecentFiles);

    m_idleTimer = new QTimer(this);
    // Toolbar buttons and shortcuts have no aboutToShow signal to refresh them, so their state is
    // polled four times a second.
    m_idleTimer->setInterval(250);
    connect(m_idleTimer, &QTimer::timeout, this, &CMainFrame::UpdateCommandUI);
    m_idleTimer->start();
    RebuildRecentFiles();
}

CMainFrame::~CMainFrame()
{
    // No refresh may run from here on, because UpdateCommandUI reads the splitter's children.
    m_idleTimer->stop();
    SetUserFileDocument(nullptr);
    // The views leave the document before it goes.
    delete m_wndSplitter;
    m_wndSplitter = nullptr;
}

// Does not rebuild a panel that is already shown: create runs when ReplacePaneView next switches
// to this kind. InitialUpdateViews, however, uses the new initialUpdate at once.
void CMainFrame::SetPanelFactory(PaneKind kind, CPanelFactory factory) { m_factories[kind] = std::move(factory); }

// ---------------------------------------------------------------- menus and bars

QAction* CMainFrame::MakeAction(UINT id)
{
    // Menu and toolbar share the action, so enabling or checking it once changes both places.
    if (auto it = m_actions.find(id); it != m_actions.end())
        return it->second;
    const CCommandTable& table = CCommandTable::Get();
    const CCommandInfo* info = table.Find(id);
    if (!info)
        return nullptr;
    auto* a = new QAction(info->text, this);
    a->setData(id);
    a->setIcon(ToolbarIcon(id));
    a->setIconVisibleInMenu(false);
    a->setToolTip(table.TipText(id));
    a->setStatusTip(table.TipText(id));
    if (!info->shortcut.isEmpty())
        a->setShortcut(info->shortcut);
    connect(a, &QAction::triggered, this, [this, id] { OnCmdMsg(id); });
    addAction(a); // shortcuts work while the menus are closed
    m_actions[id] = a;
    return a;
}

void CMainFrame::AddMenuItems(QMenu* menu, const std::vector<CMenuItemDef>& items)
{
    // The tests run in order: a title makes a submenu whatever the id is, id 0 makes a separator,
    // and the first recent-file id marks a place instead of becoming an action. An id without a
    // table entry is left out.
    for (const CMenuItemDef& item : items) {
        if (!item.title.isEmpty()) {
            QMenu* sub = menu->addMenu(item.title);
            AddMenuItems(sub, item.items);
            connect(sub, &QMenu::aboutToShow, this, [this, sub] { UpdateActions(sub->actions()); });
        } else if (item.id == 0) {
            menu->addSeparator();
        } else if (item.id == ID_FILE_MRU_FILE1) {
            m_pFileMenu = menu;
            // This separator stays in the menu while the entries come and go; RebuildRecentFiles
            // inserts in front of it.
            m_pRecentAnchor = menu->addSeparator();
        } else if (QAction* a = MakeAction(item.id)) {
            menu->addAction(a);
        }
    }
}

void CMainFrame::BuildMenus()
{
    for (const CMenuItemDef& top : MainMenuLayout()) {
        QMenu* menu = menuBar()->addMenu(top.title);
        AddMenuItems(menu, top.items);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateActions(menu->actions()); });
    }
}

void CMainFrame::RebuildRecentFiles()
{
    // The menu pointer is set when the layout contains the recent-file entry; without one there is
    // nowhere to list files.
    if (!m_pFileMenu)
        return;
    // Deleting a QAction also takes it out of the menu that shows it.
    for (QAction* a : m_recentActions)
        delete a;
    m_recentActions.clear();
    const auto& files = m_pFramework->Recent().Files();
    for (size_t i = 0; i < files.size(); ++i) {
        // The first file becomes "&1 name" with id ID_FILE_MRU_FILE1 + 0, the second "&2 name"
        // with + 1. The command finds its file by this offset, so the entries must keep the order
        // of the list.
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(FromCp932(files[i])), this);
        UINT id = ID_FILE_MRU_FILE1 + static_cast<UINT>(i);
        connect(a, &QAction::triggered, this, [this, id] { OnCmdMsg(id); });
        m_pFileMenu->insertAction(m_pRecentAnchor, a);
        m_recentActions.push_back(a);
    }
}

void CMainFrame::BuildStatusBar()
{
    // sizing is never displayed: it is a sample text whose measured width becomes the pane's
    // minimum, so the pane need not change width as the coordinates change.
    struct Pane {
        UINT id;
        const char* sizing;
        const char* initial;
    };
    const Pane panes[] = {
        {ID_INDICATOR_CURSOR, "X = 000.0mm, Y = 000.0mm", "カーソルの現在座標"},
        {ID_INDICATOR_SELECTION, "X = 000.0mm, Y = 000.0mm, 縦 = 000.0mm, 横 = 000.0mm", "選択されている領域"},
        {ID_INDICATOR_TEMPLATE, "テンプレート　　　　　　テンプレート", ""},
    };
    auto* idle = new QLabel(QString::fromUtf8("レディ"));
    statusBar()->addWidget(idle, 1); // a command's prompt covers it while one shows
    // Filed under ID_SEPARATOR so that SetPaneText and PaneText reach it like the other panes.
    m_panes[ID_SEPARATOR] = idle;
    for (const Pane& p : panes) {
        auto* label = new QLabel(QString::fromUtf8(p.initial));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QString::fromUtf8(p.sizing)) + 8);
        statusBar()->addPermanentWidget(label);
        m_panes[p.id] = label;
    }
    // Must follow the loop, since SetPaneText ignores a pane that is not yet in m_panes.
    SetPaneText(ID_INDICATOR_TEMPLATE, FromCp932(m_pDoc->m_strTemplateName));
}

void CMainFrame::SetPaneText(UINT paneId, const QString& text)
{
    if (auto it = m_panes.find(paneId); it != m_panes.end() && it->second->text() != text)
        it->second->setText(text);
}

QString CMainFrame::PaneText(UINT paneId) const
{
    auto it = m_panes.find(paneId);
    return it == m_panes.end() ? QString() : it->second->text();
}

// ---------------------------------------------------------------- routing

void CMainFrame::OnFocusChanged(QWidget* now)
{
    // Focus usually lands on a child such as an edit field, so the parents are climbed until a
    // view is met. Focus on anything outside both views, or on nothing, leaves the last active
    // view in place; a menu or toolbar command therefore still applies to it.
    for (QWidget* w = now; w; w = w->parentWidget()) {
        if (w == m_pLeftPane || (m_pSplitterFrame && w == m_pSplitterFrame->Canvas())) {
            m_pActiveView = w;
            return;
        }
    }
}

QObject* CMainFrame::ActiveView() const { return m_pActiveView; }

// Lists the command targets: the other views, the active view, the frame, the document framework,
// the application target. With panel and canvas open and the canvas active, the result is panel,
// canvas, frame, framework, application.
std::vector<QObject*> CMainFrame::Route() const
{
    std::vector<QObject*> route;
    QObject* active = nullptr;
    for (CDocView* v : m_pDoc->Views()) {
        // CDocView is cast across to QObject; a view that is not a QObject takes no part in
        // routing.
        auto* o = dynamic_cast<QObject*>(v);
        if (!o)
            continue;
        // The active view is picked from the document's own list, so one that has left the
        // document is not routed to.
        if (o == m_pActiveView)
            active = o;
        else
            route.push_back(o);
    }
    if (active)
        route.push_back(active);
    route.push_back(const_cast<CMainFrame*>(this));
    route.push_back(m_pFramework);
    route.push_back(m_pAppTarget);
    return route;
}

bool CMainFrame::OnCmdMsg(UINT id)
{
    // The states are refreshed whether or not a handler was found, so the effect of a command
    // shows without waiting for the timer.
    bool done = CCommandTable::Get().Execute(id, Route());
    UpdateCommandUI();
    return done;
}

void CMainFrame::UpdateActions(const QList<QAction*>& actions)
{
    const CCommandTable& table = CCommandTable::Get();
    // One route serves the whole batch; it is not rebuilt for each action.
    auto route = Route();
    for (QAction* a : actions) {
        bool ok = false;
        UINT id = a->data().toUInt(&ok);
        // Separators and submenu titles carry no id, so toUInt reports failure and they are passed
        // over.
        if (!ok || !m_actions.count(id))
            continue;
        CCmdUI ui = table.QueryState(id, route);
        a->setEnabled(ui.m_bEnabled);
        // An action is checkable only while its update handler sets a check. Changing the check
        // emits toggled, not triggered, so refreshing does not run the command.
        a->setCheckable(ui.m_bCheckSet);
        if (ui.m_bCheckSet)
            a->setChecked(ui.m_bChecked);
    }
}

void CMainFrame::UpdateCommandUI()
{
    // The page build repaints only its progress window; nothing else may look at the document meanwhile.
    if (m_pDoc->m_wndWait.IsVisible())
        return;
    QList<QAction*> all;
    for (auto& [id, a] : m_actions)
        all.push_back(a);
    UpdateActions(all);
    if (m_pSplitterFrame) {
        m_pSplitterFrame->UpdateCommandUI();
        if (auto* view = qobject_cast<COrvelView*>(m_pSplitterFrame->Canvas()))
            view->UpdateStatusPanes();
    }
}

QAction* CMainFrame::Action(UINT id) const
{
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- modes

bool CMainFrame::ReplacePaneView(PaneKind kind)
{
    // False means the wanted panel is already there and nothing was touched.
    if (m_pLeftPane && m_leftKind == kind)
        return false;
    // Read before the old panel leaves, because the splitter then forgets the user's division of
    // the window.
    QList<int> sizes = m_wndSplitter->sizes();
    // With no active view the panel counts as active, so the new one takes over that role.
    bool wasActive = !m_pActiveView || m_pActiveView == m_pLeftPane;
    QWidget* old = m_pLeftPane;
    if (old) {
        // The old panel leaves the document's views now; the widget itself goes once control returns.
        if (auto* v = dynamic_cast<CDocView*>(old))
            m_pDoc->RemoveView(v);
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    // Cleared before the factory runs, so neither pointer refers to the outgoing panel while the
    // new one is being built.
    if (m_pActiveView == old)
        m_pActiveView = nullptr;
    m_pLeftPane = nullptr;
    m_leftKind = kind;
    m_pLeftPane = m_factories[kind].create(m_pDoc, m_wndSplitter);
    m_wndSplitter->insertWidget(0, m_pLeftPane);
    m_wndSplitter->setStretchFactor(0, 0);
    if (sizes.size() == 2)
        m_wndSplitter->setSizes(sizes);
    // The new panel becomes active before its initial update, so commands routed from inside that
    // update already see it.
    if (wasActive)
        m_pActiveView = m_pLeftPane;
    if (const auto& f = m_factories[kind].initialUpdate)
        f(m_pDoc, m_pLeftPane);
    return true;
}

// The selection is reset and sheet 1 chosen before the panel is built, so its initial update
// starts from that state. m_bTemplateMode is set after the swap, so during that update it still
// has its earlier value. Repeating the command keeps the panel but still resets the selection and
// marks the document modified.
void CMainFrame::OnTemplateMode()
{
    CPENWICKDoc& doc = *m_pDoc;
    doc.m_bAddItemMode = 0;
    doc.ResetSelection();
    doc.m_nCurSheet = 1;
    ReplacePaneView(PaneKind::templatePanel);
    doc.m_bTemplateMode = 1;
    doc.m_nToolMode = 0;
    doc.SetModifiedFlag(true);
    m_pSplitterFrame->ShowItemBar();
    UpdateCommandUI();
}

// Coming from template mode this takes no snapshot; repeating the command in data mode does,
// provided there is a sheet and its item count is within kMaxPageItems.
void CMainFrame::OnDataMode()
{
    CPENWICKDoc& doc = *m_pDoc;
    // Rebuilding the page in data mode throws away what the user did there: keep it for undo.
    // A page too large to place is refused without a snapshot.
    if (m_leftKind == PaneKind::dataPanel && doc.m_template.GetSheetCount() > 0 &&
        CPENWICKDoc::PlacedItemCount(doc.m_template, 1) <= kMaxPageItems)
        doc.SaveUndoSnapshot();
    // On failure the panel and the item bar stay as they were, so the window remains in its
    // present mode.
    if (!EnterDataMode(doc))
        return;
    ReplacePaneView(PaneKind::dataPanel);
    // The panel was filled before the merge, or not at all when it stayed: show the rebuilt page.
    doc.UpdateAllViews(nullptr, 0);
    m_pSplitterFrame->HideItemBar();
    UpdateCommandUI();
}

// The check follows the panel on display, not the document's m_bTemplateMode flag.
void CMainFrame::OnUpdateTemplateMode(CCmdUI* ui) { ui->SetCheck(m_leftKind == PaneKind::templatePanel); }
void CMainFrame::OnUpdateDataMode(CCmdUI* ui) { ui->SetCheck(m_leftKind == PaneKind::dataPanel); }

// Runs the panel's initial update, then the canvas's, and only then the general update, so both
// views are prepared before they are told to redraw. Widgets are reused, not created again.
void CMainFrame::InitialUpdateViews()
{
    if (const auto& f = m_factories[m_leftKind].initialUpdate)
        f(m_pDoc, m_pLeftPane);
    if (const auto& f = m_canvasFactory.initialUpdate)
        f(m_pDoc, m_pSplitterFrame->Canvas());
    m_pDoc->UpdateAllViews(nullptr, 0);
    UpdateCommandUI();
}

void CMainFrame::RegisterCommands(CCommandTable& table)
{
    table.AddHandler(ID_TEMPLATE_MODE, &CMainFrame::OnTemplateMode, &CMainFrame::OnUpdateTemplateMode);
    table.AddHandler(ID_DATA_MODE, &CMainFrame::OnDataMode, &CMainFrame::OnUpdateDataMode);
}

// ---------------------------------------------------------------- closing and dropped files

void CMainFrame::closeEvent(QCloseEvent* e)
{
    // False covers both a cancelled question and a failed save; the window then stays open.
    if (!m_pFramework->SaveModified()) {
        e->ignore();
        return;
    }
    e->accept();
}

namespace {
QString FirstLocalFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    // Folders and web addresses are skipped. Dropping a folder, a.kxd and b.kxd together yields
    // a.kxd; further files are ignored.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            return url.toLocalFile();
    return {};
}
} // namespace

void CMainFrame::dragEnterEvent(QDragEnterEvent* e)
{
    // An event that is not accepted here shows the user during the drag that the window will not
    // take it.
    if (!m_pDoc->m_bTemplateMode && !FirstLocalFile(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* e)
{
    if (OnDropFiles(e->mimeData()))
        e->acceptProposedAction();
}

// The result says whether the drop was taken, not whether the file opened: it is true even when
// the user cancels the question or opening fails.
bool CMainFrame::OnDropFiles(const QMimeData* data)
{
    QString path = FirstLocalFile(data);
    // Opening is not offered in template mode; a dropped file follows the same rule.
    if (path.isEmpty() || m_pDoc->m_bTemplateMode)
        return false;
    activateWindow();
    if (m_pFramework->SaveModified())
        m_pFramework->OpenDocumentFile(path);
    return true;
}
