#pragma once
// Where the file dialogs for the user's own files open, and how they show their filters. The work
// directory holds only the program's work files; a dialog never starts there.
#include <QString>
#include <QStringList>

class CPENWICKDoc;
class QFileDialog;

enum class UserFileKind { sheetTemplate, addressBook, csv, image };

// The folder last used for the kind in this session, else the open document's folder, else home.
QString UserFileFolder(UserFileKind kind);
// Notes the folder of a file the user chose for the kind.
void RememberUserFile(UserFileKind kind, const QString& file);
// The document whose folder the dialogs fall back on; null when none is open.
void SetUserFileDocument(const CPENWICKDoc* doc);
// Forgets the folders of this session (a new session starts without them).
void ForgetUserFileFolders();

// "desc|patterns|desc|patterns||" as the callers write filters, in the chooser's own form.
QStringList ConvertFileFilter(const QString& filter);
// Opens the dialog in the kind's folder, shows each filter by its description alone, opens it large
// enough for its columns (FitFileDialog) and notes the folder of the file the user accepts.
void PrepareUserFileDialog(QFileDialog& dlg, UserFileKind kind, const QString& filter);
// Widens the columns of Qt's own chooser for their contents (sizes, dates and the type names of its
// filters as the detail view words them) and has it open wide enough for them and for its longest
// filter, within the screen. A desktop's own dialog sizes itself and is left alone.
void FitFileDialog(QFileDialog& dlg);
