/*
 * Implements the data panel, where the user picks a text region from a list and edits its text and
 * layer. Selecting a row runs OnDataItemChanged, which records the region in the document's
 * m_nSelRegion, loads the edit fields and preview, and updates the other views. In the other
 * direction, OnUpdate follows the document's selection back into the list. The change and clear
 * buttons take an undo snapshot, write to the region arrays and then notify the model and views.
 * The panel registers with the document in its constructor and leaves it in its destructor.
 */
#include "datamode/ui/labelDataEditView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "datamode/exchangeImport.h"
#include "datamode/ui/dataItemModel.h"
#include "datamode/ui/regionPreview.h"
#include "document/penwickDoc.h"
#include "editing/ui/dialogImagePreview.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "uikit/qtText.h"

namespace dataui {

// The range is far wider than the valid layers 1 to 10, so a typed number such as 50 is kept as
// typed. OnChangeItemText can then refuse it with a message where a narrow range would have
// blocked the typing.
CLayerSpinBox::CLayerSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setRange(0, 999999999);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(1);
}

// Stepping always lands within 1 to 10, even from a typed value outside it: one step down from 50
// gives 10, one step up from 0 gives 1.
void CLayerSpinBox::stepBy(int steps) { setValue(std::clamp(value() + steps, 1, 10)); }

// The limits are tested against 1 and 10 and not the box's range: at 50 only the down arrow works,
// at 0 only the up arrow.
QAbstractSpinBox::StepEnabled CLayerSpinBox::stepEnabled() const
{
    StepEnabled e = StepNone;
    if (value() < 10)
        e |= StepUpEnabled;
    if (value() > 1)
        e |= StepDownEnabled;
    return e;
}

} // namespace dataui

CLabelDataEditView::CLabelDataEditView(CPENWICKDoc* doc, QWidget* parent) : QWidget(parent), m_pDoc(doc)
{
    m_comboLayer = new QComboBox;
    // Entry 0 means all layers and entry n means layer n, so the combo index is itself the value
    // of m_nLayerFilter.
    m_comboLayer->addItem(QStringLiteral("すべて"));
    for (int n = 1; n <= 10; ++n)
        m_comboLayer->addItem(QString::number(n));
    m_editText = new QLineEdit;
    m_spinLayer = new dataui::CLayerSpinBox;
    m_btnChange = new QPushButton(QStringLiteral("変更"));
    m_btnClear = new QPushButton(QStringLiteral("クリア"));
    m_wndPreview = new CPreviewFrame;
    m_wndPreview->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_wndPreview->setMinimumHeight(120);
    m_wndPreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The painter keeps the document pointer and passes the document on at each repaint, so a
    // repaint is enough to show a new selection.
    m_wndPreview->SetPainter([doc](QPainter& p, const QRect& r) { dataui::PaintRegionPreview(p, r, *doc); });

    m_model = new CDataItemModel(doc, this);
    m_listItems = new QTableView;
    m_listItems->setModel(m_model);
    m_listItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listItems->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listItems->setShowGrid(true);
    m_listItems->setSortingEnabled(false);
    m_listItems->setWordWrap(false);
    m_listItems->setIconSize(QSize(16, 16));
    // Fixed row heights: the view never measures rows, however many there are.
    QHeaderView* rows = m_listItems->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(std::max(18, fontMetrics().height() + 4));
    QHeaderView* columns = m_listItems->horizontalHeader();
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    // Each column at least as wide as its header, and the list wide enough for all of them beside
    // its scroll bar: the splitter gives the panel no less.
    const int widths[] = {50, 200, 55, 55, 55};
    int total = 0;
    for (int c = 0; c < CDataItemModel::colCount; ++c) {
        int width = std::max(widths[c], columns->sectionSizeHint(c));
        m_listItems->setColumnWidth(c, width);
        total += width;
    }
    m_listItems->setMinimumWidth(total + m_listItems->verticalScrollBar()->sizeHint().width() +
                                 2 * m_listItems->frameWidth());

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel(QStringLiteral("表示レイヤー：")));
    filterRow->addWidget(m_comboLayer);
    filterRow->addStretch();
    auto* layerRow = new QHBoxLayout;
    layerRow->addWidget(new QLabel(QStringLiteral("レイヤー：")));
    layerRow->addWidget(m_spinLayer);
    layerRow->addStretch();
    layerRow->addWidget(m_btnChange);
    layerRow->addWidget(m_btnClear);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(m_editText);
    layout->addLayout(layerRow);
    layout->addWidget(m_wndPreview);
    layout->addWidget(m_listItems, 1);

    connect(m_btnChange, &QPushButton::clicked, this, &CLabelDataEditView::OnChangeItemText);
    connect(m_btnClear, &QPushButton::clicked, this, &CLabelDataEditView::OnClearItemText);
    // activated fires for choices by the user and not for setCurrentIndex, so setting the combo in
    // OnInitialUpdate does not run the filter handler.
    connect(m_comboLayer, &QComboBox::activated, this, &CLabelDataEditView::OnLayerFilterChange);
    // Must come after setModel, which gives the view a new selection model.
    connect(m_listItems->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { OnDataItemChanged(); });

    // Registration is undone in the destructor; otherwise the document would go on notifying a
    // destroyed view.
    m_pDoc->AddView(this);
    OnInitialUpdate();
}

CLabelDataEditView::~CLabelDataEditView() { m_pDoc->RemoveView(this); }

void CLabelDataEditView::OnInitialUpdate()
{
    m_pDoc->m_bTemplateMode = 0;
    UpdateButtons();
    // Keeps the index within the eleven entries: a stored filter of 15 shows as 10, and the
    // document's value is left as it is.
    m_comboLayer->setCurrentIndex(std::clamp(m_pDoc->m_nLayerFilter, 0, 10));
    FillItemList();
    m_pDoc->m_nSelRegion = -1;
    UpdateData(false);
    m_pDoc->m_nCurPage = 1;
    m_pDoc->m_bTemplateMode = 0;
    // A work folder already set in the document is kept; only an empty one gets the default, which
    // is created if necessary.
    if (m_pDoc->m_strWorkDir.empty()) {
        std::filesystem::path dir = WorkDir();
        EnsureDir(dir);
        m_pDoc->m_strWorkDir = Cp932Path(dir).value_or(std::string()); // empty still means WorkDir()
    }
    m_pDoc->LoadAutoReplaceRules();
    update();
    m_pDoc->SetModifiedFlag(true);
}

// Moves values between the edit fields and m_strText and m_nLayer. When saving, both fields are
// checked before either member is assigned, so a refusal leaves the members unchanged and puts the
// focus on the field at fault. The layer's 1 to 10 limit is left to OnChangeItemText.
bool CLabelDataEditView::UpdateData(bool saveAndValidate)
{
    if (!saveAndValidate) {
        m_editText->setText(FromCp932(m_strText));
        m_spinLayer->setValue(m_nLayer);
        return true;
    }
    std::optional<std::string> text = ToCp932(m_editText->text());
    if (!text) {
        ShowUnencodableTextMessage();
        m_editText->setFocus();
        return false;
    }
    // Has to precede interpretText, which would replace an empty box with its previous value and
    // hide the omission.
    if (m_spinLayer->cleanText().isEmpty()) {
        AppMessageBox(QStringLiteral("整数を入力してください。"), MB_OK | MB_ICONEXCLAMATION);
        m_spinLayer->setFocus();
        return false;
    }
    m_spinLayer->interpretText();
    m_strText = std::move(*text);
    m_nLayer = m_spinLayer->value();
    return true;
}

void CLabelDataEditView::ClearEditFields()
{
    m_strText.clear();
    m_nLayer = 1;
    UpdateData(false);
}

// Editing is possible only while the document has at least one sheet rectangle.
void CLabelDataEditView::UpdateButtons()
{
    const bool hasSheet = !m_pDoc->m_arcSheet.empty();
    m_btnChange->setEnabled(hasSheet);
    m_btnClear->setEnabled(hasSheet);
}

// Returns -1 when nothing is selected, the same value m_nSelRegion uses for no region.
int CLabelDataEditView::FirstSelectedRow() const
{
    int first = -1;
    for (const QModelIndex& index : m_listItems->selectionModel()->selectedRows())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

// A new selection here runs OnDataItemChanged just as a click does. Selecting the row that is
// already selected raises no signal, which keeps OnUpdate and OnDataItemChanged from calling each
// other endlessly. A row outside the list is ignored.
void CLabelDataEditView::SelectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    QModelIndex index = m_model->index(row, 0);
    m_listItems->selectionModel()->setCurrentIndex(index,
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_listItems->scrollTo(index);
}

void CLabelDataEditView::FillItemList()
{
    // The reset clears the list's selection without a selectionChanged signal, so m_nSelRegion
    // still holds the region and the row can be selected again.
    m_model->Reload();
    if (m_pDoc->m_nSelRegion != -1)
        SelectRow(m_pDoc->m_nSelRegion);
    m_pDoc->SetModifiedFlag(true);
}

void CLabelDataEditView::OnUpdate(CDocView*, int hint)
{
    m_pDoc->m_bTemplateMode = 0;
    // Hint 1 redraws the visible cells and leaves the model alone; it suits changes that keep the
    // number of regions. Any other hint reloads the rows.
    if (hint == 1) {
        m_listItems->viewport()->repaint();
        if (m_pDoc->m_nSelRegion != -1)
            SelectRow(m_pDoc->m_nSelRegion);
    } else {
        FillItemList();
    }
    if (m_pDoc->m_nSelRegion == -1)
        ClearEditFields();
    UpdateButtons();
}

void CLabelDataEditView::OnDataItemChanged()
{
    const int a = FirstSelectedRow();
    m_pDoc->m_nSelRegion = a;
    // The rectangle selection follows the row only if the document has region rectangles.
    if (!m_pDoc->m_arcRegion.empty())
        m_pDoc->m_nSelRegionRect = a;
    if (a == -1 || a >= m_pDoc->GetTextRegionCount()) {
        ClearEditFields();
        m_wndPreview->repaint();
        return;
    }
    // The members are loaded first because UpdateData(false) copies them into the fields.
    m_strText = m_pDoc->m_astrRegionText[a];
    m_nLayer = m_pDoc->m_anRegionLayer[a];
    UpdateData(false);
    m_wndPreview->repaint();
    // Set before the other views are told, so that they already find the page holding the selected
    // region.
    m_pDoc->m_nCurPage = CDataItemModel::PageOf(*m_pDoc, a);
    m_pDoc->UpdateAllViews(this);
}

// Returns the selected region for an edit command, or -1 after telling the user to select one. The
// document's selection is brought into line with the list in either case.
int CLabelDataEditView::TakeSelectedRegion()
{
    const int a = FirstSelectedRow();
    m_pDoc->m_nSelRegion = a;
    if (a == -1 || a >= m_pDoc->GetTextRegionCount()) {
        AppMessageBox(QStringLiteral("アイテムを選択してください。"), MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    return a;
}

// Applies the fields to the selected region. The text, the layer limit and the selection are
// checked in that order, and nothing in the region arrays changes until all three pass.
void CLabelDataEditView::OnChangeItemText()
{
    if (!UpdateData(true))
        return;
    if (m_nLayer < 1 || m_nLayer > 10) {
        AppMessageBox(QStringLiteral("レイヤーの値が正しくありません。"), MB_OK);
        return;
    }
    const int a = TakeSelectedRegion();
    if (a < 0)
        return;
    CPENWICKDoc& doc = *m_pDoc;
    // The snapshot must be taken before the first write, or undo would restore the edited values.
    doc.SaveUndoSnapshot();
    doc.m_astrRegionText[a] = m_strText;
    doc.m_anRegionLayer[a] = m_nLayer;
    // There may be fewer rectangles than texts; a region without one gets its new text but no
    // fitting. Mode 1 adapts the font to the text, mode 2 the rectangle, and any other mode
    // neither.
    if (a < static_cast<int>(doc.m_arcRegion.size())) {
        if (doc.m_nOverflowData == 1)
            doc.ShrinkFontToText(m_strText, &doc.m_arcRegion[a], &doc.m_alfRegionFont[a], &doc.m_anRegionCharExtra[a]);
        else if (doc.m_nOverflowData == 2)
            doc.GrowRegionToText(m_strText, &doc.m_arcRegion[a], &doc.m_alfRegionFont[a], &doc.m_anRegionCharExtra[a]);
    }
    m_model->RowChanged(a);
    doc.UpdateAllViews(this);
    doc.SetModifiedFlag(true);
    ClearEditFields();
}

// Empties the region's text but keeps the region and its layer, so the row count stays the same
// and updating one row suffices. The document's selection is then dropped.
void CLabelDataEditView::OnClearItemText()
{
    const int a = TakeSelectedRegion();
    if (a < 0)
        return;
    CPENWICKDoc& doc = *m_pDoc;
    doc.SaveUndoSnapshot();
    doc.m_astrRegionText[a].clear();
    m_model->RowChanged(a);
    ClearEditFields();
    doc.m_nSelRegion = doc.m_nSelRegionRect = -1;
    doc.UpdateAllViews(this);
    doc.SetModifiedFlag(true);
}

void CLabelDataEditView::OnLayerFilterChange(int index)
{
    m_pDoc->m_nLayerFilter = index;
    m_pDoc->m_nSelRegionRect = m_pDoc->m_nSelRegion = -1;
    m_pDoc->UpdateAllViews(this);
}

// Each wheel event moves the zoom by one step between 0 and 5, whatever the size of its delta. The
// event is accepted even at the limits, so it is not passed on to a parent widget.
void CLabelDataEditView::wheelEvent(QWheelEvent* e)
{
    const int delta = e->angleDelta().y();
    CPENWICKDoc& doc = *m_pDoc;
    if (delta > 0 && doc.m_nZoom < 5) {
        ++doc.m_nZoom;
        doc.UpdateAllViews(this);
    } else if (delta < 0 && doc.m_nZoom > 0) {
        --doc.m_nZoom;
        doc.UpdateAllViews(this);
    }
    e->accept();
}

ExchangeImportResult CLabelDataEditView::OnReceiveDatabaseData(const std::function<bool()>& senderPresent)
{
    ExchangeImportResult result = ImportExchangeFile(*m_pDoc, ExchangeFilePath(*m_pDoc), senderPresent);
    // Any result other than imported goes back to the caller without the views or fields being
    // refreshed.
    if (result != ExchangeImportResult::imported)
        return result;
    m_pDoc->UpdateAllViews(this);
    FillItemList();
    // Comes last because FillItemList may select a row again, and that would load its text into
    // the fields.
    ClearEditFields();
    return result;
}
