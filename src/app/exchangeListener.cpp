#include "app/exchangeListener.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <sys/socket.h>
#include <unistd.h>

#include "app/exchangeSocket.h"

namespace {

constexpr int kMaxLine = 32;
constexpr int kRetryMs = 200;

bool SameUser(QLocalSocket* socket)
{
    struct ucred cred{};
    socklen_t len = sizeof cred;
    qintptr fd = socket->socketDescriptor();
    if (fd < 0 || ::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == ::geteuid();
}

} // namespace

CExchangeListener::CExchangeListener(QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this)), m_retry(new QTimer(this))
{
    m_isBusy = [] { return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr; };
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
        // A client that sends nothing is not kept waiting for ever.
        QTimer::singleShot(5000, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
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
    QByteArray line = (nl < 0 ? buf : buf.left(nl)).trimmed();
    bool accepted = line == QByteArray::number(kExchangeCommand);
    socket->write(accepted ? "OK\n" : "NO\n");
    socket->flush();
    socket->disconnectFromServer();
    if (accepted) {
        ++m_nPending;
        // Never inside this socket's handler: the command may open a question box.
        QTimer::singleShot(0, this, &CExchangeListener::RunPending);
    }
}

void CExchangeListener::RunPending()
{
    if (m_nPending <= 0)
        return;
    if (m_isBusy && m_isBusy()) {
        m_retry->start();
        return;
    }
    --m_nPending;
    if (m_onCommand)
        m_onCommand(kExchangeCommand);
    if (m_nPending > 0)
        QTimer::singleShot(0, this, &CExchangeListener::RunPending);
}
