// The readers of the program's files and memory: a count that its family cannot hold is refused
// before anything is allocated for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>

#include "document/penwickDoc.h"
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
