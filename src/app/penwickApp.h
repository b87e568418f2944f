#pragma once
// The application: start-up (services, profile, document, main window, command line), the commands
// of the application (About, New, Open, the recent files, exit) and shutdown.
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/exchangeSocket.h"
#include "app/recentFileList.h"

class CPENWICKDoc;
class CDocFramework;
class CMainFrame;
class CQtServices;
class CExchangeListener;
class CCommandTable;
class QTranslator;

class CPENWICKApp : public QObject {
    Q_OBJECT
public:
    CPENWICKApp();
    ~CPENWICKApp() override;

    // args: the program's arguments without the program name. show: show the window maximised.
    // False when start-up must end (a document named on the command line could not be opened).
    bool InitInstance(const QStringList& args, bool show = true);
    void ExitInstance();

    CPENWICKDoc* Doc() const { return m_pDoc.get(); }
    CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    CDocFramework* Framework() const { return m_pFramework.get(); }
    CExchangeListener* Listener() const { return m_pListener.get(); }

    void OnAppAbout();
    void OnFileNew();
    void OnFileOpen();
    void OnOpenRecentFile(int index);
    void OnAppExit();
    // Command 184 from another program: the data panel reads the exchange file; the answer says
    // whether the texts were taken, or why not. senderPresent says whether the sender still waits.
    SendResult OnExchangeCommand(const std::function<bool()>& senderPresent);

    static void RegisterCommands(CCommandTable& table);

private:
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<CQtServices> m_services;
    CRecentFileList m_recent{4};
    std::unique_ptr<CPENWICKDoc> m_pDoc;
    std::unique_ptr<CDocFramework> m_pFramework;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CExchangeListener> m_pListener;
};

// Registers every command's texts and handlers once.
void RegisterAllCommands();
