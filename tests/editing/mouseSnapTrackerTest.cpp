#include <gtest/gtest.h>

#include "editing/snapTracker.h"

namespace {

// One device pixel per page unit, y turned; the tracker set up on an item as the canvas does.
struct Tracker : testing::Test {
    void Prepare(const RECT& item, int grid)
    {
        t.m_nGridStep = grid;
        t.m_toLogical = [](POINT p) { return POINT{p.x, -p.y}; };
        t.m_toDevice = [](POINT p) { return POINT{p.x, -p.y}; };
        t.m_rcSnapped = item;
        // Page y falls downwards while device y grows, so a page item of {100, -100, 200, -160}
        // becomes {100, 100, 200, 160} here.
        t.m_rect = {item.left, -item.top, item.right, -item.bottom};
    }
    CSnapRectTracker t;
};

} // namespace

TEST(SnapToGrid, RoundsToTheNearestLineWithHalvesAwayFromZero)
{
    struct Case {
        int step, v, want;
    } cases[] = {{1, 14, 10}, {1, 15, 20},   {1, -14, -10},  {1, -15, -20},    {1, 0, 0},   {5, 24, 0},
                 {5, 25, 50}, {5, -26, -50}, {10, 149, 100}, {10, -150, -200}, {0, 17, 17}, {3, 17, 17}};
    for (const Case& c : cases)
        EXPECT_EQ(SnapToGrid(c.step, c.v), c.want) << c.step << " " << c.v;
}

TEST_F(Tracker, HitCodesFollowTheDrawnHandles)
{
    Prepare({100, -100, 200, -160}, 0); // device (100, 100) - (200, 160)
    struct Case {
        POINT p;
        int want;
    } cases[] = {{{101, 101}, 0}, {{199, 101}, 1}, {{199, 159}, 2}, {{101, 159}, 3},  {{150, 101}, 4}, {{199, 130}, 5},
                 {{150, 159}, 6}, {{101, 130}, 7}, {{150, 130}, 8}, {{200, 130}, -1}, {{99, 130}, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(t.HitTest(c.p), c.want) << c.p.x << "," << c.p.y;
    // Too small for handles: only inside.
    t.m_rect = {0, 0, 8, 8};
    EXPECT_EQ(t.HitTest({0, 0}), CSnapRectTracker::hitMiddle);
}

TEST_F(Tracker, DraggedEdgesLandOnTheGridAndTheOthersStay)
{
    // In the move, the left edge goes from 13 by 23 to 36 and snaps to 40, the top from -7 by 17
    // down to -24 and snaps to -20; the 35 by 35 size is then added. In the top case, 24 up gives
    // -76, which snaps to -80.
    struct Case {
        const char* what;
        RECT item;
        int grid;
        POINT from, via, to;
        RECT want;
    } cases[] = {
        // A move puts left and top on grid lines and keeps a size that is not a multiple of the grid.
        {"move", {13, -7, 48, -42}, 1, {30, 25}, {52, 41}, {53, 42}, {40, -20, 75, -55}},
        // The top handle changes only the top, whatever the sideways movement.
        {"top", {100, -100, 200, -160}, 1, {150, 101}, {181, 77}, {181, 77}, {100, -80, 200, -160}},
        // Without a grid the edges follow the mouse.
        {"corner", {100, -100, 200, -160}, 0, {199, 159}, {233, 171}, {233, 171}, {100, -100, 234, -172}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.item, c.grid);
        ASSERT_TRUE(t.BeginTrack(c.from));
        t.TrackTo(c.via);
        EXPECT_TRUE(t.EndTrack(c.to));
        EXPECT_EQ(t.m_rcSnapped, c.want);
    }
}

TEST_F(Tracker, NoMovementOrACancelChangesNothing)
{
    Prepare({100, -100, 200, -160}, 1);
    EXPECT_FALSE(t.BeginTrack({300, 300}));
    ASSERT_TRUE(t.BeginTrack({150, 130}));
    // Releasing at the point of the press returns false, which tells the caller that there is
    // nothing to apply.
    EXPECT_FALSE(t.EndTrack({150, 130}));

    t.m_apMoveRects = {0, 1};
    std::vector<RECT> rects{{100, -100, 200, -160}, {0, 0, 50, -50}};
    ASSERT_TRUE(t.BeginTrack({150, 130}));
    t.TrackTo({190, 170});
    EXPECT_EQ(t.FeedbackRects(rects).size(), 2u);
    t.CancelTrack();
    EXPECT_FALSE(t.IsTracking());
    EXPECT_EQ(t.m_rcSnapped, rects[0]);
    EXPECT_EQ(t.m_rect, (RECT{100, 100, 200, 160}));
    EXPECT_TRUE(t.FeedbackRects(rects).empty());
}

TEST_F(Tracker, ADragMovesTheWholeMultiSelectionAlong)
{
    std::vector<RECT> rects{{100, -100, 200, -160}, {0, 0, 50, -50}, {300, -300, 310, -310}};
    Prepare(rects[0], 1);
    // The feedback follows the order of this list, so its first entry is rectangle 1 and not the
    // tracked one.
    t.m_apMoveRects = {1, 0};
    ASSERT_TRUE(t.BeginTrack({150, 130}));
    t.TrackTo({172, 108}); // +22 right, +22 up
    std::vector<RECT> feedback = t.FeedbackRects(rects);
    ASSERT_EQ(feedback.size(), 2u);
    EXPECT_EQ(feedback[0], (RECT{20, -20, 70, 30}));
    ASSERT_TRUE(t.EndTrack({172, 108}));
    t.ApplyDrag(rects, 0);
    // The tracked edges reach 122 and -78 and snap to 120 and -80. That makes a shift of 20 each
    // way, which the other listed rectangle shares, while the unlisted third one stays.
    EXPECT_EQ(rects[0], (RECT{120, -80, 220, -140}));
    EXPECT_EQ(rects[1], (RECT{20, 20, 70, -30}));
    EXPECT_EQ(rects[2], (RECT{300, -300, 310, -310}));
}

TEST_F(Tracker, AnEdgeDraggedPastTheOppositeOneIsStoredNormalised)
{
    std::vector<RECT> rects{{100, -100, 200, -160}, {0, 0, 100, -60}};
    Prepare(rects[0], 0);
    t.m_apMoveRects = {1, 0};
    ASSERT_TRUE(t.BeginTrack({150, 101}));
    ASSERT_TRUE(t.EndTrack({150, 200})); // the top 39 below the bottom
    t.ApplyDrag(rects, 0);
    // The top moves 99 down from -100 to -199, below the bottom at -160, so the two are swapped on
    // storing. The second rectangle gets the same treatment: its top goes from 0 to -99, past -60.
    EXPECT_EQ(rects[0], (RECT{100, -160, 200, -199}));
    EXPECT_EQ(rects[1], (RECT{0, -60, 100, -99}));
}
