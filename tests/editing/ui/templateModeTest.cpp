// The template panel in the program's window, reached through the mode switch.
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/mainFrame.h"
#include "app/penwickApp.h"
#include "editing/ui/intEdit.h"
#include "editing/ui/labelSheetPropPage.h"
#include "editing/ui/templateEditorFormView.h"
#include "support/fakes.h"
#include "uiTestSupport.h"
#include "uikit/commandIds.h"

TEST(TemplateMode, TheSwitchPutsThePanelInThePaneAndCommitsOnce)
{
    ScopedFakes fakes;
    CPENWICKApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    CPENWICKDoc& doc = *app.Doc();
    EXPECT_EQ(doc.m_bCanUndo, 0);

    app.MainFrame()->OnCmdMsg(ID_TEMPLATE_MODE);
    auto* panel = qobject_cast<CTemplateEditorFormView*>(app.MainFrame()->LeftPane());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(doc.m_bAddItemMode, 1);
    EXPECT_EQ(doc.m_bTemplateMode, 1);
    EXPECT_EQ(doc.m_bCanUndo, 1);

    // A sheet typed on the page reaches the data page with 更新.
    CLabelSheetPropPage* page = panel->m_pSheet->m_pSheetPage;
    Retype(page->m_pX->Edit(), "100");
    Retype(page->m_pHeight->Edit(), "400");
    Retype(page->m_pWidth->Edit(), "500");
    page->m_pAdd->click();
    panel->m_pCommit->click();
    ASSERT_EQ(doc.m_arcSheet.size(), 2u);
    EXPECT_EQ(doc.m_arcSheet[1], (RECT{100, 0, 600, -400}));
    EXPECT_EQ(doc.m_nNewSheetHeight, 400); // add-item mode copied the typed size
}
