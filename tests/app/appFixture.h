#pragma once
// The whole program started on a new document, with fake services, for the window tests.
#include <gtest/gtest.h>

#include "app/mainFrame.h"
#include "app/penwickApp.h"
#include "document/penwickDoc.h"
#include "support/fakes.h"
#include "uikit/commandTable.h"

class AppFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.InitInstance({}, false)); }
    CPENWICKDoc& Doc() { return *app.Doc(); }
    CMainFrame& Frame() { return *app.MainFrame(); }
    CCmdUI State(UINT id) { return CCommandTable::Get().QueryState(id, Frame().Route()); }

    // A template of the given numbers of sheets and of regions on the first sheet.
    void MakeTemplate(int sheets, int regions)
    {
        CLabelSheetTemplate& t = Doc().m_template;
        t.Reset();
        t.m_rcPaper = {0, 0, 2100, -2970};
        for (int i = 0; i < sheets; ++i) {
            t.ForEachSheetArray([](auto& a) { a.emplace_back(); });
            t.m_arcSheet.back() = RECT{100 + i * 1000, -100, 1000 + i * 1000, -600};
            t.m_aclrSheetBack.back() = 0xFFFFFF;
        }
        for (int r = 0; r < regions; ++r) {
            t.ForEachRegionArray([](auto& a) { a.emplace_back(); });
            t.m_arcRegion.back() = RECT{150, -150 - r * 100, 900, -240 - r * 100};
            t.m_alfRegionFont.back() = Doc().DefaultRegionFont();
            t.m_anRegionLayer.back() = 1;
        }
    }

    ScopedFakes fakes;
    CPENWICKApp app;
};
