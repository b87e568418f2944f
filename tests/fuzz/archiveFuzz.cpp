// The archive's string and count forms, over any bytes: a value read, stored and read again is the
// same value and takes all of its stored form; a string never holds the NUL that ends it; UTF-16 text
// gives one character for every code point (an unpaired surrogate too); and the reads allocate nothing
// beyond the bytes left.
#include <algorithm>

#include "fuzzSupport.h"
#include "platform/cp932.h"

namespace {

void StringRoundTrip(const std::string& s)
{
    FUZZ_CHECK(s.find('\0') == std::string::npos);
    CArchive out;
    out << s;
    CArchive back(out.TakeBytes());
    std::string again;
    back >> again;
    FUZZ_CHECK(again == s);
    FUZZ_CHECK(back.Remaining() == 0);
}

void CountRoundTrip(size_t n)
{
    CArchive out;
    out.WriteCount(n);
    CArchive back(out.TakeBytes());
    FUZZ_CHECK(back.ReadCount() == n);
    FUZZ_CHECK(back.Remaining() == 0);
}

// Reads strings or counts, as the bits of the plan say, until the bytes run out or are no value.
void ReadValues(const std::vector<uint8_t>& bytes, unsigned plan)
{
    CArchive ar(bytes);
    try {
        for (unsigned step = 0;; ++step) {
            size_t before = ar.Remaining();
            if (plan >> (step % 8) & 1) {
                CountRoundTrip(ar.ReadCount());
            } else {
                std::string s;
                ar >> s;
                StringRoundTrip(s);
            }
            FUZZ_CHECK(ar.Remaining() < before);
        }
    } catch (const CArchiveException&) {
    }
}

// The input's bytes as the UTF-16 units of a wide string.
void WideText(const uint8_t* data, size_t size)
{
    size_t n = std::min<size_t>(size / 2, 0xFFFE);
    CArchive ar;
    ar << BYTE(0xFF) << WORD(0xFFFE) << BYTE(0xFF) << WORD(n);
    ar.Write(data, 2 * n);
    CArchive in(ar.TakeBytes());
    std::string s;
    in >> s;
    FUZZ_CHECK(in.Remaining() == 0);
    size_t codePoints = 0;
    for (size_t i = 0; i < n; ++i, ++codePoints) {
        char16_t u = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
        if (u == 0)
            break;
        char16_t next = i + 1 < n ? static_cast<char16_t>(data[2 * i + 2] | data[2 * i + 3] << 8) : 0;
        if (u >= 0xD800 && u <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF)
            ++i;
    }
    FUZZ_CHECK(cp932::CharCount(s) == codePoints);
    StringRoundTrip(s);
}

template <class T> void ArrayRoundTrip(const std::vector<T>& a)
{
    CArchive out;
    auto copy = a;
    SerializeArray(out, copy);
    CArchive back(out.TakeBytes());
    std::vector<T> again;
    SerializeArray(back, again);
    FUZZ_CHECK(again == a);
    FUZZ_CHECK(back.Remaining() == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    fuzz::MemoryWatch watch;
    ReadValues(bytes, 0x00);                         // strings only
    ReadValues(bytes, 0xFF);                         // counts only
    ReadValues(bytes, size ? data[size - 1] : 0x55); // a mix the input chooses
    WideText(data, size);
    try {
        CArchive ar(bytes);
        std::vector<std::string> strings;
        SerializeArray(ar, strings);
        ArrayRoundTrip(strings);
        std::vector<int32_t> numbers;
        SerializeArray(ar, numbers);
        ArrayRoundTrip(numbers);
    } catch (const CArchiveException&) {
    }
    fuzz::CheckReaderMemory(watch, size);
    return 0;
}
