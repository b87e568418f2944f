#pragma once
// Listens on the exchange socket and hands command 184 to the main window. Only the same user can
// connect; only 184 is taken; while a modal dialog or the page build runs the command waits.
#include <QObject>
#include <functional>

class QLocalServer;
class QLocalSocket;
class QTimer;

class CExchangeListener : public QObject {
    Q_OBJECT
public:
    explicit CExchangeListener(QObject* parent = nullptr);
    ~CExchangeListener() override;

    // Runs an accepted command; the main window routes it.
    std::function<void(unsigned command)> m_onCommand;
    // True while the command must wait. By default: a modal window is open.
    std::function<bool()> m_isBusy;

    // False when no safe folder exists or another instance already listens.
    bool Start();
    QString SocketPath() const { return m_strPath; }
    int Pending() const { return m_nPending; }

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);
    void RunPending();

    QLocalServer* m_server;
    QTimer* m_retry;
    QString m_strPath;
    int m_nPending = 0;
};
