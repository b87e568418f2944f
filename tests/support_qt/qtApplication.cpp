// The widget tests need one application object for the whole run, and the exchange socket and Qt's
// settings private folders of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class AppTestEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "penwick-rt-XXXXXX").string();
        if (char* made = mkdtemp(tmpl.data())) {
            m_runtime = made;
            setenv("XDG_RUNTIME_DIR", made, 1);
            // Qt's own settings (the file dialogs' columns and history) stay out of the user's.
            setenv("XDG_CONFIG_HOME", (m_runtime / "config").c_str(), 1);
        }
        static int argc = 1;
        static char name[] = "penwick_test";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
        std::error_code ec;
        if (!m_runtime.empty())
            std::filesystem::remove_all(m_runtime, ec);
    }

private:
    QApplication* m_app = nullptr;
    std::filesystem::path m_runtime;
};

[[maybe_unused]] testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new AppTestEnvironment);

} // namespace
