// Print reservation per tab, the sender, and the URLs handed to the desktop for mail and web.
#include <gtest/gtest.h>

#include "addressBookFixtures.h"
#include "addressbook/urlTargets.h"
#include "platform/cp932Literal.h"

namespace {

// Checks what the model's commands do with the selected rows: setting print flags, naming the
// sender, and opening mail or web addresses. The fixture puts four records into three ordinary
// groups and three into the sender group. A test shows a tab, selects rows and issues a command,
// then reads flags, rows, messages or opened URLs. Row numbers belong to the tab on show, so
// ShowTab comes before SetSelectedRows. The last test calls MailUrl and WebUrl directly.
struct ReservationTest : AddressBookTest, testing::Test {
    ReservationTest()
    {
        AddTestRecord(Group(0), "A-1");
        AddTestRecord(Group(0), "A-2");
        AddTestRecord(Group(1), "KA-1");
        AddTestRecord(Group(11), "DEF-1");
        AddTestRecord(Group(kSenderGroup), "SENDER-1");
        AddTestRecord(Group(kSenderGroup), "SENDER-2");
        AddTestRecord(Group(kSenderGroup), "SENDER-3");
    }
    std::vector<int32_t> Flags() const
    {
        // The four entries stand for A-1, A-2, KA-1 and DEF-1, in that order; the sender group's
        // flags are left out.
        std::vector<int32_t> f;
        for (int g : {0, 1, 11})
            f.insert(f.end(), doc.m_groups[g].m_anPrintReserved.begin(), doc.m_groups[g].m_anPrintReserved.end());
        return f;
    }
};

} // namespace

TEST_F(ReservationTest, ReservingActsOnTheSelectedRowsOfEveryTab)
{
    ShowTab(kTabAll);
    model.SetSelectedRows({0, 2, 3}); // three groups
    model.OnReservePrint();
    EXPECT_EQ(Flags(), (std::vector<int32_t>{1, 0, 1, 1}));
    EXPECT_TRUE(doc.IsModified());

    ShowTab(kTabReserved);
    // Row 1 is KA-1 here, because this tab lists the reserved A-1, KA-1 and DEF-1.
    model.SetSelectedRows({1});
    model.OnUnreservePrint();
    EXPECT_EQ(ListedNumbers(), (std::vector<std::string>{"A-1", "DEF-1"})); // KA-1 dropped out

    ShowTab(0);
    model.SetSelectedRows({1});
    model.OnReservePrint();
    EXPECT_EQ(Flags(), (std::vector<int32_t>{1, 1, 0, 1}));
    EXPECT_EQ(model.Rows()[1].icon, CAddressBookModel::kIconReserved);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(ReservationTest, NoSelectionAndTheSenderTab)
{
    // Without a selection, an ordinary tab shows the message and still marks the document
    // modified, while the three gathering tabs leave it unmodified.
    struct Case {
        int tab;
        bool message, modified;
    } cases[] = {{0, true, true},
                 {kTabAll, true, false},
                 {kTabSearchHits, true, false},
                 {kTabReserved, true, false},
                 {kTabSender, false, true}};
    for (const auto& c : cases) {
        ShowTab(c.tab);
        // The sender tab gets a selection, so the flags checked after the loop show that reserving
        // sets nothing there even with a row chosen.
        if (c.tab == kTabSender)
            model.SetSelectedRows({0});
        fakes.messages.shown.clear();
        doc.SetModifiedFlag(false);
        model.OnReservePrint();
        EXPECT_EQ(fakes.messages.shown.size(), c.message ? 1u : 0u) << c.tab;
        EXPECT_EQ(doc.IsModified(), c.modified) << c.tab;
    }
    EXPECT_EQ(Flags(), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(Group(kSenderGroup).m_anPrintReserved, (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(ReservationTest, SetAsSenderStoresTheRecordIndex)
{
    ShowTab(kTabSender);
    model.OnSetAsSender();
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{"住所録データを選択してください。"_cp932});
    // The sender is kept as an index into the sender group, not as a number text: row 2 is
    // SENDER-3 and is stored as 2.
    model.SetSelectedRows({2});
    model.OnSetAsSender();
    EXPECT_EQ(doc.m_nSender, 2);
    EXPECT_EQ(model.Rows()[2].icon, CAddressBookModel::kIconSender);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ReservationTest, MailAndWebOpenTheSelectedRecordsAddress)
{
    // Just these two fields are filled, so OnSendMail2 and OnOpenUrl below meet empty ones and
    // answer with their own messages.
    Group(0).m_astrEmail1[0] = "taro@example.jp";
    Group(0).m_astrCompanyUrl[0] = "www.example.co.jp/a b";
    ShowTab(0);
    model.OnSendMail1();
    model.SetSelectedRows({0, 1});
    model.OnSendMail1();
    model.SetSelectedRows({0});
    model.OnSendMail2();
    model.OnOpenUrl();
    EXPECT_EQ(fakes.messages.shown, (std::vector<std::string>{"住所録データを選択してください。"_cp932,
                                                              "住所録データを一つだけ選択してください。"_cp932,
                                                              "メールアドレスが設定されていません。"_cp932,
                                                              "URLが設定されていません。"_cp932}));
    EXPECT_TRUE(urls.opened.empty());

    // Row 0 is still selected from above, so these two calls reach the filled fields.
    model.OnSendMail1();
    model.OnOpenCompanyUrl();
    EXPECT_EQ(urls.opened, (std::vector<std::string>{"mailto:taro@example.jp", "http://www.example.co.jp/a%20b"}));
    EXPECT_FALSE(doc.IsModified());
}

TEST(UrlTargets, OnlyMailOrWebCanOpen)
{
    struct Case {
        std::string text;
        std::optional<std::string> mail, web;
    } cases[] = {
        {"a.b@example.jp", "mailto:a.b@example.jp", "http://a.b@example.jp"},
        {"x@y.jp?cc=z@evil.jp", "mailto:x@y.jp%3Fcc%3Dz@evil.jp", "http://x@y.jp?cc=z@evil.jp"},
        {"a@b.jp,c@d.jp", "mailto:a@b.jp%2Cc@d.jp", "http://a@b.jp,c@d.jp"},
        {"山田@例え.jp"_cp932, "mailto:%E5%B1%B1%E7%94%B0@%E4%BE%8B%E3%81%88.jp",
         "http://%E5%B1%B1%E7%94%B0@%E4%BE%8B%E3%81%88.jp"},
        {"  https://example.jp/x  ", "mailto:https%3A%2F%2Fexample.jp%2Fx", "https://example.jp/x"},
        {"HTTP://Example.jp", "mailto:HTTP%3A%2F%2FExample.jp", "HTTP://Example.jp"},
        {"example.jp:8080/a", "mailto:example.jp%3A8080%2Fa", "http://example.jp:8080/a"},
        {"//example.jp", "mailto:%2F%2Fexample.jp", "http://example.jp"},
        {"javascript:alert(1)", "mailto:javascript%3Aalert%281%29", std::nullopt},
        {"file:///etc/passwd", "mailto:file%3A%2F%2F%2Fetc%2Fpasswd", std::nullopt},
        {"mailto:a@b.jp", "mailto:mailto%3Aa@b.jp", std::nullopt},
        {"a@b.jp\r\nBcc: c@d.jp", std::nullopt, std::nullopt},
        {"http://a\tb", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MailUrl(c.text), c.mail) << c.text;
        EXPECT_EQ(WebUrl(c.text), c.web) << c.text;
    }
}
