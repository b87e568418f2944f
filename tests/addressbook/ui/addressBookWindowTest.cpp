// The address-book window and its dialogs, driven as a user would: tabs clicked, rows selected,
// fields typed, buttons pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>

#include "addressbook/skkPostalLookup.h"
#include "addressbook/ui/addressBookWindow.h"
#include "addressbook/ui/addressDataEditDialog.h"
#include "addressbook/ui/csvListDialog.h"
#include "addressbook/ui/groupTabBar.h"
#include "addressbook/ui/pictureEditCtrl.h"
#include "addressbook/ui/recordListModel.h"
#include "addressbook/ui/searchDataDialog.h"
#include "addressbook/ui/sendRecordDialog.h"
#include "datamode/dataDoc.h"
#include "datamode/pageBuild.h"
#include "platform/archive.h"
#include "platform/paths.h"
#include "uikit/userFileDialog.h"

namespace {

using namespace abui;

// Drives the address-book window and its dialogs through their widgets and compares the document,
// the table models and the captured messages. ScriptedWindow replaces the two steps that would
// wait for a user, running a dialog and choosing a file, with a script and a queue. A test
// therefore sets these first and then issues the command, which runs through to the stored record
// before it returns. The document, the fakes and the record builders come from the DataDoc
// fixture. The last tests check the picture pane by itself, its sizes and its painted pixels.
const std::filesystem::path kPostalSample =
    std::filesystem::path(PENWICK_TEST_DATA) / "addressbook" / "zipcode-sample.dic";

// Key presses carrying the text, one character at a time.
void Type(QWidget* w, const QString& text)
{
    // The events go straight to the widget, whichever one has the focus. Text is inserted at the
    // cursor and adds to what is there; unlike setText, typing also emits textEdited.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

void SelectRows(QTableView* v, std::initializer_list<int> rows)
{
    // The Select flag below adds to the selection, so the old one has to go first.
    v->clearSelection();
    for (int r : rows)
        v->selectionModel()->select(v->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QString Cell(QTableView* v, int row, int column) { return v->model()->index(row, column).data().toString(); }

// The window with its dialogs run by the test.
class ScriptedWindow : public CAddressDataDialog {
public:
    using CAddressDataDialog::CAddressDataDialog;
    // A dialog opened without a script counts as cancelled.
    std::function<int(QDialog&)> script = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    // Answers for successive file choosers. An empty entry, or a queue that has run out, stands
    // for a cancelled choice.
    std::deque<std::optional<std::filesystem::path>> files;
    // Counts the dialogs opened, so a test can show that a command opened none.
    int runs = 0;

    std::optional<std::filesystem::path> ChooseFile(AddressFileKind) override
    {
        if (files.empty())
            return std::nullopt;
        auto f = files.front();
        files.pop_front();
        return f;
    }

protected:
    // The dialog is never executed: the script works on its widgets directly and its return value
    // stands for the dialog's result.
    int RunDialog(QDialog& dlg) override { return ++runs, script(dlg); }
};

// A dialog script: fill is given the dialog (which presses its buttons); the result is the dialog's.
template <class D> std::function<int(QDialog&)> Script(std::function<void(D&)> fill)
{
    // fill is captured by value because the returned function is kept in the window and called
    // long after Script has returned.
    return [fill](QDialog& dlg) {
        auto* d = dynamic_cast<D*>(&dlg);
        // A dialog of another type fails the test but returns 0, the value of Rejected, so the
        // command goes on as if cancelled.
        if (!d) {
            ADD_FAILURE() << "another dialog opened";
            return 0;
        }
        fill(*d);
        // Accepting or rejecting sets the result. If the dialog refuses its OK button it stays 0,
        // and the command sees a cancel.
        return dlg.result();
    };
}

void ClickTab(CAddressDataDialog& w, int tab)
{
    // The place is asked for at each click, since the lines of tabs move when another tab is
    // chosen.
    QPointF at = w.m_wndGroupTab->TabRect(tab).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w.m_wndGroupTab->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w.m_wndGroupTab, &press);
}

class ScriptedEditDialog : public CAddressDataEditDialog {
public:
    using CAddressDataEditDialog::CAddressDataEditDialog;
    // The path the image button will get; an empty optional stands for a cancelled choice.
    std::optional<std::string> image;

protected:
    std::optional<std::string> ChooseImageFile() override { return image; }
};

struct AddressBookWindow : DataDoc {
    // The sort direction is shared by all windows of the program. Without this reset a sort in one
    // test would turn the order in the next.
    AddressBookWindow() { CAddressBookModel::SortDirection() = 0; }
    std::vector<std::string> Shown() const { return fakes.messages.shown; }
};

} // namespace

TEST_F(AddressBookWindow, AddsChangesAndDeletesRecordsAndRefusesOnTheGatheringTabs)
{
    ScriptedWindow w(doc);
    w.show();
    w.script = Script<CAddressDataEditDialog>([](CAddressDataEditDialog& d) {
        EXPECT_EQ(d.Edit(1351)->text(), "A-1");
        EXPECT_TRUE(d.Edit(1351)->isReadOnly());
        EXPECT_EQ(d.Combo(1027)->currentText(), "");
        // The ampersand runs through record, list and detail pane, where it must stay a character
        // and not become a mnemonic.
        Type(d.Edit(1352), "山田 & 太郎");
        d.Combo(1353)->setCurrentIndex(1);
        d.m_btnOK->click();
    });
    w.OnCommand(ID_RECORD_ADD);
    CAddressData& a = doc.m_groups[0];
    ASSERT_EQ(a.GetRecordCount(), 1);
    EXPECT_EQ(a.m_astrRegNo[0], "A-1");
    EXPECT_EQ(a.m_astrName[0], J("山田 & 太郎"));
    EXPECT_EQ(a.m_astrHonorific[0], J("様"));
    EXPECT_EQ(a.m_astrSex[0], "") << "an empty sex stays empty unless one is picked";
    // The birthday was not touched in the dialog, so the date the picker opened on is stored.
    EXPECT_EQ(a.m_astrBirthday[0], "2004/07/05");
    ASSERT_EQ(w.m_wndRecordList->model()->rowCount(), 1);
    EXPECT_EQ(Cell(w.m_wndRecordList, 0, 1), "山田 & 太郎");
    EXPECT_TRUE(doc.IsModified());

    SelectRows(w.m_wndRecordList, {0});
    EXPECT_TRUE(w.m_wndDetail->m_strCaption.startsWith("【登録番号】　A-1　【氏名】　山田 & 太郎　【敬称】　様"))
        << w.m_wndDetail->m_strCaption.toStdString();
    // The detail text has 25 lines, hence 24 breaks. Empty fields keep their labels and lines.
    EXPECT_EQ(w.m_wndDetail->m_strCaption.count('\n'), 24);

    w.script = Script<CAddressDataEditDialog>([](CAddressDataEditDialog& d) {
        EXPECT_EQ(d.Edit(1352)->text(), "山田 & 太郎");
        d.Edit(1007)->setText("東京都");
        d.m_btnOK->click();
    });
    w.OnCommand(ID_POPUP_RECORD_CHANGE);
    EXPECT_EQ(a.m_astrAddress1[0], J("東京都"));
    EXPECT_EQ(Cell(w.m_wndRecordList, 0, 5), "東京都");
    EXPECT_TRUE(w.m_wndDetail->m_strCaption.contains("【住所】　東京都"));

    // A history entry with a subject typed freely.
    w.script = Script<CSendRecordDialog>([](CSendRecordDialog& d) {
        d.m_comboSubject->setEditText("転居通知");
        d.m_dtpDate->setDate(QDate(1903, 1, 5));
        Type(d.m_editNote, "memo");
        d.m_btnOK->click();
    });
    w.OnCommand(ID_HISTORY_ADD);
    ASSERT_EQ(w.m_wndHistoryList->model()->rowCount(), 1);
    EXPECT_EQ(Cell(w.m_wndHistoryList, 0, 0), "1903/01/05");
    EXPECT_EQ(Cell(w.m_wndHistoryList, 0, 1), "転居通知");
    EXPECT_EQ(Cell(w.m_wndHistoryList, 0, 2), "memo");

    // Taken here because the dialogs above have already raised the count.
    const int runsBefore = w.runs;
    for (int tab : {kTabAll, kTabSearchHits, kTabReserved}) {
        ClickTab(w, tab);
        ASSERT_EQ(w.m_model.CurrentTab(), tab);
        // Changing the tab drops the selection, and the detail pane empties with it.
        EXPECT_TRUE(w.m_wndDetail->m_strCaption.isEmpty());
        // A row is selected where there is one, so the refusal below comes from the tab and not
        // from a missing selection.
        if (w.m_wndRecordList->model()->rowCount())
            SelectRows(w.m_wndRecordList, {0});
        fakes.messages.shown.clear();
        for (int id : {ID_RECORD_ADD, ID_RECORD_CHANGE, ID_RECORD_DELETE})
            w.OnCommand(id);
        EXPECT_EQ(Shown(), std::vector<std::string>(3, J("このリストの住所録データは編集できません。"))) << tab;
    }
    EXPECT_EQ(w.runs, runsBefore) << "no record dialog on the gathering tabs";
    EXPECT_EQ(a.GetRecordCount(), 1);

    ClickTab(w, 0);
    SelectRows(w.m_wndRecordList, {0});
    fakes.messages.shown.clear();
    w.OnCommand(ID_RECORD_DELETE);
    EXPECT_TRUE(Shown().empty()) << "no question before deleting";
    EXPECT_EQ(a.GetRecordCount(), 0);
    // The history entry added above goes with its record.
    EXPECT_EQ(a.GetHistoryCount(), 0);
    EXPECT_EQ(w.m_wndRecordList->model()->rowCount(), 0);
    EXPECT_EQ(w.m_wndHistoryList->model()->rowCount(), 0);
    EXPECT_TRUE(w.m_wndDetail->m_strCaption.isEmpty());

    // Undo from the menu brings the record back into the list.
    ASSERT_TRUE(w.MenuAction(ID_EDIT_UNDO)->isEnabled());
    w.MenuAction(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(w.m_wndRecordList->model()->rowCount(), 1);
}

TEST_F(AddressBookWindow, SexKeepsTheStoredValueUnlessAnotherIsPicked)
{
    // A null shown skips the check of the displayed text, while "" demands an empty one. In saved,
    // the stored text stays unless it begins a list item or another value is picked: "M" stays
    // "M", but 女 is completed to 女性.
    struct Case {
        std::string stored;
        const char* pick; // null: the value as it opened
        QString shown;
        std::string saved;
    } cases[] = {
        {"", nullptr, "", ""},
        {"M", nullptr, "M", "M"},
        {"\xFF\xFE", nullptr, QString(), "\xFF\xFE"}, // bytes no codec reads come back unchanged
        {J("女"), nullptr, "女性", J("女性")},        // the first item that begins with the value
        {J("女性"), nullptr, "女性", J("女性")},
        {"", "女性", "", J("女性")},
        {"M", "男性", "M", J("男性")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CAddressRecordForm form;
        form.m_astrColumn[0] = "A-1";
        // Column 30 holds the sex, the value edited by control 1027.
        form.m_astrColumn[30] = c.stored;
        form.OnInitDialog(fakes.clock.now);
        ScriptedEditDialog d(form);
        QComboBox* sex = d.Combo(1027);
        // isNull and not isEmpty: the first case has an empty text that must still be checked.
        if (!c.shown.isNull()) {
            EXPECT_EQ(sex->currentText(), c.shown);
        }
        if (c.pick)
            sex->setCurrentText(QString::fromUtf8(c.pick));
        d.m_btnOK->click();
        ASSERT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(form.m_astrColumn[30], c.saved);
    }
}

TEST_F(AddressBookWindow, RecordDialogKeepsTypedFieldsAndLooksUpPostalCodes)
{
    // Declared before the dialog, so it is still there when the dialog is destroyed.
    CSkkPostalLookup lookup(kPostalSample);
    Services().postal = &lookup;
    CAddressRecordForm form;
    form.m_astrColumn[0] = "A-1";
    form.OnInitDialog(fakes.clock.now);
    ScriptedEditDialog d(form);

    // A new birthday or a chosen image refreshes the age or the path only.
    Type(d.Edit(1352), "佐藤");
    // Typed before the birthday and the image change: a refresh of the whole dialog from the form
    // would wipe these two fields.
    Type(d.Edit(1008), "2階");
    d.m_dtpBirthday->setDate(QDate(1970, 5, 20));
    // By the test's clock it is July 2004, so 20 May has passed: 2004 - 1970 = 34.
    EXPECT_EQ(d.m_spinAge->value(), 34);
    d.image = J("/pictures/写真.png");
    qobject_cast<QPushButton*>(d.Control(1140))->click();
    EXPECT_EQ(d.Edit(1374)->text(), "/pictures/写真.png");
    EXPECT_EQ(d.Edit(1352)->text(), "佐藤");
    EXPECT_EQ(d.Edit(1008)->text(), "2階");
    EXPECT_EQ(d.m_spinAge->value(), 34);

    // An age out of range is not checked while other fields are typed.
    d.m_spinAge->setValue(130);
    Type(d.Edit(1354), "100-000");
    EXPECT_TRUE(d.Edit(1007)->text().isEmpty()) << "seven characters look nothing up";
    // The eighth character completes 100-0001 and starts the lookup.
    Type(d.Edit(1354), "1");
    EXPECT_EQ(d.Edit(1007)->text(), "東京都千代田区千代田");
    // The company's postal code has its own address field, so the private address stays as it is.
    Type(d.Edit(1026), "160-0023");
    EXPECT_EQ(d.Edit(1013)->text(), "東京都新宿区西新宿");
    d.Edit(1007)->setText("入力済み");
    d.Edit(1354)->clear();
    Type(d.Edit(1354), "160-0023");
    EXPECT_EQ(d.Edit(1007)->text(), "入力済み") << "a typed address is never replaced";
    EXPECT_TRUE(Shown().empty());

    // The age of 130 is refused on OK and the dialog stays open. The typed name must still be
    // missing from the caller's form, because the fields are handed over in one go on success.
    d.m_btnOK->click();
    EXPECT_EQ(Shown(), std::vector<std::string>{J("0 から 120 までの整数を入力してください。")});
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(form.m_astrColumn[5].empty()) << "nothing reaches the caller before OK";

    d.m_spinAge->setValue(34);
    // With the age valid again, the next check is reached: é has no place in CP932, the encoding
    // the records are kept in.
    Type(d.Edit(1009), "Café");
    d.m_btnOK->click();
    EXPECT_EQ(Shown().back(), J("入力された文字列には使用できない文字が含まれています。"));
    EXPECT_EQ(d.result(), QDialog::Rejected);

    // Removing the character is enough; the other typed fields have survived both refusals.
    d.Edit(1009)->clear();
    d.m_btnOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(form.m_astrColumn[5], J("佐藤"));
    EXPECT_EQ(form.m_astrColumn[2], J("入力済み"));
    EXPECT_EQ(form.m_astrColumn[3], J("2階"));
    EXPECT_EQ(form.m_astrColumn[36], J("/pictures/写真.png"));
    EXPECT_EQ(form.m_astrColumn[41], J("東京都新宿区西新宿"));
    EXPECT_EQ(form.m_dateBirthday.ToText(), "1970/05/20");
    EXPECT_EQ(form.m_nAge, 34);
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(AddressBookWindow, ReservingOnAllAndLeavingWithTheButtonPutsTheNameOnTheLabels)
{
    SetTemplate(2, {J("氏名(R)")});
    AddRecord(0, {{0, "A-1"}, {5, J("青木")}}, 0);
    AddRecord(1, {{0, "KA-1"}, {5, J("加藤")}}, 0);
    // The callback stands for the window's run. Its result tells OnAddressBook whether the labels
    // are to be built.
    bool built = OnAddressBook(doc, [&] {
        ScriptedWindow w(doc);
        w.show();
        ClickTab(w, kTabAll);
        EXPECT_EQ(w.m_wndRecordList->model()->rowCount(), 2);
        // Row 1 of the tab with all records is KA-1, the single record of the second group.
        SelectRows(w.m_wndRecordList, {1});
        EXPECT_TRUE(w.m_wndDetail->m_strCaption.contains("加藤"));
        w.OnCommand(ID_RESERVE_PRINT);
        EXPECT_EQ(doc.m_groups[1].m_anPrintReserved[0], 1);
        // Icons can't be compared directly, but copies of one icon share its cache key.
        EXPECT_EQ(w.m_wndRecordList->model()->index(1, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
                  CRecordListModel::RowIcon(CAddressBookModel::kIconReserved).cacheKey());
        w.m_btnOK->click();
        EXPECT_FALSE(w.isVisible());
        return w.result();
    });
    EXPECT_TRUE(built);
    // The reserved record takes the first label although it comes second in the list. A-1 is not
    // reserved, so the second label stays empty.
    EXPECT_EQ(Text(0, 0), J("加藤"));
    EXPECT_EQ(Text(1, 0), "");
    EXPECT_EQ(doc.m_groups[0].m_anPrintReserved[0], 0);
}

TEST_F(AddressBookWindow, SearchShowsItsHitsUnderTheSearchTab)
{
    AddRecord(0, {{0, "A-1"}, {5, J("山田花子")}}, 0);
    AddRecord(0, {{0, "A-2"}, {5, J("青木")}}, 0);
    AddRecord(2, {{0, "SA-1"}, {5, J("山田一郎")}}, 0);
    ScriptedWindow w(doc);
    w.show();

    // OK on untouched conditions is refused, so the dialog's result stays 0 and the command
    // changes no tab.
    w.script = Script<CSearchDataDialog>([](CSearchDataDialog& d) { d.m_btnOK->click(); });
    w.OnCommand(ID_RECORD_SEARCH);
    EXPECT_EQ(Shown(), std::vector<std::string>{J("検索条件を指定してください。")});
    EXPECT_EQ(w.m_wndGroupTab->GetCurSel(), 0) << "nothing searched";

    w.script = Script<CSearchDataDialog>([](CSearchDataDialog& d) {
        EXPECT_EQ(d.m_comboField[0]->currentText(), "登録番号");
        EXPECT_EQ(d.m_comboSex->currentText(), "指定なし");
        // Field 1 is the name; the dialog opens on field 0, the registration number.
        d.m_comboField[0]->setCurrentIndex(1);
        Type(d.m_editKeyword[0], "山田");
        d.m_btnOK->click();
    });
    w.OnCommand(ID_RECORD_SEARCH);
    EXPECT_EQ(w.m_wndGroupTab->GetCurSel(), kTabSearchHits);
    ASSERT_EQ(w.m_wndRecordList->model()->rowCount(), 2);
    EXPECT_EQ(Cell(w.m_wndRecordList, 0, 0), "A-1");
    EXPECT_EQ(Cell(w.m_wndRecordList, 1, 0), "SA-1");
}

TEST_F(AddressBookWindow, CsvImportIntoTheFirstGroup)
{
    const auto file = FsPath(WorkDir()) / "import.csv";
    // The quoted address contains a comma, which must not split it into a fourth column.
    std::string text = J("氏名,郵便番号,住所\r\n青木,100-0001,東京都\r\n") + "Smith,160-0023,\"Shinjuku, Tokyo\"\r\n";
    ASSERT_TRUE(WriteFileAtomic(file, std::vector<uint8_t>(text.begin(), text.end())));
    AddRecord(0, {{0, "A-1"}, {5, "old"}}, 0);

    ScriptedWindow w(doc);
    w.show();
    w.files = {file};
    // Answers the question asked before importing. It must be set before the command runs.
    fakes.messages.answers = {IDOK};
    w.script = Script<CCSVListDialog>([](CCSVListDialog& d) {
        // One entry per CSV column, blank until a field letter is given.
        EXPECT_EQ(d.m_editColumnDef->text(), "1= ,2= ,3= ,");
        EXPECT_EQ(d.m_wndRowList->model()->columnCount(), 3);
        // The heading line counts as row 0, so the data are rows 1 and 2.
        EXPECT_EQ(d.m_wndRowList->model()->rowCount(), 3);
        EXPECT_EQ(d.m_wndRowList->model()->headerData(2, Qt::Horizontal).toString(), "3");
        EXPECT_EQ(Cell(d.m_wndRowList, 2, 2), "Shinjuku, Tokyo");
        EXPECT_EQ(d.m_btnImportGroup->text(), "あ行データをインポート");
        // Assigns column 1 to the name, 2 to the postal code and 3 to the first address line.
        d.m_editColumnDef->setText("1=N,2=P,3=A,");
        // Leaving row 0 out keeps the heading from becoming a record.
        SelectRows(d.m_wndRowList, {1, 2});
        d.m_btnImportGroup->click();
        // After an import the button moves on to the next group, ready for another selection.
        EXPECT_EQ(d.m_btnImportGroup->text(), "か行データをインポート");
        d.m_btnImportEnd->click();
    });
    w.OnCommand(ID_CSV_IMPORT);
    EXPECT_EQ(Shown(), std::vector<std::string>{J("データをインポートします。よろしいですか？")});
    const CAddressData& a = doc.m_groups[0];
    ASSERT_EQ(a.GetRecordCount(), 2) << "the check box was off: the group is replaced";
    // The numbers start again at A-1 because the old record went first.
    EXPECT_EQ(a.m_astrRegNo, (std::vector<std::string>{"A-1", "A-2"}));
    EXPECT_EQ(a.m_astrName[0], J("青木"));
    EXPECT_EQ(a.m_astrPostalCode[0], "100-0001");
    EXPECT_EQ(a.m_astrAddress1[1], "Shinjuku, Tokyo");
    ASSERT_EQ(w.m_wndRecordList->model()->rowCount(), 2);
    EXPECT_EQ(Cell(w.m_wndRecordList, 1, 1), "Smith");
}

TEST_F(AddressBookWindow, FileDialogsOpenInTheUsersFoldersAndShowTheirTypeOnce)
{
    // The remembered folders outlive a single window, so they are cleared before and after; a
    // leftover would change the folders expected here or in another test.
    ForgetUserFileFolders();
    const QString csvFolder = QString::fromStdString(std::filesystem::temp_directory_path().string());
    RememberUserFile(UserFileKind::csv, csvFolder + QStringLiteral("/last.csv"));
    // The plain window is used, since ScriptedWindow would replace the very ChooseFile that is
    // tested.
    CAddressDataDialog w(doc);
    struct Case {
        AddressFileKind kind;
        QString folder;
        const char* type;
    };
    for (const Case& c : {Case{AddressFileKind::CsvExport, csvFolder, "CSVファイル(*.csv)"},
                          Case{AddressFileKind::CsvImport, csvFolder, "CSVファイル(*.csv)"},
                          Case{AddressFileKind::AddressBookOpen, QDir::homePath(), "住所録ファイル(*.kxa)"},
                          Case{AddressFileKind::AddressBookSave, QDir::homePath(), "住所録ファイル(*.kxa)"}}) {
        QString folder, type;
        // ChooseFile does not return while its dialog is open, so the check is queued beforehand
        // and runs inside the dialog's own event loop. The captured locals are still alive then.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            folder = dlg->directory().absolutePath();
            // Found by the name it has inside Qt's own file dialog.
            if (auto* types = dlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                type = types->currentText();
            // Closing the dialog lets ChooseFile return, with no file.
            dlg->reject();
        });
        EXPECT_FALSE(w.ChooseFile(c.kind));
        EXPECT_EQ(folder, c.folder) << c.type;
        EXPECT_EQ(type, QString::fromUtf8(c.type));
    }
    ForgetUserFileFolders();
}

TEST_F(AddressBookWindow, StaysOpenWhileMoreThan500AreReserved)
{
    // 501 records over 19 groups make 27 in the first seven and 26 in the others, so the limit is
    // passed by the sum and not by one group.
    for (int i = 0; i < 501; ++i)
        AddRecord(i % 19, {{0, RegistrationPrefix(i % 19) + std::to_string(i + 1)}}, 1);
    ScriptedWindow w(doc);
    w.show();
    const std::string limit = J("一度に印刷できる住所録データは500件までです。");
    // Four ways to leave follow: OK, Cancel, Escape and closing the window. The same message must
    // come once for each.
    w.m_btnOK->click();
    w.m_btnCancel->click();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &esc);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(Shown(), std::vector<std::string>(4, limit));
    EXPECT_TRUE(w.isVisible());

    // One reservation less makes exactly 500, which is still allowed, so the next Cancel closes
    // the window without a message.
    SelectRows(w.m_wndRecordList, {0});
    w.OnCommand(ID_POPUP_UNRESERVE_PRINT);
    w.m_btnCancel->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), IDCANCEL);
    EXPECT_EQ(Shown().size(), 4u);
}

TEST_F(AddressBookWindow, LayoutTabsMenusAndSorting)
{
    AddRecord(0, {{0, "A-2"}, {5, "b"}}, 0);
    AddRecord(0, {{0, "A-10"}, {5, "a"}}, 0);
    AddRecord(kSenderGroup, {{0, "SENDER-1"}}, 0);
    ScriptedWindow w(doc);
    w.show();
    // Leaves a maximised state, in which the sizes set below would not hold.
    w.setWindowState(Qt::WindowNoState);
    const int dw = CAddressDataDialog::kDetailWidth, dh = CAddressDataDialog::kDetailHeight;
    for (QSize size : {QSize(1000, 700), QSize(900, 600)}) {
        w.resize(size);
        // Delivers the resize, so the children are laid out before they are measured.
        QApplication::processEvents();
        ASSERT_EQ(w.size(), size);
        // The detail pane keeps its size, the list takes the rest above it, the buttons share the strip.
        const int paneTop = size.height() - dh;
        const int stripTop = size.height() - CAddressDataDialog::kButtonStripHeight;
        const int historyWidth = size.width() - dw;
        EXPECT_EQ(w.m_wndDetail->geometry(), QRect(0, paneTop, dw, dh));
        // QRect::bottom is the last row inside the rectangle, hence the + 1; right behaves the
        // same way below.
        EXPECT_EQ(w.m_wndRecordList->geometry().bottom() + 1, paneTop);
        EXPECT_EQ(w.m_wndRecordList->width(), size.width());
        EXPECT_EQ(w.m_wndHistoryList->geometry(), QRect(dw, paneTop, historyWidth, stripTop - paneTop));
        // OK takes 67 percent of the width beside the detail pane, cut to whole pixels, and Cancel
        // ends at the window's edge.
        EXPECT_EQ(w.m_btnOK->geometry(), QRect(dw, stripTop, static_cast<int>(0.67 * historyWidth), 30));
        EXPECT_EQ(w.m_btnCancel->geometry().right() + 1, size.width());
    }
    // 23 tabs on several lines; the chosen tab's line lies next to the list.
    EXPECT_EQ(w.m_wndGroupTab->GetItemCount(), 23);
    EXPECT_GT(w.m_wndGroupTab->RowCount(), 1);
    ClickTab(w, kTabSender);
    // The tab with the reserved records shares the sender tab's line, and choosing the sender tab
    // moves that line below the one with tab 0.
    EXPECT_EQ(w.m_wndGroupTab->TabRect(kTabSender).bottom(), w.m_wndGroupTab->TabRect(kTabReserved).bottom());
    EXPECT_GT(w.m_wndGroupTab->TabRect(kTabSender).top(), w.m_wndGroupTab->TabRect(0).top());

    // Context menus: 308 over the sender list only, 306 elsewhere over either list.
    EXPECT_EQ(w.CreateContextMenu(w.m_wndHistoryList), nullptr);
    EXPECT_EQ(w.CreateContextMenu(w.m_wndDetail), nullptr);
    EXPECT_EQ(w.CreateContextMenu(w.m_wndRecordList)->actions().front()->text(), "差出人に指定");
    // The first sender record has the sender icon though none was named here.
    EXPECT_EQ(w.m_wndRecordList->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
              CRecordListModel::RowIcon(CAddressBookModel::kIconSender).cacheKey());
    emit w.m_wndRecordList->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(CAddressBookModel::SortDirection(), 0) << "no sort on the sender tab";

    ClickTab(w, 0);
    auto menu = w.CreateContextMenu(w.m_wndHistoryList);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().front()->text(), "印刷予約");
    EXPECT_EQ(menu->actions().back()->text(), "送受信履歴をすべて選択");
    QStringList titles;
    for (QAction* a : w.m_menuBar->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"ファイル(&F)", "編集(&E)", "機能(&K)"}));

    // One direction flag for every column: ascending, then descending.
    emit w.m_wndRecordList->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(Cell(w.m_wndRecordList, 0, 0), "A-10");
    emit w.m_wndRecordList->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(Cell(w.m_wndRecordList, 0, 1), "b");
}

namespace {
// A menu's texts in order: a separator as "-", a submenu's entries after its title and "/".
QStringList MenuTexts(const QMenu* menu, const QString& prefix = {})
{
    // A submenu adds no line for its own title. Its entries and separators carry the title as
    // prefix, as in 住所録データ(&A)/追加(&A), and the recursion lengthens the prefix at each level.
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            out << prefix + "-";
        else if (a->menu())
            out << MenuTexts(a->menu(), prefix + a->text() + "/");
        else
            out << prefix + a->text();
    }
    return out;
}

QStringList ComboTexts(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}
} // namespace

TEST_F(AddressBookWindow, TabMenuAndListTexts)
{
    ScriptedWindow w(doc);
    // The order of the labels is the tab index: 19 groups, then all records, search hits,
    // reservations and the sender.
    QStringList tabs;
    for (int i = 0; i < w.m_wndGroupTab->GetItemCount(); ++i)
        tabs << w.m_wndGroupTab->Label(i);
    EXPECT_EQ(tabs, (QStringList{"あ",  "か",  "さ",  "た",     "な",       "は",       "ま",    "や",
                                 "ら",  "わ",  "ABC", "DEF",    "GHI",      "JKL",      "MNO",   "PQR",
                                 "STU", "VWX", "YZ",  "すべて", "検索結果", "印刷予約", "差出人"}));

    // Shared by the menu bar and the sender's context menu; the context menu of the other tabs
    // words these entries differently.
    const QStringList send = {"E-メール1送信",   "E-メール2送信",  "携帯メール1送信",
                              "携帯メール2送信", "会社メール送信", "-",
                              "URLを開く",       "会社URLを開く"};
    struct MenuCase {
        QString title;
        QStringList texts;
    } bar[] = {
        {"ファイル(&F)",
         {"住所録ファイルを開く(&O)", "住所録データの保存(&S)", "-", "CSVファイルからインポート(&I)",
          "CSVファイル出力(&C)"}},
        {"編集(&E)",
         {"元に戻す(&U)", "やり直し(&R)", "-", "住所録データ(&A)/追加(&A)", "住所録データ(&A)/変更(&U)",
          "住所録データ(&A)/削除(&D)", "住所録データ(&A)/-", "住所録データ(&A)/印刷予約(&R)",
          "住所録データ(&A)/印刷予約解除(&C)", "住所録データ(&A)/-", "住所録データ(&A)/この順番をデフォルトにする(&T)",
          "送受信履歴(&R)/追加(&A)", "送受信履歴(&R)/変更(&U)", "送受信履歴(&R)/削除(&D)", "-",
          "住所録データの検索(&S)"}},
        {"機能(&K)", send},
    };
    // Asserted because the loop indexes the actions and the table alike.
    ASSERT_EQ(w.m_menuBar->actions().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QAction* menu = w.m_menuBar->actions()[i];
        EXPECT_EQ(menu->text(), bar[i].title);
        ASSERT_NE(menu->menu(), nullptr);
        EXPECT_EQ(MenuTexts(menu->menu()), bar[i].texts) << bar[i].title.toStdString();
    }

    const QStringList records = {"住所録データの追加", "住所録データの変更", "住所録データの削除"};
    QStringList addressMenu = QStringList{"印刷予約", "印刷予約解除", "-"} + records +
                              QStringList{"-",
                                          "送受信履歴の追加",
                                          "送受信履歴の変更",
                                          "送受信履歴の削除",
                                          "-",
                                          "E-メール1メール送信",
                                          "E-メール2メール送信",
                                          "携帯メール1メール送信",
                                          "携帯メール2メール送信",
                                          "会社メールメール送信",
                                          "-",
                                          "URLを開く",
                                          "会社URLを開く",
                                          "-",
                                          "住所録データをすべて選択",
                                          "送受信履歴をすべて選択"};
    // Unlike the menu above, it has no reservation and no history entries.
    QStringList senderMenu = QStringList{"差出人に指定", "-"} + records + QStringList{"-"} + send +
                             QStringList{"-", "住所録データをすべて選択"};
    ClickTab(w, 0);
    // The menu belongs to the returned pointer, which lives until the end of this statement; the
    // texts are copied by then.
    EXPECT_EQ(MenuTexts(w.CreateContextMenu(w.m_wndRecordList).get()), addressMenu);
    ClickTab(w, kTabSender);
    EXPECT_EQ(MenuTexts(w.CreateContextMenu(w.m_wndRecordList).get()), senderMenu);

    // The drop-down lists of the record, history and search dialogs.
    const QStringList honorifics = {"", "様", "殿", "御中", "行"};
    CAddressRecordForm record;
    record.m_astrColumn[30] = J("女性"); // a value of the list: it adds no entry of its own
    CAddressDataEditDialog edit(record);
    // The honorific of the record itself and those of the five joint names must offer the same
    // list.
    for (int id : {1353, 1369, 1037, 1039, 1041, 1043})
        EXPECT_EQ(ComboTexts(edit.Combo(id)), honorifics) << id;
    QStringList relations = ComboTexts(edit.Combo(1011)); // kept sorted: compared as a set
    relations.sort();
    QStringList expectedRelations = {"", "友人", "親戚", "会社関係", "顧客", "取引先", "家族", "サークル"};
    expectedRelations.sort();
    EXPECT_EQ(relations, expectedRelations);
    EXPECT_EQ(ComboTexts(edit.Combo(1027)), (QStringList{"男性", "女性"}));

    CHistoryForm history;
    CSendRecordDialog sendDialog(history);
    EXPECT_EQ(ComboTexts(sendDialog.m_comboSubject),
              (QStringList{"", "送信-年賀状", "送信-暑中見舞い", "送信-ご案内", "送信-招待状", "送信-バースデイカード",
                           "送信-クリスマスカード", "送信-喪中", "受信-年賀状", "受信-暑中見舞い", "受信-ご案内",
                           "受信-招待状", "受信-バースデイカード", "受信-クリスマスカード", "受信-喪中"}));

    CSearchConditions conditions;
    CSearchDataDialog search(conditions);
    EXPECT_EQ(ComboTexts(search.m_comboRelation), (QStringList{"指定なし", "その他"}));
    EXPECT_EQ(ComboTexts(search.m_comboSex), (QStringList{"指定なし", "男性", "女性"}));
    // The positions match the numbers the search uses: 3 is the same day, 5 strictly before. A
    // changed order here would change what a choice searches for.
    EXPECT_EQ(ComboTexts(search.m_comboDateCondition), (QStringList{"指定なし", "以後", "以後（この日付も含む）",
                                                                    "この日付のみ", "以前（この日付も含む）", "以前"}));
    EXPECT_EQ(ComboTexts(search.m_comboAgeCondition),
              (QStringList{"指定なし", "より上", "以上", "同じ年齢", "以下", "未満"}));
    EXPECT_EQ(ComboTexts(search.m_comboReservation), (QStringList{"指定なし", "未", "予約済"}));
}

TEST(PictureEditCtrl, ShrinksToFitAndCentres)
{
    const QRect pane(0, 0, 330, 200);
    // A smaller picture keeps its size: 100 x 50 is centred at (330 - 100) / 2 = 115 and (200 -
    // 50) / 2 = 75. For 1000 x 500 the width decides: factor 0.33 gives 330 x 165, and the top of
    // 17.5 is cut to 17. For 200 x 1000 the height decides, with factor 0.2.
    struct Case {
        int w, h;
        QRect target;
    } cases[] = {
        {100, 50, QRect(115, 75, 100, 50)},
        {1000, 500, QRect(0, 17, 330, 165)},
        {200, 1000, QRect(145, 0, 40, 200)},
        {330, 200, QRect(0, 0, 330, 200)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPictureEditCtrl::TargetRect(pane, c.w, c.h), c.target) << c.w << "x" << c.h;
}

TEST(PictureEditCtrl, AHugePictureIsDecodedWithinItsBound)
{
    // The bound is an area of 4096 x 4096 = 16777216 pixels, not a limit per side. 20000 x 1000 is
    // scaled by the root of 16777216 / 20000000, about 0.9159, and cut to 18317 x 915. A side
    // never falls below 1, so the picture one pixel wide has its height capped instead. An empty
    // size stays empty.
    struct Case {
        QSize full, decoded;
    } cases[] = {
        {{640, 480}, {640, 480}},      {{4096, 4096}, {4096, 4096}},    {{5600, 5600}, {4096, 4096}},
        {{20000, 1000}, {18317, 915}}, {{1, 100000000}, {1, 16777216}}, {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPictureEditCtrl::DecodeSize(c.full), c.decoded) << c.full.width() << "x" << c.full.height();
}

TEST(PictureEditCtrl, PaintsTheFaintPictureAndTheLiteralCaption)
{
    ScopedFakes fakes;
    const auto file = FsPath(WorkDir()) / "pane.png";
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Blackens the left half. PNG stores it without loss, so the pixels read back later can be
    // checked closely.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));

    CPictureEditCtrl pane;
    pane.resize(100, 60);
    // render draws the pane into an image without showing it on the screen.
    auto paint = [&] {
        QImage out(pane.size(), QImage::Format_RGB32);
        pane.render(&out);
        return out;
    };
    auto darkPixels = [](const QImage& img, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_EQ(darkPixels(paint(), pane.rect()), 0) << "an empty pane is plain white";

    // The pane takes the path in CP932, like the stored records, so the UTF-8 path is converted
    // first.
    pane.m_strImage = cp932::FromUtf8(file.string()).value();
    QImage shown = paint();
    // The picture sits centred at (30, 20): its black half at half opacity, its white half gone.
    EXPECT_NEAR(qGray(shown.pixel(35, 30)), 128, 2);
    EXPECT_EQ(shown.pixel(60, 30), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(10, 10), qRgb(255, 255, 255));

    // Without the picture, dark pixels can come from the caption alone.
    pane.m_strImage.clear();
    pane.m_strCaption = "&";
    // The exact count depends on the font, so a few dark pixels in the top left corner are enough.
    EXPECT_GT(darkPixels(paint(), QRect(0, 0, 12, 14)), 3) << "an ampersand is drawn, not taken as a mnemonic";
}
