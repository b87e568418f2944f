// The profile file: every key it holds reads the same after the profile was written back and read
// again, a number reads as the C library's atoi reads its text, and the profile holds memory that
// follows the file's size.
#include <string_view>

#include "fuzzSupport.h"
#include "platform/numbers.h"
#include "platform/profile.h"

namespace {

std::string Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return std::string(s);
}

// Section and key names the text may hold (a few of each, so that a run stays quick).
void Candidates(std::string_view text, std::vector<std::string>& sections, std::vector<std::string>& keys)
{
    size_t pos = 0;
    while (pos < text.size() && (sections.size() < 8 || keys.size() < 16)) {
        size_t nl = text.find('\n', pos);
        std::string line = Trimmed(text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos));
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            if (sections.size() < 8)
                sections.push_back(line.substr(1, line.size() - 2));
        } else if (size_t eq = line.find('='); eq != std::string::npos && keys.size() < 16) {
            keys.push_back(Trimmed(std::string_view(line).substr(0, eq)));
        }
    }
}

const char kOwnSection[] = "penwick fuzz";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::filesystem::path file = fuzz::WriteScratchFile("penwick.ini", data, size);
    std::vector<std::string> sections, keys;
    Candidates(text, sections, keys);

    fuzz::MemoryWatch watch;
    CProfile profile(file);
    // Each line costs its pair of strings; the doubling of the entry lists is on top.
    fuzz::CheckReaderMemory(watch, size, 160);

    struct Entry {
        bool present;
        std::string value;
    };
    std::vector<Entry> entries;
    for (const auto& s : sections)
        for (const auto& k : keys) {
            std::string a = profile.GetProfileString(s, k, "a");
            bool present = a == profile.GetProfileString(s, k, "b");
            entries.push_back({present, a});
            if (present)
                FUZZ_CHECK(profile.GetProfileInt(s, k, 7) == CrtAtoi(a));
            else
                FUZZ_CHECK(profile.GetProfileInt(s, k, 7) == 7);
        }

    FUZZ_CHECK(profile.WriteProfileString(kOwnSection, "key", "value"));
    CProfile again(file);
    FUZZ_CHECK(again.GetProfileString(kOwnSection, "key") == "value");
    size_t i = 0;
    for (const auto& s : sections)
        for (const auto& k : keys) {
            const Entry& e = entries[i++];
            if (s == kOwnSection)
                continue;
            std::string a = again.GetProfileString(s, k, "a");
            FUZZ_CHECK((a == again.GetProfileString(s, k, "b")) == e.present);
            FUZZ_CHECK(a == e.value);
        }
    return 0;
}
