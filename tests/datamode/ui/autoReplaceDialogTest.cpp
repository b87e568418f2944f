/*
 * Drives the rule list dialog and the rule editor against the rule table of a document, without a
 * user. The list dialog opens its editor through a virtual call, which a test replaces with a
 * lambda that fills the fields and returns a dialog result. Commands then act on the selected
 * rows, and the tests compare the document's parallel rule arrays, the refilled list and the
 * messages caught by the fakes. The editor is also tested by itself, with its image and colour
 * choosers answered from preset values. The last test runs the real modal command and reads the
 * rules file back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "datamode/ui/autoReplaceDataDialog.h"
#include "datamode/ui/autoReplaceDialog.h"
#include "document/penwickDoc.h"
#include "platform/paths.h"
#include "support/fakes.h"

namespace {

// The list dialog with the editor run by the test instead of the user.
class ScriptedRuleDialog : public CAutoReplaceDialog {
public:
    using CAutoReplaceDialog::CAutoReplaceDialog;
    // Set this before a command that gets as far as opening the editor; calling an empty
    // std::function throws std::bad_function_call. Tests that stay in the list leave it empty.
    std::function<int(CAutoReplaceDataDialog&)> editor;

protected:
    int RunRuleEditor(CAutoReplaceDataDialog& dlg) override
    {
        // Nothing executes the dialog here, so its initialisation is called by hand; the script
        // can then read and change filled fields.
        dlg.OnInitDialog();
        // The lambda's return value stands in for the dialog result, so a script can cancel by
        // returning Rejected without touching accept().
        return editor(dlg);
    }
};

// The editor with its two choosers answered in advance. An empty optional plays the user
// cancelling the chooser.
class ScriptedEditor : public CAutoReplaceDataDialog {
public:
    std::optional<std::string> image;
    std::optional<COLORREF> color;

protected:
    std::optional<std::string> ChooseImageFile() override { return image; }
    // The colour passed in as the current one is ignored; the answer depends on the preset alone.
    std::optional<COLORREF> ChooseColor(COLORREF) override { return color; }
};

// Appends one rule by pushing one value to each of the twelve parallel arrays. Skipping one would
// shift later rules against each other. Values derive from attr so that a mixed-up row shows: "r2"
// gets the search text "sr2" and the image "/img/r2.png".
void AddRule(CAutoReplaceData& t, int enabled, const std::string& attr, BOOL keepText = 1, COLORREF text = 0)
{
    t.m_abEnabled.push_back(enabled);
    t.m_astrAttr.push_back(attr);
    t.m_astrSearch.push_back("s" + attr);
    t.m_astrMin.push_back("");
    t.m_astrMax.push_back("10");
    t.m_astrReplace.push_back(kKeepMarker);
    t.m_astrNotFound.push_back("nf");
    t.m_aclrText.push_back(text);
    t.m_abKeepText.push_back(keepText);
    t.m_aclrBack.push_back(RGB(1, 2, 3));
    t.m_abKeepBack.push_back(0);
    t.m_astrImage.push_back("/img/" + attr + ".png");
}

// Each test starts with five enabled rules, r0 to r4, so a rule's name tells its original index
// even after deletions.
struct RuleDialog : testing::Test {
    void SetUp() override
    {
        for (const char* a : {"r0", "r1", "r2", "r3", "r4"})
            AddRule(doc.m_autoReplace, 1, a);
    }
    void Select(QTableWidget* list, std::initializer_list<int> rows)
    {
        // The Select flag below only adds to the selection, so the old one has to be dropped
        // first; otherwise a second call in the same test would act on both sets of rows.
        list->clearSelection();
        for (int r : rows)
            list->selectionModel()->select(list->model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    std::vector<std::string> Attrs() const { return doc.m_autoReplace.m_astrAttr; }

    // Declared before doc, so the fakes are in place when the document is built and are still
    // there when it is destroyed.
    ScopedFakes fakes;
    CPENWICKDoc doc;
};

} // namespace

TEST_F(RuleDialog, ListsEveryRuleWithItsCheckBox)
{
    // Added before the dialog is built, because the test reads the list as the constructor filled
    // it. It is row 5, switched off, with its own text colour.
    AddRule(doc.m_autoReplace, 0, J("氏名(R)"), 0, RGB(255, 0, 0));
    doc.m_autoReplace.m_abEnabled[0] = 7; // any non-zero value is on
    ScriptedRuleDialog dlg(&doc);
    QTableWidget* list = dlg.m_listRules;
    ASSERT_EQ(list->rowCount(), 6);
    ASSERT_EQ(list->columnCount(), 10);
    EXPECT_EQ(list->horizontalHeaderItem(9)->text(), QStringLiteral("NotFound文字列"));
    EXPECT_EQ(list->columnWidth(8), 250);
    EXPECT_EQ(list->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(5, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(5, 0)->text(), QString());
    QStringList cells;
    // Starts at 1 because column 0 carries only the check box. The grid order is not the order of
    // the arrays: the not-found text comes last, after the colours and the image.
    for (int c = 1; c < 10; ++c)
        cells << list->item(5, c)->text();
    EXPECT_EQ(cells,
              (QStringList{QStringLiteral("氏名(R)"), QStringLiteral("s氏名(R)"), "", "10", QStringLiteral("そのまま"),
                           "R:255, G:0, B:0", "R:1, G:2, B:3", QStringLiteral("/img/氏名(R).png"), "nf"}));
    // Rule 0 has m_abKeepText 1 and the stored colour 0, so the cell must show the keep wording
    // and not "R:0, G:0, B:0".
    EXPECT_EQ(list->item(0, 6)->text(), QStringLiteral("そのまま")) << "a kept colour hides the stored one";
}

TEST_F(RuleDialog, CheckBoxSwitchesTheRuleAtOnce)
{
    ScriptedRuleDialog dlg(&doc);
    // Changing the item's state is what a click on the box does; no OK step follows, and the
    // document must already hold the new value on the next line.
    dlg.m_listRules->item(2, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(doc.m_autoReplace.m_abEnabled, (std::vector<int32_t>{1, 1, 0, 1, 1}));
    dlg.m_listRules->item(2, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(doc.m_autoReplace.m_abEnabled[2], 1);
    dlg.reject(); // closing keeps the switch
    EXPECT_EQ(doc.m_autoReplace.m_abEnabled[2], 1);
    // Switching a rule does not count as a change to the document.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(RuleDialog, AddAppendsAnEnabledRuleOnlyOnOk)
{
    ScriptedRuleDialog dlg(&doc);
    dlg.editor = [](CAutoReplaceDataDialog& e) {
        EXPECT_EQ(e.m_editReplace->text(), QStringLiteral("そのまま")) << "defaults shown";
        EXPECT_EQ(e.m_editAttr->text(), QString());
        EXPECT_TRUE(e.m_checkKeepText->isChecked());
        // Rejected without accept(): the count must stay at 5.
        return int(QDialog::Rejected);
    };
    dlg.OnAddRule();
    EXPECT_EQ(doc.m_autoReplace.GetRuleCount(), 5);

    dlg.editor = [](CAutoReplaceDataDialog& e) {
        e.m_editAttr->setText(QStringLiteral("敬称(R)"));
        e.m_editSearch->setText("A;B");
        e.m_checkKeepBack->setChecked(false);
        // Set directly on the member, since the colour button would open the chooser.
        e.m_clrBack = RGB(0, 0, 255);
        e.accept();
        // Passing on result() rather than a fixed Accepted means that an accept() which refuses
        // the input would also reach the caller as not accepted.
        return e.result();
    };
    dlg.OnAddRule();
    const CAutoReplaceData& t = doc.m_autoReplace;
    ASSERT_EQ(t.GetRuleCount(), 6);
    // The append has to grow every array by one; a forgotten one would show here.
    EXPECT_TRUE(t.IsConsistent());
    EXPECT_EQ(t.m_abEnabled[5], 1);
    EXPECT_EQ(t.m_astrAttr[5], J("敬称(R)"));
    EXPECT_EQ(t.m_astrSearch[5], "A;B");
    // From here on, fields the script left alone must arrive with their defaults: the keep marker
    // for texts and image, keep switched on and colour 0 for the text colour.
    EXPECT_EQ(t.m_astrReplace[5], kKeepMarker);
    EXPECT_EQ(t.m_astrImage[5], kKeepMarker);
    EXPECT_EQ(t.m_astrNotFound[5], kKeepMarker);
    EXPECT_EQ(t.m_abKeepText[5], 1);
    EXPECT_EQ(t.m_aclrText[5], 0u);
    EXPECT_EQ(t.m_abKeepBack[5], 0);
    EXPECT_EQ(t.m_aclrBack[5], RGB(0, 0, 255));
    EXPECT_EQ(dlg.m_listRules->rowCount(), 6);
    EXPECT_EQ(dlg.m_listRules->item(5, 1)->text(), QStringLiteral("敬称(R)"));
}

TEST_F(RuleDialog, DeleteRemovesExactlyTheSelectedRules)
{
    ScriptedRuleDialog dlg(&doc);
    // Nothing is selected yet, so this must only warn.
    dlg.OnDeleteRules();
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("削除するデータを選択してください。")});
    EXPECT_EQ(fakes.messages.types[0], MB_OK | MB_ICONEXCLAMATION);

    // Two separate rows make index shifts visible. Removing row 1 first moves r3 to index 2, so a
    // plain second removal at index 3 would take r4 and leave r0, r2, r3.
    Select(dlg.m_listRules, {3, 1});
    dlg.OnDeleteRules();
    EXPECT_EQ(Attrs(), (std::vector<std::string>{"r0", "r2", "r4"}));
    EXPECT_TRUE(doc.m_autoReplace.IsConsistent());
    EXPECT_EQ(dlg.m_listRules->rowCount(), 3);
    EXPECT_EQ(dlg.m_listRules->item(1, 1)->text(), "r2");
}

TEST_F(RuleDialog, ChangeEditsOneRuleAndKeepsItsSwitch)
{
    // Switched off beforehand, so that an edit which reset the switch to 1 would be noticed at the
    // end.
    doc.m_autoReplace.m_abEnabled[2] = 0;
    ScriptedRuleDialog dlg(&doc);
    dlg.editor = [](CAutoReplaceDataDialog& e) {
        EXPECT_EQ(e.m_editAttr->text(), "r2") << "opened with the rule's values";
        EXPECT_FALSE(e.m_checkKeepBack->isChecked());
        EXPECT_EQ(e.m_clrBack, RGB(1, 2, 3));
        e.m_editAttr->setText("changed");
        e.m_editMin->setText("5");
        e.accept();
        return e.result();
    };

    // The command needs exactly one selected row, so both none and two are refused, each with its
    // own text.
    struct Case {
        std::initializer_list<int> rows;
        const char* message;
        UINT type;
    } refusals[] = {{{}, "アイテムを選択してください。", MB_OK}, {{1, 2}, "一つの項目のみを選択してください。", MB_OK}};
    for (const Case& c : refusals) {
        // Emptied for each case because the comparison is with a list of exactly one message.
        fakes.messages.shown.clear(), fakes.messages.types.clear();
        Select(dlg.m_listRules, c.rows);
        dlg.OnChangeRule();
        EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J(c.message)});
        EXPECT_EQ(fakes.messages.types, std::vector<UINT>{c.type});
    }
    // The script installed above would have renamed the rule, so the old name shows that neither
    // refusal changed it.
    EXPECT_EQ(doc.m_autoReplace.m_astrAttr[2], "r2");

    Select(dlg.m_listRules, {2});
    dlg.OnChangeRule();
    const CAutoReplaceData& t = doc.m_autoReplace;
    EXPECT_EQ(t.m_astrAttr[2], "changed");
    EXPECT_EQ(t.m_astrMin[2], "5");
    EXPECT_EQ(t.m_astrImage[2], "/img/r2.png");
    EXPECT_EQ(t.m_abEnabled[2], 0);
    EXPECT_EQ(t.GetRuleCount(), 5);

    dlg.editor = [](CAutoReplaceDataDialog& e) {
        e.m_editAttr->setText("cancelled");
        return int(QDialog::Rejected);
    };
    // Selected again so that this step does not depend on whether the first change kept the
    // selection.
    Select(dlg.m_listRules, {2});
    dlg.OnChangeRule();
    EXPECT_EQ(t.m_astrAttr[2], "changed");
}

TEST_F(RuleDialog, EnableAndDisableTheSelectedRows)
{
    ScriptedRuleDialog dlg(&doc);
    dlg.OnDisableRules();
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("アイテムを選択してください。")});
    EXPECT_EQ(fakes.messages.types[0], MB_OK | MB_ICONEXCLAMATION);

    Select(dlg.m_listRules, {0, 2, 4});
    dlg.OnDisableRules();
    EXPECT_EQ(doc.m_autoReplace.m_abEnabled, (std::vector<int32_t>{0, 1, 0, 1, 0}));
    EXPECT_EQ(dlg.m_listRules->item(2, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dlg.m_listRules->item(1, 0)->checkState(), Qt::Checked);
    // Because the selection is gone after a command, the next one needs a new selection, made here
    // with select all.
    EXPECT_TRUE(dlg.SelectedRows().empty()) << "the refilled list has no selection";

    dlg.OnSelectAllRules();
    EXPECT_EQ(dlg.SelectedRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    dlg.OnEnableRules();
    EXPECT_EQ(doc.m_autoReplace.m_abEnabled, (std::vector<int32_t>{1, 1, 1, 1, 1}));
}

TEST(RuleEditor, ImageButtonSetsOnlyTheImageField)
{
    ScopedFakes fakes;
    ScriptedEditor e;
    // Differs from the text typed below: if the image button reloaded the fields from the members,
    // "old" would come back.
    e.m_strAttr = "old";
    e.OnInitDialog();
    e.m_editAttr->setText(QStringLiteral("typed"));
    e.m_editNotFound->setText(QStringLiteral("typed too"));
    e.image = J("/home/u/画像.png");
    e.OnBrowseRuleImage();
    EXPECT_EQ(e.m_editImage->text(), QStringLiteral("/home/u/画像.png"));
    EXPECT_EQ(e.m_editAttr->text(), QStringLiteral("typed")) << "typed text stays";
    EXPECT_EQ(e.m_editNotFound->text(), QStringLiteral("typed too"));

    // A cancelled chooser must leave the earlier path in place, not empty the field.
    e.image.reset(); // cancelled
    e.OnBrowseRuleImage();
    EXPECT_EQ(e.m_editImage->text(), QStringLiteral("/home/u/画像.png"));

    e.color = RGB(10, 20, 30);
    e.OnTextColor();
    EXPECT_EQ(e.m_clrText, RGB(10, 20, 30));
    EXPECT_EQ(e.m_wndTextSwatch->Color(), RGB(10, 20, 30));
    EXPECT_TRUE(e.m_checkKeepText->isChecked()) << "the keep box is not touched";

    e.accept();
    EXPECT_EQ(e.result(), QDialog::Accepted);
    // The member still held "old" until accept() moved the typed fields into the members.
    EXPECT_EQ(e.m_strAttr, "typed");
    EXPECT_EQ(e.m_strImage, J("/home/u/画像.png"));
}

TEST(RuleEditor, TextWithoutACp932FormIsRefused)
{
    ScopedFakes fakes;
    CAutoReplaceDataDialog e;
    e.OnInitDialog();
    // A valid field stands beside the bad one. m_strAttr must still be empty afterwards, so no
    // field may be stored before all of them have been found convertible.
    e.m_editAttr->setText(QStringLiteral("ok"));
    e.m_editSearch->setText(QString::fromUtf8("\xF0\x9F\x98\x80")); // an emoji
    e.accept();
    EXPECT_NE(e.result(), QDialog::Accepted) << "the dialog stays open";
    EXPECT_EQ(e.m_strAttr, "") << "no member changed";
    EXPECT_EQ(fakes.messages.shown,
              std::vector<std::string>{J("入力された文字列には使用できない文字が含まれています。")});
}

TEST_F(RuleDialog, SettingsCommandWritesTheRulesFileHoweverTheDialogCloses)
{
    std::filesystem::path rulesFile = WorkDir() / "KXUARDFile.dat";
    // A file left by an earlier run would make the existence check below pass by itself.
    std::filesystem::remove(rulesFile);
    // The command blocks in a modal loop. The timer is queued beforehand and fires inside that
    // loop, where it closes the dialog; without it the call would not return.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close(); // as Esc would
    });
    OnAutoProcessSettings(doc);
    ASSERT_TRUE(std::filesystem::exists(rulesFile));
    // A second document loads the file, so its content is checked and not only its existence.
    CPENWICKDoc other;
    other.LoadAutoReplaceRules();
    EXPECT_EQ(other.m_autoReplace.m_astrAttr, Attrs());
}
