#pragma once
// The CSV import dialog "CSVファイルからインポート": the file's lines split into columns, the column
// definition, and the button that imports the selected rows into one index group after another.
#include <QAbstractTableModel>
#include <QDialog>

#include "addressbook/csvImport.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;

class CCsvRowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CCsvRowModel(const CCsvImport& import, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void Refresh();

private:
    const CCsvImport& m_import;
};

class CCSVListDialog : public QDialog {
    Q_OBJECT
public:
    CCSVListDialog(CCsvImport& import, QWidget* parent = nullptr);

    QCheckBox* m_checkAddToCurrent; // 1064
    QLineEdit* m_editColumnDef;     // 1065
    QPushButton* m_btnImportGroup;  // 1066
    QPushButton* m_btnImportEnd;    // 1067
    QTableView* m_wndRowList;       // 1386

    void OnImportGroup();
    void OnCsvColumnClick(int column);

private:
    void SelectionToImport();
    void SelectionFromImport();

    CCsvImport& m_import;
    CCsvRowModel* m_rowModel;
};
