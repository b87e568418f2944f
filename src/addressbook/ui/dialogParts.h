#pragma once
// Pieces the address-book dialogs share.
#include <QString>

#include "addressbook/calendarDate.h"

class QDateEdit;
class QHBoxLayout;
class QPushButton;

namespace abui {

// A date picker with a calendar, "yyyy/MM/dd", reaching from 1900 to 9999, on the given date.
QDateEdit* MakeDatePicker(const CCalendarDate& date);
CCalendarDate PickedDate(const QDateEdit* picker);
// The dialog's OK (default) and Cancel buttons, right-aligned.
QHBoxLayout* MakeButtonRow(QPushButton*& ok, QPushButton*& cancel, const QString& okText);

} // namespace abui
