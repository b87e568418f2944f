// penwick-send: hands texts to the running PENWICK. It writes them as the exchange file into the work
// directory and sends command 184; the data panel then puts them on the current sheet.
//
//   penwick-send TEXT...        the texts, one region each
//   penwick-send --stdin        one text per line of standard input
//   penwick-send --command-only the exchange file is already written; only send the command
#include <QCoreApplication>
#include <cstdio>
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
    }

    switch (SendExchangeCommand()) {
    case SendResult::accepted:
        return 0;
    case SendResult::refused:
        std::fprintf(stderr, "penwick-send: the program refused the command\n");
        return 1;
    case SendResult::notRunning:
        std::fprintf(stderr, "penwick-send: PENWICK is not running\n");
        return 1;
    }
    return 1;
}
