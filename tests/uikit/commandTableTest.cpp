// The command table: who takes a command along the route, and what state the menus show.
#include <gtest/gtest.h>

#include <QObject>
#include <string>

#include "uikit/commandTable.h"

namespace {

// A QObject that can stand on a command route. The derived types add nothing; they exist because
// handlers are registered by C++ type.
struct Target : QObject {
    explicit Target(std::string n) : name(std::move(n)) {}
    std::string name;
    bool enabled = true;
    // Null until the fixture's SetUp points it at the shared string, which the handlers write
    // through without a check.
    std::string* log = nullptr;
};
struct ViewTarget : Target {
    using Target::Target;
};
struct FrameTarget : Target {
    using Target::Target;
};
struct DocTarget : Target {
    using Target::Target;
};

constexpr UINT kCmd = 1000;

// Holds one table and three targets. Each handler that runs appends to ran, so its text shows both
// who took a command and in what order.
class CommandTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (Target* t : {static_cast<Target*>(&view), static_cast<Target*>(&frame), static_cast<Target*>(&doc)})
            t->log = &ran;
    }
    // Registers a handler for kCmd that logs the target's name. Without withUpdate the update
    // function stays empty, so the type can run the command but says nothing of its state.
    template <class T> void Handle(bool withUpdate)
    {
        std::function<void(T&, CCmdUI&)> update;
        if (withUpdate)
            update = [](T& t, CCmdUI& ui) {
                // The state follows the target's own flag, and only the document sets the check,
                // so a test can tell whose update ran.
                ui.Enable(t.enabled);
                ui.SetCheck(t.name == "doc");
            };
        table.AddHandler<T>(
            kCmd, [](T& t) { *t.log += t.name + ";"; }, update);
    }
    std::vector<QObject*> Route() { return {&view, &frame, &doc}; }

    CCommandTable table;
    ViewTarget view{"view"};
    FrameTarget frame{"frame"};
    DocTarget doc{"doc"};
    std::string ran;
};

TEST_F(CommandTableTest, TheFirstTargetOnTheRouteTakesTheCommand)
{
    // The document is registered first, yet the frame takes the command: the order of the route
    // decides, not that of registration.
    Handle<DocTarget>(false);
    Handle<FrameTarget>(false);
    EXPECT_TRUE(table.Execute(kCmd, Route()));
    EXPECT_EQ(ran, "frame;");
    // Without the frame on the route the document takes it.
    EXPECT_TRUE(table.Execute(kCmd, {&view, &doc}));
    EXPECT_EQ(ran, "frame;doc;");
}

TEST_F(CommandTableTest, ACommandNobodyHandlesIsDisabledAndDoesNotRun)
{
    EXPECT_FALSE(table.QueryState(kCmd, Route()).m_bEnabled);
    EXPECT_FALSE(table.Execute(kCmd, Route()));
    // An update handler alone does not make a command available.
    table.AddHandler<DocTarget>(kCmd, {}, [](DocTarget&, CCmdUI& ui) { ui.Enable(true); });
    EXPECT_FALSE(table.QueryState(kCmd, Route()).m_bEnabled);
}

TEST_F(CommandTableTest, TheFirstUpdateHandlerDecidesAndADisabledCommandDoesNotRun)
{
    Handle<ViewTarget>(false); // runs it, says nothing of its state
    Handle<DocTarget>(true);   // says when it is available, and checks it
    // The view would run the command but has no update handler, so the question passes on to the
    // document. State and execution can come from different targets.
    CCmdUI ui = table.QueryState(kCmd, Route());
    EXPECT_TRUE(ui.m_bEnabled);
    EXPECT_TRUE(ui.m_bCheckSet);
    EXPECT_TRUE(ui.m_bChecked);

    doc.enabled = false;
    EXPECT_FALSE(table.QueryState(kCmd, Route()).m_bEnabled);
    // The document's update handler disables the command, and that stops the view's handler too,
    // although the view is the one that would run it.
    EXPECT_FALSE(table.Execute(kCmd, Route()));
    EXPECT_EQ(ran, "");
    doc.enabled = true;
    EXPECT_TRUE(table.Execute(kCmd, Route()));
    EXPECT_EQ(ran, "view;");
}

TEST_F(CommandTableTest, RegisteringAgainForATypeReplacesItsHandler)
{
    Handle<FrameTarget>(false);
    table.AddHandler<FrameTarget>(kCmd, [](FrameTarget& t) { *t.log += "again;"; });
    table.Execute(kCmd, Route());
    // Only the new handler's text appears; the first one is not kept beside it.
    EXPECT_EQ(ran, "again;");
}

TEST(CommandTexts, TipDropsTheMnemonicAndTheEllipsis)
{
    CCommandTable table;
    table.Register({1, QString::fromUtf8("名前を付けて保存(&A)..."), {}, {}});
    table.Register({2, QString::fromUtf8("背景(&B)"), QString::fromUtf8("シートの背景"), {}});
    // With no tip of its own the command's text is used, less "(&A)" and the dots; command 2 has a
    // tip, which wins.
    EXPECT_EQ(table.TipText(1), QString::fromUtf8("名前を付けて保存"));
    EXPECT_EQ(table.TipText(2), QString::fromUtf8("シートの背景"));
}

} // namespace

namespace {

TEST_F(CommandTableTest, ATargetCanAnswerForItsOwnSetOfCommands)
{
    // The view takes the even commands and checks those above 2000; the frame has 1002 registered by id.
    table.AddDispatcher<ViewTarget>([](ViewTarget&, UINT id) { return id % 2 == 0; },
                                    [](ViewTarget& t, UINT id) { *t.log += t.name + std::to_string(id) + ";"; },
                                    [](ViewTarget&, UINT id, CCmdUI& ui) { ui.SetCheck(id > 2000); });
    table.AddHandler<FrameTarget>(1002, [](FrameTarget& t) { *t.log += "frame;"; });
    EXPECT_TRUE(table.Execute(1002, Route())); // the view comes first on the route
    // 1001 is odd, so the view declines it, and the frame answers only for 1002.
    EXPECT_FALSE(table.Execute(1001, Route()));
    EXPECT_TRUE(table.QueryState(2002, Route()).m_bChecked);
    EXPECT_FALSE(table.QueryState(1001, Route()).m_bEnabled);
    // With the view off the route, the handler registered by id gets its turn.
    EXPECT_TRUE(table.Execute(1002, {&frame}));
    EXPECT_EQ(ran, "view1002;frame;");
}

} // namespace
