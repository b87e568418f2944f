#pragma once
// How other programs reach the running program: a local socket that only the same user can open,
// over which they send command 184 after writing the exchange file into the work directory. The line
// "184" alone is a sender that does not wait: its command runs when the program is free and nobody is
// answered. "184 wait" is a sender that waits for the answer and is served only while it waits. This
// file uses QtCore and QtNetwork only, so the small sender program shares it; the command number and the
// file name are the ones the program itself uses.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "datamode/exchangeImport.h"
#include "uikit/commandIds.h"

constexpr unsigned kExchangeCommand = ID_RECEIVE_DATABASE_DATA;
// Follows the command number when the sender waits for the answer.
inline constexpr const char* kExchangeWaitWord = "wait";

// The folder of the socket: $XDG_RUNTIME_DIR/penwick, or /tmp/penwick-<uid> without it. It must be a real
// folder of this user that nobody else may enter; otherwise there is none. create makes it (mode 0700).
std::optional<std::filesystem::path> ExchangeSocketDir(bool create);
// The socket's full name; empty when there is no safe folder.
QString ExchangeSocketPath(bool create);

// The exchange file: one string array (count, then each string) in the archive encoding; written atomically.
bool WriteExchangeFile(const std::filesystem::path& dir, const std::vector<std::string>& cp932Strings,
                       std::string* error = nullptr);

// What became of a command sent to the program.
enum class SendResult {
    accepted,     // the texts were taken
    refused,      // not a command the program takes
    templateMode, // the program is in template mode, where nothing takes texts
    noDataSheet,  // the current sheet is no data sheet
    cancelled,    // the user kept the sheet's texts
    unreadable,   // the program could not read the exchange file
    noRegion,     // the current sheet has no text region that would keep a text
    noAnswer,     // the program did not answer in time
    notRunning,
};
// The line the program answers with: "OK", "NO" for a command it does not take, or "NO" and the reason.
QByteArray ExchangeAnswerLine(SendResult result);
SendResult ParseExchangeAnswer(const QByteArray& line);

// Sends one command line ("184 wait\n") and waits for the answer, which comes once the command has run:
// while the program shows a dialog the command waits, and so does the answer.
SendResult SendExchangeCommand(unsigned command = kExchangeCommand, int connectTimeoutMs = 5000,
                               int answerTimeoutMs = 120000);
