/*
 * Builds the address-book window and passes input and state between its Qt widgets and
 * CAddressBookModel. A menu command, tab click or column click ends in a call on the model, after
 * which SyncFromModel shows the model's tab, lists, selections and details again. A selection made
 * by the user goes straight to the model, while m_bSyncing keeps a selection set by the window
 * itself from being reported back. The model reaches the user through the IAddressBookUi methods,
 * which run the dialogs and the file chooser. RunAddressBookWindow wraps the modal run and makes
 * sure a postal lookup is installed while the window lives.
 */
#include "addressbook/ui/addressBookWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <functional>

#include "addressbook/skkPostalLookup.h"
#include "addressbook/ui/addressDataEditDialog.h"
#include "addressbook/ui/csvListDialog.h"
#include "addressbook/ui/groupTabBar.h"
#include "addressbook/ui/pictureEditCtrl.h"
#include "addressbook/ui/recordListModel.h"
#include "addressbook/ui/searchDataDialog.h"
#include "addressbook/ui/sendRecordDialog.h"
#include "datamode/pageBuild.h"
#include "document/penwickDoc.h"
#include "uikit/qtText.h"
#include "uikit/userFileDialog.h"

using namespace abui;

namespace {

// One menu item: a command, a separator (id 0), or the start (text, id -1) and end (id -2) of a submenu.
struct MenuItem {
    int id;
    const char* text;
};

// These markers must stay different from every command id, because FillMenu tests for them first
// and would never create an action for a command with the same number.
constexpr int kSeparator = 0;
constexpr int kSubmenu = -1;
constexpr int kEndSubmenu = -2;

// clang-format off
const MenuItem kFileMenu[] = {
    {ID_ADDRESS_FILE_OPEN, "住所録ファイルを開く(&O)"}, {ID_ADDRESS_FILE_SAVE, "住所録データの保存(&S)"},
    {kSeparator, nullptr}, {ID_CSV_IMPORT, "CSVファイルからインポート(&I)"}, {ID_CSV_EXPORT, "CSVファイル出力(&C)"},
};
// clang-format on

// clang-format off
const MenuItem kEditMenu[] = {
    {ID_EDIT_UNDO, "元に戻す(&U)"}, {ID_EDIT_REDO, "やり直し(&R)"}, {kSeparator, nullptr},
    {kSubmenu, "住所録データ(&A)"}, {ID_RECORD_ADD, "追加(&A)"}, {ID_RECORD_CHANGE, "変更(&U)"},
    {ID_RECORD_DELETE, "削除(&D)"}, {kSeparator, nullptr}, {ID_RESERVE_PRINT, "印刷予約(&R)"},
    {ID_UNRESERVE_PRINT, "印刷予約解除(&C)"}, {kSeparator, nullptr},
    {ID_RECORD_MAKE_ORDER_DEFAULT, "この順番をデフォルトにする(&T)"}, {kEndSubmenu, nullptr},
    {kSubmenu, "送受信履歴(&R)"}, {ID_HISTORY_ADD, "追加(&A)"}, {ID_HISTORY_CHANGE, "変更(&U)"},
    {ID_HISTORY_DELETE, "削除(&D)"}, {kEndSubmenu, nullptr}, {kSeparator, nullptr},
    {ID_RECORD_SEARCH, "住所録データの検索(&S)"},
};
// clang-format on

// clang-format off
const MenuItem kFunctionMenu[] = {
    {ID_SEND_MAIL1, "E-メール1送信"}, {ID_SEND_MAIL2, "E-メール2送信"}, {ID_SEND_MOBILE_MAIL1, "携帯メール1送信"},
    {ID_SEND_MOBILE_MAIL2, "携帯メール2送信"}, {ID_SEND_COMPANY_MAIL, "会社メール送信"}, {kSeparator, nullptr},
    {ID_OPEN_URL, "URLを開く"}, {ID_OPEN_COMPANY_URL, "会社URLを開く"},
};
// clang-format on

// clang-format off
const MenuItem kRecordPopup[] = {
    {ID_POPUP_RESERVE_PRINT, "印刷予約"}, {ID_POPUP_UNRESERVE_PRINT, "印刷予約解除"}, {kSeparator, nullptr},
    {ID_POPUP_RECORD_ADD, "住所録データの追加"}, {ID_POPUP_RECORD_CHANGE, "住所録データの変更"},
    {ID_POPUP_RECORD_DELETE, "住所録データの削除"}, {kSeparator, nullptr},
    {ID_POPUP_HISTORY_ADD, "送受信履歴の追加"}, {ID_POPUP_HISTORY_CHANGE, "送受信履歴の変更"},
    {ID_POPUP_HISTORY_DELETE, "送受信履歴の削除"}, {kSeparator, nullptr},
    {ID_SEND_MAIL1, "E-メール1メール送信"}, {ID_SEND_MAIL2, "E-メール2メール送信"},
    {ID_SEND_MOBILE_MAIL1, "携帯メール1メール送信"}, {ID_SEND_MOBILE_MAIL2, "携帯メール2メール送信"},
    {ID_SEND_COMPANY_MAIL, "会社メールメール送信"}, {kSeparator, nullptr},
    {ID_OPEN_URL, "URLを開く"}, {ID_OPEN_COMPANY_URL, "会社URLを開く"}, {kSeparator, nullptr},
    {ID_RECORD_SELECT_ALL, "住所録データをすべて選択"}, {ID_HISTORY_SELECT_ALL, "送受信履歴をすべて選択"},
};
// clang-format on

// clang-format off
const MenuItem kSenderPopup[] = {
    {ID_SET_AS_SENDER, "差出人に指定"}, {kSeparator, nullptr},
    {ID_POPUP_RECORD_ADD, "住所録データの追加"}, {ID_POPUP_RECORD_CHANGE, "住所録データの変更"},
    {ID_POPUP_RECORD_DELETE, "住所録データの削除"}, {kSeparator, nullptr},
    {ID_SEND_MAIL1, "E-メール1送信"}, {ID_SEND_MAIL2, "E-メール2送信"}, {ID_SEND_MOBILE_MAIL1, "携帯メール1送信"},
    {ID_SEND_MOBILE_MAIL2, "携帯メール2送信"}, {ID_SEND_COMPANY_MAIL, "会社メール送信"}, {kSeparator, nullptr},
    {ID_OPEN_URL, "URLを開く"}, {ID_OPEN_COMPANY_URL, "会社URLを開く"}, {kSeparator, nullptr},
    {ID_RECORD_SELECT_ALL, "住所録データをすべて選択"},
};
// clang-format on

// Fills menu with the items; each command runs onCommand(id). Returns the actions by command id.
template <size_t N>
std::map<int, QAction*> FillMenu(QMenu* menu, const MenuItem (&items)[N], const std::function<void(int)>& onCommand)
{
    // Holds commands only: separators and submenu titles get no entry, so callers cannot look them
    // up.
    std::map<int, QAction*> actions;
    QMenu* target = menu;
    for (const MenuItem& item : items) {
        if (item.id == kSeparator) {
            target->addSeparator();
        } else if (item.id == kSubmenu) {
            // The submenu hangs from menu, not from target, so the tables can nest one level deep.
            // A second start before the end marker would open a sibling submenu, and one end
            // marker leads straight back to the top.
            target = menu->addMenu(QString::fromUtf8(item.text));
        } else if (item.id == kEndSubmenu) {
            target = menu;
        } else {
            QAction* a = target->addAction(QString::fromUtf8(item.text));
            int id = item.id;
            // onCommand is captured by value because it refers to a temporary std::function, built
            // from the caller's lambda, that is gone when FillMenu returns. With menu as the
            // context object, the connection ends when the menu is deleted.
            QObject::connect(a, &QAction::triggered, menu, [onCommand, id] { onCommand(id); });
            actions[id] = a;
        }
    }
    return actions;
}

} // namespace

// m_model receives the window as its IAddressBookUi while no widget exists yet. The body therefore
// creates the widgets, then connects the signals, and only then lets the model start with
// OnInitDialog.
CAddressDataDialog::CAddressDataDialog(CPENWICKDoc& doc, QWidget* parent)
    : QDialog(parent), m_pDoc(&doc), m_model(doc, *this)
{
    setWindowTitle(QStringLiteral("住所録"));
    // setWindowFlags replaces the whole set, so each title-bar button the window needs has to be
    // named here.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    m_menuBar = new QMenuBar(this);
    // Keeps the bar inside the window on platforms with a global menu bar; LayoutControls places
    // it at the top and starts the tabs below it.
    m_menuBar->setNativeMenuBar(false);
    BuildMenus();

    m_wndGroupTab = new CGroupTabBar(this);
    QStringList labels;
    for (int t = 0; t < kTabCount; ++t)
        labels << FromCp932(TabLabel(t));
    m_wndGroupTab->SetLabels(labels);
    // Runs before SelChange is connected, so the model is not told of it. The tab finally shown is
    // the one SyncFromModel takes from the model.
    m_wndGroupTab->SetCurSel(0);

    m_recordModel = new CRecordListModel(m_model, this);
    m_wndRecordList = new QTableView(this);
    m_wndRecordList->setModel(m_recordModel);
    ConfigureList(m_wndRecordList);
    for (int c = 0; c < kListColumnCount; ++c)
        m_wndRecordList->setColumnWidth(c, ListColumnWidth(c));
    m_wndRecordList->horizontalHeader()->setSectionsClickable(true);
    m_wndRecordList->setIconSize(QSize(16, 16));

    m_wndDetail = new CPictureEditCtrl(this);

    m_historyModel = new CHistoryListModel(m_model, this);
    m_wndHistoryList = new QTableView(this);
    m_wndHistoryList->setModel(m_historyModel);
    ConfigureList(m_wndHistoryList);
    m_wndHistoryList->horizontalHeader()->setSectionsClickable(false);
    m_wndHistoryList->setColumnWidth(0, 80);
    m_wndHistoryList->setColumnWidth(1, 100);
    m_wndHistoryList->setColumnWidth(2, 200);

    m_btnOK = new QPushButton(QStringLiteral("印刷予約をセットして終了"), this);
    m_btnCancel = new QPushButton(QStringLiteral("終了"), this);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a list could
    // then press one of them and close the window.
    m_btnOK->setAutoDefault(false);
    m_btnCancel->setAutoDefault(false);

    connect(m_wndGroupTab, &CGroupTabBar::SelChange, this, &CAddressDataDialog::OnTabSelChange);
    // The selection model has to be fetched after setModel, which gives the view a new one; a
    // connection made earlier would listen to the replaced object.
    connect(m_wndRecordList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CAddressDataDialog::OnRecordSelectionChanged);
    connect(m_wndHistoryList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CAddressDataDialog::OnHistorySelectionChanged);
    connect(m_wndRecordList->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CAddressDataDialog::OnRecordColumnClick);
    for (QTableView* list : {m_wndRecordList, m_wndHistoryList}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        // For a scroll area the signal's position is relative to the viewport, so the viewport
        // does the mapping. Mapping through the list itself would put the menu too high by the
        // height of the header.
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](const QPoint& pos) { OnContextMenu(list, list->viewport()->mapToGlobal(pos)); });
    }
    connect(m_btnOK, &QPushButton::clicked, this, &CAddressDataDialog::OnOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &CAddressDataDialog::OnCancel);

    // The window opens maximized, so this is the size it returns to when the user restores it.
    resize(1200, 800);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The model sets up its state first and the widgets then copy it. Swapping the two calls would
    // show the state from before the initialisation.
    m_model.OnInitDialog();
    SyncFromModel();
}

CAddressDataDialog::~CAddressDataDialog()
{
    // The lists outlive the logic they show while the widget tree is taken down.
    m_wndRecordList->selectionModel()->disconnect(this);
    // m_model is destroyed right after this body, whereas the child widgets go later, in the base
    // class destructor. A selectionChanged sent in between would call a handler that uses the
    // destroyed model.
    m_wndHistoryList->selectionModel()->disconnect(this);
}

void CAddressDataDialog::ConfigureList(QTableView* list)
{
    // SelectedRowsOf relies on whole-row selection: ranges cut by column would make it list the
    // same row more than once.
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setShowGrid(true);
    list->setWordWrap(false);
    // Cells cannot be edited in place, so changes to records and history go through the model's
    // commands.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A row is the font height plus 4 pixels, but at least 18: a font 12 pixels high gives 18, one
    // 20 pixels high gives 24. Fixed mode keeps the user from dragging the heights.
    list->verticalHeader()->setDefaultSectionSize(std::max(18, list->fontMetrics().height() + 4));
    list->horizontalHeader()->setHighlightSections(false);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    list->horizontalHeader()->setStretchLastSection(false);
}

void CAddressDataDialog::BuildMenus()
{
    auto run = [this](int id) { OnCommand(id); };
    auto add = [&](const char* title, const auto& items) {
        QMenu* menu = m_menuBar->addMenu(QString::fromUtf8(title));
        // merge leaves out an id that is already present, so a command listed in two menus would
        // keep its first action. The three tables used here share no command.
        m_menuActions.merge(FillMenu(menu, items, run));
        return menu;
    };
    add("ファイル(&F)", kFileMenu);
    QMenu* edit = add("編集(&E)", kEditMenu);
    add("機能(&K)", kFunctionMenu);
    // SyncFromModel refreshes these states as well; doing it again as the menu opens covers
    // changes to undo and redo since the last sync.
    connect(edit, &QMenu::aboutToShow, this, &CAddressDataDialog::UpdateCommandStates);
}

// Returns null for a command that is only in a context menu, such as ID_SET_AS_SENDER, because
// CreateContextMenu does not record its actions. Callers have to test the result.
QAction* CAddressDataDialog::MenuAction(int id) const
{
    auto it = m_menuActions.find(id);
    return it == m_menuActions.end() ? nullptr : it->second;
}

void CAddressDataDialog::UpdateCommandStates()
{
    if (QAction* undo = MenuAction(ID_EDIT_UNDO))
        undo->setEnabled(m_model.CanUndo());
    if (QAction* redo = MenuAction(ID_EDIT_REDO))
        redo->setEnabled(m_model.CanRedo());
}

// The menu bar and the context menus use different ids for some commands, for example
// ID_RECORD_ADD and ID_POPUP_RECORD_ADD; paired case labels lead both to the same model method. A
// new menu entry needs a case here or it does nothing.
void CAddressDataDialog::OnCommand(int id)
{
    CAddressBookModel& m = m_model;
    switch (id) {
    case ID_ADDRESS_FILE_OPEN: m.OnAddressFileOpen(); break;
    case ID_ADDRESS_FILE_SAVE: m.OnAddressFileSave(); break;
    case ID_CSV_IMPORT: m.OnCsvImport(); break;
    case ID_CSV_EXPORT: m.OnCsvExport(); break;
    case ID_EDIT_UNDO: m.OnEditUndo(); break;
    case ID_EDIT_REDO: m.OnEditRedo(); break;
    case ID_RECORD_ADD:
    case ID_POPUP_RECORD_ADD: m.OnRecordAdd(); break;
    case ID_RECORD_CHANGE:
    case ID_POPUP_RECORD_CHANGE: m.OnRecordChange(); break;
    case ID_RECORD_DELETE:
    case ID_POPUP_RECORD_DELETE: m.OnRecordDelete(); break;
    case ID_RESERVE_PRINT:
    case ID_POPUP_RESERVE_PRINT: m.OnReservePrint(); break;
    case ID_UNRESERVE_PRINT:
    case ID_POPUP_UNRESERVE_PRINT: m.OnUnreservePrint(); break;
    case ID_RECORD_MAKE_ORDER_DEFAULT: m.OnRecordMakeOrderDefault(); break;
    case ID_HISTORY_ADD:
    case ID_POPUP_HISTORY_ADD: m.OnHistoryAdd(); break;
    case ID_HISTORY_CHANGE:
    case ID_POPUP_HISTORY_CHANGE: m.OnHistoryChange(); break;
    case ID_HISTORY_DELETE:
    case ID_POPUP_HISTORY_DELETE: m.OnHistoryDelete(); break;
    case ID_RECORD_SEARCH: m.OnRecordSearch(); break;
    case ID_SEND_MAIL1: m.OnSendMail1(); break;
    case ID_SEND_MAIL2: m.OnSendMail2(); break;
    case ID_SEND_MOBILE_MAIL1: m.OnSendMobileMail1(); break;
    case ID_SEND_MOBILE_MAIL2: m.OnSendMobileMail2(); break;
    case ID_SEND_COMPANY_MAIL: m.OnSendCompanyMail(); break;
    case ID_OPEN_URL: m.OnOpenUrl(); break;
    case ID_OPEN_COMPANY_URL: m.OnOpenCompanyUrl(); break;
    case ID_SET_AS_SENDER: m.OnSetAsSender(); break;
    case ID_RECORD_SELECT_ALL: m.OnRecordSelectAll(); break;
    case ID_HISTORY_SELECT_ALL: m.OnHistorySelectAll(); break;
    default: return;
    }
    // Runs after each known command, even when the user cancelled its dialog, so the model methods
    // need not report what they changed.
    SyncFromModel();
}

// ---- showing the logic's state ----

namespace {

// Rows as whole-row ranges, neighbouring rows joined.
QItemSelection RowSelection(const QAbstractItemModel* model, const std::vector<int>& rows)
{
    // Rows 2, 3, 4, 7 become two ranges, 2 to 4 and 7 to 7. Rows join only when they follow each
    // other in ascending order; otherwise the result is the same selection in more ranges. An
    // empty list gives an empty selection, which clears the view when applied with ClearAndSelect.
    QItemSelection selection;
    const int last = model->columnCount() - 1;
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        selection.select(model->index(rows[i], 0), model->index(rows[j], last));
        i = j + 1;
    }
    return selection;
}

// Rows come out range by range, in the order the selection holds its ranges, so the result need
// not be ascending: row 7 picked before rows 2 and 3 can give 7, 2, 3.
std::vector<int> SelectedRowsOf(const QTableView* list)
{
    std::vector<int> rows;
    for (const QItemSelectionRange& range : list->selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.push_back(r);
    return rows;
}

} // namespace

void CAddressDataDialog::SyncFromModel()
{
    // While the flag is set, both selection handlers leave the model alone. Without it, clearing
    // and reselecting rows here would write passing states of the view back over the model's own
    // selection.
    m_bSyncing = true;
    m_wndGroupTab->SetCurSel(m_model.CurrentTab());
    // The refresh has to come before the selection, because RowSelection builds indexes that must
    // exist in the list as it is now.
    m_recordModel->Refresh();
    m_wndRecordList->selectionModel()->select(RowSelection(m_recordModel, m_model.SelectedRows()),
                                              QItemSelectionModel::ClearAndSelect);
    // The flag is not a counter. SyncHistory sets and clears it itself, so calling it before this
    // line would end the protection too early.
    m_bSyncing = false;
    SyncHistory();
    SyncDetails();
    UpdateCommandStates();
}

void CAddressDataDialog::SyncHistory()
{
    m_bSyncing = true;
    m_historyModel->Refresh();
    m_wndHistoryList->selectionModel()->select(RowSelection(m_historyModel, m_model.SelectedHistoryRows()),
                                               QItemSelectionModel::ClearAndSelect);
    m_bSyncing = false;
}

void CAddressDataDialog::SyncDetails()
{
    QString caption = FromCp932(m_model.DetailText());
    // The model's text may hold CR LF line ends; the pane is given plain LF.
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_wndDetail->m_strImage = m_model.DetailImage();
    m_wndDetail->m_strCaption = caption;
    // The image and caption are assigned directly to the pane's fields, so the repaint has to be
    // requested here.
    m_wndDetail->update();
}

void CAddressDataDialog::OnTabSelChange(int tab)
{
    // The model has the last word: the sync selects the tab it reports afterwards, which need not
    // be the one clicked.
    m_model.OnTabSelChange(tab);
    SyncFromModel();
}

void CAddressDataDialog::OnRecordSelectionChanged()
{
    if (m_bSyncing)
        return;
    // Only the history and the details are refreshed. A full SyncFromModel would rebuild the
    // record list and its selection while the user is still selecting in it.
    m_model.SetSelectedRows(SelectedRowsOf(m_wndRecordList));
    SyncHistory();
    SyncDetails();
}

void CAddressDataDialog::OnHistorySelectionChanged()
{
    // Nothing else in the window depends on the history selection, so storing it is enough.
    if (!m_bSyncing)
        m_model.SetSelectedHistoryRows(SelectedRowsOf(m_wndHistoryList));
}

void CAddressDataDialog::OnRecordColumnClick(int column)
{
    // On the sender tab a click on a column header is ignored and never reaches the model.
    if (m_model.CurrentTab() == kTabSender)
        return;
    m_model.OnRecordColumnClick(column);
    SyncFromModel();
}

std::unique_ptr<QMenu> CAddressDataDialog::CreateContextMenu(QWidget* list)
{
    const bool senderTab = m_model.CurrentTab() == kTabSender;
    // The record list passes on every tab and the history list on every tab but the sender's; any
    // other widget gets no menu. For the history list on the sender tab both halves of the test
    // are true, so the result is null.
    if (list != m_wndRecordList && (list != m_wndHistoryList || senderTab))
        return nullptr;
    // The unique_ptr owns the menu although it also has a Qt parent. Deleting a child removes it
    // from its parent, so it is not deleted twice.
    auto menu = std::make_unique<QMenu>(this);
    auto run = [this](int id) { OnCommand(id); };
    if (senderTab)
        FillMenu(menu.get(), kSenderPopup, run);
    else
        FillMenu(menu.get(), kRecordPopup, run);
    return menu;
}

void CAddressDataDialog::OnContextMenu(QWidget* list, const QPoint& globalPos)
{
    if (auto menu = CreateContextMenu(list)) {
        activateWindow();
        // Blocks until the menu closes. The chosen command runs through its triggered signal
        // during this call, while the menu still exists.
        menu->exec(globalPos);
    }
}

// ---- closing ----

void CAddressDataDialog::OnOK()
{
    // When the model refuses, the window simply stays open. Otherwise IDOK becomes the result of
    // exec, which RunAddressBookWindow hands on to its caller.
    if (m_model.CanClose())
        done(IDOK);
}

void CAddressDataDialog::OnCancel()
{
    if (m_model.CanClose())
        done(IDCANCEL);
}

// Esc and the close box pass the same guard as the buttons.
void CAddressDataDialog::reject() { OnCancel(); }

// ---- layout ----

void CAddressDataDialog::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // No QLayout manages these controls, so they must be placed by hand at each change of size,
    // the first showing included.
    LayoutControls();
}

void CAddressDataDialog::LayoutControls()
{
    // Example: a window of 1270 by 800 with a menu 24 high and tabs 66 high has its record list
    // from y 90 to 430. Below it stand the detail pane, 520 by 370, and the history list, 750 by
    // 340, with the button strip from y 770 to 800.
    const int w = width();
    const int menuHeight = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, w, menuHeight);
    // The tabs wrap at a fixed width, so their height decides where the record list begins.
    const int tabHeight = m_wndGroupTab->heightForWidth(kTabWidth);
    m_wndGroupTab->setGeometry(0, menuHeight, kTabWidth, tabHeight);

    const int bottom = height();
    const int listTop = menuHeight + tabHeight;
    // The max keeps heights from going negative in a low window: with a height of 400 and listTop
    // at 90, bottom - kDetailHeight is 30, so the record list shrinks to nothing and the pane
    // starts at 90.
    const int listBottom = std::max(listTop, bottom - kDetailHeight);
    m_wndRecordList->setGeometry(0, listTop, w, listBottom - listTop);
    m_wndDetail->setGeometry(0, listBottom, kDetailWidth, bottom - listBottom);
    const int historyWidth = std::max(0, w - kDetailWidth);
    const int historyBottom = std::max(listBottom, bottom - kButtonStripHeight);
    m_wndHistoryList->setGeometry(kDetailWidth, listBottom, historyWidth, historyBottom - listBottom);
    // The cast cuts off the fraction: a history width of 750 gives 502 here, and the other button
    // takes the remaining 248, so no gap is left at the right edge.
    const int okWidth = static_cast<int>(0.67 * historyWidth);
    m_btnOK->setGeometry(kDetailWidth, historyBottom, okWidth, bottom - historyBottom);
    m_btnCancel->setGeometry(kDetailWidth + okWidth, historyBottom, historyWidth - okWidth, bottom - historyBottom);
    update();
}

// ---- the dialogs the logic asks for ----

int CAddressDataDialog::RunDialog(QDialog& dlg) { return dlg.exec(); }

// Like the other record, history, search and import dialogs, this one is run through the virtual
// RunDialog, so a subclass can replace the modal loop.
bool CAddressDataDialog::RunRecordDialog(CAddressRecordForm& form)
{
    CAddressDataEditDialog dlg(form, this);
    return RunDialog(dlg) == QDialog::Accepted;
}

bool CAddressDataDialog::RunHistoryDialog(CHistoryForm& form)
{
    CSendRecordDialog dlg(form, this);
    return RunDialog(dlg) == QDialog::Accepted;
}

bool CAddressDataDialog::RunSearchDialog(CSearchConditions& conditions)
{
    CSearchDataDialog dlg(conditions, this);
    return RunDialog(dlg) == QDialog::Accepted;
}

void CAddressDataDialog::RunCsvImportDialog(CCsvImport& import)
{
    CCSVListDialog dlg(import, this);
    // The dialog's result is dropped; the caller learns nothing from here about whether it was
    // accepted or cancelled.
    RunDialog(dlg);
}

std::optional<std::filesystem::path> CAddressDataDialog::ChooseFile(AddressFileKind kind)
{
    QString extension = QString::fromLatin1(AddressFileDefaultExtension(kind));
    // A leading dot is removed, so ".csv" is passed on as the suffix "csv".
    if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    // Two kinds open an existing file; the others save, where a name that does not exist yet is
    // accepted too.
    const bool open = kind == AddressFileKind::AddressBookOpen || kind == AddressFileKind::CsvImport;
    const bool csv = kind == AddressFileKind::CsvExport || kind == AddressFileKind::CsvImport;
    QFileDialog dlg(this);
    dlg.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setDefaultSuffix(extension);
    PrepareUserFileDialog(dlg, csv ? UserFileKind::csv : UserFileKind::addressBook, FromCp932(AddressFileFilter(kind)));
    // Cancelling, or accepting without a file, gives an empty optional, so the caller has to test
    // the result before using a path.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dlg.selectedFiles().front().toStdString());
}

// ---- entry points ----

int RunAddressBookWindow(CPENWICKDoc& doc, QWidget* parent)
{
    // Being static, the lookup and its loaded dictionary survive the window and serve the next one
    // as well.
    static CSkkPostalLookup postal; // the dictionary is read on the first lookup only
    // The pointer found here is put back at the end, null included, so this fallback is installed
    // only while the window runs. A lookup that is already installed stays in use.
    IPostalLookup* installed = Services().postal;
    if (!installed)
        Services().postal = &postal;
    int result = IDCANCEL;
    {
        // The inner block destroys the window before the previous lookup is restored, so the
        // window never outlives the service set up for it.
        CAddressDataDialog window(doc, parent);
        result = window.exec();
    }
    Services().postal = installed;
    // Anything but IDOK counts as a cancel, so callers have just two results to handle.
    return result == IDOK ? IDOK : IDCANCEL;
}

bool OnAddressBookCommand(CPENWICKDoc& doc, QWidget* parent)
{
    // The window is handed over as a callback whose captures are references, valid only until this
    // function returns.
    return OnAddressBook(doc, [&] { return RunAddressBookWindow(doc, parent); });
}
