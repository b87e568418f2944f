/*
 * Weighs the memory a fuzz step holds and supplies the scratch folder, settings and document that
 * targets share. The replaced global new and delete keep process-wide counts of live bytes and
 * their peak. A MemoryWatch takes the live count as its base and lowers the peak to it, and the
 * checks compare later growth with a limit. Because the peak is shared, starting a second watch
 * also resets what an earlier one sees. A broken check aborts, which a fuzzer records as a crash.
 */
#include "fuzzSupport.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <unistd.h>

#include "datamode/placedDocFixture.h"
#include "document/penwickDoc.h"
#include "platform/profile.h"

namespace {

std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};

void* Allocate(size_t n)
{
    // malloc(0) may return null, which would look like a failure, while new must return a valid
    // pointer even for zero bytes.
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    // Counts the usable size, which can exceed n. Release subtracts the same figure, so the two
    // balance without storing a size.
    size_t now = g_live += malloc_usable_size(p);
    size_t peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this value is stored or another thread
    // has recorded one at least as high.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return p;
}

void Release(void* p) noexcept
{
    if (!p)
        return;
    // The size must be read before the block is freed.
    g_live -= malloc_usable_size(p);
    std::free(p);
}

} // namespace

// Every allocation of the targets and the core goes through here, so a step's memory can be weighed.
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
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

namespace fuzz {

void Fail(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

size_t LiveBytes() { return g_live.load(); }
size_t PeakBytes() { return g_peak.load(); }
void ResetPeak() { g_peak = g_live.load(); }

MemoryWatch::MemoryWatch() : m_base(LiveBytes()) { ResetPeak(); }

size_t MemoryWatch::Grown() const
{
    size_t peak = PeakBytes();
    // A later reset can leave the peak below the base, and the unsigned subtraction would then
    // wrap to a huge number.
    return peak > m_base ? peak - m_base : 0;
}

void CheckReaderMemory(const MemoryWatch& watch, size_t inputSize, size_t factor)
{
    size_t grown = watch.Grown();
    // For an empty input the limit is the fixed allowance alone.
    if (grown > factor * inputSize + kReaderAllowance) {
        std::fprintf(stderr, "a read of %zu bytes held %zu bytes\n", inputSize, grown);
        Fail(__FILE__, __LINE__, "memory within a small multiple of the input");
    }
}

void CheckWorkMemory(const MemoryWatch& watch)
{
    size_t grown = watch.Grown();
    if (grown > kWorkCeiling) {
        std::fprintf(stderr, "the work after a read held %zu bytes\n", grown);
        Fail(__FILE__, __LINE__, "work after a read within its ceiling");
    }
}

namespace {

std::filesystem::path MakeScratchDir()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "penwick-fuzz-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer.
    if (!mkdtemp(tmpl.data()))
        Fail(__FILE__, __LINE__, "a scratch folder");
    return tmpl;
}

struct Scratch {
    std::filesystem::path dir = MakeScratchDir();
    pid_t owner = getpid();
    ~Scratch()
    {
        // A forked child must not remove the folder its parent still uses.
        if (getpid() != owner)
            return;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

} // namespace

const std::filesystem::path& ScratchDir()
{
    // Made on first use and removed at normal exit; an abort skips the destructor and leaves the
    // folder behind.
    static Scratch scratch;
    return scratch.dir;
}

std::filesystem::path WriteScratchFile(const std::string& name, const uint8_t* data, size_t size)
{
    std::filesystem::path path = ScratchDir() / name;
    FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, f) == size);
    FUZZ_CHECK(std::fclose(f) == 0);
    return path;
}

void UseScratchEnvironment()
{
    // The static initializer runs the setup once per process, however often targets call this.
    static bool done = [] {
        std::filesystem::create_directories(ScratchDir() / "config");
        std::filesystem::create_directories(ScratchDir() / "work");
        setenv("PENWICK_CONFIG_DIR", (ScratchDir() / "config").c_str(), 1);
        setenv("PENWICK_WORK_DIR", (ScratchDir() / "work").c_str(), 1);
        // Static because the application keeps using the profile after this lambda returns.
        static CProfile profile; // in memory
        SetAppProfile(&profile);
        return true;
    }();
    (void)done;
}

void MakeDocument(CPENWICKDoc& doc, int sheets, int regions)
{
    UseScratchEnvironment();
    doc.OnNewDocument();
    MakePlacedDocument(doc, sheets, regions);
}

std::vector<uint8_t> StoredDocument(CPENWICKDoc& doc)
{
    CArchive ar;
    doc.SerializeContent(ar);
    return ar.TakeBytes();
}

} // namespace fuzz
