/*
 * Answers postal code lookups from an SKK dictionary file that is read on the first well-formed
 * request and then kept in memory. Codes are stored as numbers and addresses in the file's own
 * encoding, and only the address found is converted to cp932.
 */
#include "addressbook/skkPostalLookup.h"

#include <string_view>

#include "platform/archive.h"
#include "platform/cp932.h"

namespace {

// Dictionary lines have 7 digits, a space and "/candidate/...".
std::optional<uint32_t> CodeValue(std::string_view s)
{
    // The fixed length makes the number unambiguous although leading zeros vanish: "0600001"
    // becomes 600001. Seven digits stay below 10,000,000 and fit 32 bits.
    if (s.size() != 7)
        return std::nullopt;
    uint32_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + static_cast<uint32_t>(c - '0');
    }
    return v;
}

} // namespace

std::filesystem::path CSkkPostalLookup::DefaultPath() { return "/usr/share/skk/SKK-JISYO.zipcode"; }

CSkkPostalLookup::CSkkPostalLookup(std::filesystem::path dictionary) : m_path(std::move(dictionary)) {}

// Replaces the table; lines of another form are skipped. After the code, "/A;note/" has its second
// slash at 7, so the candidate is "A;note", cut to "A". Searching bytes works before conversion
// because the bytes of a multi-byte EUC character all have the high bit set.
void CSkkPostalLookup::LoadFromText(const std::string& text)
{
    m_first.clear();
    std::string_view all(text);
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view line = all.substr(start, end - start);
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
        size_t close = rest.find('/', 1);
        if (close == std::string_view::npos)
            continue;
        std::string_view candidate = rest.substr(1, close - 1);
        // An annotation follows a semicolon; the address is what stands before it.
        candidate = candidate.substr(0, candidate.find(';'));
        if (!candidate.empty())
            m_first.emplace(*code, std::string(candidate));
    }
    m_bLoaded = true;
}

// Text loaded directly through LoadFromText also sets the flag, so the file is then not read.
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
    auto code = CodeValue(digits);
    // A malformed code returns before the dictionary is loaded.
    if (!code)
        return std::nullopt;
    EnsureLoaded();
    auto it = m_first.find(*code);
    if (it == m_first.end())
        return std::nullopt;
    return cp932::FromEucJis2004(it->second);
}
