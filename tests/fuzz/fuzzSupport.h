#pragma once
// What every fuzz target shares: checks that abort (so the engine and the replay driver both see a
// broken promise), a count of the bytes allocated, scratch files for readers that take a path, and the
// environment a document needs.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/archive.h"

class CPENWICKDoc;

namespace fuzz {

[[noreturn]] void Fail(const char* file, int line, const char* what);

#define FUZZ_CHECK(cond) ((cond) ? (void)0 : ::fuzz::Fail(__FILE__, __LINE__, #cond))

// Bytes held through operator new now, and the most held at once since ResetPeak.
size_t LiveBytes();
size_t PeakBytes();
void ResetPeak();

// The most a step held at once beyond what was held when it began.
class MemoryWatch {
public:
    MemoryWatch();
    size_t Grown() const;

private:
    size_t m_base;
};

// Readers stay within a small multiple of their input (plus a little for the fixed parts of the objects).
inline constexpr size_t kReaderFactor = 48;
inline constexpr size_t kReaderAllowance = size_t(1) << 20;
void CheckReaderMemory(const MemoryWatch& watch, size_t inputSize, size_t factor = kReaderFactor);

// The work after a read (placement, page build, import) has a fixed ceiling however the input looks.
inline constexpr size_t kWorkCeiling = size_t(300) << 20;
void CheckWorkMemory(const MemoryWatch& watch);

// A folder of this process under TMPDIR, removed at exit.
const std::filesystem::path& ScratchDir();
std::filesystem::path WriteScratchFile(const std::string& name, const uint8_t* data, size_t size);

// Once per process: an in-memory profile, and the configuration and work folders in the scratch folder.
void UseScratchEnvironment();

// A new document in the scratch environment, with a template of sheets × regions placed on every sheet.
void MakeDocument(CPENWICKDoc& doc, int sheets, int regions);
// The document's stored stream.
std::vector<uint8_t> StoredDocument(CPENWICKDoc& doc);

template <class T> std::vector<uint8_t> Stored(T& object)
{
    CArchive ar;
    object.Serialize(ar);
    return ar.TakeBytes();
}

// The promises of a reader of the archive stream over one input:
// a failed read leaves the object as it was; a successful one, stored and read again into a fresh
// object, gives the same stored bytes; memory stays within a small multiple of the input.
// Returns whether the input was read.
template <class T, class Read, class Store>
bool CheckArchiveReader(const uint8_t* data, size_t size, T& object, Read read, Store store)
{
    const std::vector<uint8_t> before = store(object);
    bool ok = true;
    {
        MemoryWatch watch;
        try {
            CArchive ar(std::vector<uint8_t>(data, data + size));
            read(object, ar);
        } catch (const CArchiveException&) {
            ok = false;
        }
        CheckReaderMemory(watch, size);
    }
    if (!ok) {
        FUZZ_CHECK(store(object) == before);
        return false;
    }
    const std::vector<uint8_t> once = store(object);
    T again;
    CArchive ar(once);
    read(again, ar);
    FUZZ_CHECK(ar.Remaining() == 0);
    FUZZ_CHECK(store(again) == once);
    return true;
}

// CheckArchiveReader for an object that reads and stores itself with Serialize.
template <class T> bool CheckSerializeReader(const uint8_t* data, size_t size, T& object)
{
    return CheckArchiveReader(
        data, size, object, [](T& o, CArchive& ar) { o.Serialize(ar); }, [](T& o) { return Stored(o); });
}

} // namespace fuzz
