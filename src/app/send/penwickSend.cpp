// penwick-send: hands texts to the running PENWICK. It writes them as the exchange file into the work
// directory and sends command 184; the data panel then puts them on the current sheet. When the texts
// are not taken it says why, removes the file it wrote and exits with 1.
//
//   penwick-send TEXT...        the texts, one region each
//   penwick-send --stdin        one text per line of standard input
//   penwick-send --command-only the exchange file is already written; only send the command
#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/exchangeSocket.h"
#include "platform/cp932.h"
#include "platform/paths.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: penwick-send TEXT... | --stdin | --command-only\n");
    return 2;
}

const char* Reason(SendResult result)
{
    switch (result) {
    case SendResult::accepted: break;
    case SendResult::refused: return "PENWICK refused the command";
    case SendResult::templateMode: return "PENWICK is in template mode; switch to data mode and send again";
    case SendResult::noDataSheet: return "PENWICK has no current data sheet to put them on";
    case SendResult::cancelled: return "the sheet's texts were kept at the question in PENWICK";
    case SendResult::unreadable: return "PENWICK could not read the exchange file";
    case SendResult::noRegion: return "the current sheet in PENWICK has no text region to put them on";
    case SendResult::noAnswer: return "PENWICK did not answer in time (a dialog may be open there)";
    case SendResult::notRunning: return "PENWICK is not running";
    }
    return "unknown answer";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    bool commandOnly = false;
    bool fromStdin = false;
    std::vector<std::string> texts;
    for (const std::string& a : args) {
        if (a == "--command-only")
            commandOnly = true;
        else if (a == "--stdin")
            fromStdin = true;
        else if (a == "--help" || a == "-h")
            return Usage();
        else
            texts.push_back(a);
    }
    if (commandOnly && (fromStdin || !texts.empty()))
        return Usage();
    if (fromStdin) {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            texts.push_back(line);
        }
    }

    std::filesystem::path written;
    if (!commandOnly) {
        std::vector<std::string> cp932Texts;
        for (size_t i = 0; i < texts.size(); ++i) {
            std::optional<std::string> s = cp932::FromUtf8(texts[i]);
            if (!s) {
                std::fprintf(stderr, "penwick-send: text %zu has a character that cp932 cannot hold; nothing sent\n",
                             i + 1);
                return 2;
            }
            cp932Texts.push_back(*s);
        }
        std::filesystem::path dir = WorkDir();
        std::string error;
        if (!EnsureDir(dir) || !WriteExchangeFile(dir, cp932Texts, &error)) {
            std::fprintf(stderr, "penwick-send: cannot write %s: %s\n", (dir / kExchangeFileName).c_str(),
                         error.c_str());
            return 1;
        }
        written = dir / kExchangeFileName;
    }

    SendResult result = SendExchangeCommand();
    if (result == SendResult::accepted)
        return 0;
    std::fprintf(stderr, "penwick-send: the texts were not taken: %s\n", Reason(result));
    // Texts left behind would be taken by the next command of anyone.
    if (!written.empty()) {
        std::error_code ec;
        std::filesystem::remove(written, ec);
    }
    return 1;
}
