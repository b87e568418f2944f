#include "app/exchangeListener.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

#include "app/exchangeSocket.h"

namespace {

constexpr int kMaxLine = 32;
constexpr int kRetryMs = 200;
// Set on a socket once its command line has been read.
constexpr const char* kCommandRead = "penwickCommandRead";

bool SameUser(QLocalSocket* socket)
{
    struct ucred cred {};
    socklen_t len = sizeof cred;
    qintptr fd = socket->socketDescriptor();
    if (fd < 0 || ::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == ::geteuid();
}

// A waiting sender is there while its end is open. The socket itself is asked too: a sender that has
// closed is seen at once, before the event loop has passed that on.
bool StillWaiting(const QPointer<QLocalSocket>& socket)
{
    if (!socket || socket->state() != QLocalSocket::ConnectedState)
        return false;
    char c;
    ssize_t n = ::recv(static_cast<int>(socket->socketDescriptor()), &c, 1, MSG_PEEK | MSG_DONTWAIT);
    return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

} // namespace

CExchangeListener::CExchangeListener(QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this)), m_retry(new QTimer(this))
{
    m_isBusy = [] {
        return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr;
    };
    m_retry->setSingleShot(true);
    m_retry->setInterval(kRetryMs);
    connect(m_retry, &QTimer::timeout, this, &CExchangeListener::RunPending);
    connect(m_server, &QLocalServer::newConnection, this, &CExchangeListener::OnNewConnection);
}

CExchangeListener::~CExchangeListener() { m_server->close(); }

bool CExchangeListener::Start()
{
    m_strPath = ExchangeSocketPath(true);
    if (m_strPath.isEmpty())
        return false;
    {
        // A socket that answers belongs to a running instance; one that does not is left over.
        QLocalSocket probe;
        probe.connectToServer(m_strPath);
        if (probe.waitForConnected(500)) {
            probe.abort();
            return false;
        }
    }
    // A socket file left behind would make listen fail, so it goes first. The probe must come
    // before this, or a running instance would lose its socket.
    QLocalServer::removeServer(m_strPath);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    return m_server->listen(m_strPath);
}

void CExchangeListener::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!SameUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A client that sends no command is not kept for ever; one whose command waits stays.
        QTimer::singleShot(5000, socket, [socket] {
            if (!socket->property(kCommandRead).toBool())
                socket->abort();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        // Bytes that came before the connect above may raise no further readyRead, so they are
        // fetched by hand.
        if (socket->bytesAvailable())
            OnReadyRead(socket);
    }
}

void CExchangeListener::OnReadyRead(QLocalSocket* socket)
{
    QByteArray buf = socket->property("penwickLine").toByteArray();
    buf += socket->read(kMaxLine + 1 - buf.size());
    int nl = buf.indexOf('\n');
    if (nl < 0 && buf.size() <= kMaxLine) {
        socket->setProperty("penwickLine", buf);
        return;
    }
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->setProperty(kCommandRead, true);
    QByteArray line = (nl < 0 ? buf : buf.left(nl)).trimmed();
    const QByteArray command = QByteArray::number(kExchangeCommand);
    const bool waits = line == command + ' ' + kExchangeWaitWord;
    if (!waits && line != command) {
        Answer(socket, SendResult::refused);
        return;
    }
    if (waits) {
        m_pending.push_back({socket, true});
    } else {
        // Nobody waits for this one's answer: the connection ends here, the command runs when the program is free.
        m_pending.push_back({nullptr, false});
        socket->disconnectFromServer();
    }
    // Never inside this socket's handler: the command may open a question box.
    QTimer::singleShot(0, this, &CExchangeListener::RunPending);
}

void CExchangeListener::Answer(QLocalSocket* socket, SendResult result)
{
    socket->write(ExchangeAnswerLine(result));
    socket->flush();
    socket->disconnectFromServer();
}

void CExchangeListener::RunPending()
{
    // A waiting sender that has gone has told its user the texts were not taken: its command must not run.
    while (!m_pending.empty() && m_pending.front().waits && !StillWaiting(m_pending.front().sender))
        m_pending.pop_front();
    if (m_pending.empty())
        return;
    if (m_isBusy && m_isBusy()) {
        m_retry->start();
        return;
    }
    const PendingCommand command = m_pending.front();
    m_pending.pop_front();
    const SenderPresent present = [command] { return !command.waits || StillWaiting(command.sender); };
    SendResult result = m_onCommand ? m_onCommand(kExchangeCommand, present) : SendResult::refused;
    if (command.waits && StillWaiting(command.sender))
        Answer(command.sender, result);
    if (!m_pending.empty())
        QTimer::singleShot(0, this, &CExchangeListener::RunPending);
}
