#pragma once
// What the address-book logic asks of its window: the modal dialogs and the file choices.
#include <filesystem>
#include <optional>

struct CAddressRecordForm;
struct CHistoryForm;
struct CSearchConditions;
class CCsvImport;

enum class AddressFileKind {
    AddressBookOpen, // .kxa, open dialog
    AddressBookSave, // .kxa, save dialog
    CsvExport,       // .csv, save dialog
    CsvImport,       // .csv, open dialog
};

// The file dialog's filter ("description|pattern||") and default extension, as cp932 text.
const char* AddressFileFilter(AddressFileKind kind);
const char* AddressFileDefaultExtension(AddressFileKind kind);

class IAddressBookUi {
public:
    virtual ~IAddressBookUi() = default;
    // Each dialog edits the values it is given and returns true when it closed with OK.
    virtual bool RunRecordDialog(CAddressRecordForm& form) = 0;
    virtual bool RunHistoryDialog(CHistoryForm& form) = 0;
    virtual bool RunSearchDialog(CSearchConditions& conditions) = 0;
    // The import dialog runs its import steps on the document itself; its result does not matter.
    virtual void RunCsvImportDialog(CCsvImport& import) = 0;
    // The chosen file, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> ChooseFile(AddressFileKind kind) = 0;
};
