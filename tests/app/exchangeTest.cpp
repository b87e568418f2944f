// Command 184 from other programs: the socket, what it accepts, when it waits, and the sender program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <future>
#include <sys/stat.h>

#include "app/exchangeListener.h"
#include "app/exchangeSocket.h"
#include "platform/archive.h"
#include "platform/paths.h"
#include "support/fakes.h"

namespace {

// Spins the event loop until the future is ready (the server answers on this thread).
template <class T> T Await(std::future<T>& f, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    // The listener lives on the calling thread, so waiting in get() alone would stop it from
    // answering. The wait of zero polls the future between rounds of events. After ms the loop
    // ends and get() blocks until the worker's own time limits run out.
    while (f.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return f.get();
}

// Runs for the full time whatever happens, for checks that something does not happen and for
// events that follow an answer.
void SpinFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Spins the event loop until done() holds or ms have passed; says whether it holds.
template <class F> bool SpinUntil(F done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// A sender on its own thread: it sends a line, then reads the answer until it has a whole line, the
// program closes the connection, or it is told to leave, which closes its end at once.
class RawSender {
public:
    explicit RawSender(const QByteArray& line)
    {
        m_answer = std::async(std::launch::async, [line, left = m_leave.get_future()] {
            QLocalSocket s;
            s.connectToServer(ExchangeSocketPath(false));
            if (!s.waitForConnected(2000))
                return QByteArray("no connection");
            s.write(line);
            s.waitForBytesWritten(2000);
            QByteArray answer;
            while (!answer.contains('\n') && left.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
                if (s.waitForReadyRead(10))
                    answer += s.readAll();
                else if (s.state() != QLocalSocket::ConnectedState)
                    break;
            }
            s.abort();
            return answer;
        });
    }
    ~RawSender()
    {
        if (!m_left)
            m_leave.set_value();
    }
    // Gives up; returns once its end is closed. Runs no event loop: the program is not told yet.
    void Leave()
    {
        m_left = true;
        m_leave.set_value();
        m_answer.wait();
    }
    // The answer, while the program answers on this thread.
    QByteArray Answer() { return Await(m_answer); }

private:
    std::promise<void> m_leave;
    bool m_left = false;
    std::future<QByteArray> m_answer;
};

QByteArray SendLine(const QByteArray& line) { return RawSender(line).Answer(); }

// A sender that does not wait, as other programs are: it sends the line and closes.
void SendAndClose(const QByteArray& line) { RawSender(line).Leave(); }

QString SenderProgram() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../penwick-send"); }

// Runs penwick-send while the program answers on this thread; its exit code (-1: it did not finish).
int FinishSender(QProcess& p)
{
    SpinUntil([&] { return p.state() == QProcess::NotRunning || p.waitForFinished(10); });
    SpinFor(50);
    return p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
int RunSender(QProcess& p, const QStringList& args)
{
    p.start(SenderProgram(), args);
    if (!p.waitForStarted())
        return -1;
    return FinishSender(p);
}

class ExchangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        listener.m_onCommand = [this](unsigned id, const CExchangeListener::SenderPresent& senderPresent) {
            received.push_back(id);
            presentAtRun.push_back(senderPresent());
            return answer;
        };
        listener.m_isBusy = [this] { return busy; };
        ASSERT_TRUE(listener.Start());
    }
    CExchangeListener listener;
    std::vector<unsigned> received;
    std::vector<bool> presentAtRun;           // what the command heard of its sender
    SendResult answer = SendResult::accepted; // what the command makes of the texts
    bool busy = false;
};

TEST_F(ExchangeTest, OnlyCommand184IsAccepted)
{
    struct Case {
        QByteArray line;
        QByteArray answer;
    };
    const Case cases[] = {
        {"184 wait\n", "OK\n"},
        {"184\n", ""}, // a sender that does not wait hears nothing
        {"185\n", "NO\n"},
        {"185 wait\n", "NO\n"},
        {"184 ; rm -rf /\n", "NO\n"},
        {"184 wait now\n", "NO\n"},
        {QByteArray(100, '1'), "NO\n"}, // a line longer than any command
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendLine(c.line), c.answer) << c.line.constData();
    SpinFor(50);
    EXPECT_EQ(received, (std::vector<unsigned>{184, 184}));
}

TEST_F(ExchangeTest, TheAnswerSaysWhetherTheCommandTookTheTexts)
{
    struct Case {
        SendResult result;
        QByteArray answer;
    };
    const Case cases[] = {
        {SendResult::accepted, "OK\n"},
        {SendResult::templateMode, "NO template\n"},
        {SendResult::noDataSheet, "NO sheet\n"},
        {SendResult::cancelled, "NO cancelled\n"},
        {SendResult::unreadable, "NO unreadable\n"},
        {SendResult::noRegion, "NO region\n"},
    };
    for (const Case& c : cases) {
        answer = c.result;
        EXPECT_EQ(SendLine("184 wait\n"), c.answer);
        EXPECT_EQ(ParseExchangeAnswer(c.answer), c.result);
    }
    EXPECT_EQ(received.size(), std::size(cases));
    EXPECT_EQ(ParseExchangeAnswer("NO\n"), SendResult::refused);
}

TEST_F(ExchangeTest, TheCommandAndItsAnswerWaitWhileTheProgramIsBusy)
{
    busy = true;
    RawSender sender("184 wait\n");
    SpinFor(300);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(listener.Pending(), 1);
    busy = false;
    EXPECT_EQ(sender.Answer(), "OK\n");
    EXPECT_EQ(received, std::vector<unsigned>{184});
    EXPECT_EQ(listener.Pending(), 0);
}

// The sender gives up with noAnswer while its command is held back. Once busy ends, the listener
// must drop the command, as running it would import texts for a sender that has already been told
// of a failure.
TEST_F(ExchangeTest, ACommandWhoseSenderHasGoneIsDropped)
{
    busy = true;
    std::future<SendResult> f =
        std::async(std::launch::async, [] { return SendExchangeCommand(kExchangeCommand, 2000, 200); });
    EXPECT_EQ(Await(f), SendResult::noAnswer);
    busy = false;
    SpinFor(400);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(listener.Pending(), 0);
}

// The user may answer the question in the same moment the sender gives up: the command sees it gone
// before the event loop has told the socket, and nobody is answered.
TEST_F(ExchangeTest, ASenderThatLeavesWhileItsCommandRunsIsSeenGoneAtOnce)
{
    RawSender sender("184 wait\n");
    std::vector<bool> seen;
    listener.m_onCommand = [&](unsigned, const CExchangeListener::SenderPresent& senderPresent) {
        seen.push_back(senderPresent());
        sender.Leave();
        seen.push_back(senderPresent());
        return SendResult::accepted;
    };
    ASSERT_TRUE(SpinUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ExchangeTest, ACommandWhoseSenderDoesNotWaitRunsWhenTheProgramIsFree)
{
    busy = true;
    SendAndClose("184\n");
    SpinFor(300);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(listener.Pending(), 1);
    busy = false;
    EXPECT_TRUE(SpinUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received, std::vector<unsigned>{184});
    EXPECT_EQ(presentAtRun, std::vector<bool>{true}) << "its file stays its own";
}

TEST_F(ExchangeTest, OnlyTheUserCanReachTheSocket)
{
    std::optional<std::filesystem::path> dir = ExchangeSocketDir(false);
    ASSERT_TRUE(dir);
    struct stat st {};
    ASSERT_EQ(::lstat(dir->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    // A second program does not take the socket away from the running one.
    CExchangeListener second;
    EXPECT_FALSE(second.Start());
    EXPECT_EQ(SendLine("184 wait\n"), "OK\n");
}

TEST_F(ExchangeTest, TheSenderProgramWritesTheFileThenSendsTheCommand)
{
    if (!QFileInfo::exists(SenderProgram()))
        GTEST_SKIP() << "penwick-send is not built";
    std::filesystem::path file = WorkDir() / kExchangeFileName;
    std::filesystem::remove(file);

    QProcess p;
    EXPECT_EQ(RunSender(p, {QString::fromUtf8("山田 太郎"), QStringLiteral("Tokyo"), QString()}), 0)
        << p.readAllStandardError().constData();
    EXPECT_EQ(received, std::vector<unsigned>{184});
    EXPECT_EQ(presentAtRun, std::vector<bool>{true});

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    CArchive ar(std::move(bytes));
    std::vector<std::string> texts;
    SerializeArray(ar, texts);
    EXPECT_EQ(texts, (std::vector<std::string>{J("山田 太郎"), "Tokyo", ""}));
    EXPECT_EQ(ar.Remaining(), 0u);

    // Texts the program does not take: the sender says why, fails and leaves no file behind.
    answer = SendResult::templateMode;
    QProcess refused;
    EXPECT_EQ(RunSender(refused, {QStringLiteral("x")}), 1);
    EXPECT_EQ(
        refused.readAllStandardError().toStdString(),
        "penwick-send: the texts were not taken: PENWICK is in template mode; switch to data mode and send again\n");
    EXPECT_FALSE(std::filesystem::exists(file));

    // Text that cp932 cannot hold is refused before anything is written or sent.
    std::filesystem::remove(file);
    QProcess bad;
    bad.start(SenderProgram(), {QString::fromUtf8("😀")});
    bad.waitForFinished(5000);
    EXPECT_EQ(bad.exitCode(), 2);
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace

// ---- the whole way: socket, main window, data panel, document ----

#include "app/docFramework.h"
#include "appFixture.h"
#include "uikit/commandIds.h"

namespace {

// Drives the real import: a test writes the exchange file, sends the command from a worker thread
// and compares the sender's answer, the messages, the texts and the file. The base SetUp goes
// first, since Prepare() uses Frame() and Doc().
class ExchangeImportTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        Prepare();
    }
    // Two sheets of four regions in data mode, the second sheet current.
    void Prepare()
    {
        MakeTemplate(2, 4);
        Frame().OnCmdMsg(ID_DATA_MODE);
        ASSERT_EQ(Doc().GetTextRegionCount(), 8);
        // With four regions to a sheet, old0 to old3 belong to sheet 1 and old4 to old7 to sheet
        // 2. m_nCurSheet counts from 1.
        for (int i = 0; i < 8; ++i)
            Doc().m_astrRegionText[i] = "old" + std::to_string(i);
        Doc().m_nCurSheet = 2;
        file = WorkDir() / kExchangeFileName;
        fakes.messages.shown.clear();
    }
    // The texts of sheet n, in region order.
    std::vector<std::string> SheetTexts(int n)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Doc().GetTextRegionCount(); ++i)
            if (Doc().m_anRegionSheet[i] == n)
                texts.push_back(Doc().m_astrRegionText[i]);
        return texts;
    }
    void SendCommand(SendResult expected = SendResult::accepted)
    {
        std::future<SendResult> f = std::async(std::launch::async, [] { return SendExchangeCommand(); });
        EXPECT_EQ(Await(f), expected);
        SpinFor(50);
    }
    std::filesystem::path file;
};

TEST_F(ExchangeImportTest, TheStringsReplaceTheCurrentSheetsTexts)
{
    struct Case {
        std::vector<std::string> strings;
        std::vector<std::string> sheet2; // the texts of sheet 2 afterwards
    };
    // clang-format off
    const Case cases[] = {
        {{J("山田"), "B", "C"}, {J("山田"), "B", "C", ""}}, // one default region makes four again
        {{}, {"", "", "", ""}},                              // an empty array: four default regions
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strings.size());
        // The case before replaced the texts of sheet 2, so the starting state is built again.
        Prepare();
        ASSERT_TRUE(WriteExchangeFile(WorkDir(), c.strings));
        SendCommand();
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0], J("現在のシートの文字列は消去されますがよろしいですか？"));
        EXPECT_EQ(SheetTexts(2), c.sheet2);
        EXPECT_EQ(SheetTexts(1), (std::vector<std::string>{"old0", "old1", "old2", "old3"}));
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(Doc().m_bCanUndo, 1);
    }
}

TEST_F(ExchangeImportTest, SixStringsOnASheetOfFourKeepFourRegions)
{
    // Strings beyond the fourth make no new regions, so the total stays at 4 + 4 = 8.
    ASSERT_TRUE(WriteExchangeFile(WorkDir(), {"1", "2", "3", "4", "5", "6"}));
    SendCommand();
    EXPECT_EQ(SheetTexts(2).size(), 4u);
    EXPECT_EQ(Doc().GetTextRegionCount(), 8);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ExchangeImportTest, ATruncatedFileChangesNothingAndStays)
{
    ASSERT_TRUE(WriteExchangeFile(WorkDir(), {"first", "second"}));
    // Cutting three bytes shortens the last text, "second", while the first is still readable.
    // Nothing may be stored until the whole array has been read, or "first" would be left on the
    // sheet.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3);
    BOOL couldUndo = Doc().m_bCanUndo;
    SendCommand(SendResult::unreadable);
    ASSERT_FALSE(fakes.messages.shown.empty());
    EXPECT_EQ(fakes.messages.shown.back(), J("データベースのデータを受信できません。"));
    EXPECT_EQ(SheetTexts(2), (std::vector<std::string>{"old4", "old5", "old6", "old7"}));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Doc().m_bCanUndo, couldUndo);
}

TEST_F(ExchangeImportTest, InTemplateModeNothingTakesTheCommand)
{
    Frame().OnCmdMsg(ID_TEMPLATE_MODE);
    ASSERT_TRUE(WriteExchangeFile(WorkDir(), {"x"}));
    SendCommand(SendResult::templateMode);
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}

TEST_F(ExchangeImportTest, TheSenderHearsWhyTheTextsWereNotTaken)
{
    ASSERT_TRUE(WriteExchangeFile(WorkDir(), {"x"}));
    // Answers the question about erasing the sheet's texts with a cancel. The file stays in place
    // after it, and the second send below works with that same file.
    fakes.messages.answers = {IDCANCEL};
    SendCommand(SendResult::cancelled);
    EXPECT_EQ(SheetTexts(2), (std::vector<std::string>{"old4", "old5", "old6", "old7"}));

    Doc().m_nCurSheet = 3; // past the last sheet
    SendCommand(SendResult::noDataSheet);
    EXPECT_EQ(fakes.messages.shown.back(), J("データベースのデータを受信できません。"));
    std::filesystem::remove(file);
}

// Sender A waits at the question, gives up and removes its file; sender B writes its own file and
// sends. OK to A's question must not take B's texts: B's own command takes them and B hears so.
TEST_F(ExchangeImportTest, ASenderThatGivesUpAtTheQuestionTakesNoTexts)
{
    if (!QFileInfo::exists(SenderProgram()))
        GTEST_SKIP() << "penwick-send is not built";
    ASSERT_TRUE(WriteExchangeFile(WorkDir(), {"A"}));
    RawSender a("184 wait\n");
    QProcess b;
    int questions = 0;
    struct Reset {
        FakeMessages& m;
        ~Reset() { m.whileShown = nullptr; }
    } reset{fakes.messages};
    fakes.messages.whileShown = [&](const std::string&) {
        if (++questions > 1)
            return;
        // The question is modal, as the real box is.
        QDialog box;
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        a.Leave();
        std::filesystem::remove(file);
        b.start(SenderProgram(), {QStringLiteral("B1"), QStringLiteral("B2")});
        EXPECT_TRUE(SpinUntil([&] { return app.Listener()->Pending() == 1; })) << "B's command waits";
        box.close();
    };
    ASSERT_TRUE(SpinUntil([&] { return questions > 0; }));

    EXPECT_EQ(FinishSender(b), 0) << b.readAllStandardError().constData();
    EXPECT_EQ(SheetTexts(2), (std::vector<std::string>{"B1", "B2", "", ""}));
    const std::string question = J("現在のシートの文字列は消去されますがよろしいですか？");
    EXPECT_EQ(fakes.messages.shown, (std::vector<std::string>{question, question})) << "A's command stopped quietly";
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ExchangeImportTest, ASenderThatDoesNotWaitIsServedOnceTheModalDialogCloses)
{
    ASSERT_TRUE(WriteExchangeFile(WorkDir(), {"P"}));
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    SendAndClose("184\n");
    SpinFor(300);
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(SheetTexts(2), (std::vector<std::string>{"old4", "old5", "old6", "old7"}));

    dialog.reset();
    EXPECT_TRUE(SpinUntil([&] { return !std::filesystem::exists(file); }));
    EXPECT_EQ(fakes.messages.shown.size(), 1u) << "the question";
    EXPECT_EQ(SheetTexts(2), (std::vector<std::string>{"P", "", "", ""}));
}

// A new document in data mode has a sheet but no text region: no text would stay, so none is taken.
TEST_F(ExchangeImportTest, ASheetWithNoTextRegionTakesNoTexts)
{
    if (!QFileInfo::exists(SenderProgram()))
        GTEST_SKIP() << "penwick-send is not built";
    app.Framework()->NewDocument();
    ASSERT_GE(Doc().m_arcSheet.size(), 1u);
    ASSERT_EQ(Doc().GetTextRegionCount(), 0);
    Doc().SetModifiedFlag(false);
    fakes.messages.shown.clear();

    QProcess p;
    EXPECT_EQ(RunSender(p, {QStringLiteral("x")}), 1);
    EXPECT_EQ(
        p.readAllStandardError().toStdString(),
        "penwick-send: the texts were not taken: the current sheet in PENWICK has no text region to put them on\n");
    EXPECT_EQ(fakes.messages.shown, std::vector<std::string>{J("データベースのデータを受信できません。")});
    EXPECT_EQ(Doc().GetTextRegionCount(), 0);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().m_bCanUndo, 0);
    EXPECT_FALSE(std::filesystem::exists(file)) << "the sender took its file back";
}

} // namespace
