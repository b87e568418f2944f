// The canvas widget tests need a QApplication.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class WidgetEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // QApplication keeps references to argc and argv, so they are static and outlive it.
        static int argc = 1;
        static char name[] = "test_canvas_ui";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

// googletest owns the environment and deletes it; SetUp runs before the first test, once main has
// started.
[[maybe_unused]] testing::Environment* const g_widgets = testing::AddGlobalTestEnvironment(new WidgetEnvironment);

} // namespace
