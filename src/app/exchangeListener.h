#pragma once
// Listens on the exchange socket and hands command 184 to the main window. Only the same user can
// connect; only 184 is taken; while a modal dialog or the page build runs the command waits. A sender
// that waits hears whether the command took the texts once it has run, and is served only while it
// waits: its command is dropped when it has gone before it runs, and the command asks again after its
// question. A sender that does not wait is not answered; its command runs when the program is free.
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

    // Whether the sender of the running command still waits; always true for one that does not wait,
    // whose exchange file stays its own.
    using SenderPresent = std::function<bool()>;
    // Runs an accepted command and says whether it was taken.
    std::function<SendResult(unsigned command, const SenderPresent& senderPresent)> m_onCommand;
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
    struct PendingCommand {
        QPointer<QLocalSocket> sender; // null for a sender that does not wait
        bool waits;
    };
    // The commands that wait to run, oldest first.
    std::deque<PendingCommand> m_pending;
};
