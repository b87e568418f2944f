/*
 * Checks that the wait dialog turns a count and a total into a whole percentage, and that a tick
 * hands that percentage to the fake progress window.
 */
#include <gtest/gtest.h>

#include "document/waitDialog.h"
#include "support/fakes.h"

TEST(WaitDialog, PositionIsThePercentageDone)
{
    // The row with total 0 expects 0, so Position cannot simply divide.
    struct Case {
        int cur, total, position;
    } cases[] = {
        {0, 1000, 0}, {250, 1000, 25}, {1000, 1000, 100},
        {1, 3, 33},   {5, 0, 0},       {2000000000, 2000000000, 100}, // the product of 100 does not overflow
    };
    for (const Case& c : cases) {
        CWaitDialog w;
        w.m_nCur = c.cur;
        w.m_nTotal = c.total;
        EXPECT_EQ(w.Position(), c.position) << c.cur << "/" << c.total;
    }
}

TEST(WaitDialog, TickPassesThePositionToTheWindow)
{
    ScopedFakes fakes;
    CWaitDialog w;
    w.Show();
    w.m_nTotal = 8;
    w.m_nCur = 2;
    w.Tick();
    w.Hide();
    EXPECT_EQ(fakes.progress.updates, std::vector<int>{25});
    EXPECT_FALSE(fakes.progress.visible);
    EXPECT_FALSE(w.IsVisible());
}
