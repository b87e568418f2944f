/*
 * Tests copying a region of the data page into a clipboard object and pasting it at a point. The
 * selection indices of the document decide what a copy takes, a whole region or just a rectangle,
 * and the clipboard's two flags record which it was. A paste appends to the parallel region
 * arrays, which must stay equally long where they describe the same thing.
 */
#include <gtest/gtest.h>

#include "editing/regionClipboard.h"
#include "platform/cp932Literal.h"
#include "textFileFixture.h"

namespace {

struct RegionClipboard : testing::Test, TextFileDoc {
    CRegionClipboard clip;
};

TEST_F(RegionClipboard, CopyAndTwoPastesAppendRegionsAtThePointWithSheetZero)
{
    // Values that stand out, so that each attribute checked after the paste must have come from
    // region 3.
    doc.m_aclrRegionText[3] = 0x123456;
    doc.m_astrRegionAttr[3] = "氏名(R)"_cp932;
    doc.m_anRegionCharExtra[3] = 7;
    const RECT rc = doc.m_arcRegion[3];
    doc.m_nSelRegion = doc.m_nSelRegionRect = 3;
    ASSERT_TRUE(CanCopyDataRegion(doc));
    ASSERT_TRUE(CopyDataRegion(doc, clip, nullptr));
    EXPECT_TRUE(clip.m_bClipHasRegion);
    EXPECT_FALSE(clip.m_bClipHasRect);
    // A copy ends the selection, so a second copy needs a new one first.
    EXPECT_EQ(doc.m_nSelRegion, -1);
    EXPECT_FALSE(CanCopyDataRegion(doc));

    // Filled only so that the paste can be seen to empty the lists.
    doc.m_apSelRect = doc.m_apSelFont = doc.m_apSelText = doc.m_apSelCharExtra = {0};
    ASSERT_TRUE(PasteDataRegion(doc, clip, {100, -200}, nullptr));
    ASSERT_TRUE(PasteDataRegion(doc, clip, {300, -400}, nullptr));
    ASSERT_EQ(doc.GetTextRegionCount(), 8);
    ASSERT_TRUE(doc.IsConsistent());
    ASSERT_EQ(doc.m_arcRegion.size(), 8u);
    // The document starts with six regions, so the two pastes land at 6 and 7.
    for (int i : {6, 7}) {
        EXPECT_EQ(doc.m_astrRegionText[i], "2-1");
        EXPECT_EQ(doc.m_astrRegionAttr[i], "氏名(R)"_cp932);
        EXPECT_EQ(doc.m_aclrRegionText[i], 0x123456u);
        EXPECT_EQ(doc.m_anRegionCharExtra[i], 7);
        EXPECT_EQ(doc.m_anRegionSheet[i], 0);
        EXPECT_EQ(doc.m_anLayoutSheet[i], 0);
    }
    const RECT& p = doc.m_arcRegion[7];
    EXPECT_EQ(p.left, 300);
    EXPECT_EQ(p.top, -400);
    // The paste point sets left and top only; the size comes from the source.
    EXPECT_EQ(p.right - p.left, rc.right - rc.left);
    EXPECT_EQ(p.bottom - p.top, rc.bottom - rc.top);
    EXPECT_TRUE(doc.m_apSelRect.empty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(ClipHasContent(clip));

    // One undo takes back one paste, 8 to 7, since the second paste took its own snapshot.
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetTextRegionCount(), 7);
}

TEST_F(RegionClipboard, SlotWithoutRegionBuffersOnlyItsRectangle)
{
    // No region index but a valid rectangle index: only the layout arrays grow, from 6 to 7, while
    // the text regions stay at 6.
    doc.m_nSelRegion = -1;
    doc.m_nSelRegionRect = 2;
    ASSERT_TRUE(CopyDataRegion(doc, clip, nullptr));
    EXPECT_TRUE(clip.m_bClipHasRect);
    EXPECT_FALSE(clip.m_bClipHasRegion);
    ASSERT_TRUE(PasteDataRegion(doc, clip, {0, 0}, nullptr));
    EXPECT_EQ(doc.GetTextRegionCount(), 6);
    EXPECT_EQ(doc.m_arcRegion.size(), 7u);
    EXPECT_EQ(doc.m_anLayoutSheet.size(), 7u);
}

TEST_F(RegionClipboard, NothingToCopyOrPasteChangesNothing)
{
    EXPECT_FALSE(PasteDataRegion(doc, clip, {0, 0}, nullptr));
    doc.m_nSelRegion = 99; // beyond the arrays
    doc.m_nSelRegionRect = 99;
    EXPECT_FALSE(CopyDataRegion(doc, clip, nullptr));
    EXPECT_FALSE(ClipHasContent(clip));
    EXPECT_FALSE(doc.IsModified());
    // Refused calls must leave no undo state either, or the user could undo an edit that never
    // happened.
    EXPECT_FALSE(doc.m_bCanUndo);
}

} // namespace
