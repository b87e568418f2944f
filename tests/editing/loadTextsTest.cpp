/*
 * Follows imported text from the selection to the regions: the selection is checked and copied,
 * and the text is split into lines that go to the selected regions in click order. In data mode
 * the document's region texts are written, in template mode the template's region attributes. An
 * import can be undone, and the copied selection serves for further imports and for counting how
 * well the lines fit.
 */
#include <gtest/gtest.h>

#include "editing/loadTexts.h"
#include "editing/templateEditor.h"
#include "platform/cp932Literal.h"
#include "textFileFixture.h"

namespace {

struct LoadTexts : testing::Test, TextFileDoc {
    void Select(std::vector<int32_t> regions)
    {
        doc.m_apSelRect = doc.m_apSelFont = doc.m_apSelText = doc.m_apSelCharExtra = std::move(regions);
    }
};

TEST_F(LoadTexts, RefusedWithoutTheListsOutsideTheRegionToolOrBeyondThirty)
{
    const std::string select = "文字列編集領域を選択してください。"_cp932;
    EXPECT_FALSE(CheckImportSelection(doc)); // a plain click fills no list
    Select({1});
    doc.m_bTemplateMode = 1;
    doc.m_nToolMode = 2;
    EXPECT_FALSE(CheckImportSelection(doc));
    doc.m_nToolMode = 3;
    EXPECT_TRUE(CheckImportSelection(doc));
    EXPECT_EQ(fakes.messages.shown, (std::vector<std::string>{select, select}));

    doc.m_bTemplateMode = 0;
    // The number of entries is what counts here, although they all name region 0: 31 is one too
    // many, 30 still passes.
    Select(std::vector<int32_t>(31, 0));
    EXPECT_FALSE(CheckImportSelection(doc));
    EXPECT_EQ(fakes.messages.shown.back(), "一度に処理できる文字列編集領域は30までです。"_cp932);
    Select(std::vector<int32_t>(30, 0));
    EXPECT_TRUE(CheckImportSelection(doc));
}

TEST_F(LoadTexts, LinesGoToTheRegionsInClickOrder)
{
    Select({4, 0, 2});
    // The present texts are listed in click order, 4, 0, 2, not by index.
    EXPECT_EQ(ImportTextInitial(doc), "3-0\r\n1-0\r\n2-0");
    CImportSelection sel = CopyImportSelection(doc);

    ApplyImportedText(doc, sel, "a\r\nb", nullptr); // two lines for three regions
    EXPECT_EQ(doc.m_astrRegionText[4], "a");
    EXPECT_EQ(doc.m_astrRegionText[0], "b");
    // The third region got no line and keeps its text; it is not emptied.
    EXPECT_EQ(doc.m_astrRegionText[2], "2-0");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_apSelText.size(), 3u); // the selection stays

    ApplyImportedText(doc, sel, "w\r\nx\r\ny\r\nz", nullptr); // four lines: the last is dropped
    EXPECT_EQ(doc.m_astrRegionText[2], "y");
    EXPECT_EQ(std::count(doc.m_astrRegionText.begin(), doc.m_astrRegionText.end(), "z"), 0);
    // Goes back to the state before the second import, so the text of the first one returns.
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_astrRegionText[4], "a");
}

TEST_F(LoadTexts, LoadedTemplateTextsOutliveThePanelsCommit)
{
    // The template panel as the document sees it: a view whose update reloads its working copies.
    struct PanelView : CDocView {
        CTemplateEditorModel model;
        ViewKind GetViewKind() const override { return ViewKind::templatePanel; }
        void OnUpdate(CDocView*, int hint) override { model.Update(hint); }
    } panel;
    panel.model.SetDocument(&doc);
    doc.AddView(&panel);
    doc.m_bTemplateMode = 1;
    doc.m_nToolMode = 3;
    // Loads the working copies with the old texts. If the import sent the views no update, Commit
    // would write these old texts back over the new ones.
    panel.model.Update(0);
    Select({0, 1});
    ApplyImportedText(doc, CopyImportSelection(doc), "first\r\nsecond", nullptr);
    ASSERT_TRUE(panel.model.Commit());
    EXPECT_EQ(doc.m_template.m_astrRegionAttr, (std::vector<std::string>{"first", "second"}));
    // The panel ends with this test body while the document lives on, so the document must drop
    // its pointer first.
    doc.RemoveView(&panel);
}

TEST_F(LoadTexts, SplitDropsTheCarriageReturnBeforeEachLineFeed)
{
    // A carriage return with no line feed after it is kept as part of the line.
    EXPECT_EQ(SplitImportLines("a\r\n\r\nb\nc\r"), (std::vector<std::string>{"a", "", "b", "c\r"}));
    EXPECT_EQ(SplitImportLines(""), std::vector<std::string>{""});
}

TEST_F(LoadTexts, TemplateLineWithRecipientKeyIsNotRefitted)
{
    doc.m_bTemplateMode = 1;
    doc.m_nToolMode = 3;
    doc.m_nOverflowTemplate = 2;
    Select({0, 1});
    CLabelSheetTemplate& t = doc.m_template;
    const RECT r0 = t.m_arcRegion[0], r1 = t.m_arcRegion[1];
    ApplyImportedText(doc, CopyImportSelection(doc),
                      "住所1(R) and a long text beyond the region\r\nfree and a long text beyond the region"_cp932,
                      nullptr);
    EXPECT_EQ(t.m_astrRegionAttr[0], "住所1(R) and a long text beyond the region"_cp932);
    // Both texts are too long, but only the region without the recipient key grows to the right.
    EXPECT_EQ(t.m_arcRegion[0].right, r0.right);
    EXPECT_GT(t.m_arcRegion[1].right, r1.right);
    EXPECT_EQ(doc.m_astrRegionText[0], "1-0");
}

TEST_F(LoadTexts, FitCountsSpacesLeftOrOverAgainstWidthOrHeight)
{
    // Region 0 is 400 wide and 80 high: the fake font at height 80 gives 40 per single-byte character.
    Select({0, 1});
    doc.m_alfRegionFont[1].lfOrientation = 900; // vertical: measured at height 400 against the 80 height
    CImportSelection sel = CopyImportSelection(doc);
    // Region 0 has room for 10 characters, so abc leaves 7. In region 1 a character takes 200 and
    // there are just 80: ab has to lose both to get below that, hence -2.
    EXPECT_EQ(ComputeLineFit(doc, sel, "abc\r\nab"), (std::vector<int>{7, -2}));
    // Twelve characters take 480 of 400. Two fewer just reach 400 and it takes three to get below,
    // hence -3. Region 1 has no line and is measured as empty: one space covers its 80.
    EXPECT_EQ(ComputeLineFit(doc, sel, "abcdefghijkl"), (std::vector<int>{-3, 1}));
    doc.m_anRegionCharExtra[0] = 10; // 50 per character
    EXPECT_EQ(ComputeLineFit(doc, sel, "")[0], 8);
}

} // namespace
