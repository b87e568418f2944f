/*
 * Builds date pickers and button rows without a parent, for a dialog to place in its layout, and
 * converts between CCalendarDate and QDate both ways.
 */
#include "addressbook/ui/dialogParts.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>

namespace abui {

QDateEdit* MakeDatePicker(const CCalendarDate& date)
{
    auto* picker = new QDateEdit;
    picker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    picker->setCalendarPopup(true);
    picker->setDateRange(QDate(CCalendarDate::kMinYear, 1, 1), QDate(CCalendarDate::kMaxYear, 12, 31));
    picker->setDate(QDate(date.year, date.month, date.day));
    return picker;
}

CCalendarDate PickedDate(const QDateEdit* picker)
{
    QDate d = picker->date();
    return {d.year(), d.month(), d.day()};
}

QHBoxLayout* MakeButtonRow(QPushButton*& ok, QPushButton*& cancel, const QString& okText)
{
    // Both buttons go back through the references so that the caller can connect them; they get a
    // parent when the row joins a dialog's layout.
    ok = new QPushButton(okText);
    cancel = new QPushButton(QStringLiteral("キャンセル"));
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace abui
