// The readers of the program's files and memory: a count that its family cannot hold is refused
// before anything is allocated for it, and an allocation that fails while a file is read is a refusal
// that leaves everything as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>

#include "addressbook/addressFiles.h"
#include "datamode/exchangeImport.h"
#include "datamode/placedDocFixture.h"
#include "document/penwickDoc.h"
#include "platform/cp932Literal.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "support/fakes.h"

namespace {

// While armed, every allocation is counted and the one numbered g_failAt (from 1) fails.
bool g_armed = false;
size_t g_failAt = 0;
size_t g_count = 0;
size_t g_bytes = 0;

void* Allocate(size_t n)
{
    if (g_armed) {
        g_bytes += n;
        if (++g_count == g_failAt)
            throw std::bad_alloc();
    }
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(size_t n) { return Allocate(n); }
void* operator new[](size_t n) { return Allocate(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

struct Allocations {
    size_t count, bytes;
};

// Runs step with the allocations counted, the failAt-th failing (0: none).
Allocations Watch(const std::function<void()>& step, size_t failAt = 0)
{
    struct Arm {
        Arm(size_t k) { g_failAt = k, g_count = 0, g_bytes = 0, g_armed = true; }
        ~Arm() { g_armed = false; }
    } arm(failAt);
    step();
    return {g_count, g_bytes};
}

std::vector<uint8_t> Stored(CPENWICKDoc& doc)
{
    CArchive ar;
    doc.SerializeContent(ar);
    return ar.TakeBytes();
}

// A count and that many empty strings: within the bytes, whatever the family can hold.
void EmptyStrings(CArchive& ar, size_t n)
{
    ar.WriteCount(n);
    ar.Write(std::vector<uint8_t>(n).data(), n);
}

void EmptyArrays(CArchive& ar, int n)
{
    for (int i = 0; i < n; ++i)
        ar.WriteCount(0);
}

// The scalars at the head of a document stream, or of a template stream.
CArchive DocumentHead()
{
    CArchive ar;
    ar << int32_t{1} << int32_t{1} << int32_t{1} << std::string();
    RECT paper{0, 0, 2100, -2970};
    ar.Write(&paper, sizeof paper);
    for (int i = 0; i < 10; ++i)
        ar << int32_t{0};
    return ar;
}

CArchive TemplateHead()
{
    CArchive ar;
    RECT paper{0, 0, 2100, -2970};
    ar.Write(&paper, sizeof paper);
    ar << std::string();
    for (int i = 0; i < 7; ++i)
        ar << int32_t{0};
    return ar;
}

} // namespace

TEST(ReaderMemory, CountsTheirFamilyCannotHoldAreRefusedBeforeAllocating)
{
    ScopedFakes fakes;
    const size_t kBeyondPage = kMaxPageItems + 1;
    struct Case {
        const char* what;
        CArchive stream;
        std::function<void(CArchive&)> read;
    };
    CPENWICKDoc doc;
    CLabelSheetTemplate t;
    CAddressData g;
    auto document = [&](CArchive& ar) { doc.SerializeContent(ar); };
    auto templ = [&](CArchive& ar) { t.Serialize(ar); };
    auto group = [&](CArchive& ar) { g.Serialize(ar); };
    std::vector<Case> cases;
    auto add = [&](const char* what, CArchive ar, std::function<void(CArchive&)> read) {
        cases.push_back({what, std::move(ar), std::move(read)});
    };

    CArchive ar = DocumentHead();
    EmptyStrings(ar, kBeyondPage);
    add("document: region texts beyond a page", std::move(ar), document);
    ar = DocumentHead();
    EmptyArrays(ar, 21);
    EmptyStrings(ar, kBeyondPage);
    add("document: sheet images beyond a page", std::move(ar), document);
    ar = TemplateHead();
    EmptyArrays(ar, 6);
    EmptyStrings(ar, kBeyondPage);
    add("template: region attributes beyond a page", std::move(ar), templ);

    ar = CArchive();
    EmptyStrings(ar, kMaxAddressRecords + 1);
    add("group: a record count of 1,000,001", std::move(ar), group);
    ar = CArchive();
    EmptyStrings(ar, 100000);
    EmptyStrings(ar, 100000);
    add("group: records the bytes left cannot hold in every column", std::move(ar), group);
    ar = CArchive();
    EmptyStrings(ar, 1);
    EmptyStrings(ar, 100000);
    add("group: a later record column longer than the first", std::move(ar), group);
    ar = CArchive();
    EmptyArrays(ar, 33);
    EmptyStrings(ar, 100000);
    add("group: a reserved column longer than the records", std::move(ar), group);
    ar = CArchive();
    EmptyArrays(ar, 52);
    EmptyStrings(ar, 100000);
    EmptyStrings(ar, 100000);
    add("group: history entries the bytes left cannot hold", std::move(ar), group);

    for (Case& c : cases) {
        CArchive in(c.stream.TakeBytes());
        bool refused = false;
        Allocations made = Watch([&] {
            try {
                c.read(in);
            } catch (const CArchiveException&) {
                refused = true;
            }
        });
        EXPECT_TRUE(refused) << c.what;
        // The scratch objects' own parts, nothing for the strings the count claims.
        EXPECT_LT(made.bytes, 64u << 10) << c.what;
    }
}

namespace {

// A reader as the program calls it, the live state it may change, and how that state is set up.
struct Reader {
    const char* what;
    std::function<void()> reset;
    std::function<void()> read;
    std::function<std::vector<uint8_t>()> state;
};

// Runs the read once with each of its allocations failing in turn: every run ends without an
// exception and leaves the state either as it was or as a whole read makes it.
void ExpectEachFailedAllocationToRefuse(const Reader& r)
{
    r.reset();
    const auto before = r.state();
    r.read();
    const auto whole = r.state();
    ASSERT_NE(before, whole) << r.what << ": the read must change something";
    for (size_t k = 1;; ++k) {
        r.reset();
        size_t made = 0;
        try {
            made = Watch(r.read, k).count;
        } catch (const std::exception& e) {
            ADD_FAILURE() << r.what << ": allocation " << k << " failed and " << e.what() << " escaped";
            return;
        }
        const auto now = r.state();
        if (made < k) { // nothing failed: the whole read
            EXPECT_EQ(now, whole) << r.what;
            return;
        }
        EXPECT_TRUE(now == before || now == whole) << r.what << ": allocation " << k << " failed";
    }
}

std::vector<uint8_t> FlagAnd(std::vector<uint8_t> bytes, int flag)
{
    bytes.push_back(static_cast<uint8_t>(flag));
    return bytes;
}

} // namespace

TEST(ReaderMemory, AnAllocationThatFailsWhileAFileIsReadIsARefusal)
{
    ScopedFakes fakes;
    const std::filesystem::path dir = WorkDir() / "readerMemory";
    std::filesystem::create_directories(dir);

    // The file's document: two placed sheets, records with long texts and a history entry.
    CPENWICKDoc source;
    source.OnNewDocument();
    MakePlacedDocument(source, 2, 3);
    source.m_astrRegionText[0] = std::string(40, 'x');
    for (int g : {0, 5}) {
        CAddressData& grp = source.m_groups[g];
        grp.AppendEmptyRecord();
        grp.m_astrName.back() = "氏名がとても長い人の名前です"_cp932;
        grp.m_anPrintReserved.back() = 1;
        grp.AppendHistory("A-1", "件名も十分に長い件名にしておきます"_cp932, "2004/01/01", "");
    }
    // Paths made here, so that the reads themselves make every allocation counted.
    const std::filesystem::path docPath = dir / "doc.kxd", templatePath = dir / "t.kxt", bookPath = dir / "book.kxa",
                                exchangePath = dir / "ORVTmp.dat";
    std::string error;
    ASSERT_TRUE(source.WriteDocumentFile(docPath, error));
    CArchive templ;
    source.m_template.Serialize(templ);
    ASSERT_TRUE(WriteFileAtomic(templatePath, templ.Bytes()));
    ASSERT_TRUE(WriteAddressBookFile(bookPath, source.m_groups, nullptr));
    CArchive texts;
    std::vector<std::string> strings = {"one", std::string(30, 'y'), "three"};
    SerializeArray(texts, strings);
    ASSERT_TRUE(WriteFileAtomic(exchangePath, texts.Bytes()));
    const std::string ini = "[KX]\nSTF=" + std::string(40, 'z') + "\nBN=3\n";
    ASSERT_TRUE(WriteFileAtomic(dir / "p.ini", std::vector<uint8_t>(ini.begin(), ini.end())));

    CPENWICKDoc live;
    live.m_strWorkDir = *Cp932Path(dir);
    auto liveState = [&] {
        live.OnNewDocument();
        live.m_strWorkDir = *Cp932Path(dir);
        live.m_groups[3].AppendEmptyRecord();
        live.m_bCanUndo = 1;
    };
    CLabelSheetTemplate t;
    AddressGroups groups;
    std::vector<std::string> received = {"kept"};
    CProfile profile;
    std::filesystem::path profilePath;

    const Reader readers[] = {
        {"document file", liveState, [&] { live.ReadDocumentFile(docPath, error); },
         [&] { return FlagAnd(Stored(live), live.m_bCanUndo); }},
        {"template file", [&] { t = CLabelSheetTemplate(); },
         [&] {
             std::vector<uint8_t> bytes;
             if (ReadFileBytes(templatePath, bytes))
                 t.Load(std::move(bytes));
         },
         [&] {
             CArchive ar;
             t.Serialize(ar);
             return ar.TakeBytes();
         }},
        {"address-book file", [&] { groups = AddressGroups(); },
         [&] { ReadAddressBookFile(bookPath, groups, nullptr); }, [&] { return StoreAddressBook(groups); }},
        {"undo snapshot",
         [&] {
             liveState();
             CArchive ar(Stored(source));
             live.SerializeContent(ar);
             live.SaveUndoSnapshot();
             liveState();
         },
         [&] { live.OnEditUndo(); }, [&] { return Stored(live); }},
        {"rules work file",
         [&] {
             CAutoReplaceData& rules = live.m_autoReplace;
             rules = CAutoReplaceData();
             rules.m_abEnabled = rules.m_abKeepText = rules.m_abKeepBack = {1};
             rules.m_aclrText = rules.m_aclrBack = {0};
             for (auto* c : {&rules.m_astrAttr, &rules.m_astrSearch, &rules.m_astrMin, &rules.m_astrMax,
                             &rules.m_astrReplace, &rules.m_astrNotFound, &rules.m_astrImage})
                 *c = {std::string(20, 'r')};
             live.SaveAutoReplaceRules();
             live.m_autoReplace = CAutoReplaceData();
         },
         [&] { live.LoadAutoReplaceRules(); },
         [&] {
             CArchive ar;
             live.m_autoReplace.Serialize(ar);
             return ar.TakeBytes();
         }},
        // clang-format off
        {"exchange file", [&] { received = {"kept"}; },
         [&] { ReadExchangeStrings(exchangePath, received, 10); },
         [&] {
             CArchive ar;
             SerializeArray(ar, received);
             return ar.TakeBytes();
         }},
        // clang-format on
        {"profile",
         [&] {
             profile = CProfile();
             profilePath = dir / "p.ini";
         },
         [&] { profile = CProfile(std::move(profilePath)); },
         [&] {
             std::string v = profile.GetProfileString(kProfileSection, "STF");
             return std::vector<uint8_t>(v.begin(), v.end());
         }},
    };
    for (const Reader& r : readers)
        ExpectEachFailedAllocationToRefuse(r);
}
