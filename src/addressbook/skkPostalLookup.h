#pragma once
// Postal codes to addresses from the public-domain SKK zip-code dictionary (Debian's skkdic-extra):
// lines "1000001 /address/.../" in EUC-JIS-2004. Loaded once, on the first lookup.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/services.h"

class CSkkPostalLookup : public IPostalLookup {
public:
    static std::filesystem::path DefaultPath();

    explicit CSkkPostalLookup(std::filesystem::path dictionary = DefaultPath());

    // The first address of the 7-digit code as cp932; nothing when the code is unknown, the dictionary
    // cannot be read or the address has a character cp932 lacks.
    std::optional<std::string> Lookup(const std::string& digits) override;

    // The dictionary text itself (tests; also used by the first lookup).
    void LoadFromText(const std::string& eucText);
    bool IsLoaded() const { return m_bLoaded; }

private:
    void EnsureLoaded();

    std::filesystem::path m_path;
    bool m_bLoaded = false;
    // Code as a number -> first candidate, still in the dictionary's encoding.
    std::unordered_map<uint32_t, std::string> m_first;
};
