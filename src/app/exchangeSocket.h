#pragma once
// How other programs reach the running program: a local socket that only the same user can open,
// over which they send command 184 after writing the exchange file into the work directory. This file
// uses QtCore and QtNetwork only, so the small sender program shares it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QString>

constexpr unsigned kExchangeCommand = 184;
inline constexpr const char* kExchangeFileName = "ORVTmp.dat";

// The folder of the socket: $XDG_RUNTIME_DIR/penwick, or /tmp/penwick-<uid> without it. It must be a real
// folder of this user that nobody else may enter; otherwise there is none. create makes it (mode 0700).
std::optional<std::filesystem::path> ExchangeSocketDir(bool create);
// The socket's full name; empty when there is no safe folder.
QString ExchangeSocketPath(bool create);

// The exchange file: one string array (count, then each string) in the archive encoding; written atomically.
bool WriteExchangeFile(const std::filesystem::path& dir, const std::vector<std::string>& cp932Strings,
                       std::string* error = nullptr);

// What the program answered.
enum class SendResult { accepted, refused, notRunning };
// Sends one command line ("184\n") and waits for the answer ("OK" or "NO").
SendResult SendExchangeCommand(unsigned command = kExchangeCommand, int timeoutMs = 5000);
