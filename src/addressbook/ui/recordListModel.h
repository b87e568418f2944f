#pragma once
// The record list and the history list of the address-book window, shown straight from the window's
// logic: no row is copied, so a tab of 10,000 records fills at once.
#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

#include "addressbook/addressBookModel.h"

class CRecordListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CRecordListModel(const CAddressBookModel& model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The logic's rows changed: a refill when other records are listed, else the texts only.
    void Refresh();
    // The icons of the plain, reserved and sender rows.
    static const QIcon& RowIcon(int icon);

private:
    const CAddressBookModel& m_model;
    std::vector<CRecordRow> m_shown;
};

class CHistoryListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CHistoryListModel(const CAddressBookModel& model, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void Refresh();

private:
    const CAddressBookModel& m_model;
};
