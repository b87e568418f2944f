#pragma once
// The address-book window "住所録": the 23 index tabs, the record list with its 47 columns, the detail
// pane, the history list, the menus and context menus, and the guard that keeps the window open while
// more than 500 records are reserved. Every rule lives in CAddressBookModel; the window shows its
// state and forwards the user's input to it.
#include <QDialog>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "addressbook/addressBookModel.h"
#include "uikit/commandIds.h"

class CGroupTabBar;
class CHistoryListModel;
class CPENWICKDoc;
class CPictureEditCtrl;
class CRecordListModel;
class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableView;

namespace abui {

// Commands of the window's own menu bar and context menus; undo and redo share the main window's numbers.
inline constexpr int ID_ADDRESS_FILE_OPEN = 313;
inline constexpr int ID_ADDRESS_FILE_SAVE = 312;
inline constexpr int ID_CSV_IMPORT = 322;
inline constexpr int ID_CSV_EXPORT = 339;
inline constexpr int ID_RECORD_ADD = 144;
inline constexpr int ID_RECORD_CHANGE = 145;
inline constexpr int ID_RECORD_DELETE = 146;
inline constexpr int ID_RESERVE_PRINT = 337;
inline constexpr int ID_UNRESERVE_PRINT = 338;
inline constexpr int ID_RECORD_MAKE_ORDER_DEFAULT = 311;
inline constexpr int ID_HISTORY_ADD = 318;
inline constexpr int ID_HISTORY_CHANGE = 319;
inline constexpr int ID_HISTORY_DELETE = 320;
inline constexpr int ID_RECORD_SEARCH = 304;
inline constexpr int ID_SEND_MAIL1 = 410;
inline constexpr int ID_SEND_MAIL2 = 411;
inline constexpr int ID_SEND_MOBILE_MAIL1 = 412;
inline constexpr int ID_SEND_MOBILE_MAIL2 = 413;
inline constexpr int ID_SEND_COMPANY_MAIL = 414;
inline constexpr int ID_OPEN_URL = 415;
inline constexpr int ID_OPEN_COMPANY_URL = 416;
inline constexpr int ID_POPUP_RESERVE_PRINT = 310;
inline constexpr int ID_POPUP_UNRESERVE_PRINT = 309;
inline constexpr int ID_POPUP_RECORD_ADD = 330;
inline constexpr int ID_POPUP_RECORD_CHANGE = 332;
inline constexpr int ID_POPUP_RECORD_DELETE = 331;
inline constexpr int ID_POPUP_HISTORY_ADD = 333;
inline constexpr int ID_POPUP_HISTORY_CHANGE = 335;
inline constexpr int ID_POPUP_HISTORY_DELETE = 336;
inline constexpr int ID_SET_AS_SENDER = 182;
inline constexpr int ID_RECORD_SELECT_ALL = 530;
inline constexpr int ID_HISTORY_SELECT_ALL = 531;

} // namespace abui

class CAddressDataDialog : public QDialog, public IAddressBookUi {
    Q_OBJECT
public:
    // The detail pane keeps this size; the record list takes what is left above it.
    static constexpr int kDetailWidth = 520;
    static constexpr int kDetailHeight = 370;
    static constexpr int kButtonStripHeight = 30;
    // The tabs keep this width whatever the window's size, and wrap onto several lines.
    static constexpr int kTabWidth = 560;

    explicit CAddressDataDialog(CPENWICKDoc& doc, QWidget* parent = nullptr);
    ~CAddressDataDialog() override;

    CPENWICKDoc* m_pDoc;
    CAddressBookModel m_model;
    QMenuBar* m_menuBar;
    CGroupTabBar* m_wndGroupTab;   // 1002
    QTableView* m_wndRecordList;   // 1350
    CPictureEditCtrl* m_wndDetail; // 1378
    QTableView* m_wndHistoryList;  // 1381
    QPushButton* m_btnOK;          // "印刷予約をセットして終了"
    QPushButton* m_btnCancel;      // "終了"

    // Runs a command of the menus, then shows the logic's new state.
    void OnCommand(int id);
    // The menu bar's item for a command (undo and redo follow the document's state).
    QAction* MenuAction(int id) const;
    // The context menu for a point over one of the lists: menu 306, on tab 差出人 menu 308 and only
    // over the record list; none elsewhere.
    std::unique_ptr<QMenu> CreateContextMenu(QWidget* list);

    void OnOK();
    void OnCancel();
    void reject() override;

    // IAddressBookUi
    bool RunRecordDialog(CAddressRecordForm& form) override;
    bool RunHistoryDialog(CHistoryForm& form) override;
    bool RunSearchDialog(CSearchConditions& conditions) override;
    void RunCsvImportDialog(CCsvImport& import) override;
    std::optional<std::filesystem::path> ChooseFile(AddressFileKind kind) override;

protected:
    // Runs one of the window's dialogs modally; QDialog::Accepted when it closed with OK.
    virtual int RunDialog(QDialog& dlg);
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildMenus();
    void ConfigureList(QTableView* list);
    void LayoutControls();
    void OnTabSelChange(int tab);
    void OnRecordSelectionChanged();
    void OnHistorySelectionChanged();
    void OnRecordColumnClick(int column);
    void OnContextMenu(QWidget* list, const QPoint& pos);
    // The lists, the selection, the details and the tab from the logic.
    void SyncFromModel();
    void SyncDetails();
    void SyncHistory();
    void UpdateCommandStates();

    CRecordListModel* m_recordModel;
    CHistoryListModel* m_historyModel;
    std::map<int, QAction*> m_menuActions; // the menu bar's items by command
    bool m_bSyncing = false;
};

// Runs the window modally on the document; IDOK when the user left with "印刷予約をセットして終了",
// IDCANCEL otherwise. A postal dictionary is put in place for the record dialog when none is installed.
int RunAddressBookWindow(CPENWICKDoc& doc, QWidget* parent);
// The address-book command of the canvas and the data panel: the window, then on IDOK the page build.
bool OnAddressBookCommand(CPENWICKDoc& doc, QWidget* parent);
