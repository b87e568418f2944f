// Command 184 from other programs: the socket, what it accepts, when it waits, and the sender program.
#include <gtest/gtest.h>

#include <QCoreApplication>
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
    while (f.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return f.get();
}

void SpinFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Sends a raw line from another thread; returns the answer.
QByteArray SendLine(const QByteArray& line)
{
    std::future<QByteArray> f = std::async(std::launch::async, [line] {
        QLocalSocket s;
        s.connectToServer(ExchangeSocketPath(false));
        if (!s.waitForConnected(2000))
            return QByteArray("no connection");
        s.write(line);
        s.waitForBytesWritten(2000);
        QByteArray answer;
        while (s.waitForReadyRead(2000))
            answer += s.readAll();
        return answer;
    });
    return Await(f);
}

class ExchangeTest : public testing::Test {
protected:
    void SetUp() override
    {
        listener.m_onCommand = [this](unsigned id) { received.push_back(id); };
        listener.m_isBusy = [this] { return busy; };
        ASSERT_TRUE(listener.Start());
    }
    CExchangeListener listener;
    std::vector<unsigned> received;
    bool busy = false;
};

TEST_F(ExchangeTest, OnlyCommand184IsAccepted)
{
    struct Case {
        QByteArray line;
        QByteArray answer;
    };
    const Case cases[] = {
        {"184\n", "OK\n"},
        {"185\n", "NO\n"},
        {"184 ; rm -rf /\n", "NO\n"},
        {QByteArray(100, '1'), "NO\n"}, // a line longer than any command
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendLine(c.line), c.answer) << c.line.constData();
    SpinFor(50);
    EXPECT_EQ(received, std::vector<unsigned>{184});
}

TEST_F(ExchangeTest, TheCommandWaitsWhileTheProgramIsBusy)
{
    busy = true;
    EXPECT_EQ(SendLine("184\n"), "OK\n");
    SpinFor(300);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(listener.Pending(), 1);
    busy = false;
    SpinFor(400);
    EXPECT_EQ(received, std::vector<unsigned>{184});
    EXPECT_EQ(listener.Pending(), 0);
}

TEST_F(ExchangeTest, OnlyTheUserCanReachTheSocket)
{
    std::optional<std::filesystem::path> dir = ExchangeSocketDir(false);
    ASSERT_TRUE(dir);
    struct stat st{};
    ASSERT_EQ(::lstat(dir->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    // A second program does not take the socket away from the running one.
    CExchangeListener second;
    EXPECT_FALSE(second.Start());
    EXPECT_EQ(SendLine("184\n"), "OK\n");
}

TEST_F(ExchangeTest, TheSenderProgramWritesTheFileThenSendsTheCommand)
{
    QString sender = QCoreApplication::applicationDirPath() + QStringLiteral("/../penwick-send");
    if (!QFileInfo::exists(sender))
        GTEST_SKIP() << "penwick-send is not built";
    std::filesystem::path file = WorkDir() / kExchangeFileName;
    std::filesystem::remove(file);

    QProcess p;
    p.start(sender, {QString::fromUtf8("山田 太郎"), QStringLiteral("Tokyo"), QString()});
    ASSERT_TRUE(p.waitForStarted());
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && t.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        p.waitForFinished(10);
    }
    SpinFor(50);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    EXPECT_EQ(received, std::vector<unsigned>{184});

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    CArchive ar(std::move(bytes));
    std::vector<std::string> texts;
    SerializeArray(ar, texts);
    EXPECT_EQ(texts, (std::vector<std::string>{J("山田 太郎"), "Tokyo", ""}));
    EXPECT_EQ(ar.Remaining(), 0u);

    // Text that cp932 cannot hold is refused before anything is written or sent.
    std::filesystem::remove(file);
    QProcess bad;
    bad.start(sender, {QString::fromUtf8("😀")});
    bad.waitForFinished(5000);
    EXPECT_EQ(bad.exitCode(), 2);
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
