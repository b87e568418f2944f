/*
 * Finds the address for a postal code in a dictionary text file. The first Lookup with a
 * well-formed code reads the file through EnsureLoaded, and LoadFromText turns its lines into a
 * map from numeric code to first candidate. The map keeps the dictionary's own encoding; Lookup
 * converts only the entry it returns. A file that cannot be read leaves the map empty, so lookups
 * then find nothing.
 */
#include "addressbook/skkPostalLookup.h"

#include <cerrno>
#include <iconv.h>
#include <string_view>

#include "platform/archive.h"

namespace {

// Dictionary lines have 7 digits, a space and "/candidate/...".
std::optional<uint32_t> CodeValue(std::string_view s)
{
    if (s.size() != 7)
        return std::nullopt;
    // Leading zeros vanish in the number, 0600000 becoming 600000, but codes stay distinct because
    // each has exactly 7 digits. The largest, 9999999, fits easily.
    uint32_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + static_cast<uint32_t>(c - '0');
    }
    return v;
}

// EUC-JIS-2004 to cp932; nothing when a character has no cp932 form.
std::optional<std::string> EucToCp932(const std::string& text)
{
    iconv_t cd = iconv_open("CP932", "EUC-JISX0213");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(text.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* o = out.data();
    size_t oLeft = out.size();
    // The call moves in and o forward and lowers the two counters, which later show whether all
    // input was used and how much room is left.
    size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    if (r != static_cast<size_t>(-1))
        r = iconv(cd, nullptr, nullptr, &o, &oLeft); // flush a pending combined character
    // The descriptor is closed before the result is judged, so the failure path releases it too.
    iconv_close(cd);
    if (r == static_cast<size_t>(-1) || inLeft != 0)
        return std::nullopt;
    // oLeft counts the unused bytes at the end, so this cuts the buffer to what was written.
    out.resize(out.size() - oLeft);
    return out;
}

} // namespace

std::filesystem::path CSkkPostalLookup::DefaultPath() { return "/usr/share/skk/SKK-JISYO.zipcode"; }

CSkkPostalLookup::CSkkPostalLookup(std::filesystem::path dictionary) : m_path(std::move(dictionary)) {}

void CSkkPostalLookup::LoadFromText(const std::string& text)
{
    // A new text replaces the earlier entries instead of adding to them.
    m_first.clear();
    std::string_view all(text);
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view line = all.substr(start, end - start);
        // Set before the checks so that each continue moves on to the next line. After a last line
        // without a newline it lies past the end and stops the loop.
        start = end + 1;
        if (line.empty() || line[0] == ';')
            continue;
        size_t space = line.find(' ');
        if (space == std::string_view::npos)
            continue;
        auto code = CodeValue(line.substr(0, space));
        std::string_view rest = line.substr(space + 1);
        if (!code || rest.size() < 2 || rest[0] != '/')
            continue;
        // The first candidate ends at the second slash: from /A;note/B/ the part A;note is taken,
        // and the annotation is cut off below.
        size_t close = rest.find('/', 1);
        if (close == std::string_view::npos)
            continue;
        std::string_view candidate = rest.substr(1, close - 1);
        // An annotation follows a semicolon; the address is what stands before it.
        candidate = candidate.substr(0, candidate.find(';'));
        // emplace does not overwrite, so when a code occurs on several lines the first usable one
        // wins.
        if (!candidate.empty())
            m_first.emplace(*code, std::string(candidate));
    }
    m_bLoaded = true;
}

void CSkkPostalLookup::EnsureLoaded()
{
    if (m_bLoaded)
        return;
    m_bLoaded = true; // a missing dictionary is not retried on every keystroke
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(m_path, bytes))
        return;
    LoadFromText(std::string(bytes.begin(), bytes.end()));
}

std::optional<std::string> CSkkPostalLookup::Lookup(const std::string& digits)
{
    // A malformed code is refused before loading, so it does not cause the file to be read.
    auto code = CodeValue(digits);
    if (!code)
        return std::nullopt;
    EnsureLoaded();
    auto it = m_first.find(*code);
    if (it == m_first.end())
        return std::nullopt;
    return EucToCp932(it->second);
}
