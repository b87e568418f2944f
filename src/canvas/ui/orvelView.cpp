/*
 * Shows one page of a document in a scrollable viewport and routes paint, mouse, key and command
 * events. The current page, zoom and selection live in the document, while the display options
 * live in the view and are kept in the profile between views. State changes only request a
 * repaint; paintEvent later builds the mapping from paper, zoom and scroll position and hands the
 * page to RenderPage. Mouse events go to the mouse editor, which exists only with a document.
 * Commands arrive by id through OnCommand and OnUpdateCommand, which share one table. After a
 * change of zoom or paper the scroll bars must be updated too.
 */
#include "canvas/ui/orvelView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "editing/snapTracker.h"
#include "editing/ui/mouseCanvasEditor.h"
#include "platform/cp932.h"
#include "platform/numbers.h"
#include "platform/profile.h"

namespace {

// The six display options in their profile order.
struct OptionKey {
    const char* key;
    // The pointer type requires an int member, so the on/off options are ints as well and are
    // tested with != 0 where a bool is needed.
    int COrvelView::*member;
};
// The constructor reads and the destructor writes through this one table, so an option added here
// is both loaded and saved. A key missing from the profile loads as 0: no grid step, display off.
constexpr OptionKey kOptions[] = {
    {"GRIDNUM", &COrvelView::m_nGridStep},       {"DISPGRID", &COrvelView::m_bShowGrid},
    {"RNUM", &COrvelView::m_bShowRegionNumbers}, {"LNUM", &COrvelView::m_bShowSheetNumbers},
    {"KNUM", &COrvelView::m_bShowLineNumbers},   {"DISPSPIC", &COrvelView::m_bShowPaperImage},
};

// Millimetres with one decimal; a value that rounds to zero shows as 0.0 whatever its sign (y = 0 gives -0.0).
QString Mm(double mm)
{
    std::string text = FormatFixed1(mm);
    return QString::fromStdString(text == "-0.0" ? "0.0" : text);
}

COrvelView::CommandState Enabled(bool on) { return {on, false, false}; }
// Passes true as the first flag whatever the state, so a command with a check mark is never
// disabled; only the last flag varies.
COrvelView::CommandState Checked(bool on) { return {true, true, on}; }

} // namespace

// Without a document the view still loads its options and paints a grey area, but it has no mouse
// editor. That is why the handlers below test m_pMouse or m_pDoc first.
COrvelView::COrvelView(CPENWICKDoc* doc, QWidget* parent) : QAbstractScrollArea(parent), m_pDoc(doc)
{
    const CProfile& profile = AppProfile();
    for (const OptionKey& o : kOptions)
        this->*o.member = profile.GetProfileInt(kProfileSection, o.key, 0);
    setFrameShape(QFrame::NoFrame);
    // Move events are needed with no button held, because the cursor pane follows the mouse.
    viewport()->setMouseTracking(true);
    // Qt then erases nothing before painting, so paintEvent has to cover the whole exposed area
    // itself, which its grey fill does.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    if (m_pDoc) {
        m_pDoc->AddView(this);
        m_pMouse = std::make_unique<CMouseCanvasEditor>(*this);
    }
}

// The options are saved even without a document. With several views, the last one destroyed
// decides what the profile holds.
COrvelView::~COrvelView()
{
    CProfile& profile = AppProfile();
    for (const OptionKey& o : kOptions)
        profile.WriteProfileInt(kProfileSection, o.key, this->*o.member);
    if (m_pDoc) {
        // The lists refer into the document's arrays for the view that showed them.
        m_pDoc->m_apSelRect.clear();
        m_pDoc->m_apSelFont.clear();
        m_pDoc->m_apSelText.clear();
        m_pDoc->m_apSelCharExtra.clear();
        m_pDoc->RemoveView(this);
    }
}

// Runs the full refresh whatever the sender and hint. The scroll bars come first, since the panes
// and the later paint map points through their values.
void COrvelView::OnUpdate(CDocView*, int)
{
    UpdateScrollBars();
    Repaint();
    UpdateStatusPanes();
}

void COrvelView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
    if (!m_pDoc)
        return;
    m_pDoc->m_apSelRect.clear();
    m_pDoc->m_apSelFont.clear();
    m_pDoc->m_apSelText.clear();
    m_pDoc->m_apSelCharExtra.clear();
    Repaint();
    m_pDoc->SetModifiedFlag(true);
}

// ---------------------------------------------------------------- pages and mapping

int COrvelView::GetPageCount() const { return m_pDoc ? m_pDoc->GetPageCount() : 1; }

// Counts full pages from the sheet array, dropping an incomplete one: 10 sheets at 4 per page give
// 2. The result is at least 1, also for no document, no sheets or a sheet count per page of 0 or
// less, so it can serve as the upper bound of a clamp.
int COrvelView::GetDataPageCount() const
{
    if (!m_pDoc)
        return 1;
    int s = m_pDoc->GetSheetsPerPage();
    if (s <= 0)
        return 1;
    return std::max(1, static_cast<int>(m_pDoc->m_arcSheet.size() / static_cast<size_t>(s)));
}

// Although const, this writes the clamped index back to the document, so an out-of-range stored
// zoom is corrected on first use. Without a document the index is 1.
int COrvelView::ZoomIndex() const
{
    if (!m_pDoc)
        return 1;
    m_pDoc->m_nZoom = CViewMapping::ClampZoomIndex(m_pDoc->m_nZoom);
    return m_pDoc->m_nZoom;
}

// Built anew on each call from the current paper, zoom, viewport size and scroll values, so a
// mapping kept across a scroll or zoom would be stale. Template mode takes the template's own
// paper; without a document it is A4, 2100 by 2970 units with y running negative downwards.
CViewMapping COrvelView::Mapping() const
{
    static const RECT kA4{0, 0, 2100, -2970};
    const RECT& paper = !m_pDoc ? kA4 : m_pDoc->m_bTemplateMode ? m_pDoc->m_template.m_rcPaper : m_pDoc->m_rcPaper;
    QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return CViewMapping(paper, CViewMapping::ZoomFactor(ZoomIndex()), viewport()->size(), scroll);
}

RenderLook COrvelView::CurrentLook() const
{
    if (!m_pDoc)
        return m_bPreviewMode ? RenderLook::previewData : RenderLook::editData;
    return ScreenLook(*m_pDoc, m_bPreviewMode != 0);
}

CanvasDisplay COrvelView::Display() const
{
    CanvasDisplay d;
    d.showGrid = m_bShowGrid != 0;
    d.showSheetNumbers = m_bShowSheetNumbers != 0;
    d.showRegionNumbers = m_bShowRegionNumbers != 0;
    d.showLineNumbers = m_bShowLineNumbers != 0;
    d.showPaperImage = m_bShowPaperImage != 0;
    return d;
}

// A page that fits gets the range 0..0. For a total width of 1000 in a client of 800 the range is
// 0..200, a page step 800 and a single step 80. Steps are held at 1 or more because a tiny
// viewport would otherwise divide down to 0.
void COrvelView::UpdateScrollBars()
{
    QSize total = Mapping().ScrollTotal();
    QSize client = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(0, std::max(0, total.width() - client.width()));
    v->setRange(0, std::max(0, total.height() - client.height()));
    h->setPageStep(std::max(1, client.width()));
    v->setPageStep(std::max(1, client.height()));
    h->setSingleStep(std::max(1, client.width() / 10));
    v->setSingleStep(std::max(1, client.height() / 10));
}

// Only schedules the paint, so callers may change more state after this call and several requests
// can merge into one paint.
void COrvelView::Repaint() { viewport()->update(); }

// ---------------------------------------------------------------- painting

void COrvelView::paintEvent(QPaintEvent* event)
{
    QPainter p(viewport());
    p.fillRect(event->rect(), QColor(128, 128, 128)); // the grey around the paper
    if (!m_pDoc)
        return;
    int count = GetPageCount();
    // A page beyond the document (it shrank) comes back to the last one.
    if (!m_pDoc->m_bTemplateMode && (m_pDoc->m_nCurPage < 1 || m_pDoc->m_nCurPage > count))
        m_pDoc->m_nCurPage = std::clamp(m_pDoc->m_nCurPage, 1, count);
    // The comparison with the last shown values makes painting the one place that notices a page
    // change, whoever caused it, and the signal goes out only when the page or the count differs.
    if (m_pDoc->m_nCurPage != m_nShownPage || count != m_nShownCount) {
        m_nShownPage = m_pDoc->m_nCurPage;
        m_nShownCount = count;
        emit pageTextChanged(m_nShownPage, m_nShownCount);
    }
    // Same scheme for the item bar: the signal follows the document's template mode and is sent
    // only when that mode has switched.
    int itemBar = m_pDoc->m_bTemplateMode ? 1 : 0;
    if (itemBar != m_nItemBar) {
        m_nItemBar = itemBar;
        emit itemBarWanted(itemBar != 0);
    }
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setWorldTransform(Mapping().PageToDevice());
    RenderRequest request;
    request.look = CurrentLook();
    request.page = m_pDoc->m_nCurPage;
    request.display = Display();
    RenderPage(p, *m_pDoc, request);
    // Drawn after the page so that the editor's marks lie on top of it.
    if (m_pMouse)
        m_pMouse->Paint(p);
}

void COrvelView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

// Nothing is shifted on screen; the next paint reads the new scroll values through Mapping and
// draws the page at its new place.
void COrvelView::scrollContentsBy(int, int) { Repaint(); }

// ---------------------------------------------------------------- mouse

bool COrvelView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        // This point lies outside the viewport rectangle, which is how CursorPaneText knows to
        // show its caption instead of coordinates.
        m_ptLastMouse = QPoint(-1, -1);
        UpdateStatusPanes();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void COrvelView::mousePressEvent(QMouseEvent* event)
{
    m_ptLastMouse = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event);
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(event);
}

void COrvelView::mouseReleaseEvent(QMouseEvent* event)
{
    m_ptLastMouse = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event);
}

void COrvelView::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_ptLastMouse = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(event);
}

void COrvelView::mouseMoveEvent(QMouseEvent* event)
{
    m_ptLastMouse = event->position().toPoint();
    OnMouseMove(event);
    // Comes after the editor has handled the move, so during a drag the selection pane shows the
    // rectangle as it is now.
    UpdateStatusPanes();
}

void COrvelView::OnLButtonDown(QMouseEvent* event)
{
    if (m_pMouse)
        m_pMouse->OnLButtonDown(event);
}

void COrvelView::OnLButtonUp(QMouseEvent* event)
{
    if (m_pMouse)
        m_pMouse->OnLButtonUp(event);
}

// Without a mouse editor the result is a fixed point 100000 units, or 10 m, left of and above the
// origin.
POINT COrvelView::RButtonPoint() const { return m_pMouse ? m_pMouse->Editor().m_ptRButton : POINT{-100000, 100000}; }

void COrvelView::OnRButtonDown(QMouseEvent* event)
{
    if (m_pMouse)
        m_pMouse->OnRButtonDown(event);
}

void COrvelView::OnMouseMove(QMouseEvent* event)
{
    if (m_pMouse)
        m_pMouse->OnMouseMove(event);
}

void COrvelView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape is consumed only if the editor had a use for it; otherwise it goes on to the base
        // class.
        if (m_pMouse && m_pMouse->OnEscape())
            return;
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Held with the mouse they choose what a click does to ruled lines; they do not scroll.
        event->ignore();
        return;
    default: break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void COrvelView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_pMouse)
        m_pMouse->OnContextMenu(event);
}

// Takes a viewport position, snaps it to the grid in page units and keeps it in m_ptSnap. The old
// point must be mapped before m_ptSnap is overwritten, so that both its pixel and the new one are
// redrawn. A move within the same device pixel redraws nothing.
void COrvelView::UpdateSnapMarker(QPoint device)
{
    CViewMapping map = Mapping();
    QPoint old = map.LPtoDP(m_ptSnap);
    POINT p = map.DPtoLP(device);
    m_ptSnap = {SnapToGrid(m_nGridStep, p.x), SnapToGrid(m_nGridStep, p.y)};
    QPoint now = map.LPtoDP(m_ptSnap);
    if (now != old) {
        viewport()->update(QRect(old, QSize(1, 1)));
        viewport()->update(QRect(now, QSize(1, 1)));
    }
}

// Picks the first that applies: the rectangle being tracked, the selected region, the selected
// sheet. An index that is negative or past the end of its list falls through to the next choice.
// Regions come from the template or the document according to the mode, sheets from the template
// in both.
std::optional<RECT> COrvelView::SelectionPaneRect() const
{
    if (!m_pDoc)
        return std::nullopt;
    if (m_pMouse && m_pMouse->Editor().IsTracking())
        return m_pMouse->Editor().m_tracker.m_rcSnapped;
    const CPENWICKDoc& d = *m_pDoc;
    const std::vector<RECT>& regions = d.m_bTemplateMode ? d.m_template.m_arcRegion : d.m_arcRegion;
    if (d.m_nSelRegionRect >= 0 && static_cast<size_t>(d.m_nSelRegionRect) < regions.size())
        return regions[d.m_nSelRegionRect];
    if (d.m_nSelSheet >= 0 && d.m_nSelSheet < d.m_template.GetSheetCount())
        return d.m_template.m_arcSheet[d.m_nSelSheet];
    return std::nullopt;
}

// ---------------------------------------------------------------- status panes

QString COrvelView::CursorPaneText()
{
    if (!viewport()->rect().contains(m_ptLastMouse))
        return QStringLiteral("カーソルの現在座標");
    UpdateSnapMarker(m_ptLastMouse);
    // Units of 0.1 mm become millimetres and y is negated so that it grows downwards: the point
    // (2100, -2970) reads X = 210.0mm, Y = 297.0mm.
    return QStringLiteral("X = %1mm, Y = %2mm").arg(Mm(m_ptSnap.x * 0.1), Mm(-(m_ptSnap.y * 0.1)));
}

QString COrvelView::SelectionPaneText() const
{
    // With neither a region nor a sheet selected the caption stays, even while a rectangle is
    // being tracked.
    if (!m_pDoc || (m_pDoc->m_nSelRegionRect == -1 && m_pDoc->m_nSelSheet == -1))
        return QStringLiteral("選択されている領域");
    std::optional<RECT> r = SelectionPaneRect();
    if (!r)
        return QStringLiteral("選択されている領域");
    // The height is negated like y, as bottom lies below top: left 100, top -200, right 600,
    // bottom -500 gives X 10.0, Y 20.0, height 30.0 and width 50.0.
    return QStringLiteral("X = %1mm, Y = %2mm, 縦 = %3mm, 横 = %4mm")
        .arg(Mm(r->left * 0.1), Mm(-(r->top * 0.1)), Mm(-((r->bottom - r->top) * 0.1)), Mm((r->right - r->left) * 0.1));
}

QString COrvelView::TemplatePaneText() const
{
    // The name is held as cp932 bytes, whereas fromStdString expects UTF-8, hence the conversion.
    return m_pDoc ? QString::fromStdString(cp932::ToUtf8(m_pDoc->m_strTemplateName)) : QString();
}

// The cursor and selection texts handed out are also stored as last shown, so UpdateStatusPanes
// does not signal the same text again. An unknown pane gives an empty string.
QString COrvelView::PaneText(int paneId)
{
    switch (paneId) {
    case ID_INDICATOR_CURSOR: return m_strCursorPane = CursorPaneText();
    case ID_INDICATOR_SELECTION: return m_strSelectionPane = SelectionPaneText();
    case ID_INDICATOR_TEMPLATE: return TemplatePaneText();
    default: return {};
    }
}

// Called on every mouse move, so it signals only the panes whose text differs from the stored one.
void COrvelView::UpdateStatusPanes()
{
    QString cursor = CursorPaneText(), selection = SelectionPaneText(), name = TemplatePaneText();
    if (cursor != m_strCursorPane)
        emit statusTextChanged(ID_INDICATOR_CURSOR, m_strCursorPane = cursor);
    if (selection != m_strSelectionPane)
        emit statusTextChanged(ID_INDICATOR_SELECTION, m_strSelectionPane = selection);
    if (name != m_strTemplatePane)
        emit statusTextChanged(ID_INDICATOR_TEMPLATE, m_strTemplatePane = name);
}

// ---------------------------------------------------------------- commands

void COrvelView::OnEditMode()
{
    UpdateScrollBars();
    m_bPreviewMode = 0;
    Repaint();
}

void COrvelView::OnPreviewMode()
{
    UpdateScrollBars();
    m_bPreviewMode = 1;
    Repaint();
}

// Pages count from 1. The handlers below pass plain sums and rely on the clamp: 10 back from page
// 4 asks for -6 and lands on 1.
void COrvelView::TurnPage(int page)
{
    if (!m_pDoc)
        return;
    // The update handlers keep the commands inside the pages; a page out of range is brought back too.
    m_pDoc->m_nCurPage = std::clamp(page, 1, GetDataPageCount());
    // Must precede the pane update, which reads the selection.
    m_pDoc->ResetRegionSelection();
    Repaint();
    UpdateStatusPanes();
}

void COrvelView::OnFirstPage() { TurnPage(1); }
void COrvelView::OnBack10Pages() { TurnPage(m_pDoc ? m_pDoc->m_nCurPage - 10 : 1); }
void COrvelView::OnPrevPage() { TurnPage(m_pDoc ? m_pDoc->m_nCurPage - 1 : 1); }
void COrvelView::OnNextPage() { TurnPage(m_pDoc ? m_pDoc->m_nCurPage + 1 : 1); }
void COrvelView::OnForward10Pages() { TurnPage(m_pDoc ? m_pDoc->m_nCurPage + 10 : 1); }
void COrvelView::OnLastPage() { TurnPage(GetDataPageCount()); }

// The negation also normalises the value: an option loaded as 7 counts as on, turns to 0 here and
// to 1 the next time.
void COrvelView::OnViewGrid() { m_bShowGrid = !m_bShowGrid, Repaint(); }
void COrvelView::OnViewSheetNumbers() { m_bShowSheetNumbers = !m_bShowSheetNumbers, Repaint(); }
void COrvelView::OnViewRegionNumbers() { m_bShowRegionNumbers = !m_bShowRegionNumbers, Repaint(); }
void COrvelView::OnViewLineNumbers() { m_bShowLineNumbers = !m_bShowLineNumbers, Repaint(); }
void COrvelView::OnViewPaperImage() { m_bShowPaperImage = !m_bShowPaperImage, Repaint(); }

// Steps from the clamped index and clamps again, so a call at the end of the range leaves the zoom
// as it is. The scroll ranges depend on the zoom and are recomputed before the repaint.
void COrvelView::OnZoomIn()
{
    if (!m_pDoc)
        return;
    m_pDoc->m_nZoom = CViewMapping::ClampZoomIndex(ZoomIndex() + 1);
    UpdateScrollBars();
    Repaint();
}

void COrvelView::OnZoomOut()
{
    if (!m_pDoc)
        return;
    m_pDoc->m_nZoom = CViewMapping::ClampZoomIndex(ZoomIndex() - 1);
    UpdateScrollBars();
    Repaint();
}

// A step of 0 means no grid. The snap point keeps its old value until the cursor pane text is next
// built.
void COrvelView::SetGridStep(int step)
{
    m_nGridStep = step;
    Repaint();
}

void COrvelView::OnGridNone() { SetGridStep(0); }
void COrvelView::OnGrid1mm() { SetGridStep(1); }
void COrvelView::OnGrid5mm() { SetGridStep(5); }
void COrvelView::OnGrid10mm() { SetGridStep(10); }

COrvelView::CommandState COrvelView::OnUpdateEditMode() const { return Checked(m_bPreviewMode == 0); }
COrvelView::CommandState COrvelView::OnUpdatePreviewMode() const { return Checked(m_bPreviewMode == 1); }
COrvelView::CommandState COrvelView::OnUpdatePrevPage() const { return Enabled(m_pDoc && m_pDoc->m_nCurPage != 1); }
// Page 11 is the first from which a full jump back is possible, landing on page 1.
COrvelView::CommandState COrvelView::OnUpdateBack10Pages() const { return Enabled(m_pDoc && m_pDoc->m_nCurPage >= 11); }
COrvelView::CommandState COrvelView::OnUpdateNextPage() const
{
    return Enabled(m_pDoc && m_pDoc->m_nCurPage != GetPageCount());
}
COrvelView::CommandState COrvelView::OnUpdateForward10Pages() const
{
    // Widened before adding, so a page number near the int limit cannot overflow. The jump must
    // fit entirely: from page 5 it needs at least 15 pages.
    return Enabled(m_pDoc && static_cast<long long>(m_pDoc->m_nCurPage) + 10 <= GetPageCount());
}
COrvelView::CommandState COrvelView::OnUpdateViewGrid() const { return Checked(m_bShowGrid != 0); }
COrvelView::CommandState COrvelView::OnUpdateViewSheetNumbers() const { return Checked(m_bShowSheetNumbers != 0); }
COrvelView::CommandState COrvelView::OnUpdateViewRegionNumbers() const { return Checked(m_bShowRegionNumbers != 0); }
COrvelView::CommandState COrvelView::OnUpdateViewLineNumbers() const { return Checked(m_bShowLineNumbers != 0); }
COrvelView::CommandState COrvelView::OnUpdateViewPaperImage() const { return Checked(m_bShowPaperImage != 0); }
// Here and in OnUpdateZoomOut, 5 and 0 are taken as the ends of the zoom range; they have to match
// what ClampZoomIndex allows.
COrvelView::CommandState COrvelView::OnUpdateZoomIn() const { return Enabled(m_pDoc && ZoomIndex() != 5); }
COrvelView::CommandState COrvelView::OnUpdateZoomOut() const { return Enabled(m_pDoc && ZoomIndex() != 0); }
COrvelView::CommandState COrvelView::OnUpdateGridNone() const { return Checked(m_nGridStep == 0); }
COrvelView::CommandState COrvelView::OnUpdateGrid1mm() const { return Checked(m_nGridStep == 1); }
COrvelView::CommandState COrvelView::OnUpdateGrid5mm() const { return Checked(m_nGridStep == 5); }
// The grid entries compare exact values, so a step from the profile other than 0, 1, 5 or 10
// leaves all four unchecked.
COrvelView::CommandState COrvelView::OnUpdateGrid10mm() const { return Checked(m_nGridStep == 10); }

namespace {

struct CommandEntry {
    int id;
    void (COrvelView::*handler)();
    COrvelView::CommandState (COrvelView::*update)() const;
};

// First shares its state with Previous and Last with Next, since they become pointless on the same
// page. A new command needs one row here to be both run and updated.
const CommandEntry kCommands[] = {
    {ID_VIEW_EDIT_MODE, &COrvelView::OnEditMode, &COrvelView::OnUpdateEditMode},
    {ID_VIEW_PREVIEW_MODE, &COrvelView::OnPreviewMode, &COrvelView::OnUpdatePreviewMode},
    {ID_PAGE_FIRST, &COrvelView::OnFirstPage, &COrvelView::OnUpdatePrevPage},
    {ID_PAGE_BACK10, &COrvelView::OnBack10Pages, &COrvelView::OnUpdateBack10Pages},
    {ID_PAGE_PREV, &COrvelView::OnPrevPage, &COrvelView::OnUpdatePrevPage},
    {ID_PAGE_NEXT, &COrvelView::OnNextPage, &COrvelView::OnUpdateNextPage},
    {ID_PAGE_FORWARD10, &COrvelView::OnForward10Pages, &COrvelView::OnUpdateForward10Pages},
    {ID_PAGE_LAST, &COrvelView::OnLastPage, &COrvelView::OnUpdateNextPage},
    {ID_VIEW_GRID, &COrvelView::OnViewGrid, &COrvelView::OnUpdateViewGrid},
    {ID_VIEW_SHEET_NUMBERS, &COrvelView::OnViewSheetNumbers, &COrvelView::OnUpdateViewSheetNumbers},
    {ID_VIEW_REGION_NUMBERS, &COrvelView::OnViewRegionNumbers, &COrvelView::OnUpdateViewRegionNumbers},
    {ID_VIEW_LINE_NUMBERS, &COrvelView::OnViewLineNumbers, &COrvelView::OnUpdateViewLineNumbers},
    {ID_VIEW_PAPER_IMAGE, &COrvelView::OnViewPaperImage, &COrvelView::OnUpdateViewPaperImage},
    {ID_VIEW_ZOOM_IN, &COrvelView::OnZoomIn, &COrvelView::OnUpdateZoomIn},
    {ID_VIEW_ZOOM_OUT, &COrvelView::OnZoomOut, &COrvelView::OnUpdateZoomOut},
    {ID_GRID_NONE, &COrvelView::OnGridNone, &COrvelView::OnUpdateGridNone},
    {ID_GRID_1MM, &COrvelView::OnGrid1mm, &COrvelView::OnUpdateGrid1mm},
    {ID_GRID_5MM, &COrvelView::OnGrid5mm, &COrvelView::OnUpdateGrid5mm},
    {ID_GRID_10MM, &COrvelView::OnGrid10mm, &COrvelView::OnUpdateGrid10mm},
};

const CommandEntry* FindCommand(int id)
{
    for (const CommandEntry& e : kCommands)
        if (e.id == id)
            return &e;
    return nullptr;
}

} // namespace

// Runs the handler without asking its update state, so handlers must cope with being called while
// disabled. False means the id is not one of this view's commands.
bool COrvelView::OnCommand(int id)
{
    const CommandEntry* e = FindCommand(id);
    if (!e)
        return false;
    (this->*e->handler)();
    return true;
}

// An empty result means an unknown id, which differs from a known command that is disabled.
std::optional<COrvelView::CommandState> COrvelView::OnUpdateCommand(int id) const
{
    const CommandEntry* e = FindCommand(id);
    if (!e)
        return std::nullopt;
    return (this->*e->update)();
}
