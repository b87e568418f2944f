/*
 * Finds or creates the folder for the command socket, writes the exchange file and carries out the
 * sender's half of the command exchange. SendExchangeCommand looks up the socket path without
 * creating the folder, sends one line and turns the reply into a SendResult. Building and reading
 * replies share the kAnswers table, so both directions use the same words. A folder that fails the
 * ownership check gives no path, and the sender then reports notRunning.
 */
#include "app/exchangeSocket.h"

#include <QLocalSocket>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/archive.h"

namespace {

// A folder of ours, not a link, closed to everyone else.
bool IsPrivateDir(const std::filesystem::path& dir)
{
    struct stat st {};
    // lstat does not follow links, so a symbolic link to a directory fails S_ISDIR below even when
    // its target would pass.
    if (::lstat(dir.c_str(), &st) != 0)
        return false;
    // Mode 0700 & 077 gives 0 and passes; 0750 & 077 gives 050 and is turned down.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::optional<std::filesystem::path> PrivateSubdir(const std::filesystem::path& dir, bool create)
{
    if (create)
        ::mkdir(dir.c_str(), 0700); // an existing folder is checked below, never loosened or taken over
    if (IsPrivateDir(dir))
        return dir;
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> ExchangeSocketDir(bool create)
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime && runtime[0] == '/') {
        std::filesystem::path base(runtime);
        // Once this base is accepted, the result of PrivateSubdir is final: a failure there does
        // not fall back to /tmp.
        if (IsPrivateDir(base))
            return PrivateSubdir(base / "penwick", create);
    }
    return PrivateSubdir(std::filesystem::path("/tmp") / ("penwick-" + std::to_string(::geteuid())), create);
}

QString ExchangeSocketPath(bool create)
{
    std::optional<std::filesystem::path> dir = ExchangeSocketDir(create);
    if (!dir)
        return {};
    return QString::fromStdString((*dir / "command.sock").string());
}

bool WriteExchangeFile(const std::filesystem::path& dir, const std::vector<std::string>& cp932Strings,
                       std::string* error)
{
    CArchive ar;
    ar.WriteCount(cp932Strings.size());
    for (const std::string& s : cp932Strings)
        ar << s;
    return WriteFileAtomic(dir / kExchangeFileName, ar.Bytes(), error);
}

namespace {

struct AnswerWord {
    SendResult result;
    const char* line;
};
// clang-format off
const AnswerWord kAnswers[] = {
    {SendResult::accepted, "OK"},           {SendResult::refused, "NO"},
    {SendResult::templateMode, "NO template"}, {SendResult::noDataSheet, "NO sheet"},
    {SendResult::cancelled, "NO cancelled"}, {SendResult::unreadable, "NO unreadable"},
    {SendResult::noRegion, "NO region"},
};
// clang-format on

} // namespace

QByteArray ExchangeAnswerLine(SendResult result)
{
    for (const AnswerWord& a : kAnswers)
        if (a.result == result)
            return QByteArray(a.line) + '\n';
    return "NO\n";
}

SendResult ParseExchangeAnswer(const QByteArray& line)
{
    const QByteArray word = line.trimmed();
    for (const AnswerWord& a : kAnswers)
        if (word == a.line)
            return a.result;
    // A non-empty reply outside the table, such as "NO later", counts as refused.
    return word.isEmpty() ? SendResult::noAnswer : SendResult::refused;
}

SendResult SendExchangeCommand(unsigned command, int connectTimeoutMs, int answerTimeoutMs)
{
    QString path = ExchangeSocketPath(false);
    if (path.isEmpty())
        return SendResult::notRunning;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(connectTimeoutMs))
        return SendResult::notRunning;
    socket.write(QByteArray::number(command) + ' ' + kExchangeWaitWord + '\n');
    if (!socket.waitForBytesWritten(connectTimeoutMs))
        return SendResult::notRunning;
    QByteArray answer;
    // The timeout starts anew for each wait, and reading stops at 32 bytes, so a reply without a
    // newline cannot grow the buffer.
    while (!answer.contains('\n') && answer.size() < 32) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(answerTimeoutMs))
            break;
        answer += socket.read(32 - answer.size());
    }
    // Leaving tells the program not to run a command that is still waiting.
    socket.abort();
    if (!answer.contains('\n'))
        return SendResult::noAnswer;
    return ParseExchangeAnswer(answer.left(answer.indexOf('\n')));
}
