#pragma once
// Listens on the exchange socket and hands command 184 to the main window. Only the same user can
// connect; only 184 is taken; while a modal dialog or the page build runs the command waits. The
// sender hears whether the command was taken once it has run; a command whose sender has gone by
// then is dropped.
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>

#include "app/exchangeSocket.h"

class QLocalServer;
class QLocalSocket;
class QTimer;

class CExchangeListener : public QObject {
    Q_OBJECT
public:
    explicit CExchangeListener(QObject* parent = nullptr);
    ~CExchangeListener() override;

    // Runs an accepted command and says whether it was taken.
    std::function<SendResult(unsigned command)> m_onCommand;
    // True while the command must wait. By default: a modal window is open.
    std::function<bool()> m_isBusy;

    // False when no safe folder exists or another instance already listens.
    bool Start();
    QString SocketPath() const { return m_strPath; }
    int Pending() const { return static_cast<int>(m_pending.size()); }

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);
    void RunPending();
    static void Answer(QLocalSocket* socket, SendResult result);

    QLocalServer* m_server;
    QTimer* m_retry;
    QString m_strPath;
    // The senders of the commands that wait, oldest first.
    std::deque<QPointer<QLocalSocket>> m_pending;
};
