#pragma once
// Driving the editing widgets as a user would, without a screen.
#include <ostream>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTableWidget>
#include <QWidget>

// gtest prints QString as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Types text into the focus-taking widget, key by key, so that validators and edit signals run.
inline void TypeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

inline void PressKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Clears the edit and types the text.
inline void Retype(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    PressKey(edit, Qt::Key_Delete);
    TypeText(edit, text);
}

// The user selects these rows (the selection-changed notification runs).
inline void ClickRows(QTableWidget* list, const std::vector<int>& rows)
{
    list->clearSelection();
    for (int r : rows)
        list->selectionModel()->select(list->model()->index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

inline QString Cell(QTableWidget* list, int row, int col)
{
    auto* item = list->item(row, col);
    return item ? item->text() : QString();
}
