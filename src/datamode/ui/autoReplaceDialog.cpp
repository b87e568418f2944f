/*
 * Shows the document's replacement rules as a table and lets the user tick, add, delete and edit
 * them. The rules live in parallel arrays in m_pDoc->m_autoReplace, and table row r stands for
 * element r of each array. The handlers take their rows from SelectedRows, write to the arrays and
 * then call FillRuleList, which rebuilds the table from the document. Ticking a check box goes the
 * other way, from the table item straight into the enabled array, and m_bFilling keeps that path
 * shut during a rebuild. OnAutoProcessSettings runs the dialog and then has the document save the
 * rules.
 */
#include "datamode/ui/autoReplaceDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "datamode/ui/autoReplaceDataDialog.h"
#include "document/penwickDoc.h"
#include "platform/services.h"
#include "uikit/qtText.h"

namespace {

// Table columns from left to right. The headers array in the constructor and the cells array in
// FillRuleList are both positional, so a column added or moved here must be added or moved in
// both. colCount must stay last because it sizes the table and the headers.
enum Column {
    colCheck,
    colAttr,
    colSearch,
    colMin,
    colMax,
    colReplace,
    colText,
    colBack,
    colImage,
    colNotFound,
    colCount
};

// Text for a colour column. A set keep flag hides the stored colour behind the marker, although
// the colour remains in the rule. Otherwise the channels are split out of the COLORREF, whose
// lowest byte is red: 0x000080FF gives "R:255, G:128, B:0".
QString ColorCell(BOOL keep, COLORREF clr)
{
    if (keep)
        return FromCp932(kKeepMarker);
    return QStringLiteral("R:%1, G:%2, B:%3").arg(GetRValue(clr)).arg(GetGValue(clr)).arg(GetBValue(clr));
}

} // namespace

// Builds the table and buttons, connects them, and fills the table last. The document is held by
// pointer and read or written by nearly every handler, so it must outlive the dialog.
CAutoReplaceDialog::CAutoReplaceDialog(CPENWICKDoc* doc, QWidget* parent) : QDialog(parent), m_pDoc(doc)
{
    setWindowTitle(QStringLiteral("自動処理設定"));
    m_listRules = new QTableWidget(0, colCount);
    m_listRules->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listRules->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listRules->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listRules->setShowGrid(true);
    m_listRules->setSortingEnabled(false);
    m_listRules->verticalHeader()->hide();
    m_listRules->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_listRules->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_listRules->horizontalHeader()->setSectionsClickable(false);
    m_listRules->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_listRules->setContextMenuPolicy(Qt::CustomContextMenu);

    // One entry per Column value, in the same order; the width is in pixels. The check box column
    // has an empty title.
    struct Header {
        const char* text;
        int width;
    } headers[colCount] = {{"", 25},
                           {"属性", 100},
                           {"検索文字列", 200},
                           {"検索条件（以上）", 100},
                           {"検索条件（以下）", 100},
                           {"置換文字列", 200},
                           {"文字列の色", 120},
                           {"背景色", 120},
                           {"背景画像", 250},
                           {"NotFound文字列", 200}};
    QStringList labels;
    for (const Header& h : headers)
        labels << QString::fromUtf8(h.text);
    m_listRules->setHorizontalHeaderLabels(labels);
    for (int c = 0; c < colCount; ++c)
        m_listRules->setColumnWidth(c, headers[c].width);

    m_btnAdd = new QPushButton(QStringLiteral("追加"));
    m_btnDelete = new QPushButton(QStringLiteral("削除"));
    m_btnChange = new QPushButton(QStringLiteral("変更"));
    auto* close = new QPushButton(QStringLiteral("終了"));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter would press
    // whichever of these had the focus. With that turned off, Enter goes to the default button,
    // which closes the dialog.
    for (QPushButton* b : {m_btnAdd, m_btnDelete, m_btnChange})
        b->setAutoDefault(false);
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnAdd);
    buttons->addWidget(m_btnDelete);
    buttons->addWidget(m_btnChange);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_listRules);
    layout->addLayout(buttons);
    resize(900, 400);

    connect(m_btnAdd, &QPushButton::clicked, this, &CAutoReplaceDialog::OnAddRule);
    connect(m_btnDelete, &QPushButton::clicked, this, &CAutoReplaceDialog::OnDeleteRules);
    connect(m_btnChange, &QPushButton::clicked, this, &CAutoReplaceDialog::OnChangeRule);
    connect(close, &QPushButton::clicked, this, &CAutoReplaceDialog::accept);
    connect(m_listRules, &QTableWidget::itemChanged, this, &CAutoReplaceDialog::OnRuleItemChanged);
    connect(m_listRules, &QWidget::customContextMenuRequested, this, &CAutoReplaceDialog::OnContextMenu);

    FillRuleList();
}

// Rebuilds all rows from the document. The table holds copies of the rule texts, so this must run
// after any change to the arrays that the table did not make itself.
void CAutoReplaceDialog::FillRuleList()
{
    // Creating items can raise itemChanged. While the flag is set OnRuleItemChanged ignores it, so
    // filling the table cannot write back into the rules being read.
    m_bFilling = 1;
    const CAutoReplaceData& rules = m_pDoc->m_autoReplace;
    m_listRules->clearContents();
    m_listRules->setRowCount(rules.GetRuleCount());
    for (int r = 0; r < rules.GetRuleCount(); ++r) {
        auto* check = new QTableWidgetItem;
        // The check box is the one part of a row the user can alter in place; the other cells are
        // neither checkable nor editable.
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        check->setCheckState(rules.m_abEnabled[r] != 0 ? Qt::Checked : Qt::Unchecked);
        m_listRules->setItem(r, colCheck, check);
        // clang-format off
        const QString cells[] = {FromCp932(rules.m_astrAttr[r]),    FromCp932(rules.m_astrSearch[r]),
                                 FromCp932(rules.m_astrMin[r]),     FromCp932(rules.m_astrMax[r]),
                                 FromCp932(rules.m_astrReplace[r]), ColorCell(rules.m_abKeepText[r], rules.m_aclrText[r]),
                                 ColorCell(rules.m_abKeepBack[r], rules.m_aclrBack[r]),
                                 FromCp932(rules.m_astrImage[r]),   FromCp932(rules.m_astrNotFound[r])};
        // clang-format on
        for (int c = colAttr; c < colCount; ++c) {
            // cells has no entry for the check box, so its index is one less than the column:
            // colAttr (1) reads cells[0] and colNotFound (9) reads cells[8].
            auto* item = new QTableWidgetItem(cells[c - colAttr]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_listRules->setItem(r, c, item);
        }
    }
    // Each rebuild ends with no row selected, so a following delete or change needs a new
    // selection.
    m_listRules->clearSelection();
    m_bFilling = 0;
}

std::vector<int> CAutoReplaceDialog::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_listRules->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model does not promise row order, and OnDeleteRules depends on ascending rows.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Copies a check box the user has toggled into the rule's enabled flag. No refill is needed, as
// the table already shows the new state.
void CAutoReplaceDialog::OnRuleItemChanged(QTableWidgetItem* item)
{
    if (m_bFilling || !item || item->column() != colCheck)
        return;
    int r = item->row();
    if (r < 0 || r >= m_pDoc->m_autoReplace.GetRuleCount())
        return;
    m_pDoc->m_autoReplace.m_abEnabled[r] = item->checkState() == Qt::Checked ? 1 : 0;
}

void CAutoReplaceDialog::OnContextMenu(const QPoint& pos)
{
    activateWindow();
    QMenu menu(this);
    connect(menu.addAction(QStringLiteral("有効")), &QAction::triggered, this, &CAutoReplaceDialog::OnEnableRules);
    connect(menu.addAction(QStringLiteral("無効")), &QAction::triggered, this, &CAutoReplaceDialog::OnDisableRules);
    menu.addSeparator();
    connect(menu.addAction(QStringLiteral("すべて選択")), &QAction::triggered, this,
            &CAutoReplaceDialog::OnSelectAllRules);
    // The position arrives in viewport coordinates, so it is mapped through the viewport and not
    // through the table, whose origin includes the header.
    menu.exec(m_listRules->viewport()->mapToGlobal(pos));
}

void CAutoReplaceDialog::OnSelectAllRules()
{
    m_listRules->selectAll();
    m_listRules->setFocus();
}

// Shared by the enable and disable commands. It writes the flag straight into the document, and
// the refill then brings the check boxes into line. With nothing selected it shows a message and
// changes nothing.
void CAutoReplaceDialog::SetEnabledOfSelected(BOOL enabled)
{
    std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        AppMessageBox(QStringLiteral("アイテムを選択してください。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    for (int r : rows)
        m_pDoc->m_autoReplace.m_abEnabled[r] = enabled;
    FillRuleList();
}

void CAutoReplaceDialog::OnEnableRules() { SetEnabledOfSelected(1); }

void CAutoReplaceDialog::OnDisableRules() { SetEnabledOfSelected(0); }

// Virtual so that a subclass can supply the editor's result without opening the modal dialog.
int CAutoReplaceDialog::RunRuleEditor(CAutoReplaceDataDialog& dlg) { return dlg.exec(); }

// Appends a rule with the values left in the editor, which starts from the member defaults of
// CAutoReplaceDataDialog. Cancelling returns before any array is touched.
void CAutoReplaceDialog::OnAddRule()
{
    CAutoReplaceDataDialog dlg;
    if (RunRuleEditor(dlg) != QDialog::Accepted)
        return;
    CAutoReplaceData& t = m_pDoc->m_autoReplace;
    // A new rule starts enabled. Exactly one element must go into each of the twelve arrays; if
    // one were missed, the arrays would differ in length and later rows would mix values of
    // different rules.
    t.m_abEnabled.push_back(1);
    t.m_astrAttr.push_back(dlg.m_strAttr);
    t.m_astrSearch.push_back(dlg.m_strSearch);
    t.m_astrMin.push_back(dlg.m_strMin);
    t.m_astrMax.push_back(dlg.m_strMax);
    t.m_astrReplace.push_back(dlg.m_strReplace);
    t.m_astrNotFound.push_back(dlg.m_strNotFound);
    t.m_abKeepText.push_back(dlg.m_bKeepText);
    t.m_aclrText.push_back(dlg.m_clrText);
    t.m_abKeepBack.push_back(dlg.m_bKeepBack);
    t.m_aclrBack.push_back(dlg.m_clrBack);
    t.m_astrImage.push_back(dlg.m_strImage);
    FillRuleList();
}

void CAutoReplaceDialog::OnDeleteRules()
{
    std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        AppMessageBox(QStringLiteral("削除するデータを選択してください。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Every removal moves the later rules up by one, so each row is lowered by the number already
    // removed. Selected rows 1, 3 and 4 are removed as 1, 2 and 2.
    int removed = 0;
    for (int r : rows)
        m_pDoc->m_autoReplace.RemoveRule(r - removed++);
    FillRuleList();
}

// Edits a single rule in a copy: the values go into the dialog's members, and come back only if it
// is accepted. No selection and a multiple selection are refused with different messages.
void CAutoReplaceDialog::OnChangeRule()
{
    std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        AppMessageBox(QStringLiteral("アイテムを選択してください。"), MB_OK);
        return;
    }
    if (rows.size() > 1) {
        AppMessageBox(QStringLiteral("一つの項目のみを選択してください。"), MB_OK);
        return;
    }
    const int r = rows.front();
    CAutoReplaceData& t = m_pDoc->m_autoReplace;
    CAutoReplaceDataDialog dlg;
    dlg.m_strAttr = t.m_astrAttr[r];
    dlg.m_strSearch = t.m_astrSearch[r];
    dlg.m_strMin = t.m_astrMin[r];
    dlg.m_strMax = t.m_astrMax[r];
    dlg.m_strReplace = t.m_astrReplace[r];
    dlg.m_strNotFound = t.m_astrNotFound[r];
    dlg.m_bKeepText = t.m_abKeepText[r];
    dlg.m_clrText = t.m_aclrText[r];
    dlg.m_bKeepBack = t.m_abKeepBack[r];
    dlg.m_clrBack = t.m_aclrBack[r];
    dlg.m_strImage = t.m_astrImage[r];
    if (RunRuleEditor(dlg) != QDialog::Accepted)
        return;
    // The enabled flag is not among the copied values, so a disabled rule stays disabled after an
    // edit.
    t.m_astrAttr[r] = dlg.m_strAttr;
    t.m_astrSearch[r] = dlg.m_strSearch;
    t.m_astrMin[r] = dlg.m_strMin;
    t.m_astrMax[r] = dlg.m_strMax;
    t.m_astrReplace[r] = dlg.m_strReplace;
    t.m_astrNotFound[r] = dlg.m_strNotFound;
    t.m_abKeepText[r] = dlg.m_bKeepText;
    t.m_aclrText[r] = dlg.m_clrText;
    t.m_abKeepBack[r] = dlg.m_bKeepBack;
    t.m_aclrBack[r] = dlg.m_clrBack;
    t.m_astrImage[r] = dlg.m_strImage;
    FillRuleList();
}

void OnAutoProcessSettings(CPENWICKDoc& doc, QWidget* parent)
{
    {
        // The inner block destroys the dialog before the rules are saved.
        CAutoReplaceDialog dlg(&doc, parent);
        dlg.exec();
    }
    doc.SaveAutoReplaceRules();
}
