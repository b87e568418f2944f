/*
 * Checks CArchive's stored form byte by byte, then the way WriteFileAtomic replaces a file on a
 * POSIX file system. The archive tests compare stored bytes with literal tables, or load hand-made
 * bytes through an archive built from a vector and look at the value, at Remaining() and at the
 * cause of a refusal. The save tests share a fixture folder that is emptied around each test, and
 * compare the set of names in it before and after a save. Some of them change the umask, the
 * file-size limit or a signal's handling, which belong to the whole process, so these are put back
 * before the results are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/archive.h"
#include "platform/cp932Literal.h"
#include "platform/paths.h"
#include "support/fakes.h"

namespace {

std::vector<uint8_t> StoreString(const std::string& s)
{
    CArchive ar;
    ar << s;
    return ar.Bytes();
}

// The first n bytes; n must not exceed bytes.size(), which the caller makes sure of by asserting
// the total size first.
std::vector<uint8_t> Prefix(const std::vector<uint8_t>& bytes, size_t n)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
}

} // namespace

TEST(Archive, StringLengthPrefixesAtTheirBoundaries)
{
    // One byte holds lengths up to 254. From 255 on, 0xFF announces a little-endian WORD, so 255
    // is FF, FF 00. The WORD form ends at 0xFFFD because the word 0xFFFE marks UTF-16 text; a
    // length of 0xFFFE therefore takes the word 0xFFFF and four more bytes, FE FF 00 00.
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        std::string s(c.length, 'a');
        auto bytes = StoreString(s);
        // An assertion rather than an expectation, since Prefix would run past the end of a
        // shorter result.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Prefix(bytes, c.prefix.size()), c.prefix) << c.length;
        CArchive in(bytes);
        std::string back;
        in >> back;
        EXPECT_EQ(back, s);
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(Archive, CountForms)
{
    // A count has no one-byte form and no UTF-16 mark: it is a WORD up to 0xFFFE, and 0xFFFF is
    // the escape to four bytes. The value 0xFFFF itself must thus take the long form, six bytes in
    // all.
    for (auto [count, expected] : std::vector<std::pair<size_t, std::vector<uint8_t>>>{
             {0, {0, 0}}, {0xFFFE, {0xFE, 0xFF}}, {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}}}) {
        CArchive ar;
        ar.WriteCount(count);
        EXPECT_EQ(ar.Bytes(), expected);
        CArchive in(ar.Bytes());
        EXPECT_EQ(in.ReadCount(), count);
    }
}

TEST(Archive, KeepMarkerIsEightCp932Bytes)
{
    auto bytes = StoreString("そのまま"_cp932);
    // Four characters of two cp932 bytes each, after a one-byte length. The length counts bytes,
    // not characters.
    ASSERT_EQ(bytes.size(), 9u);
    EXPECT_EQ(bytes[0], 0x08);
}

TEST(Archive, ReadsUtf16StringsAsCp932)
{
    // 0xFF, the word 0xFFFE, then a one-byte length of 3 and three UTF-16 units: "あA漢".
    std::vector<uint8_t> bytes = {0xFF, 0xFE, 0xFF, 0x03, 0x42, 0x30, 0x41, 0x00, 0x22, 0x6F};
    CArchive in(bytes);
    std::string s;
    in >> s;
    EXPECT_EQ(s, "あA漢"_cp932);
}

TEST(Archive, AnUnpairedSurrogateBecomesOneQuestionMark)
{
    struct Case {
        std::vector<char16_t> units;
        std::string expected;
    } cases[] = {
        {{0xD800, u'A'}, "?A"},          // high surrogate before a plain unit
        {{0xDC00, u'B'}, "?B"},          // low surrogate alone
        {{u'C', 0xD800}, "C?"},          // high surrogate at the end
        {{0xD842, 0xDF9F, u'D'}, "?D"},  // a valid pair cp932 lacks: one character
        {{0xD83F, 0xDFFF}, "?"},         // the last low surrogate still pairs
        {{0xD800, 0xD800, 0xDC00}, "??"} // the second high surrogate pairs with the low one
    };
    for (const auto& c : cases) {
        // The length counts UTF-16 units, not characters or bytes, so a surrogate pair adds 2. The
        // tables stay far below 255 units, which keeps the one-byte form valid; each unit follows
        // low byte first.
        std::vector<uint8_t> bytes = {0xFF, 0xFE, 0xFF, static_cast<uint8_t>(c.units.size())};
        for (char16_t u : c.units)
            bytes.push_back(static_cast<uint8_t>(u & 0xFF)), bytes.push_back(static_cast<uint8_t>(u >> 8));
        CArchive in(bytes);
        std::string s;
        in >> s;
        EXPECT_EQ(s, c.expected) << c.expected;
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(Archive, ReadsUtf16StringsWithWordAndDwordLengths)
{
    // After 0xFF 0xFFFE: 0xFF and a WORD length, or 0xFF 0xFFFF and a 4-byte length. The units are
    // "あ", U+0E01 (which cp932 lacks and reads as "?") and "A"; one byte follows the string.
    const std::vector<uint8_t> units = {0x42, 0x30, 0x01, 0x0E, 0x41, 0x00};
    struct Case {
        const char* form;
        std::vector<uint8_t> prefix;
    } cases[] = {
        {"word", {0xFF, 0xFE, 0xFF, 0xFF, 0x03, 0x00}},
        {"dword", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = c.prefix;
        bytes.insert(bytes.end(), units.begin(), units.end());
        // A byte that is not part of the string: a reader that took the length for bytes, or
        // misjudged the prefix, would not leave exactly this one.
        bytes.push_back('z');
        CArchive in(bytes);
        std::string s;
        in >> s;
        EXPECT_EQ(s, "あ?A"_cp932) << c.form;
        EXPECT_EQ(in.Remaining(), 1u) << c.form;
    }
}

TEST(Archive, ReadsLongerLengthFormsAndStopsAtNul)
{
    // 0xFF 0xFFFF then a 4-byte length of 3; the body holds a NUL after one byte.
    std::vector<uint8_t> bytes = {0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 'x', 0x00, 'y'};
    CArchive in(bytes);
    std::string s;
    in >> s;
    // The NUL cuts the value but not the reading: all three body bytes are consumed, so whatever
    // follows in a stream is still read from its right place.
    EXPECT_EQ(s, "x");
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(Archive, BadInputRaisesBeforeAllocating)
{
    // The lengths claimed are 5 with two bytes left, 0x7FFFFFF0 with none left, and 0x100000001 in
    // the eight-byte form. The last is refused as generic, not as end of file, because its high
    // half is not zero. The truncated prefix promises a WORD and has one byte of it.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        CArchiveException::Cause cause;
    } cases[] = {
        {"string longer than file", {0x05, 'a', 'b'}, CArchiveException::endOfFile},
        {"huge 4-byte string length", {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F}, CArchiveException::endOfFile},
        {"64-bit length with high half",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 0, 0, 0},
         CArchiveException::generic},
        {"truncated prefix", {0xFF, 0x10}, CArchiveException::endOfFile},
    };
    for (const auto& c : cases) {
        CArchive in(c.bytes);
        std::string s;
        try {
            in >> s;
            ADD_FAILURE() << c.what;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.what;
        }
    }
    // An int array whose count claims far more elements than the bytes left.
    CArchive in(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 1, 2, 3, 4});
    std::vector<int32_t> a;
    EXPECT_THROW(SerializeArray(in, a), CArchiveException);
    EXPECT_TRUE(a.empty());
    // Sixteen strings with one byte left: even an empty string takes one byte for its length, so
    // the count alone shows that the input is too short.
    CArchive strings(std::vector<uint8_t>{0x10, 0x00, 0x00});
    std::vector<std::string> sa;
    EXPECT_THROW(SerializeArray(strings, sa), CArchiveException);

    // A string array within the bytes but beyond what its family holds is refused at its count.
    const std::vector<uint8_t> three = {0x03, 0x00, 0x00, 0x00, 0x00};
    CArchive atBound(three);
    std::vector<std::string> read;
    SerializeArray(atBound, read, 3);
    EXPECT_EQ(read, std::vector<std::string>(3));
    CArchive beyond(three);
    std::vector<std::string> kept = {"kept"};
    try {
        SerializeArray(beyond, kept, 2);
        ADD_FAILURE() << "a count above its bound was read";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::generic);
    }
    EXPECT_EQ(kept, std::vector<std::string>{"kept"});
    EXPECT_EQ(beyond.Remaining(), 3u) << "nothing read past the count";
}

TEST(Archive, FixedRecordsAreWrittenAsOneBlock)
{
    std::vector<RECT> rects = {{1, -2, 3, -4}};
    std::vector<LOGFONTA> fonts(2);
    fonts[1].lfHeight = -150;
    fonts[1].lfFaceName[0] = 'A';
    fonts[1].lfFaceName[5] = 'Z'; // after the NUL: kept as it was
    CArchive ar;
    SerializeArray(ar, rects);
    SerializeArray(ar, fonts);
    // Each array has a two-byte count; one RECT is four 4-byte fields, and two LOGFONTA records
    // are 60 bytes each.
    EXPECT_EQ(ar.Bytes().size(), 2 + 16 + 2 + 120u);
    EXPECT_EQ(ar.Bytes()[2], 1);
    // Offset 6 is the low byte of the RECT's second field: -2 is stored as FE FF FF FF.
    EXPECT_EQ(ar.Bytes()[6], 0xFE);
    CArchive in(ar.Bytes());
    std::vector<RECT> r2;
    std::vector<LOGFONTA> f2;
    SerializeArray(in, r2);
    SerializeArray(in, f2);
    EXPECT_EQ(r2, rects);
    EXPECT_EQ(f2, fonts);
    EXPECT_EQ(f2[1].FaceName(), "A");
}

TEST(Archive, DirectionIsChecked)
{
    CArchive ar;
    int32_t v;
    EXPECT_THROW(ar >> v, CArchiveException);
    // The constructor decides the direction, not the content: an archive built from bytes is for
    // loading even when there are none.
    CArchive in(std::vector<uint8_t>{});
    EXPECT_THROW(in << int32_t(1), CArchiveException);
}

namespace {

// A private folder under the test's work folder, emptied before and after.
struct AtomicSave : testing::Test {
    void SetUp() override
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read or replaced at once.
    static void Put(const std::filesystem::path& p, const std::string& text)
    {
        std::ofstream(p, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, so comparing with non-empty text also
    // shows that the file exists.
    static std::string Text(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool Save(const std::filesystem::path& p, const std::string& text, std::string* error = nullptr)
    {
        return WriteFileAtomic(p, std::vector<uint8_t>(text.begin(), text.end()), error);
    }
    // Follows links, so a link gives its target's mode. The mask drops the file-type bits and
    // keeps the permissions with the set-id and sticky bits.
    static mode_t Mode(const std::filesystem::path& p)
    {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return st.st_mode & 07777;
    }
    // Every name in the folder tree, so a stray temporary file shows.
    std::set<std::string> Names() const
    {
        // The iterator does not enter linked folders, so a link to a folder counts as one name and
        // its contents are not listed twice.
        std::set<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
            names.insert(e.path().lexically_relative(dir).string());
        return names;
    }

    std::filesystem::path dir = WorkDir() / "atomic";
};

} // namespace

TEST_F(AtomicSave, AnOldFileKeepsItsModeAndANewOneGetsTheUmasks)
{
    // An old file's mode is kept whatever the umask: 0755 stays 0755 under 077. A new file gets
    // 0666 less the umask, so 027 gives 0640.
    struct Case {
        int oldMode; // -1: no old file
        mode_t umask, expected;
    } cases[] = {{0600, 022, 0600}, {0640, 022, 0640}, {0755, 077, 0755}, {0604, 0, 0604},
                 {-1, 022, 0644},   {-1, 027, 0640},   {-1, 077, 0600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.oldMode << " umask " << c.umask);
        auto p = dir / "book.kxa";
        // Without this the file of the previous case would serve as the old file in the cases that
        // need none.
        std::filesystem::remove(p);
        if (c.oldMode >= 0) {
            Put(p, "old");
            // Set explicitly because the mode Put gives depends on the umask the tests run under.
            ASSERT_EQ(::chmod(p.c_str(), static_cast<mode_t>(c.oldMode)), 0);
        }
        // The umask is put back before the assertion, which would otherwise leave the test early
        // with it still changed.
        mode_t before = ::umask(c.umask);
        bool saved = Save(p, "new");
        ::umask(before);
        ASSERT_TRUE(saved);
        EXPECT_EQ(Text(p), "new");
        EXPECT_EQ(Mode(p), c.expected);
        EXPECT_EQ(Names(), std::set<std::string>{"book.kxa"});
    }
}

TEST_F(AtomicSave, AnOldFileKeepsItsGroupWhereTheUserMaySetIt)
{
    // Root may give any group; a user only one of his own other than the one new files get.
    gid_t other = 0;
    if (::geteuid() == 0) {
        other = ::getegid() == 1 ? 2 : 1;
    } else {
        // The first call asks only for the number of groups and the second fetches them; a failure
        // of either, -1, counts as no groups.
        std::vector<gid_t> groups(static_cast<size_t>(std::max(0, ::getgroups(0, nullptr))));
        groups.resize(static_cast<size_t>(std::max(0, ::getgroups(static_cast<int>(groups.size()), groups.data()))));
        for (gid_t g : groups)
            if (g != ::getegid())
                other = g;
        // Zero stands for no group found, and the test is then skipped instead of passing without
        // having checked anything.
        if (!other)
            GTEST_SKIP() << "the user has no second group";
    }
    auto p = dir / "book.kxa";
    Put(p, "old");
    // An owner id of -1 leaves the owner as it is, so only the group changes.
    ASSERT_EQ(::chown(p.c_str(), static_cast<uid_t>(-1), other), 0);
    ASSERT_TRUE(Save(p, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, other);
    EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST_F(AtomicSave, ASaveThroughLinksWritesTheFileTheLastLinkNamesAndKeepsTheLinks)
{
    std::filesystem::create_directories(dir / "real" / "deep");
    // A relative link's target counts from the folder that holds the link, so this one leads to
    // real/deep under the test folder.
    std::filesystem::create_directory_symlink("real/deep", dir / "folder-link");
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link, what it holds
        std::string saved, written;                             // the path saved to, the file that changes
        bool targetExists = true;
    } cases[] = {
        {"absolute", {{"a.kxa", (dir / "real/book.kxa").string()}}, "a.kxa", "real/book.kxa"},
        {"relative", {{"a.kxa", "real/book.kxa"}}, "a.kxa", "real/book.kxa"},
        {"chain",
         {{"a.kxa", "b.kxa"}, {"b.kxa", "real/deep/c.kxa"}, {"real/deep/c.kxa", "../book.kxa"}},
         "a.kxa",
         "real/book.kxa"},
        // ".." counts from the folder the link really is in, not from the folder link's parent.
        {"through a folder link", {{"real/deep/up.kxa", "../book.kxa"}}, "folder-link/up.kxa", "real/book.kxa"},
        {"dangling", {{"a.kxa", "real/new.kxa"}}, "a.kxa", "real/new.kxa", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir / "real/new.kxa");
        Put(dir / "real/book.kxa", "old");
        ASSERT_EQ(::chmod((dir / "real/book.kxa").c_str(), 0600), 0);
        for (const auto& [link, to] : c.links)
            std::filesystem::create_symlink(to, dir / link);
        // Taken once the links exist, so the comparison after the save shows a lost link as well
        // as a stray file. Only the dangling case may add a name, that of its target.
        auto before = Names();
        if (!c.targetExists)
            before.insert(c.written);

        std::string error;
        ASSERT_TRUE(Save(dir / c.saved, "new", &error)) << error;
        EXPECT_EQ(Text(dir / c.written), "new");
        // A new file's mode is worked out without touching the umask: real/deep was created with
        // 0777 less the umask, so keeping its 0666 bits gives a new file's mode. With 022 that is
        // 0755 & 0666 = 0644.
        EXPECT_EQ(Mode(dir / c.written), c.targetExists ? 0600u : Mode(dir / "real/deep") & 0666);
        for (const auto& [link, to] : c.links) {
            EXPECT_TRUE(std::filesystem::is_symlink(dir / link)) << link;
            // Compares the link's text as it was written, so a link rewritten to its resolved path
            // would fail here.
            EXPECT_EQ(std::filesystem::read_symlink(dir / link), to) << link;
        }
        EXPECT_EQ(Names(), before);
        // Several cases use the name a.kxa, and create_symlink throws when the name is already
        // there.
        for (const auto& l : c.links)
            std::filesystem::remove(dir / l.first);
    }
}

TEST_F(AtomicSave, AFailedSaveLeavesTheOldFileAndNoTemporaryAndGivesTheReason)
{
    Put(dir / "book.kxa", "old contents");
    Put(dir / "plain", "a file");
    std::filesystem::create_directory(dir / "folder");
    Put(dir / "folder" / "inside", "x");
    std::filesystem::create_symlink("loop-b", dir / "loop-a");
    std::filesystem::create_symlink("loop-a", dir / "loop-b");
    const auto before = Names();

    struct Case {
        const char* saved;
        int err;
        rlim_t sizeLimit = RLIM_INFINITY;
    } cases[] = {
        {"plain/book.kxa", ENOTDIR}, // a parent that is a file fails for root too
        {"missing/book.kxa", ENOENT}, {"folder", EISDIR}, {"loop-a", ELOOP},
        {"book.kxa", EFBIG, 100}, // the write itself fails part way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        struct rlimit old {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // Going over the file-size limit raises SIGXFSZ, which by default ends the process.
        // Ignored, it lets the write fail with EFBIG instead, the error this case expects.
        auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = old;
        // Only the soft limit is changed, and never above the hard one, so an unprivileged process
        // can restore it. A case without its own limit runs with the soft limit at the hard one.
        limited.rlim_cur = std::min(c.sizeLimit, old.rlim_max);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        std::string error;
        // 4096 bytes against a limit of 100, so in the last case the write starts and then fails.
        // The limit is lifted right after, before the checks or their output write anything.
        bool saved = Save(dir / c.saved, std::string(4096, 'n'), &error);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);

        EXPECT_FALSE(saved);
        EXPECT_EQ(error, std::strerror(c.err));
        // Checked after every case, including those that save elsewhere; Names() also covers
        // folder/inside and both looping links.
        EXPECT_EQ(Text(dir / "book.kxa"), "old contents");
        EXPECT_EQ(Names(), before);
    }
}

TEST(SaveMessage, TheSystemsReasonIsASecondLineInCp932)
{
    const std::u8string_view u8Reason = u8"許可がありません"; // as a Japanese C library gives it
    struct Case {
        std::string reason, shown;
    } cases[] = {
        {std::string(u8Reason.begin(), u8Reason.end()), "ファイルオープン失敗\n許可がありません"_cp932},
        {"No space left on device", "ファイルオープン失敗\nNo space left on device"_cp932},
        {"", "ファイルオープン失敗"_cp932},
    };
    // The reason arrives as UTF-8 and is shown in cp932, like the message before it. An empty
    // reason adds no line break, leaving the message alone.
    for (const Case& c : cases)
        EXPECT_EQ(WithSystemReason("ファイルオープン失敗"_cp932, c.reason), c.shown) << c.reason;
    // The C library's texts in a C locale, as the tests run.
    EXPECT_EQ(SystemErrorText(ENOSPC), std::strerror(ENOSPC));
}
