#pragma once
// The recent-file list of the File menu, kept in the profile section "Recent File List".
#include <string>
#include <vector>

class CRecentFileList {
public:
    explicit CRecentFileList(int nSize = 4) : m_nSize(nSize) {}

    void ReadList();
    void WriteList() const;
    // Puts the path first; an entry already in the list moves up.
    void Add(const std::string& cp932Path);
    void Remove(int index);
    const std::vector<std::string>& Files() const { return m_files; }
    int Size() const { return m_nSize; }

private:
    int m_nSize;
    std::vector<std::string> m_files; // cp932 paths, newest first
};
