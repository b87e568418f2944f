/*
 * Builds the application's objects, fills the shared command table that leads from command ids to
 * them, and takes them down again. InitInstance makes the services, document, framework and frame
 * in that order, loads the first document, and only then starts the listener, whose callbacks use
 * the frame and the document. The New, Open and recent-file commands put the save question through
 * the framework before it replaces the document. ExitInstance releases the objects with the users
 * of the document going before the document itself.
 */
#include "app/penwickApp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "addressbook/ui/addressBookWindow.h"
#include "app/aboutDlg.h"
#include "app/commandCatalog.h"
#include "app/docFramework.h"
#include "app/exchangeListener.h"
#include "app/mainFrame.h"
#include "app/qtServices.h"
#include "canvas/ui/orvelView.h"
#include "canvas/ui/printCommands.h"
#include "datamode/pageBuild.h"
#include "datamode/ui/autoReplaceDialog.h"
#include "datamode/ui/labelDataEditView.h"
#include "document/penwickDoc.h"
#include "editing/ui/editingCommands.h"
#include "platform/paths.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"
#include "uikit/qtText.h"

void RegisterAllCommands()
{
    // The command table is shared by the whole process, so a second application object finds the
    // handlers already there and must not add them again.
    static bool done = false;
    if (done)
        return;
    done = true;
    CCommandTable& table = CCommandTable::Get();
    RegisterCommandTexts(table);
    CPENWICKApp::RegisterCommands(table);
    CMainFrame::RegisterCommands(table);
    CDocFramework::RegisterCommands(table);
    RegisterEditingCommands(table);
    // The canvas answers for its own commands.
    table.AddDispatcher<COrvelView>(
        [](COrvelView& v, UINT id) { return v.OnUpdateCommand(static_cast<int>(id)).has_value(); },
        [](COrvelView& v, UINT id) { v.OnCommand(static_cast<int>(id)); },
        [](COrvelView& v, UINT id, CCmdUI& ui) {
            // An empty answer means the id is not one of the canvas's, and ui is left as it was.
            // The check mark is touched only for checkable commands, so a plain command gets just
            // its enabled state.
            if (auto s = v.OnUpdateCommand(static_cast<int>(id))) {
                ui.Enable(s->enabled);
                if (s->checkable)
                    ui.SetCheck(s->checked);
            }
        });
    // The data panel takes the exchange command; in template mode nothing does.
    table.AddHandler(ID_RECEIVE_DATABASE_DATA, &CLabelDataEditView::OnExchangeCommand);
    table.AddHandler<CDocFramework>(ID_AUTO_PROCESS_SETTINGS, [](CDocFramework& fw) {
        OnAutoProcessSettings(*fw.Doc(), QApplication::activeWindow());
    });
    // Printing runs on the canvas, which holds the test-print request; the document disables
    // ID_FILE_PRINT in template mode, while the test print stays available.
    auto onCanvas = [&table](UINT id, std::function<void(COrvelView&, CPENWICKDoc&)> f) {
        // The handler outlives this function, so f is moved into it. A view without a document
        // swallows the command: f takes a reference and could not be called.
        table.AddHandler<COrvelView>(id, [f = std::move(f)](COrvelView& v) {
            if (CPENWICKDoc* doc = v.GetDocument())
                f(v, *doc);
        });
    };
    onCanvas(ID_FILE_PRINT, [](COrvelView& v, CPENWICKDoc& doc) { OnFilePrint(doc, v.m_bTestPrint, &v); });
    // Direct printing is the same call as ID_FILE_PRINT with the last argument set; both pass on
    // the view's test-print request.
    onCanvas(ID_FILE_PRINT_DIRECT, [](COrvelView& v, CPENWICKDoc& doc) { OnFilePrint(doc, v.m_bTestPrint, &v, true); });
    onCanvas(ID_FILE_PRINT_PREVIEW, [](COrvelView& v, CPENWICKDoc& doc) { OnFilePrintPreview(doc, &v); });
    onCanvas(ID_TEST_PRINT, [](COrvelView& v, CPENWICKDoc& doc) { OnTestPrint(doc, v.m_bTestPrint, &v); });
    onCanvas(ID_PRINT_SETTINGS, [](COrvelView& v, CPENWICKDoc& doc) { OnPrintSettings(doc, &v, &v); });
    table.AddHandler<CPENWICKApp>(ID_FILE_PRINT_SETUP,
                                  [](CPENWICKApp&) { OnFilePrintSetup(QApplication::activeWindow()); });
    // The address book and the reservations, from the canvas.
    onCanvas(ID_ADDRESS_BOOK, [](COrvelView& v, CPENWICKDoc& doc) { OnAddressBookCommand(doc, v.window()); });
    // The view is not used here, but going through onCanvas still brings the check that there is a
    // document.
    onCanvas(ID_RELOAD_RESERVATIONS, [](COrvelView&, CPENWICKDoc& doc) { OnReloadReservations(doc); });
    onCanvas(ID_CLEAR_RESERVATIONS, [](COrvelView&, CPENWICKDoc& doc) { OnClearReservations(doc); });
}

CPENWICKApp::CPENWICKApp() = default;

// After an explicit ExitInstance this second call finds m_pDoc empty and returns at once.
CPENWICKApp::~CPENWICKApp() { ExitInstance(); }

// A false return leaves the document, framework and frame standing without a listener.
// ExitInstance copes with that state, since resetting an empty pointer does nothing.
bool CPENWICKApp::InitInstance(const QStringList& args, bool show)
{
    // The standard dialogs in Japanese, when the translations are installed.
    m_translator = std::make_unique<QTranslator>();
    if (m_translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_translator.get());

    // The services are installed before the document and the frame are made and removed after both
    // are gone, so either can use them from constructor to destructor.
    m_services = std::make_unique<CQtServices>();
    EnsureDir(ConfigDir());
    EnsureDir(WorkDir());
    RegisterAllCommands();
    m_recent.ReadList();

    m_pDoc = std::make_unique<CPENWICKDoc>();
    m_pFramework = std::make_unique<CDocFramework>(m_pDoc.get(), &m_recent);
    m_pMainFrame = std::make_unique<CMainFrame>(m_pDoc.get(), m_pFramework.get(), this);
    // Set before the first document is loaded below, so that load can already reach the views
    // through it.
    m_pFramework->m_onDocumentReplaced = [this] { m_pMainFrame->InitialUpdateViews(); };

    // The command line names at most a document to open; options of other desktops are ignored.
    QString file;
    // The first argument without a leading dash wins: for "-x a b" the file is a, and b is not
    // looked at.
    for (const QString& a : args)
        if (!a.startsWith(QLatin1Char('-'))) {
            file = a;
            break;
        }
    if (file.isEmpty()) {
        m_pFramework->NewDocument();
    } else if (!m_pFramework->OpenDocumentFile(file)) {
        return false;
    }

    // The callbacks use the frame and the document without a null check, so the listener is made
    // after both, and both callbacks are set before Start.
    m_pListener = std::make_unique<CExchangeListener>();
    m_pListener->m_onCommand = [this](unsigned, const CExchangeListener::SenderPresent& senderPresent) {
        return OnExchangeCommand(senderPresent);
    };
    // Busy means a modal dialog, an open menu or the wait window. The wait window is asked
    // separately, because activeModalWidget does not report a window that is not modal.
    m_pListener->m_isBusy = [this] {
        return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr ||
               m_pDoc->m_wndWait.IsVisible();
    };
    m_pListener->Start();

    if (show)
        m_pMainFrame->showMaximized();
    m_pMainFrame->UpdateCommandUI();
    return true;
}

void CPENWICKApp::ExitInstance()
{
    // The document serves as the sign that start-up got this far; without it there is nothing to
    // write or release.
    if (!m_pDoc)
        return;
    // The listener goes first, so no command can arrive while the objects its callbacks use are
    // being released.
    m_pListener.reset();
    m_recent.WriteList();
    // The views first, then the document (which keeps its zoom in the profile), then the services.
    m_pMainFrame.reset();
    // A panel replaced by a mode switch is deleted later; it must go while the document it names exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The framework was given a plain pointer to the document, so it must go before it.
    m_pFramework.reset();
    m_pDoc.reset();
    m_services.reset();
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void CPENWICKApp::OnAppAbout()
{
    CAboutDlg dlg(m_pMainFrame.get());
    dlg.exec();
}

// SaveModified returning false stops the command, and the current document stays as it is.
void CPENWICKApp::OnFileNew()
{
    if (m_pFramework->SaveModified())
        m_pFramework->NewDocument();
}

// The save question comes before the file is chosen. An empty path, from a cancelled choice or
// from no chooser being set, keeps the current document open.
void CPENWICKApp::OnFileOpen()
{
    if (!m_pFramework->SaveModified())
        return;
    QString path = m_pFramework->m_chooseOpenFile ? m_pFramework->m_chooseOpenFile() : QString();
    if (!path.isEmpty())
        m_pFramework->OpenDocumentFile(path);
}

void CPENWICKApp::OnOpenRecentFile(int index)
{
    const auto& files = m_recent.Files();
    // Four menu ids have handlers however short the list is: with two files, index 3 ends here.
    if (index < 0 || index >= static_cast<int>(files.size()))
        return;
    QString path = FromCp932(files[index]);
    if (!m_pFramework->SaveModified())
        return;
    if (!m_pFramework->OpenDocumentFile(path)) {
        // A file that no longer opens leaves the list.
        m_recent.Remove(index);
        m_recent.WriteList();
        m_pMainFrame->RebuildRecentFiles();
    }
}

SendResult CPENWICKApp::OnExchangeCommand(const std::function<bool()>& senderPresent)
{
    // Only the data panel takes command 184; its answer goes back to the sender.
    auto* panel = dynamic_cast<CLabelDataEditView*>(m_pMainFrame->LeftPane());
    // The type of the left pane stands for the mode; with the template panel there the cast gives
    // null.
    if (!panel)
        return SendResult::templateMode;
    ExchangeImportResult result = panel->OnReceiveDatabaseData(senderPresent);
    // The commands' states are refreshed whatever the result, before the answer goes back.
    m_pMainFrame->UpdateCommandUI();
    switch (result) {
    case ExchangeImportResult::imported: return SendResult::accepted;
    case ExchangeImportResult::cancelled: return SendResult::cancelled;
    case ExchangeImportResult::noDataSheet: return SendResult::noDataSheet;
    case ExchangeImportResult::unreadable: return SendResult::unreadable;
    case ExchangeImportResult::noRegion: return SendResult::noRegion;
    case ExchangeImportResult::senderGone: return SendResult::noAnswer; // nobody is left to hear it
    }
    // Reached only by a value that no case names. The switch has no default, so a compiler can
    // warn when a new result lacks its answer.
    return SendResult::refused;
}

// Closing the frame, rather than quitting outright, sends the exit command through its closeEvent,
// the same way as closing the window by hand.
void CPENWICKApp::OnAppExit() { m_pMainFrame->close(); }

void CPENWICKApp::RegisterCommands(CCommandTable& table)
{
    table.AddHandler(ID_APP_ABOUT, &CPENWICKApp::OnAppAbout);
    table.AddHandler(ID_FILE_NEW, &CPENWICKApp::OnFileNew);
    table.AddHandler(ID_FILE_OPEN, &CPENWICKApp::OnFileOpen);
    table.AddHandler(ID_APP_EXIT, &CPENWICKApp::OnAppExit);
    // The index is captured by value, one handler per id: ID_FILE_MRU_FILE1 + 2 opens index 2, the
    // third file. The four ids must be consecutive, and the count matches the size given to
    // m_recent.
    for (int i = 0; i < 4; ++i)
        table.AddHandler<CPENWICKApp>(ID_FILE_MRU_FILE1 + i, [i](CPENWICKApp& app) { app.OnOpenRecentFile(i); });
}
