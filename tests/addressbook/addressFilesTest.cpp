// The address-book file and the CSV export.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>

#include "addressBookFixtures.h"
#include "addressbook/addressFiles.h"
#include "platform/cp932Literal.h"
#include "platform/paths.h"

namespace {

// AddressBookTest comes first among the bases, so the fakes are installed before the test
// framework's part is built. Files are read in binary mode, which lets the tests compare line ends
// and zero bytes exactly.
struct FilesTest : AddressBookTest, testing::Test {
    std::filesystem::path File(const std::string& name) { return WorkDir() / name; }
    std::string Bytes(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

} // namespace

TEST_F(FilesTest, AnEmptyBookIs2240ZeroBytesAndOpeningItEmptiesEverything)
{
    auto path = File("empty.kxa");
    // ChooseFile removes the path it returns, so the list is filled again before each command; an
    // empty list would count as Cancel.
    ui.files = {path};
    model.OnAddressFileSave();
    EXPECT_EQ(Bytes(path), std::string(2240, '\0'));
    EXPECT_FALSE(doc.IsModified());

    AddTestRecord(Group(3), "TA-1");
    // The sender and a search hit are set beforehand so that the checks below show that opening a
    // book resets them along with the records.
    doc.m_nSender = 4;
    doc.m_anSearchHit[3] = {0};
    ui.files = {path};
    model.OnAddressFileOpen();
    EXPECT_EQ(Group(3).GetRecordCount(), 0);
    EXPECT_EQ(doc.m_nSender, 0);
    EXPECT_TRUE(doc.m_anSearchHit[3].empty());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(FilesTest, SaveAndOpenRoundTripEveryGroup)
{
    // The values differ from group to group, so groups that were swapped or merged while saving or
    // opening would show up in the comparison.
    for (int g = 0; g < kGroupCount; ++g) {
        int i = AddTestRecord(Group(g), RegistrationPrefix(g) + "1", "氏名"_cp932 + std::to_string(g), "1945/08/15");
        Group(g).m_anPrintReserved[i] = g % 2;
        Group(g).m_astrAge[i] = "78";
        Group(g).m_astrCompanyUrl[i] = "u" + std::to_string(g);
        Group(g).AppendHistory(Group(g).m_astrRegNo[i], "送信-喪中"_cp932, "2004/01/01", "n");
    }
    Group(5).m_astrSpare3 = {"foreign"};
    // This copy is what the opened book is compared with. The document's own groups are emptied
    // before the open, so matching data can come from the file alone.
    AddressGroups saved = doc.m_groups;
    auto path = File("book.kxa");
    ui.files = {path};
    model.OnAddressFileSave();
    for (auto& g : doc.m_groups)
        g.RemoveAll();
    ui.files = {path};
    model.OnAddressFileOpen();
    // The reserved column holds numbers, not strings, and is compared through its own member
    // instead of StringColumn.
    for (int g = 0; g < kGroupCount; ++g)
        for (int k = 0; k < CAddressData::kColumnCount; ++k)
            if (k != CAddressData::kReservedColumn)
                EXPECT_EQ(doc.m_groups[g].StringColumn(k), saved[g].StringColumn(k)) << g << " " << k;
            else
                EXPECT_EQ(doc.m_groups[g].m_anPrintReserved, saved[g].m_anPrintReserved) << g;
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(FilesTest, AFileThatCannotBeReadWholeChangesNothing)
{
    AddTestRecord(Group(0), "A-1", "keep");
    auto bytes = StoreAddressBook(doc.m_groups);
    {
        std::ofstream out(File("short.kxa"), std::ios::binary);
        // One byte short of a complete book. The enclosing block closes the stream, so the file is
        // fully written before the model opens it.
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size() - 1));
    }
    {
        // Group 0 with one registration number but no other column.
        std::ofstream out(File("uneven.kxa"), std::ios::binary);
        // These three bytes take the place of the first two of an empty book, so 2240 - 2 zeros
        // follow and the file has 2241 bytes.
        std::string b("\x01\x00\x00", 3);
        out << b << std::string(2240 - 2, '\0');
    }
    // Added after the bytes were taken: if a damaged file were loaded in part, the group would
    // lose A-2 and the check below would notice.
    AddTestRecord(Group(0), "A-2", "keep");
    for (const char* name : {"short.kxa", "uneven.kxa", "missing.kxa"}) {
        ui.files = {File(name)};
        doc.m_nSender = 3;
        model.OnAddressFileOpen();
        EXPECT_EQ(Group(0).m_astrRegNo, (std::vector<std::string>{"A-1", "A-2"})) << name;
        EXPECT_EQ(doc.m_nSender, 3);
    }
    // One message for each of the three files, and no other.
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>(3, "ファイルオープン失敗"_cp932));

    // A failed save is reported with the system's reason; a parent that is a file fails for root too.
    ui.files = {File("short.kxa/book.kxa")};
    model.OnAddressFileSave();
    ASSERT_EQ(fakes.messages.shown.size(), 4u);
    EXPECT_EQ(fakes.messages.shown[3], std::string("ファイルオープン失敗\n"_cp932) + std::strerror(ENOTDIR));
}

TEST_F(FilesTest, CsvExportWritesTheListAsShown)
{
    auto path = File("list.csv");
    ui.files = {path};
    // With no records the export is the heading line alone, which fixes the column order for the
    // rest of the test.
    model.OnCsvExport();
    EXPECT_EQ(Bytes(path),
              "登録番号,氏名,敬称,フリガナ,郵便番号,住所1,住所2,住所3,関係,電話番号1,電話番号2,携帯電話1,"_cp932
              "携帯電話2,FAX,E-メール1,E-メール2,携帯電話メール1,携帯電話メール2,URL,性別,生年月日,年齢,"_cp932
              "会社,会社郵便番号,会社住所1,会社住所2,会社住所3,部署,役職,会社電話1,会社電話2,会社FAX,"_cp932
              "会社E-メール,会社URL,連名1,敬称1,連名2,敬称2,連名3,敬称3,連名4,敬称4,連名5,敬称5,備考1,"_cp932
              "備考2,画像\r\n"_cp932);

    CAddressData& g = Group(0);
    AddTestRecord(g, "A-1", "甲"_cp932, "1970/05/20");
    AddTestRecord(g, "A-2", "乙"_cp932);
    g.m_astrAge[1] = "7";
    g.m_astrAddress1[1] = "東京都千代田区1,2"_cp932;
    g.m_astrNote1[1] = "say \"hi\"";
    g.m_astrImage[0] = "/a,b.png";
    g.m_astrNote2[0] = "a\nb"; // a line feed inside a field is written as CR LF too
    ShowTab(0);
    model.OnRecordColumnClick(1); // 乙 (0x89 0xB3) sorts before 甲 (0x8D 0x62)
    // The map is taken by value because fields[c] inserts an empty string for a column that is not
    // named, so a test row lists just its filled columns.
    auto line = [](std::map<int, std::string> fields) {
        std::string l;
        for (int c = 0; c < kListColumnCount; ++c)
            l += (c ? "," : "") + fields[c];
        return l + "\r\n";
    };
    ui.files = {path};
    model.OnCsvExport();
    // A comma puts a field in quotes, but quotes or a line break inside it do not, and quotes are
    // not doubled. The age of 54 was not entered: it follows from the birthday in 1970 and the
    // fake clock's 2024/05/20. A-2 has no birthday and keeps its typed age of 7.
    EXPECT_EQ(
        Bytes(path),
        CsvHeaderLine() + "\r\n" +
            line({{0, "A-2"}, {1, "乙"_cp932}, {5, "\"東京都千代田区1,2\""_cp932}, {21, "7"}, {44, "say \"hi\""}}) +
            line({{0, "A-1"}, {1, "甲"_cp932}, {20, "1970/05/20"}, {21, "54"}, {45, "a\r\nb"}, {46, "\"/a,b.png\""}}));
    EXPECT_FALSE(doc.IsModified());

    ui.files = {File("no-such-dir/list.csv")};
    model.OnCsvExport();
    // The whole list of messages is compared, so this also shows that the two successful exports
    // reported nothing.
    EXPECT_EQ(fakes.messages.shown,
              std::vector<std::string>{std::string("エラーが発生しました。\n"_cp932) + std::strerror(ENOENT)});
    EXPECT_EQ(fakes.messages.types[0], MB_OK | MB_ICONEXCLAMATION);
}
