/*
 * Tests the text attribute dialogs and the commands that open them. The spacing and outline
 * dialogs run as real Qt widgets: members are set, OnInitDialog fills the controls, and accept
 * checks the typed text before it writes the members back. Font faces are followed from the stored
 * name to the displayed substitute and back. The last test sends commands through the command
 * table to a canvas view, with dialogs that report a cancel so that no modal window blocks the
 * run.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontDialog>
#include <QPushButton>
#include <QToolButton>

#include "app/penwickApp.h"
#include "canvas/ui/orvelView.h"
#include "editing/ui/attrDialogs.h"
#include "editing/ui/intEdit.h"
#include "editing/ui/uiText.h"
#include "support/fakes.h"
#include "uiTestSupport.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"

namespace {

std::string Face(const char* utf8) { return J(utf8); }

// Reports each dialog as cancelled, so a command that asks for a value gets none and must cope
// with that.
struct CancelEverything : IAttrDialogs {
    std::optional<CFontChoice> ChooseFont(const LOGFONTA&, int) override { return std::nullopt; }
    std::optional<COLORREF> ChooseColor(COLORREF) override { return std::nullopt; }
    bool EditCharExtra(int&) override { return false; }
    bool EditOutline(int&, COLORREF&) override { return false; }
};

// Records the sender and hint of each update. It reports itself as a template panel, so the
// document sees that kind among its views.
struct PanelView : CDocView {
    ViewKind GetViewKind() const override { return ViewKind::templatePanel; }
    void OnUpdate(CDocView* sender, int hint) override { updates.emplace_back(sender, hint); }
    std::vector<std::pair<CDocView*, int>> updates;
};

} // namespace

TEST(AttrSpacingDialog, TypedUpToFiveHundredArrowsUpToThreeHundred)
{
    ScopedFakes fakes;
    CCharExtraDialog dlg;
    // Set before OnInitDialog, which copies it into the edit field. The first click reaches 300
    // and the second must stay there.
    dlg.m_nCharExtra = 299;
    dlg.OnInitDialog();
    dlg.show();
    dlg.Edit()->UpButton()->click();
    dlg.Edit()->UpButton()->click();
    EXPECT_EQ(dlg.Edit()->Text(), "300");

    Retype(dlg.Edit()->Edit(), "501");
    dlg.accept();
    // The refused accept leaves the dialog open; Rejected is simply the result a QDialog starts
    // with.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("0 から 500 までの整数を入力してください。")});
    // Above the arrows' limit of 300 but within the typed limit of 500.
    Retype(dlg.Edit()->Edit(), "400");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nCharExtra, 400);
}

TEST(AttrOutlineDialog, WidthIsCheckedAndTheColourButtonReplacesTheColour)
{
    ScopedFakes fakes;
    // The choosers are shared by the whole process, and the replacement captures a local vector by
    // reference, so the saved ones have to be put back before the test returns.
    editui::CChoosers saved = editui::Choosers();
    std::vector<COLORREF> offered;
    editui::Choosers().chooseColor = [&](QWidget*, COLORREF initial) -> std::optional<COLORREF> {
        offered.push_back(initial);
        return offered.size() == 1 ? std::optional<COLORREF>(0x0000FF) : std::nullopt;
    };
    CHuchidoriDialog dlg;
    dlg.m_nOutlineWidth = 5;
    dlg.m_clrOutline = 0x00FF00;
    dlg.OnInitDialog();
    dlg.show();
    EXPECT_EQ(dlg.WidthEdit()->Text(), "5");
    dlg.ChangeColorButton()->click();
    dlg.ChangeColorButton()->click(); // cancelled: the colour stays
    // The second call is offered the colour chosen in the first, so the dialog passes on its
    // current colour and not the one it was opened with.
    EXPECT_EQ(offered, (std::vector<COLORREF>{0x00FF00, 0x0000FF}));
    EXPECT_EQ(dlg.m_clrOutline, 0x0000FFu);
    // A COLORREF keeps red in its lowest byte, so 0x0000FF is shown as pure red.
    EXPECT_EQ(dlg.Swatch()->grab().toImage().pixelColor(10, 10), QColor(255, 0, 0));

    // Each entry adds one message: too large, too small, not a number. That is why index 2 below
    // holds the text about integers.
    for (const char* typed : {"31", "-1", "x"}) {
        Retype(dlg.WidthEdit()->Edit(), typed);
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Rejected) << typed;
    }
    EXPECT_EQ(fakes.messages.shown[0], J("0 から 30 までの整数を入力してください。"));
    EXPECT_EQ(fakes.messages.shown[2], J("整数を入力してください。"));
    Retype(dlg.WidthEdit()->Edit(), "30");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nOutlineWidth, 30);
    editui::Choosers() = saved;
}

TEST(AttrFontChoice, StoredFacesGoThroughTheirSubstitutesAndBack)
{
    ScopedFakes fakes;
    LOGFONTA lf;
    lf.SetFaceName(Face("@ＭＳ 明朝"));
    lf.lfWeight = 400;
    lf.lfUnderline = 1;
    QFont shown = FontFromLogFont(lf);
    // The display font is the installed substitute, without the "@" that marks the vertical
    // variant.
    EXPECT_EQ(shown.family(), "IPAMincho");
    EXPECT_TRUE(shown.underline());

    struct Case {
        const char* initial;
        const char* chosen;
        const char* stored;
    };
    // Choosing the substitute of a known face stores the original name again, and the "@" of the
    // initial face is carried over to the new one. A font without a counterpart, such as DejaVu
    // Sans, keeps its own name.
    for (Case c : {Case{"@ＭＳ 明朝", "IPAMincho", "@ＭＳ 明朝"}, Case{"@ＭＳ 明朝", "IPAPGothic", "@ＭＳ Ｐゴシック"},
                   Case{"ＭＳ 明朝", "DejaVu Sans", "DejaVu Sans"}, Case{"Arial", "Arial", "Arial"}}) {
        lf.SetFaceName(Face(c.initial));
        QFont chosen(QString::fromUtf8(c.chosen));
        chosen.setBold(true);
        chosen.setPointSizeF(10.5);
        std::optional<CFontChoice> choice = FontChoiceFromFont(chosen, lf);
        ASSERT_TRUE(choice) << c.chosen;
        EXPECT_EQ(choice->lf.FaceName(), Face(c.stored)) << c.chosen;
        EXPECT_EQ(choice->lf.lfWeight, 700);
        // Point sizes are in tenths: 10.5 becomes 105.
        EXPECT_EQ(choice->nPointSize, 105);
    }
    // The name cannot be written in CP932, so there is no choice to return. This is the one
    // message counted at the end.
    EXPECT_FALSE(FontChoiceFromFont(QFont(QString::fromUtf8("한국어")), lf));
    QFontDialog dlg;
    // 280 tenths, that is 28 points.
    PrepareFontDialog(dlg, lf, 280);
    dlg.show();
    EXPECT_FALSE(dlg.findChildren<QCheckBox*>().isEmpty());
    for (QCheckBox* effect : dlg.findChildren<QCheckBox*>())
        EXPECT_FALSE(effect->isVisible());
    // It opens at the size it was given, and that is the size an unchanged OK hands back.
    EXPECT_EQ(dlg.currentFont().pointSize(), 28);
    EXPECT_EQ(FontChoiceFromFont(dlg.currentFont(), lf)->nPointSize, 280);
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

TEST(AttrCommands, RunOnTheCanvasThroughTheCommandTable)
{
    RegisterAllCommands();
    ScopedFakes fakes;
    CPENWICKDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.m_bTemplateMode = 1;
    // Keeps the region at the 300 by 100 given here, which the rotation check relies on.
    doc.m_bFitNewRegion = 0;
    doc.AddTemplateRegion(100, -100, 400, -200);
    COrvelView view(&doc);
    PanelView panel;
    doc.AddView(&panel);
    CancelEverything cancel;
    SetAttrDialogsForTest(&cancel);
    const std::vector<QObject*> route{&view};
    CCommandTable& table = CCommandTable::Get();

    // Without a selected region the attribute commands have nothing to act on and must be
    // disabled.
    doc.m_nSelRegion = -1;
    for (UINT id : {ID_TEXT_FONT, ID_TEXT_BOLD, ID_REGION_ROTATE_CW, ID_REGION_IMAGE_ROTATE_CW})
        EXPECT_FALSE(table.QueryState(id, route).m_bEnabled) << id;
    doc.m_nSelRegion = 0;
    EXPECT_TRUE(table.QueryState(ID_TEXT_BOLD, route).m_bEnabled);
    EXPECT_FALSE(table.QueryState(ID_TEXT_BOLD, route).m_bChecked);
    EXPECT_TRUE(table.QueryState(ID_TEXT_ALIGN_LEFT, route).m_bChecked);

    EXPECT_TRUE(table.Execute(ID_TEXT_BOLD, route));
    EXPECT_EQ(doc.m_template.m_alfRegionFont[0].lfWeight, 700);
    EXPECT_TRUE(table.QueryState(ID_TEXT_BOLD, route).m_bChecked);
    EXPECT_TRUE(doc.IsModified());
    // The other views hear of it with the canvas as sender.
    EXPECT_EQ(panel.updates, (std::vector<std::pair<CDocView*, int>>{{&view, 0}}));

    // Cleared so that the next checks show what each cancelled command does to the flag: outline
    // leaves it clear, colour sets it.
    doc.SetModifiedFlag(false);
    EXPECT_TRUE(table.Execute(ID_TEXT_OUTLINE, route));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(table.Execute(ID_TEXT_COLOR, route));
    EXPECT_TRUE(doc.IsModified());

    EXPECT_TRUE(table.Execute(ID_REGION_ROTATE_CW, route));
    // The region turns about its top left corner (100, -100). The 300 by 100 rectangle becomes 100
    // by 300 and swings to the left of that corner, from x 0 to 100 and from y -100 to -400.
    EXPECT_EQ(doc.m_template.m_arcRegion[0], (RECT{0, -100, 100, -400}));
    // The fake dialogs are a local object, so the global pointer must not outlive them.
    SetAttrDialogsForTest(nullptr);
    // The panel is destroyed before the document, which would otherwise still list it as a view.
    doc.RemoveView(&panel);
}
