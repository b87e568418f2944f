/*
 * Runs the text attribute and rotation commands on a document with one selected template region,
 * and checks the changed value, the undo snapshot, the modified flag and the repaint. Run hands a
 * command a context with the document, the scripted dialogs and a callback that counts repaints;
 * the fit question is answered by the fake message box. Rectangles are in 0.1 mm with y negative
 * down the page, so a bottom is less than its top. State carries over between commands of one
 * test, so loops that need a fresh start reset the flags and counters by hand.
 */
#include <gtest/gtest.h>

#include "editing/attrCommands.h"
#include "editing/rotation.h"
#include "platform/cp932Literal.h"
#include "support/fakes.h"

namespace {

// Dialogs with scripted answers; each records whether the undo snapshot existed when it opened.
struct ScriptedDialogs : IAttrDialogs {
    // An empty optional plays the user cancelling that dialog, and a filled one plays OK with that
    // value.
    std::optional<CFontChoice> font;
    std::optional<COLORREF> color;
    std::optional<int> charExtra;
    std::optional<std::pair<int, COLORREF>> outline;
    int opened = 0;
    int fontSizeOpened = 0;
    // -1 means that no dialog has opened yet, which keeps it apart from the 0 and 1 copied from
    // the document.
    BOOL undoWhenOpened = -1;
    CPENWICKDoc* doc = nullptr;

    // Needs doc to be set, which SetUp does before a command can open a dialog.
    void Opened() { ++opened, undoWhenOpened = doc->m_bCanUndo; }
    std::optional<CFontChoice> ChooseFont(const LOGFONTA&, int nPointSize) override
    {
        fontSizeOpened = nPointSize;
        // The comma operator runs Opened first and then returns the scripted answer.
        return Opened(), font;
    }
    std::optional<COLORREF> ChooseColor(COLORREF) override { return Opened(), color; }
    // On cancel n keeps the value the command passed in, so a command that ignored the result
    // would store the old value again.
    bool EditCharExtra(int& n) override
    {
        Opened();
        if (charExtra)
            n = *charExtra;
        return charExtra.has_value();
    }
    bool EditOutline(int& w, COLORREF& c) override
    {
        Opened();
        if (outline)
            w = outline->first, c = outline->second;
        return outline.has_value();
    }
};

struct Attr : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        // Set before the region is added, as the tests count on the region being exactly 300 wide
        // and 100 high.
        doc.m_bFitNewRegion = 0;
        doc.m_bTemplateMode = 1;
        doc.AddTemplateRegion(100, -100, 400, -200);
        ASSERT_EQ(doc.m_template.m_arcRegion.size(), 1u);
        doc.m_nSelRegion = 0;
        // Building the region is preparation, so the flag is cleared and IsModified later speaks
        // for the command under test alone.
        doc.SetModifiedFlag(false);
        dialogs.doc = &doc;
    }
    // The three accessors read region 0 of the template whatever the mode, so in data mode they
    // show whether the template was left alone. They return references into the arrays; fetch them
    // again after a command or an undo rather than keeping them.
    LOGFONTA& Font() { return doc.m_template.m_alfRegionFont[0]; }
    RECT& Rect() { return doc.m_template.m_arcRegion[0]; }
    int& ImageAngle() { return doc.m_template.m_anRegionImageAngle[0]; }
    void Run(void (*command)(CAttrContext&))
    {
        // A fresh context for each command; all that outlives it is in the fixture, including the
        // repaint count.
        CAttrContext ctx{doc, nullptr, &dialogs, [this] { ++repaints; }};
        command(ctx);
    }
    // Repainted, updated and marked modified, or none of these.
    void ExpectSequence(bool ran)
    {
        // The count is the total since the test began or since it was last reset, so this check
        // fits one command that runs, not two in a row.
        EXPECT_EQ(repaints, ran ? 1 : 0);
        EXPECT_EQ(doc.IsModified(), ran);
    }
    // Declared before doc, so the fakes are in place when the document is built and are still
    // there when it is destroyed.
    ScopedFakes fakes;
    CPENWICKDoc doc;
    ScriptedDialogs dialogs;
    int repaints = 0;
};

using Turn = Attr;

} // namespace

TEST_F(Attr, BoldGivesSevenHundredOnlyFromFourHundredAndIsCheckedOnlyAtSevenHundred)
{
    struct Case {
        LONG before, after;
        bool checkedBefore;
    };
    // Exactly 400 goes to 700 and the other weights tried go to 400. A region at 600 therefore
    // gets lighter on the first click, and its item was not checked before it.
    for (Case c : {Case{400, 700, false}, Case{700, 400, true}, Case{600, 400, false}, Case{0, 400, false}}) {
        Font().lfWeight = c.before;
        EXPECT_EQ(OnUpdateTextBold(doc).checked, c.checkedBefore) << c.before;
        Run(OnTextBold);
        EXPECT_EQ(Font().lfWeight, c.after) << c.before;
    }
}

TEST_F(Attr, TogglesFlipTheirByteAndTheCheckMarkFollows)
{
    struct Case {
        void (*command)(CAttrContext&);
        CAttrState (*update)(const CPENWICKDoc&);
        BYTE LOGFONTA::*field;
    };
    for (Case c : {Case{OnTextItalic, OnUpdateTextItalic, &LOGFONTA::lfItalic},
                   Case{OnTextUnderline, OnUpdateTextUnderline, &LOGFONTA::lfUnderline},
                   Case{OnTextStrikeOut, OnUpdateTextStrikeOut, &LOGFONTA::lfStrikeOut}}) {
        // 5 tells a logical not from a bit flip: the toggle must give 0, where flipping the lowest
        // bit would give 4. The check mark likewise takes a nonzero byte as on, not just 1.
        Font().*c.field = 5;
        EXPECT_TRUE(c.update(doc).checked);
        Run(c.command);
        EXPECT_EQ(Font().*c.field, 0);
        EXPECT_FALSE(c.update(doc).checked);
        Run(c.command);
        EXPECT_EQ(Font().*c.field, 1);
    }
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.m_bCanUndo);
}

TEST_F(Attr, AlignmentStoresItsValueAndChecksOnlyItsOwnItem)
{
    Run(OnTextAlignRight);
    EXPECT_EQ(doc.m_template.m_anRegionAlign[0], 2);
    EXPECT_TRUE(OnUpdateTextAlignRight(doc).checked);
    EXPECT_FALSE(OnUpdateTextAlignLeft(doc).checked);
    Run(OnTextAlignCenter);
    EXPECT_EQ(doc.m_template.m_anRegionAlign[0], 1);
    EXPECT_TRUE(OnUpdateTextAlignCenter(doc).checked);
    // Each alignment command took its own snapshot, so one undo goes back to the right alignment
    // (2) and not to the value before both commands.
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_template.m_anRegionAlign[0], 2);
}

TEST_F(Attr, NothingSelectedDisablesEverythingAndChangesNothing)
{
    doc.m_nSelRegion = -1;
    for (auto update : {OnUpdateRegionSelected, OnUpdateTextBold, OnUpdateTextAlignLeft, OnUpdateTextItalic}) {
        CAttrState s = update(doc);
        EXPECT_FALSE(s.enabled);
        EXPECT_FALSE(s.checked);
    }
    // The dialogs would answer OK if they were opened, so an unchanged region below is not just
    // the effect of a cancel.
    dialogs.color = 0x123456, dialogs.charExtra = 50;
    LOGFONTA before = Font();
    for (auto command : {OnTextBold, OnTextAlignRight, OnTextColor, OnCharacterSpacing, OnRotateTextClockwise})
        Run(command);
    EXPECT_EQ(Font(), before);
    // Colour and spacing look at the selection before they open their dialog.
    EXPECT_EQ(dialogs.opened, 0);
    ExpectSequence(false);
    // The toggles and alignments take their snapshot before they look at the selection.
    EXPECT_TRUE(doc.m_bCanUndo);
}

TEST_F(Attr, AStaleSelectionIndexIsTreatedAsNothingSelected)
{
    // The template has one region, so 5 is past the end. The check must compare with the number of
    // regions; testing for -1 alone would let this index through to the arrays.
    doc.m_nSelRegion = 5;
    EXPECT_FALSE(OnUpdateRegionSelected(doc).enabled);
    Run(OnTextBold);
    Run(OnRotateTextClockwise);
    ExpectSequence(false);
}

TEST_F(Attr, TextDirectionCyclesBothFieldsAndLeavesTheRectangle)
{
    RECT rc = Rect();
    std::vector<int> seen;
    for (int k = 0; k < 4; ++k) {
        Run(OnRotateTextClockwise);
        // Orientation and escapement are in tenths of a degree and must stay equal. The fourth
        // turn goes from 2700 to 0, not to 3600.
        seen.push_back(Font().lfOrientation);
        EXPECT_EQ(Font().lfEscapement, Font().lfOrientation);
    }
    EXPECT_EQ(seen, (std::vector<int>{900, 1800, 2700, 0}));
    // Going back from 0 wraps to 2700 instead of giving -900.
    Run(OnRotateTextCounterclockwise);
    EXPECT_EQ(Font().lfOrientation, 2700);
    EXPECT_EQ(Font().lfEscapement, 2700);
    EXPECT_EQ(Rect(), rc);
}

TEST_F(Attr, FontCopiesFaceAndStyleButKeepsUnderlineStrikeOutAndHeight)
{
    Font().lfUnderline = 1, Font().lfHeight = -150;
    CFontChoice choice;
    // The choice differs from the region in underline, strikeout and height too, so a command that
    // copied the whole structure would fail the checks below.
    choice.lf.lfWeight = 700, choice.lf.lfItalic = 1, choice.lf.lfCharSet = 0;
    choice.lf.lfUnderline = 0, choice.lf.lfStrikeOut = 1, choice.lf.lfHeight = -999;
    choice.lf.SetFaceName("IPAGothic");
    choice.nPointSize = 120;
    dialogs.font = choice;
    // Answering No keeps the rectangle; the chosen face and style are stored all the same.
    fakes.messages.answers = {IDNO};
    RECT rc = Rect();
    Run(OnTextFont);
    EXPECT_EQ(Font().FaceName(), "IPAGothic");
    EXPECT_EQ(Font().lfWeight, 700);
    EXPECT_EQ(Font().lfItalic, 1);
    EXPECT_EQ(Font().lfCharSet, 0);
    EXPECT_EQ(Font().lfUnderline, 1);
    EXPECT_EQ(Font().lfStrikeOut, 0);
    EXPECT_EQ(Font().lfHeight, -150);
    EXPECT_EQ(Rect(), rc);
    EXPECT_EQ(fakes.messages.shown,
              std::vector<std::string>{"文字列編集領域を選択されたフォントサイズに合わせますか？"_cp932});
    EXPECT_EQ(fakes.messages.types[0], MB_YESNO | MB_ICONQUESTION);
    // The snapshot is not there while the dialog is open, so a cancelled dialog costs no undo
    // step.
    EXPECT_EQ(dialogs.undoWhenOpened, 0);
    ExpectSequence(true);
    doc.OnEditUndo();
    EXPECT_EQ(Font().FaceName(), "ＭＳ 明朝"_cp932);
}

TEST_F(Attr, FontYesFitsTheCrossSizeToTheWholePointSize)
{
    struct Case {
        int orientation;
        RECT before;
        int pointSize;
        RECT after;
    };
    // The size is in tenths of a point and its fraction is dropped before fitting. 105 counts as
    // 10 pt, 10 x 3.5277 = 35.3, so the right edge becomes 200 + 35 = 235. 120 and 129 both count
    // as 12 pt, or 42, which puts the bottom at -142. Text turned by 900 or 2700 runs along the
    // height, so there the width is fitted; the left and top edges stay.
    for (Case c : {Case{900, {200, -100, 300, -500}, 105, {200, -100, 235, -500}},
                   Case{2700, {200, -100, 300, -500}, 105, {200, -100, 235, -500}},
                   Case{0, {200, -100, 600, -300}, 120, {200, -100, 600, -142}},
                   Case{1800, {200, -100, 600, -300}, 129, {200, -100, 600, -142}}}) {
        Font().lfOrientation = c.orientation;
        Rect() = c.before;
        CFontChoice choice{Font(), c.pointSize};
        dialogs.font = choice;
        fakes.messages.answers = {IDYES};
        Run(OnTextFont);
        EXPECT_EQ(Rect(), c.after) << c.orientation;
    }
}

TEST_F(Attr, FontDialogOpensAtTheRegionsSizeAndYesWithItKeepsTheRegion)
{
    // Cross size in 0.1 mm / 3.5277... to the nearest whole point.
    struct Case {
        int orientation;
        RECT rc;
        int pointSize;
    };
    for (Case c : {Case{0, {200, -100, 600, -200}, 280},      // 28.35 pt
                   Case{1800, {200, -100, 600, -241}, 400},   // 39.97 pt: rounded up, not truncated
                   Case{900, {200, -100, 550, -150}, 990},    // turned: the width counts
                   Case{2700, {200, -100, 201, -900}, 10}}) { // never below 1 pt
        Font().lfOrientation = c.orientation;
        Rect() = c.rc;
        // With no answer scripted the dialog is cancelled, so the rectangle stays as set and just
        // the size offered on opening is checked.
        dialogs.font.reset();
        Run(OnTextFont);
        EXPECT_EQ(dialogs.fontSizeOpened, c.pointSize) << c.orientation;
    }
    // Yes without touching the size fits the region to the size it already had.
    Font().lfOrientation = 0;
    // The height of 141 opens the dialog at 40 pt, and 40 x 3.5277 = 141.1 fits back to 141. Were
    // the size truncated to 39 pt, Yes would shrink the region to about 138 although the user
    // changed nothing.
    Rect() = {200, -100, 600, -241};
    dialogs.font = CFontChoice{Font(), RegionPointSize(Rect(), Font())};
    fakes.messages.answers = {IDYES};
    Run(OnTextFont);
    EXPECT_EQ(Rect(), (RECT{200, -100, 600, -241}));
}

TEST_F(Attr, CancelledFontAndOutlineChangeNothingWhileColourAndSpacingStillMarkModified)
{
    struct Case {
        void (*command)(CAttrContext&);
        bool sequence;
    };
    // No answers are scripted, so all four dialogs are cancelled. Font and outline then return
    // early, while colour and spacing go on to repaint and mark the document modified with the old
    // value kept.
    for (Case c : {Case{OnTextFont, false}, Case{OnTextOutline, false}, Case{OnTextColor, true},
                   Case{OnCharacterSpacing, true}}) {
        doc.SetModifiedFlag(false);
        repaints = 0;
        Run(c.command);
        ExpectSequence(c.sequence);
    }
    // Shows that the unchanged values come from four cancelled dialogs and not from commands that
    // stopped before opening one.
    EXPECT_EQ(dialogs.opened, 4);
    // The fit question belongs to an accepted font, so a cancelled one must not ask it.
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(doc.m_template.m_aclrRegionText[0], 0u);
    EXPECT_EQ(doc.m_template.m_anRegionCharExtra[0], 0);
}

TEST_F(Attr, SpacingTakesItsSnapshotBeforeTheDialogColourAndOutlineAfterOk)
{
    dialogs.charExtra = 400;
    dialogs.color = 0x0000FF;
    dialogs.outline = std::pair<int, COLORREF>{30, 0x00FF00};
    struct Case {
        void (*command)(CAttrContext&);
        BOOL undoWhenOpened;
    };
    for (Case c : {Case{OnCharacterSpacing, 1}, Case{OnTextColor, 0}, Case{OnTextOutline, 0}}) {
        // Cleared before each command, or the snapshot of the one before would still show as 1
        // when the next dialog opens.
        doc.m_bCanUndo = 0;
        Run(c.command);
        EXPECT_EQ(dialogs.undoWhenOpened, c.undoWhenOpened);
        EXPECT_TRUE(doc.m_bCanUndo);
    }
    EXPECT_EQ(doc.m_template.m_anRegionCharExtra[0], 400);
    EXPECT_EQ(doc.m_template.m_aclrRegionText[0], 0x0000FFu);
    EXPECT_EQ(doc.m_template.m_anRegionOutlineWidth[0], 30);
    EXPECT_EQ(doc.m_template.m_aclrRegionOutline[0], 0x00FF00u);
}

TEST_F(Attr, DataModeChangesOnlyTheSelectedDataRegionNeverTheTemplate)
{
    doc.m_bTemplateMode = 0;
    // The rectangles and the text region arrays run in parallel, so they must get the same length
    // before an index is selected.
    doc.m_arcRegion.resize(3, RECT{0, 0, 100, -100});
    doc.ForEachTextRegionArray([](auto& a) { a.resize(3); });
    for (LOGFONTA& lf : doc.m_alfRegionFont)
        lf.lfWeight = 400;
    // The middle region is selected so that a change spilling over to either neighbour would show.
    doc.m_nSelRegion = 1;
    dialogs.color = 0x00FF00;
    Run(OnTextBold);
    Run(OnTextColor);
    Run(OnRotateTextClockwise);
    EXPECT_EQ(doc.m_alfRegionFont[1].lfWeight, 700);
    EXPECT_EQ(doc.m_alfRegionFont[1].lfOrientation, 900);
    EXPECT_EQ(doc.m_aclrRegionText[1], 0x00FF00u);
    EXPECT_EQ(doc.m_alfRegionFont[0].lfWeight, 400);
    EXPECT_EQ(doc.m_alfRegionFont[2].lfWeight, 400);
    EXPECT_EQ(Font().lfWeight, 400);
    EXPECT_EQ(Font().lfOrientation, 0);
    EXPECT_EQ(doc.m_template.m_aclrRegionText[0], 0u);
}

// ---------------------------------------------------------------- quarter turns

TEST_F(Turn, ClockwiseTurnsAboutTheAnchorAndFourTurnsComeBack)
{
    const RECT start = Rect();
    struct Step {
        RECT rc;
        int orientation;
    };
    // The anchor is the point (100, -100). It is the top left corner at orientation 0, then top
    // right, bottom right and bottom left, while the sides of 300 and 100 swap on each turn. At
    // 2700 the top is at 200, above the page origin: the turn does not push the region back onto
    // the paper.
    const Step steps[] = {
        {{0, -100, 100, -400}, 900}, {{-200, 0, 100, -100}, 1800}, {{100, 200, 200, -100}, 2700}, {start, 0}};
    for (const Step& s : steps) {
        Run(OnRotateRegionClockwise);
        EXPECT_EQ(Rect(), s.rc) << s.orientation;
        EXPECT_EQ(Font().lfOrientation, s.orientation);
        EXPECT_EQ(Font().lfEscapement, s.orientation);
    }
    // The image angle is in whole degrees, unlike the font's tenths, and wraps to 0 after four
    // turns of 90.
    EXPECT_EQ(ImageAngle(), 0);
    EXPECT_EQ(repaints, 4);
    EXPECT_TRUE(doc.IsModified());
    // Undo takes back the fourth turn alone, which leaves the rectangle of the third.
    doc.OnEditUndo();
    EXPECT_EQ(Rect(), (RECT{100, 200, 200, -100}));
}

TEST_F(Turn, EachClockwiseTurnIsUndoneByACounterclockwiseOne)
{
    for (int o : {0, 900, 1800, 2700}) {
        Font().lfOrientation = Font().lfEscapement = o;
        Rect() = {100, -100, 400, -200};
        // Starting from 90 shows that the way back subtracts the turn instead of setting the angle
        // to 0.
        ImageAngle() = 90;
        Run(OnRotateRegionClockwise);
        // Guards against a false pass: two commands that did nothing would also end on the
        // starting rectangle.
        EXPECT_NE(Rect(), (RECT{100, -100, 400, -200}));
        Run(OnRotateRegionCounterclockwise);
        EXPECT_EQ(Rect(), (RECT{100, -100, 400, -200})) << o;
        EXPECT_EQ(Font().lfOrientation, o);
        EXPECT_EQ(ImageAngle(), 90);
    }
}

TEST_F(Turn, TheImageAngleTurnsWithTheRegionEvenForAnOddOrientation)
{
    ImageAngle() = 270;
    Run(OnRotateRegionClockwise);
    EXPECT_EQ(ImageAngle(), 0);
    // 450 is not a quarter turn, so there is no corner to turn about. The rectangle and the font
    // stay, but the image angle still goes from 0 back to 270.
    Font().lfOrientation = Font().lfEscapement = 450;
    RECT rc = Rect();
    Run(OnRotateRegionCounterclockwise);
    EXPECT_EQ(ImageAngle(), 270);
    EXPECT_EQ(Rect(), rc);
    EXPECT_EQ(Font().lfOrientation, 450);
}

TEST_F(Turn, NoRegionSelected)
{
    doc.m_nSelRegion = -1;
    // The region turn looks first; the image turn takes its snapshot first.
    Run(OnRotateRegionClockwise);
    EXPECT_FALSE(doc.m_bCanUndo);
    Run(OnRotateRegionImageClockwise);
    EXPECT_TRUE(doc.m_bCanUndo);
    EXPECT_EQ(repaints, 0);
    EXPECT_FALSE(doc.IsModified());
    // The menu item is disabled without a selection, yet the command must still cope with being
    // run.
    EXPECT_FALSE(OnUpdateRotateRegionImage(doc).enabled);
}

TEST_F(Turn, RegionImageTurnsAloneAndNeedsAnImage)
{
    EXPECT_FALSE(OnUpdateRotateRegionImage(doc).enabled);
    doc.m_template.m_astrRegionImage[0] = "/tmp/a.png";
    EXPECT_TRUE(OnUpdateRotateRegionImage(doc).enabled);
    RECT rc = Rect();
    Run(OnRotateRegionImageCounterclockwise);
    // A counterclockwise turn from 0 wraps to 270; the two clockwise turns that follow pass 0 and
    // end on 90.
    EXPECT_EQ(ImageAngle(), 270);
    Run(OnRotateRegionImageClockwise);
    Run(OnRotateRegionImageClockwise);
    EXPECT_EQ(ImageAngle(), 90);
    EXPECT_EQ(Rect(), rc);
    EXPECT_EQ(Font().lfOrientation, 0);
}

TEST_F(Turn, SheetImageOfTheSelectedSheetOrTheCurrentDataSheet)
{
    CLabelSheetTemplate& t = doc.m_template;
    // The sheet arrays run in parallel and are resized together, so that index 1 is valid in all
    // of them.
    t.m_arcSheet.resize(2), t.m_anSheetImageAngle.resize(2), t.m_astrSheetImage.resize(2);
    t.m_astrSheetImage[1] = "/tmp/b.png";
    // The selected sheet counts from 0, unlike the current sheet used in data mode below.
    doc.m_nSelSheet = 1;
    EXPECT_TRUE(OnUpdateRotateSheetImage(doc).enabled);
    Run(OnRotateSheetImageClockwise);
    EXPECT_EQ(t.m_anSheetImageAngle[1], 90);
    EXPECT_EQ(t.m_anSheetImageAngle[0], 0);

    // Data mode: the current sheet, counted from 1; the template is left alone.
    doc.m_bTemplateMode = 0;
    doc.m_anSheetImageAngle = {0, 0, 0};
    doc.m_astrSheetImage = {"", "", "/tmp/c.png"};
    // Sheet 3 is index 2, the one entry that has an image and the one whose angle must change.
    doc.m_nCurSheet = 3;
    EXPECT_TRUE(OnUpdateRotateSheetImage(doc).enabled);
    Run(OnRotateSheetImageCounterclockwise);
    EXPECT_EQ(doc.m_anSheetImageAngle, (std::vector<int32_t>{0, 0, 270}));
    EXPECT_EQ(t.m_anSheetImageAngle[1], 90);
    // 0 stands for no current sheet; taking 1 off without a check would index before the start of
    // the array.
    doc.m_nCurSheet = 0;
    EXPECT_FALSE(OnUpdateRotateSheetImage(doc).enabled);
}

TEST_F(Turn, SheetImageWithNoSheetStillSnapshotsAndMarksModified)
{
    doc.m_nSelSheet = -1;
    std::vector<int32_t> before = doc.m_template.m_anSheetImageAngle;
    EXPECT_FALSE(OnUpdateRotateSheetImage(doc).enabled);
    Run(OnRotateSheetImageClockwise);
    EXPECT_EQ(doc.m_template.m_anSheetImageAngle, before);
    EXPECT_TRUE(doc.m_bCanUndo);
    EXPECT_TRUE(doc.IsModified());
    // Differs from the region image turn, which neither repaints nor marks the document modified
    // when nothing is selected.
    EXPECT_EQ(repaints, 1);
}

TEST_F(Turn, SingleSheetModeTurnsTheFirstSheetButEnablesOnTheSelectedOnesImage)
{
    CLabelSheetTemplate& t = doc.m_template;
    t.m_arcSheet.resize(3), t.m_anSheetImageAngle.resize(3), t.m_astrSheetImage.resize(3);
    doc.m_bAllSheets = 0;
    doc.m_nSelSheet = 2;
    EXPECT_FALSE(OnUpdateRotateSheetImage(doc).enabled);
    t.m_astrSheetImage[2] = "/tmp/d.png";
    EXPECT_TRUE(OnUpdateRotateSheetImage(doc).enabled);
    Run(OnRotateSheetImageClockwise);
    EXPECT_EQ(t.m_anSheetImageAngle, (std::vector<int32_t>{90, 0, 0}));
}
