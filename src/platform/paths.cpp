/*
 * Chooses the program's folders from the environment and converts path names between cp932 and
 * UTF-8.
 */
#include "platform/paths.h"

#include <cstdlib>

#include "platform/cp932.h"

namespace {

std::filesystem::path FromEnv(const char* own, const char* xdg, const char* fallback)
{
    // An empty variable counts as unset. PENWICK_WORK_DIR=/a gives /a itself, while
    // XDG_DATA_HOME=/a gives /a/penwick.
    if (const char* v = std::getenv(own); v && *v)
        return v;
    if (const char* v = std::getenv(xdg); v && *v)
        return std::filesystem::path(v) / "penwick";
    const char* home = std::getenv("HOME");
    // Without HOME the folder is relative to the current directory: ./.config/penwick.
    return std::filesystem::path(home && *home ? home : ".") / fallback / "penwick";
}

} // namespace

std::filesystem::path ConfigDir() { return FromEnv("PENWICK_CONFIG_DIR", "XDG_CONFIG_HOME", ".config"); }

std::filesystem::path WorkDir() { return FromEnv("PENWICK_WORK_DIR", "XDG_DATA_HOME", ".local/share"); }

bool EnsureDir(const std::filesystem::path& dir)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Checks the result itself, so a folder that already existed counts as success.
    return std::filesystem::is_directory(dir, ec);
}

std::filesystem::path FsPath(const std::string& cp932Path) { return std::filesystem::path(cp932::ToUtf8(cp932Path)); }

std::optional<std::string> Cp932Path(const std::filesystem::path& path) { return cp932::FromUtf8(path.string()); }
