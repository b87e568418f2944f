/*
 * Holds an INI file in memory as an ordered list of sections, each with its ordered entries.
 * Construction and Reload parse the whole file into that list, and lookups scan it from the top. A
 * write changes the list and then Flush rebuilds the whole file from it. Parse keeps neither
 * comments nor lines it cannot use, so the first write after a load removes them from the file.
 * AppProfile hands out one shared instance unless a replacement is set.
 */
#include "platform/profile.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <new>

#include "platform/archive.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace {

bool SameKey(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    // Dropping '\r' here lets files with CR LF line ends parse like those with LF alone.
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return s.substr(b, e - b);
}

} // namespace

CProfile::CProfile(std::filesystem::path path) : m_path(std::move(path)) { Reload(); }

void CProfile::Reload()
{
    // Cleared before the read, so a missing or unreadable file leaves an empty profile and every
    // getter returns its default.
    m_sections.clear();
    if (m_path.empty())
        return;
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(m_path, bytes))
        return;
    try {
        Parse(std::string(bytes.begin(), bytes.end()));
    } catch (const std::bad_alloc&) {
        // As for a file that cannot be read: the defaults.
        m_sections.clear();
    }
}

void CProfile::Parse(const std::string& text)
{
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = Trim(text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
        // One past the end stops the loop after a last line without '\n': for "a=1" pos becomes 4,
        // beyond size 3.
        pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            // The two different brackets guarantee at least two characters, so size() - 2 cannot
            // wrap; "[]" gives an empty name.
            m_sections.push_back({line.substr(1, line.size() - 2), {}});
            continue;
        }
        auto eq = line.find('=');
        if (eq == std::string::npos || m_sections.empty())
            continue;
        // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c".
        m_sections.back().second.push_back({Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))});
    }
}

// The pointer leads into m_sections, so it holds only until the next write or Reload.
const std::string* CProfile::FindValue(const std::string& section, const std::string& key) const
{
    for (const auto& [name, entries] : m_sections) {
        // A repeated section is searched too when the earlier one lacks the key; the first match
        // wins.
        if (!SameKey(name, section))
            continue;
        for (const auto& [k, v] : entries)
            if (SameKey(k, key))
                return &v;
    }
    return nullptr;
}

std::string CProfile::GetProfileString(const std::string& section, const std::string& key,
                                       const std::string& defaultValue) const
{
    const std::string* v = FindValue(section, key);
    return v ? *v : defaultValue;
}

int CProfile::GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const
{
    const std::string* v = FindValue(section, key);
    // The default covers only a missing key; a present value is converted even when it is empty.
    return v ? CrtAtoi(*v) : defaultValue;
}

bool CProfile::WriteProfileString(const std::string& section, const std::string& key, const std::string& value)
{
    // A line break in a value would split the entry on the next read.
    std::string clean;
    for (char c : value)
        if (c != '\n' && c != '\r')
            clean += c;
    auto sec = std::find_if(m_sections.begin(), m_sections.end(), [&](auto& s) { return SameKey(s.first, section); });
    if (sec == m_sections.end()) {
        m_sections.push_back({section, {}});
        // push_back may move the list's storage, so the iterator is taken anew.
        sec = std::prev(m_sections.end());
    }
    auto entry = std::find_if(sec->second.begin(), sec->second.end(), [&](auto& e) { return SameKey(e.first, key); });
    if (entry == sec->second.end())
        sec->second.push_back({key, clean});
    else
        entry->second = clean;
    // The new value is already in memory, and stays there even if this returns false.
    return Flush();
}

bool CProfile::WriteProfileInt(const std::string& section, const std::string& key, int value)
{
    return WriteProfileString(section, key, FormatInt(value));
}

bool CProfile::Flush()
{
    if (m_path.empty())
        return true;
    std::string text;
    for (const auto& [name, entries] : m_sections) {
        text += "[" + name + "]\n";
        for (const auto& [k, v] : entries)
            text += k + "=" + v + "\n";
    }
    EnsureDir(m_path.parent_path());
    return WriteFileAtomic(m_path, std::vector<uint8_t>(text.begin(), text.end()));
}

namespace {
CProfile* g_override = nullptr;
}

CProfile& AppProfile()
{
    if (g_override)
        return *g_override;
    // Built on the first call without an override; ConfigDir is not asked again afterwards.
    static CProfile profile(ConfigDir() / "penwick.ini");
    return profile;
}

// The profile is not owned: it must outlive its use here, and null brings back the default one.
void SetAppProfile(CProfile* profile) { g_override = profile; }
