// The environment settings: what the dialog shows, what OK stores and what Cancel keeps.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/softwareSettingDialog.h"
#include "document/penwickDoc.h"
#include "platform/profile.h"
#include "support/fakes.h"
#include "support_qt/qtPrint.h"

namespace {

// Every test starts from the same seeded profile and document. The member fakes is declared before
// doc, so it exists before the document is built and outlives it.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The seeds differ from what the tests enter: three switches at 1 and two choices at 0. A
        // later "0" for NTJ or "3" for TROD can therefore only have come from the dialog.
        CProfile& p = AppProfile();
        p.WriteProfileString("KX", "STF", J("/テンプレート/既定.kxt"));
        for (const char* key : {"NTJ", "ARS", "ARP"})
            p.WriteProfileInt("KX", key, 1);
        p.WriteProfileInt("KX", "TROT", 0);
        p.WriteProfileInt("KX", "TROD", 0);
        // The document gets the same values as the profile keys, so a change in either one shows.
        doc.m_bKanjiDigits = doc.m_bFitNewRegion = doc.m_bFitImageAspect = 1;
        doc.m_nOverflowTemplate = doc.m_nOverflowData = 0;
    }
    // Numbers come back as text too, and a key that is absent reads "-", which can't be mistaken
    // for a stored "0".
    std::string Profile(const char* key) { return AppProfile().GetProfileString("KX", key, "-"); }

    ScopedFakes fakes;
    CPENWICKDoc doc;
};

TEST_F(SettingsTest, OkStoresEveryValueInTheProfileAndTheDocument)
{
    // The callback plays the user: it gets the dialog, works its controls and returns the result
    // code. The checks before the first edit show that the seeded values reached the controls.
    RunEnvironmentSettings(doc, nullptr, [](CSoftwareSettingDialog& dlg) {
        EXPECT_EQ(dlg.PathEdit()->text(), QString::fromUtf8("/テンプレート/既定.kxt"));
        EXPECT_TRUE(dlg.KanjiDigitsCheck()->isChecked());
        EXPECT_EQ(dlg.OverflowDataGroup()->checkedId(), 0);
        dlg.PathEdit()->setText(QString::fromUtf8("/別/はがき.kxt"));
        dlg.KanjiDigitsCheck()->setChecked(false);
        dlg.FitNewRegionCheck()->setChecked(false);
        // Button ids are the stored values themselves: button(2) here must end up as TROT "2" and
        // as m_nOverflowTemplate 2.
        dlg.OverflowTemplateGroup()->button(2)->setChecked(true);
        dlg.OverflowDataGroup()->button(3)->setChecked(true); // 文字列を2行にする
        dlg.accept();
        return dlg.result();
    });
    EXPECT_EQ(Profile("STF"), J("/別/はがき.kxt"));
    EXPECT_EQ(Profile("NTJ"), "0");
    EXPECT_EQ(Profile("ARS"), "0");
    // ARP was not touched in the dialog, so its seeded 1 has to survive OK.
    EXPECT_EQ(Profile("ARP"), "1");
    EXPECT_EQ(Profile("TROT"), "2");
    EXPECT_EQ(Profile("TROD"), "3");
    EXPECT_EQ(doc.m_bKanjiDigits, 0);
    EXPECT_EQ(doc.m_bFitNewRegion, 0);
    EXPECT_EQ(doc.m_nOverflowTemplate, 2);
    EXPECT_EQ(doc.m_nOverflowData, 3);
}

TEST_F(SettingsTest, LabelsOfEveryControlAndBox)
{
    // Texts don't depend on the stored settings, so the dialog is built directly and never run.
    CSoftwareSettingDialog dlg;
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("環境設定"));
    EXPECT_EQ(dlg.OpenButton()->text(), QString::fromUtf8("開く"));
    struct CheckCase {
        QCheckBox* box;
        const char* text;
    } checks[] = {
        {dlg.FitNewRegionCheck(), "追加する文字列編集領域のサイズを文字列にあわせる"},
        {dlg.KanjiDigitsCheck(), "縦書きフォントのときは数字を漢字にする"},
        {dlg.FitImageAspectCheck(), "読み込んだ画像の縦横比に合わせて文字列編集領域のサイズを調節する"},
    };
    for (const CheckCase& c : checks)
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.text));
    struct RadioCase {
        QButtonGroup* group;
        std::vector<const char*> texts; // by value 0, 1, ...
    } radios[] = {
        {dlg.OverflowTemplateGroup(), {"そのまま", "文字列編集領域を縮小する", "文字列編集領域を拡張する"}},
        {dlg.OverflowDataGroup(),
         {"そのまま", "文字列編集領域を縮小する", "文字列編集領域を拡張する", "文字列を2行にする"}},
    };
    for (const RadioCase& c : radios) {
        // This must stop the test: button(i) returns null for an id the group lacks, and the loop
        // below dereferences it.
        ASSERT_EQ(c.group->buttons().size(), static_cast<qsizetype>(c.texts.size()));
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(c.group->button(static_cast<int>(i))->text(), QString::fromUtf8(c.texts[i])) << i;
    }
    QStringList boxes, labels, buttons;
    // findChildren searches nested widgets as well. Its order doesn't matter, because the lists
    // are only asked whether they contain a text.
    for (QGroupBox* g : dlg.findChildren<QGroupBox*>())
        boxes << g->title();
    for (QLabel* l : dlg.findChildren<QLabel*>())
        labels << l->text();
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        buttons << b->text();
    for (const char* title : {"テンプレートモード", "データモード", "住所録データの読み込み",
                              "変更した文字列が文字列編集領域に収まらないときの動作",
                              "読み込んだまたは変更した文字列が文字列編集領域に収まらないときの動作"})
        EXPECT_TRUE(boxes.contains(QString::fromUtf8(title))) << title;
    EXPECT_TRUE(labels.contains(QString::fromUtf8("デフォルトのシートテンプレートファイル：")))
        << labels.join("|").toStdString();
    for (const char* text : {"OK", "キャンセル"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(text))) << text;
}

TEST_F(SettingsTest, CancelChangesNothingEvenAfterAFileWasChosen)
{
    RunEnvironmentSettings(doc, nullptr, [](CSoftwareSettingDialog& dlg) {
        // The replaced hook answers at once with a path, so the click needs no real file dialog.
        dlg.m_chooseTemplateFile = [] { return QStringLiteral("/chosen/other.kxt"); };
        dlg.OpenButton()->click();
        // A second edit beside the path: neither the text field nor a radio choice may leak out
        // after reject().
        dlg.OverflowDataGroup()->button(1)->setChecked(true);
        dlg.reject();
        return dlg.result();
    });
    EXPECT_EQ(Profile("STF"), J("/テンプレート/既定.kxt"));
    EXPECT_EQ(Profile("TROD"), "0");
    EXPECT_EQ(doc.m_nOverflowData, 0);
}

TEST_F(SettingsTest, OpenSetsOnlyThePathAndKeepsWhatWasTyped)
{
    CSoftwareSettingDialog dlg;
    // The controls are filled first and edited afterwards. If the click on Open filled them again
    // from the old values, the choice of button 1 would be lost.
    dlg.UpdateData(false);
    dlg.KanjiDigitsCheck()->setChecked(true);
    dlg.OverflowTemplateGroup()->button(1)->setChecked(true);
    dlg.m_chooseTemplateFile = [] { return QStringLiteral("/chosen/other.kxt"); };
    dlg.OpenButton()->click();
    EXPECT_EQ(dlg.PathEdit()->text(), QStringLiteral("/chosen/other.kxt"));
    EXPECT_TRUE(dlg.KanjiDigitsCheck()->isChecked());
    EXPECT_EQ(dlg.OverflowTemplateGroup()->checkedId(), 1);
    // Cancelling the file dialog leaves the field alone.
    dlg.m_chooseTemplateFile = [] { return QString(); };
    // The hook now returns an empty string, and the path from the first click must still be there.
    dlg.OpenButton()->click();
    EXPECT_EQ(dlg.PathEdit()->text(), QStringLiteral("/chosen/other.kxt"));
}

TEST_F(SettingsTest, APathCp932CannotHoldIsRefusedAndTheDialogStaysOpen)
{
    RunEnvironmentSettings(doc, nullptr, [](CSoftwareSettingDialog& dlg) {
        // The emoji has no code in CP932, so this path can't be stored in that encoding.
        dlg.PathEdit()->setText(QString::fromUtf8("/tmp/😀.kxt"));
        dlg.accept();
        // accept() has to return without accepting. The callback then hands back that other
        // result, and the run must end with the old path kept.
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        return dlg.result();
    });
    // Exactly one message, so the refusal is neither silent nor reported twice.
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(Profile("STF"), J("/テンプレート/既定.kxt"));
}

} // namespace
