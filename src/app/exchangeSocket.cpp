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
    struct stat st{};
    if (::lstat(dir.c_str(), &st) != 0)
        return false;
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

SendResult SendExchangeCommand(unsigned command, int timeoutMs)
{
    QString path = ExchangeSocketPath(false);
    if (path.isEmpty())
        return SendResult::notRunning;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return SendResult::notRunning;
    socket.write(QByteArray::number(command) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return SendResult::notRunning;
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < 16) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(timeoutMs))
            break;
        answer += socket.read(16 - answer.size());
    }
    return answer.startsWith("OK") ? SendResult::accepted : SendResult::refused;
}
