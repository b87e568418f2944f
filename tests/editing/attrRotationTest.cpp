/*
 * Checks the commands that rotate a text region, its image or a sheet image by a quarter turn. The
 * fixture builds a document in template mode with one selected region, and Run hands a command its
 * context and counts the repaint callbacks. The commands return nothing, so the tests read
 * rectangles, angles, the undo flag and the modified flag from the document. In these rectangles y
 * grows upward, so top is greater than bottom.
 */
#include <gtest/gtest.h>

#include "editing/rotation.h"
#include "support/fakes.h"

namespace {

struct Turn : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_bFitNewRegion = 0;
        doc.m_bTemplateMode = 1;
        doc.AddTemplateRegion(100, -100, 400, -200);
        ASSERT_EQ(doc.m_template.m_arcRegion.size(), 1u);
        doc.m_nSelRegion = 0;
        // Cleared after the set-up steps, so that a later IsModified speaks for the command under
        // test alone.
        doc.SetModifiedFlag(false);
    }
    LOGFONTA& Font() { return doc.m_template.m_alfRegionFont[0]; }
    RECT& Rect() { return doc.m_template.m_arcRegion[0]; }
    int& ImageAngle() { return doc.m_template.m_anRegionImageAngle[0]; }
    void Run(void (*command)(CAttrContext&))
    {
        CAttrContext ctx{doc, nullptr, nullptr, [this] { ++repaints; }};
        command(ctx);
    }
    ScopedFakes fakes;
    CPENWICKDoc doc;
    int repaints = 0;
};

} // namespace

TEST_F(Turn, ClockwiseTurnsAboutTheAnchorAndFourTurnsComeBack)
{
    const RECT start = Rect();
    struct Step { RECT rc; int orientation; };
    // The anchor (100, -100) is the top left corner at 0, the top right at 900, the bottom right
    // at 1800 and the bottom left at 2700. The 300 by 100 region swaps width and height each time:
    // at 900 it spans x 0 to 100 and y -100 to -400.
    const Step steps[] = {{{0, -100, 100, -400}, 900},
                          {{-200, 0, 100, -100}, 1800},
                          {{100, 200, 200, -100}, 2700},
                          {start, 0}};
    for (const Step& s : steps) {
        Run(OnRotateRegionClockwise);
        EXPECT_EQ(Rect(), s.rc) << s.orientation;
        EXPECT_EQ(Font().lfOrientation, s.orientation);
        EXPECT_EQ(Font().lfEscapement, s.orientation);
    }
    EXPECT_EQ(ImageAngle(), 0);
    EXPECT_EQ(repaints, 4);
    EXPECT_TRUE(doc.IsModified());
    // One undo takes back one turn, so the rectangle is that of the third step.
    doc.OnEditUndo();
    EXPECT_EQ(Rect(), (RECT{100, 200, 200, -100}));
}

TEST_F(Turn, EachClockwiseTurnIsUndoneByACounterclockwiseOne)
{
    // The anchor corner depends on the orientation, so the same rectangle turns differently each
    // time. At 900 the anchor is (400, -100), and the clockwise turn gives {300, 200, 400, -100}.
    for (int o : {0, 900, 1800, 2700}) {
        Font().lfOrientation = Font().lfEscapement = o;
        Rect() = {100, -100, 400, -200};
        ImageAngle() = 90;
        Run(OnRotateRegionClockwise);
        EXPECT_NE(Rect(), (RECT{100, -100, 400, -200}));
        Run(OnRotateRegionCounterclockwise);
        EXPECT_EQ(Rect(), (RECT{100, -100, 400, -200})) << o;
        EXPECT_EQ(Font().lfOrientation, o);
        EXPECT_EQ(ImageAngle(), 90);
    }
}

TEST_F(Turn, TheImageAngleTurnsWithTheRegionEvenForAnOddOrientation)
{
    // 270 plus 90 wraps to 0, and the later turn back from 0 wraps to 270.
    ImageAngle() = 270;
    Run(OnRotateRegionClockwise);
    EXPECT_EQ(ImageAngle(), 0);
    // 450 is not a multiple of 900: the rectangle and font stay as they are, while the image angle
    // still turns.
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
    // Without a region the image command leaves only its snapshot: no repaint and no modified
    // flag.
    EXPECT_EQ(repaints, 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(OnUpdateRotateRegionImage(doc).enabled);
}

TEST_F(Turn, RegionImageTurnsAloneAndNeedsAnImage)
{
    EXPECT_FALSE(OnUpdateRotateRegionImage(doc).enabled);
    doc.m_template.m_astrRegionImage[0] = "/tmp/a.png";
    EXPECT_TRUE(OnUpdateRotateRegionImage(doc).enabled);
    RECT rc = Rect();
    Run(OnRotateRegionImageCounterclockwise);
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
    // The arrays run parallel by sheet index, so they grow together.
    t.m_arcSheet.resize(2), t.m_anSheetImageAngle.resize(2), t.m_astrSheetImage.resize(2);
    t.m_astrSheetImage[1] = "/tmp/b.png";
    doc.m_nSelSheet = 1;
    EXPECT_TRUE(OnUpdateRotateSheetImage(doc).enabled);
    Run(OnRotateSheetImageClockwise);
    EXPECT_EQ(t.m_anSheetImageAngle[1], 90);
    EXPECT_EQ(t.m_anSheetImageAngle[0], 0);

    // Data mode: the current sheet, counted from 1; the template is left alone.
    doc.m_bTemplateMode = 0;
    doc.m_anSheetImageAngle = {0, 0, 0};
    doc.m_astrSheetImage = {"", "", "/tmp/c.png"};
    doc.m_nCurSheet = 3;
    EXPECT_TRUE(OnUpdateRotateSheetImage(doc).enabled);
    Run(OnRotateSheetImageCounterclockwise);
    EXPECT_EQ(doc.m_anSheetImageAngle, (std::vector<int32_t>{0, 0, 270}));
    EXPECT_EQ(t.m_anSheetImageAngle[1], 90);
    doc.m_nCurSheet = 0;
    EXPECT_FALSE(OnUpdateRotateSheetImage(doc).enabled);
}

TEST_F(Turn, SheetImageWithNoSheetStillSnapshotsAndMarksModified)
{
    doc.m_nSelSheet = -1;
    std::vector<int32_t> before = doc.m_template.m_anSheetImageAngle;
    EXPECT_FALSE(OnUpdateRotateSheetImage(doc).enabled);
    // Run calls the command directly, past the disabled state. Unlike the region image command,
    // this one repaints and sets the modified flag without a target.
    Run(OnRotateSheetImageClockwise);
    EXPECT_EQ(doc.m_template.m_anSheetImageAngle, before);
    EXPECT_TRUE(doc.m_bCanUndo);
    EXPECT_TRUE(doc.IsModified());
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
