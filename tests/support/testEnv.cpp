// Every test binary runs with its own empty profile and work folder, never the user's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/profile.h"

namespace {

// Registers a global GoogleTest environment whose SetUp runs before the first test and TearDown
// after the last. SetUp builds a folder tree, exports its paths through environment variables and
// installs the profile; TearDown detaches that profile and then deletes the tree.
class PenwickTestEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, so the template must be a writable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "penwick-test-XXXXXX").string();
        char* made = mkdtemp(tmpl.data());
        m_root = made ? made : std::filesystem::temp_directory_path().string();
        std::filesystem::create_directories(m_root / "config");
        std::filesystem::create_directories(m_root / "work");
        // The final 1 overwrites a value inherited from the shell.
        setenv("PENWICK_CONFIG_DIR", (m_root / "config").c_str(), 1);
        setenv("PENWICK_WORK_DIR", (m_root / "work").c_str(), 1);
        SetAppProfile(&m_profile);
    }
    void TearDown() override
    {
        SetAppProfile(nullptr);
        // With an error code, a failed removal doesn't throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

private:
    std::filesystem::path m_root;
    CProfile m_profile; // in memory
};

// Static initialisation registers this before main; GoogleTest owns and deletes the object.
[[maybe_unused]] testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new PenwickTestEnvironment);

} // namespace
