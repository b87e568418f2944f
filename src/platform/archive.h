#pragma once
// The binary stream every file of the program's own formats is written in: little-endian values,
// length-prefixed strings, counted arrays, no header. Loading works on the whole file in memory so
// that every count can be checked against the bytes left before anything is allocated.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/winTypes.h"

class CArchiveException : public std::runtime_error {
public:
    enum Cause { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    CArchiveException(Cause cause, const char* what) : std::runtime_error(what), m_cause(cause) {}
    Cause m_cause;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // A storing archive that collects the bytes in memory.
    CArchive();
    // A loading archive over the given bytes.
    explicit CArchive(std::vector<uint8_t> bytes);

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    void Write(const void* data, size_t n);
    void Read(void* data, size_t n);

    CArchive& operator<<(int32_t v);
    CArchive& operator<<(uint32_t v);
    CArchive& operator<<(WORD v);
    CArchive& operator<<(BYTE v);
    CArchive& operator<<(const std::string& s);
    CArchive& operator>>(int32_t& v);
    CArchive& operator>>(uint32_t& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(std::string& s);

    void WriteCount(size_t count);
    size_t ReadCount();
    void WriteStringLength(size_t length);

    size_t Remaining() const { return m_bytes.size() - m_pos; }
    // The stored bytes (storing), or the whole input (loading).
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::vector<uint8_t> TakeBytes() { return std::move(m_bytes); }

    // Raises the end-of-file error unless n bytes remain.
    void Require(size_t n) const;

private:
    void CheckLoading() const;
    void CheckStoring() const;

    Mode m_mode;
    std::vector<uint8_t> m_bytes;
    size_t m_pos = 0;
};

// Arrays of fixed-size records: count, then the records as one block.
template <class T>
requires std::is_trivially_copyable_v<T>
void SerializeArray(CArchive& ar, std::vector<T>& a)
{
    if (ar.IsStoring()) {
        ar.WriteCount(a.size());
        if (!a.empty())
            ar.Write(a.data(), a.size() * sizeof(T));
    } else {
        size_t n = ar.ReadCount();
        if (n > ar.Remaining() / sizeof(T))
            throw CArchiveException(CArchiveException::endOfFile, "array longer than the file");
        a.assign(n, T{});
        if (n)
            ar.Read(a.data(), n * sizeof(T));
    }
}

// String arrays: count, then each string with its length prefix. Loading refuses, before anything is
// allocated, a count above maxCount (what the array's family can hold) or one the bytes left cannot hold.
void SerializeArray(CArchive& ar, std::vector<std::string>& a, size_t maxCount = SIZE_MAX);

// Whole-file helpers. Reading refuses files too large to be one of ours, or too large for the memory left.
bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& out, std::string* error = nullptr);
// Writes a temporary file beside the target, syncs it, renames it over the target and syncs the folder,
// so a failure leaves the old file whole. Only the contents change: an old file's mode, group (and owner,
// where the user may set them) stay, and a path through symbolic links writes the file the last link
// names and keeps the links. A new file gets 0666 less the umask. On failure error gets the system's
// reason as UTF-8 text.
bool WriteFileAtomic(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                     std::string* error = nullptr);

// The C library's text for an errno value as UTF-8, in the user's language when cp932 can hold it (our
// screens are cp932), else untranslated.
std::string SystemErrorText(int err);
// A failed save's message: the program's cp932 text, then the system's reason on a second line.
std::string WithSystemReason(const std::string& cp932Message, const std::string& utf8Reason);
