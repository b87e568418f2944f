/*
 * Shows the rows of a CSV import in a table and drives the import from a button and the column
 * headers. The table model holds no rows of its own: it asks the CCsvImport for counts and cell
 * texts, so a change there reaches the view through Refresh. The dialog works on the same object
 * by reference and writes its controls into it before an import step. The row selection lives in
 * the view and is carried to the import object and back around a header click, because the model
 * reset in between clears it.
 */
#include "addressbook/ui/csvListDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "uikit/qtText.h"

CCsvRowModel::CCsvRowModel(const CCsvImport& import, QObject* parent) : QAbstractTableModel(parent), m_import(import) {}

// A table has no child rows, so a valid parent gets 0, as Qt asks of table models.
int CCsvRowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_import.RowCount(); }

int CCsvRowModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_import.ColumnCount(); }

QVariant CCsvRowModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // The conversion from cp932 happens at each request, so only the cells the view asks for cost
    // anything.
    return FromCp932(std::string(m_import.CellText(index.row(), index.column())));
}

QVariant CCsvRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // Sections count from 0 but the headers read from 1: section 0 shows "1".
    if (role == Qt::DisplayRole)
        return QString::number(section + 1);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void CCsvRowModel::Refresh()
{
    // An empty reset is enough, as the data lives elsewhere: the view asks for counts and texts
    // again. It also drops the selection, so a caller that needs it has to save it first.
    beginResetModel();
    endResetModel();
}

CCSVListDialog::CCSVListDialog(CCsvImport& import, QWidget* parent) : QDialog(parent), m_import(import)
{
    setWindowTitle(QStringLiteral("CSVファイルからインポート"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    m_checkAddToCurrent = new QCheckBox(QStringLiteral("現在の住所録に追加する"));
    m_checkAddToCurrent->setChecked(import.m_bAddToCurrent != 0);
    m_editColumnDef = new QLineEdit(FromCp932(import.m_strColumnDef));
    m_btnImportGroup = new QPushButton(FromCp932(import.CurrentLabel()));
    m_btnImportEnd = new QPushButton(QStringLiteral("インポートの終了"));
    // Buttons in a QDialog are auto-default, so without these two calls Enter in the definition
    // field would click one of them.
    m_btnImportGroup->setAutoDefault(false);
    m_btnImportEnd->setAutoDefault(false);

    m_wndRowList = new QTableView;
    m_rowModel = new CCsvRowModel(import, this);
    m_wndRowList->setModel(m_rowModel);
    m_wndRowList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_wndRowList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_wndRowList->setShowGrid(true);
    m_wndRowList->setWordWrap(false);
    m_wndRowList->verticalHeader()->hide();
    m_wndRowList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_wndRowList->verticalHeader()->setDefaultSectionSize(m_wndRowList->fontMetrics().height() + 6);
    m_wndRowList->horizontalHeader()->setDefaultSectionSize(150);
    m_wndRowList->horizontalHeader()->setSectionsClickable(true);
    m_wndRowList->horizontalHeader()->setHighlightSections(false);

    // The controls are created without a parent; the layout set on this dialog gives them one, and
    // with it their deletion.
    auto* top = new QVBoxLayout(this);
    top->addWidget(m_checkAddToCurrent);
    auto* defRow = new QHBoxLayout;
    defRow->addWidget(new QLabel(QStringLiteral("各列のデータの定義：")));
    defRow->addWidget(m_editColumnDef, 1);
    top->addLayout(defRow);
    top->addWidget(
        new QLabel(QStringLiteral("氏名：N, 氏名（姓）：SN, 氏名（名）：FN, フリガナ：H, フリガナ（姓）：SH, "
                                  "フリガナ（名）：FH, 郵便番号：P, 住所：A, 電話番号：T, 携帯電話：K, ")));
    top->addWidget(
        new QLabel(QStringLiteral("FAX：X, E-メール：E, 携帯メール：M, URL：U, 生年月日：B, 年齢：O, 会社：C, "
                                  "会社住所：J, 部署：D, 役職：Y, 会社電話：L, 備考1：R1, 備考2：R2")));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnImportGroup);
    buttons->addWidget(m_btnImportEnd);
    buttons->addStretch();
    top->addLayout(buttons);
    top->addWidget(m_wndRowList, 1);

    connect(m_btnImportGroup, &QPushButton::clicked, this, &CCSVListDialog::OnImportGroup);
    // Ending the import only closes the dialog: the check box and the definition are not written
    // back here, as OnImportGroup does that.
    connect(m_btnImportEnd, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_wndRowList->horizontalHeader(), &QHeaderView::sectionClicked, this, &CCSVListDialog::OnCsvColumnClick);
    resize(900, 600);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void CCSVListDialog::SelectionToImport()
{
    std::vector<int> rows;
    // selectedRows reports a row only when all its columns are selected, which the SelectRows
    // behaviour sees to.
    for (const QModelIndex& i : m_wndRowList->selectionModel()->selectedRows())
        rows.push_back(i.row());
    m_import.SetSelectedRows(std::move(rows));
}

void CCSVListDialog::SelectionFromImport()
{
    // The rows are gathered first and selected in one call, so the view gets one selection change
    // instead of one per row.
    QItemSelection selection;
    const int last = m_rowModel->columnCount() - 1;
    for (int r : m_import.SelectedRows())
        selection.select(m_rowModel->index(r, 0), m_rowModel->index(r, last));
    m_wndRowList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CCSVListDialog::OnCsvColumnClick(int column)
{
    // The import object must hold the selection before it handles the click, and the view may take
    // it back only after Refresh, whose reset would wipe it.
    SelectionToImport();
    m_import.OnCsvColumnClick(column);
    m_rowModel->Refresh();
    SelectionFromImport();
}

void CCSVListDialog::OnImportGroup()
{
    // The text is converted before anything is stored, so a definition without a cp932 form leaves
    // the import object as it was, and the user lands back in the field.
    auto def = ToCp932(m_editColumnDef->text());
    if (!def) {
        ShowUnencodableTextMessage();
        m_editColumnDef->setFocus();
        return;
    }
    m_import.m_bAddToCurrent = m_checkAddToCurrent->isChecked() ? 1 : 0;
    m_import.m_strColumnDef = *def;
    SelectionToImport();
    m_import.OnImportGroup();
    // The label is read again because the import step may have moved on to another group.
    m_btnImportGroup->setText(FromCp932(m_import.CurrentLabel()));
}
