// The Qt services the core uses: message boxes, addresses handed to the desktop and the progress window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>

#include "app/qtServices.h"
#include "document/waitDialog.h"
#include "platform/cp932.h"
#include "support_qt/qtPrint.h"

namespace {

// Resolve only turns the text into a URL and starts nothing, so refused addresses can be tried
// too. An empty URL is the refusal.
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

// What a window manager's title bar needs over a dialog: the title in bold, centred, with room for two
// buttons of the title bar's height on either side.
int TitleBarWidth(const QWidget& box)
{
    QFont bold = box.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(box.windowTitle()) +
           4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
}

TEST(ProgressWindow, ShowsTheCountersOfThePageBuild)
{
    CQtServices services; // no fakes here: the window is the progress service
    // Created while the services above exist, since the wait dialog reaches the window through
    // them.
    CWaitDialog wait;
    wait.Show();
    EXPECT_TRUE(services.Progress().isVisible());
    EXPECT_EQ(services.Progress().windowTitle(), QString::fromUtf8("データを読み込んでいます..."));
    EXPECT_GE(services.Progress().width(), TitleBarWidth(services.Progress()));
    struct Case {
        int cur, total, position;
    };
    // The position is a percentage: 250 of 1000 gives 25. A total of 0 gives 0 instead of a
    // division by zero.
    for (Case c : {Case{0, 1000, 0}, Case{250, 1000, 25}, Case{1000, 1000, 100}, Case{5, 0, 0}}) {
        wait.m_nCur = c.cur;
        wait.m_nTotal = c.total;
        // The counters are plain fields, so the window is brought up to date by this call.
        wait.Tick();
        EXPECT_EQ(services.Progress().Position(), c.position) << c.cur << "/" << c.total;
    }
    wait.Hide();
    EXPECT_FALSE(services.Progress().isVisible());
}

// The texts run from empty to longer than the title, with one and two buttons, because a box sized
// by its text alone would be too narrow for the short ones.
TEST(MessageBoxes, AShortTextStillLeavesRoomForTheWholeTitle)
{
    CQtMessageService service;
    struct Case {
        const char* text;
        UINT type;
    } cases[] = {
        {"", MB_OK},
        {"済", MB_OK},
        {"削除しますか？", MB_YESNO | MB_ICONQUESTION},
        {"ファイル /home/user/住所録/取引先一覧.kxa に保存できませんでした。", MB_OK | MB_ICONEXCLAMATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString title;
        int width = 0, needed = 0;
        // Queued before the call that blocks, so it runs inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failure here leaves only the lambda. The title then stays empty and fails its
            // check below as well.
            ASSERT_TRUE(box);
            title = box->windowTitle();
            width = box->width();
            needed = TitleBarWidth(*box);
            // Closes the box whichever buttons it has, which lets MessageBox return.
            box->done(0);
        });
        // The service takes CP932 text, so the UTF-8 literal is converted first.
        service.MessageBox(cp932::FromUtf8(c.text).value(), c.type);
        EXPECT_EQ(title, QStringLiteral("PENWICK"));
        EXPECT_GE(width, needed);
    }
}

} // namespace
