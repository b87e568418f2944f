/*
 * The tests drive an integer field through typing, arrow keys and its step buttons, then compare
 * the text, the signals and the messages it raised. Two ranges are involved: the spin range limits
 * steps, while the valid range is applied when the value is read. Message boxes go to the fakes,
 * where they pile up in order, so a test can check both their wording and their number.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>

#include "editing/ui/intEdit.h"
#include "support/fakes.h"
#include "uiTestSupport.h"

namespace {

struct IntField : testing::Test {
    void SetUp() override
    {
        // The window is the field's parent and deletes it, which is why the fixture holds a plain
        // pointer. Showing and activating the window is needed for the focus check after a refused
        // value.
        window.resize(200, 50);
        edit = new CIntEdit(&window);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    ScopedFakes fakes;
    QWidget window;
    CIntEdit* edit = nullptr;
};

} // namespace

// The limits of int are accepted and one above the maximum is refused rather than wrapped. Blanks
// around a number are skipped, but blanks inside it are not, and full-width digits do not count as
// digits.
TEST(IntFieldParse, ReadsWhatADialogReadsAsAnInteger)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // clang-format off
    const Case cases[] = {
        {"0", 0},           {"42", 42},        {" 7\t", 7},    {"-12", -12},     {"+3", 3},
        {"2147483647", 2147483647},            {"-2147483648", -2147483647 - 1},
        {"", std::nullopt}, {" ", std::nullopt}, {"-", std::nullopt}, {"12a", std::nullopt},
        {"1 2", std::nullopt}, {"1.5", std::nullopt}, {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt}, {"１２", std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(CIntEdit::Parse(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST_F(IntField, ArrowsStopAtTheSpinRangeWhileTypingMayGoToTheValidRange)
{
    edit->SetSpinRange(0, 300);
    edit->SetValidRange(0, 500);
    edit->SetValue(299);
    int stepped = 0;
    QObject::connect(edit, &CIntEdit::Stepped, [&] { ++stepped; });
    edit->UpButton()->click();
    edit->UpButton()->click();
    EXPECT_EQ(edit->Text(), "300");
    // The first click goes from 299 to 300; the second is stopped at the limit and sends no
    // signal.
    EXPECT_EQ(stepped, 1); // the second click did not move

    Retype(edit->Edit(), "450");
    int v = -1;
    // 450 lies above the spin limit of 300 but inside the valid range up to 500, so it is read
    // without a message.
    EXPECT_TRUE(edit->Read(v));
    EXPECT_EQ(v, 450);
    EXPECT_TRUE(fakes.messages.shown.empty());

    Retype(edit->Edit(), "501");
    // A failed read must leave the caller's variable alone; -1 could not come from a valid read
    // here.
    v = -1;
    EXPECT_FALSE(edit->Read(v));
    EXPECT_EQ(v, -1);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0], J("0 から 500 までの整数を入力してください。"));
    EXPECT_EQ(fakes.messages.types[0], MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(edit->Edit()->hasFocus());
    EXPECT_EQ(edit->Edit()->selectedText(), "501");

    // From a typed number beyond the arrows' range, a step comes back into it.
    PressKey(edit->Edit(), Qt::Key_Down);
    // The step from 501 lands one below the spin limit of 300, not at 500.
    EXPECT_EQ(edit->Text(), "299");
}

TEST_F(IntField, TextThatIsNoIntegerIsRefusedWithItsOwnMessage)
{
    edit->SetSpinRange(1, 10);
    for (const char* text : {"", "abc", "3x"}) {
        Retype(edit->Edit(), QString::fromUtf8(text));
        int v = 5;
        EXPECT_FALSE(edit->Read(v)) << text;
        EXPECT_EQ(v, 5);
    }
    // One message per refused text has collected in the fakes: three texts, three entries.
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>(3, J("整数を入力してください。")));
    // Without a valid range any integer is taken; the page checks its own bounds.
    Retype(edit->Edit(), "45");
    int v = 0;
    EXPECT_TRUE(edit->Read(v));
    EXPECT_EQ(v, 45);
}

TEST_F(IntField, DigitsOnlyRefusesOtherTypedCharactersButKeepsWhatTheProgramShows)
{
    edit->SetSpinRange(-100, 100);
    edit->SetDigitsOnly(true);
    Retype(edit->Edit(), "1a-2");
    EXPECT_EQ(edit->Text(), "12");
    edit->SetValue(-5);
    edit->Edit()->end(false);
    // The filter acts on typed characters, so the minus sign set by the program survives and the 3
    // is appended to -5.
    TypeText(edit->Edit(), "3");
    EXPECT_EQ(edit->Text(), "-53");
    edit->SetValue(0);
    PressKey(edit->Edit(), Qt::Key_Down);
    EXPECT_EQ(edit->Text(), "-1");
}

TEST_F(IntField, ChangedComesFromTypingAndStepsOnly)
{
    edit->SetSpinRange(0, 10);
    int changed = 0;
    QObject::connect(edit, &CIntEdit::Changed, [&] { ++changed; });
    edit->SetValue(3);
    EXPECT_EQ(changed, 0);
    TypeText(edit->Edit(), "1");
    EXPECT_EQ(changed, 1);
    // Setting the value again sends nothing, so the count rises from 1 to 2 through the key step
    // alone.
    edit->SetValue(3);
    PressKey(edit->Edit(), Qt::Key_Up);
    EXPECT_EQ(edit->Text(), "4");
    EXPECT_EQ(changed, 2);
}
