#pragma once
// The data panel's list: one row per data text region, read from the document when shown, so that
// tens of thousands of rows cost nothing until they scroll into view.
#include <QAbstractTableModel>
#include <QIcon>

class CPENWICKDoc;

class CDataItemModel : public QAbstractTableModel {
public:
    enum Column { colNo, colText, colLayer, colSheet, colPage, colCount };
    enum Icon { iconPlain, iconFill, iconImage };

    explicit CDataItemModel(CPENWICKDoc* doc, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Takes the document's current regions.
    void Reload();
    // Row i's cells changed.
    void RowChanged(int row);

    // Which of the three row icons region i shows.
    static Icon IconOf(const CPENWICKDoc& doc, int region);
    // The page (from 1) of region i.
    static int PageOf(const CPENWICKDoc& doc, int region);

private:
    CPENWICKDoc* m_pDoc;
    int m_nRows = 0;
    QIcon m_icons[3];
};
