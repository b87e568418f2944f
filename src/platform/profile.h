#pragma once
// The INI profile: sections of key=value lines, text held as cp932 bytes. Every write goes to disk at once.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class CProfile {
public:
    // An empty path keeps the profile in memory only.
    explicit CProfile(std::filesystem::path path = {});

    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const;
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue = {}) const;
    bool WriteProfileInt(const std::string& section, const std::string& key, int value);
    bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value);

    const std::filesystem::path& Path() const { return m_path; }
    // Reads the file again (tests, or another writer).
    void Reload();

private:
    bool Flush();
    // Appends the sections and entries of an INI text.
    void Parse(const std::string& text);
    // The stored value, or null when the section has no such key.
    const std::string* FindValue(const std::string& section, const std::string& key) const;

    std::filesystem::path m_path;
    // Sections and keys in file order; lookups are case-insensitive, as INI files are read everywhere.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> m_sections;
};

// The program's profile at ConfigDir()/penwick.ini; tests may replace it.
CProfile& AppProfile();
void SetAppProfile(CProfile* profile);

inline constexpr const char* kProfileSection = "KX";
