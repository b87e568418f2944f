#pragma once
// Where the program keeps its profile and work files, and how stored cp932 paths reach the file system.
#include <filesystem>
#include <optional>
#include <string>

// $PENWICK_CONFIG_DIR, else $XDG_CONFIG_HOME/penwick, else ~/.config/penwick.
std::filesystem::path ConfigDir();
// $PENWICK_WORK_DIR, else $XDG_DATA_HOME/penwick, else ~/.local/share/penwick.
std::filesystem::path WorkDir();
// Creates the folder when missing; false when it cannot be made.
bool EnsureDir(const std::filesystem::path& dir);

// A stored cp932 path as a file-system path (UTF-8 names).
std::filesystem::path FsPath(const std::string& cp932Path);
// A file-system path as stored cp932 text; empty when a character has no cp932 form.
std::optional<std::string> Cp932Path(const std::filesystem::path& path);
