/*
 * Holds a short list of paths in memory and copies it to and from numbered profile entries. Add
 * and Remove change memory alone, so a change lasts only once WriteList has run, while ReadList
 * discards what memory held.
 */
#include "app/recentFileList.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/profile.h"

namespace {
const char* const kSection = "Recent File List";
std::string Key(int i) { return "File" + FormatInt(i + 1); }
} // namespace

void CRecentFileList::ReadList()
{
    m_files.clear();
    const CProfile& profile = AppProfile();
    for (int i = 0; i < m_nSize; ++i) {
        std::string path = profile.GetProfileString(kSection, Key(i));
        if (!path.empty() && std::find(m_files.begin(), m_files.end(), path) == m_files.end())
            m_files.push_back(path);
    }
}

void CRecentFileList::WriteList() const
{
    CProfile& profile = AppProfile();
    // Unused slots are written as empty strings, which ReadList skips, so leftovers of a longer
    // list do not come back.
    for (int i = 0; i < m_nSize; ++i)
        profile.WriteProfileString(kSection, Key(i), i < static_cast<int>(m_files.size()) ? m_files[i] : std::string());
}

void CRecentFileList::Add(const std::string& cp932Path)
{
    if (cp932Path.empty())
        return;
    std::erase(m_files, cp932Path);
    m_files.insert(m_files.begin(), cp932Path);
    if (static_cast<int>(m_files.size()) > m_nSize)
        m_files.resize(m_nSize);
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < static_cast<int>(m_files.size()))
        m_files.erase(m_files.begin() + index);
}
