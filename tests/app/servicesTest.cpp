// The Qt services the core uses: addresses handed to the desktop and the progress window.
#include <gtest/gtest.h>

#include "app/qtServices.h"
#include "document/waitDialog.h"
#include "support_qt/qtPrint.h"

namespace {

TEST(UrlOpener, OnlyMailAndWebAddressesAreOpened)
{
    struct Case {
        const char* text;
        const char* opened; // nullptr: refused
    };
    const Case cases[] = {
        {"mailto:taro@example.jp", "mailto:taro@example.jp"},
        {"https://example.jp/a?b=1", "https://example.jp/a?b=1"},
        {"  http://example.jp  ", "http://example.jp"},
        {"www.example.jp/top", "http://www.example.jp/top"},
        {"file:///etc/passwd", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        QUrl u = CQtUrlOpener::Resolve(QString::fromUtf8(c.text));
        if (c.opened)
            EXPECT_EQ(u.toString(), QString::fromUtf8(c.opened)) << c.text;
        else
            EXPECT_TRUE(u.isEmpty()) << c.text << " -> " << u.toString().toStdString();
    }
}

TEST(ProgressWindow, ShowsTheCountersOfThePageBuild)
{
    CQtServices services; // no fakes here: the window is the progress service
    CWaitDialog wait;
    wait.Show();
    EXPECT_TRUE(services.Progress().isVisible());
    EXPECT_EQ(services.Progress().windowTitle(), QString::fromUtf8("データを読み込んでいます..."));
    struct Case {
        int cur, total, position;
    };
    for (Case c : {Case{0, 1000, 0}, Case{250, 1000, 25}, Case{1000, 1000, 100}, Case{5, 0, 0}}) {
        wait.m_nCur = c.cur;
        wait.m_nTotal = c.total;
        wait.Tick();
        EXPECT_EQ(services.Progress().Position(), c.position) << c.cur << "/" << c.total;
    }
    wait.Hide();
    EXPECT_FALSE(services.Progress().isVisible());
}

} // namespace
