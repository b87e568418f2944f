// The screen edge of the cp932 rule: what a message box shows when its text holds characters cp932 lacks.
#include <gtest/gtest.h>

#include "support/fakes.h"
#include "uikit/qtText.h"

TEST(AppMessageBox, ACharacterCp932LacksIsShownAsAQuestionMark)
{
    struct Case {
        QString text;
        std::string shown;
    } cases[] = {
        {QStringLiteral("ファイル a.kxd に保存できませんでした。"), J("ファイル a.kxd に保存できませんでした。")},
        {QString::fromUtf8("ファイル é.kxd"), J("ファイル ?.kxd")},
        // Beyond the BMP: one '?' for the pair of UTF-16 halves, and the rest of the text stays.
        {QString::fromUtf8("ファイル \xF0\x9F\x98\x80.kxd に保存できませんでした。"),
         J("ファイル ?.kxd に保存できませんでした。")},
    };
    for (const Case& c : cases) {
        ScopedFakes fakes;
        AppMessageBox(c.text, MB_OK);
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0], c.shown) << c.text.toStdString();
    }
}
