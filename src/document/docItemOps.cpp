// Item operations on the page arrays and the template: region alignment, copies, new items, rescaling.
// None takes an undo snapshot; the commands that call them do that first.
#include <algorithm>

#include "document/penwickDoc.h"
#include "document/rectMap.h"
#include "platform/cp932.h"
#include "platform/cp932Literal.h"
#include "platform/services.h"

namespace {

// Inserts copies of element index right after it.
template <class T> void DuplicateElement(std::vector<T>& a, int index, int copies)
{
    T value = a[static_cast<size_t>(index)];
    a.insert(a.begin() + index + 1, static_cast<size_t>(copies), value);
}

// A key counts wherever it stands in the text, so free text around a key is still treated as a
// field.
bool IsFieldKey(const std::string& attr)
{
    return cp932::Contains(attr, "(R)") || cp932::Contains(attr, "(S)") || cp932::Contains(attr, "(A)");
}

} // namespace

// ---------------------------------------------------------------- data regions

void CPENWICKDoc::AddTextRegions()
{
    // The count covers the current sheet only; slots is the number of rectangles in the document's
    // own list. With 3 regions and 5 rectangles, 2 default regions go in at the end of the whole
    // region list.
    int regions = static_cast<int>(std::count(m_anRegionSheet.begin(), m_anRegionSheet.end(), m_nCurSheet));
    int slots = static_cast<int>(m_arcRegion.size());
    if (regions < slots)
        InsertDefaultRegions(GetTextRegionCount(), slots - regions, m_nCurSheet);
    else if (regions > slots)
        RemoveRegions(slots, regions - slots);
    ReorderRegionGrid();
}

void CPENWICKDoc::InsertTextRegion(int index, const std::string& text, int nSheet)
{
    InsertDefaultRegions(index, 1, nSheet, text);
}

void CPENWICKDoc::DeleteTextRegion(int index) { RemoveRegions(index, 1); }

void CPENWICKDoc::ReorderRegionGrid()
{
    // 64-bit values keep the product of two 32-bit counts from overflowing.
    long long rows = m_nLayoutRows, cols = m_nLayoutCols;
    // Without rows x columns rectangles there is no grid to build; the list stays as it is.
    if (rows < 1 || cols < 1 || rows * cols > static_cast<long long>(m_arcRegion.size()))
        return;
    // The list is read as rows of cols rectangles and rebuilt column by column, last row first:
    // with 2 rows and 3 columns, 0 1 2 3 4 5 becomes 3 0 4 1 5 2. Rectangles past rows x cols are
    // dropped by the assignment, and a second call reorders the new list again.
    std::vector<RECT> grid;
    grid.reserve(static_cast<size_t>(rows * cols));
    for (long long c = 0; c < cols; ++c)
        for (long long r = rows - 1; r >= 0; --r)
            grid.push_back(m_arcRegion[static_cast<size_t>(r * cols + c)]);
    m_arcRegion = std::move(grid);
}

// ---------------------------------------------------------------- template items

void CPENWICKDoc::PlaceLinesOnSheet(const RECT& rcFrom, const RECT& rcTo, int count)
{
    CLabelSheetTemplate& t = m_template;
    CRectMap map(rcFrom, rcTo);
    // n is fixed before the loop, so the lines appended below are not mapped again. Asking for 10
    // of 4 lines copies 4.
    int n = std::min(count, t.GetLineCount());
    for (int i = 0; i < n; ++i) {
        POINT start = map.Map(t.m_aptLineStart[i]);
        POINT end = map.Map(t.m_aptLineEnd[i]);
        int width = t.m_anLineWidth[i];
        COLORREF colour = t.m_aclrLine[i];
        t.m_aptLineStart.push_back(start);
        t.m_aptLineEnd.push_back(end);
        t.m_anLineWidth.push_back(width);
        t.m_aclrLine.push_back(colour);
    }
}

void CPENWICKDoc::DuplicateTemplateSheet(int index, int copies)
{
    if (index < 0 || copies <= 0 || index >= m_template.GetSheetCount())
        return;
    m_template.ForEachSheetArray([&](auto& a) { DuplicateElement(a, index, copies); });
}

void CPENWICKDoc::DuplicateTemplateRegion(int index, int copies)
{
    if (index < 0 || copies <= 0 || index >= m_template.GetRegionCount())
        return;
    m_template.ForEachRegionArray([&](auto& a) { DuplicateElement(a, index, copies); });
}

void CPENWICKDoc::AddTemplateSheet(int left, int top, int right, int bottom)
{
    m_template.AppendSheet({left, top, right, bottom}, m_bNewSheetEllipse);
}

void CPENWICKDoc::AddTemplateRegion(int left, int top, int right, int bottom)
{
    // The fit below needs the measurer, as it needs the canvas; without it nothing is added.
    ITextMeasurer* measurer = Services().measurer;
    if (!measurer)
        return;
    CLabelSheetTemplate& t = m_template;
    const std::string& attr = m_strNewRegionAttr;
    RECT rc{left, top, right, bottom};

    // Turned text runs along the page's height, so the width setting gives the font height. The
    // vertical flag wins when both are set.
    bool turned = m_bNewRegionVertical || m_bNewRegionWestern;
    int height = turned ? m_nNewRegionWidth : m_nNewRegionHeight;
    int angle = m_bNewRegionVertical ? 900 : m_bNewRegionWestern ? 2700 : 0;
    LOGFONTA lf;
    // A negative height means character height in a LOGFONT; the measuring copy below uses a
    // positive cell height taken from the rectangle.
    lf.lfHeight = -height;
    lf.lfEscapement = lf.lfOrientation = angle;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfPitchAndFamily = FF_MODERN_VARIABLE;
    lf.SetFaceName(m_bNewRegionVertical ? "@ＭＳ 明朝"_cp932 : "ＭＳ 明朝"_cp932);

    // Free text is sized to its text in a font as high as the region is across; field keys keep their size.
    LOGFONTA measuring = lf;
    measuring.lfHeight = turned ? right - left : top - bottom;
    // The empty check also protects the division by attr.size() below.
    if (m_bFitNewRegion && !attr.empty() && !IsFieldKey(attr) && measuring.lfHeight > 0) {
        int w = measurer->GetTextExtent(measuring, 0, attr).cx;
        // The extra room is half the average width of a byte, since size() counts bytes. For w =
        // 400 and 8 bytes, half is 25 and right becomes left + 425; turned text with top 1000 gets
        // bottom 575, as y falls down the page.
        int half = (w / static_cast<int>(attr.size())) / 2;
        if (turned)
            rc.bottom = top - half - w;
        else
            rc.right = left + half + w;
    }

    // One push for each of the 24 arrays that ForEachRegionArray visits; a new region array needs
    // its line here too, or the lengths part.
    t.m_astrRegionAttr.push_back(attr);
    t.m_arcRegion.push_back(rc);
    t.m_alfRegionFont.push_back(lf);
    t.m_aclrRegionText.push_back(0);
    t.m_anRegionAlign.push_back(0);
    t.m_anRegionOutlineWidth.push_back(0);
    t.m_aclrRegionOutline.push_back(0);
    t.m_aclrRegionBack.push_back(0xFFFFFF);
    t.m_abRegionNoBack.push_back(1);
    t.m_astrRegionImage.emplace_back();
    t.m_anRegionSpare1.push_back(0);
    t.m_aRegionBorderSides.emplace_back();
    t.m_anRegionBorderWidth.push_back(0);
    t.m_aclrRegionBorder.push_back(0);
    t.m_anRegionLayer.push_back(m_nNewRegionLayer);
    t.m_anRegionSpare2.push_back(0);
    t.m_anRegionImageAngle.push_back(0);
    t.m_anRegionCharExtra.push_back(0);
    t.m_anRegionSpare3.push_back(0);
    t.m_aclrRegionImageKey.push_back(0xFFFFFF);
    t.m_abRegionImageKey.push_back(0);
    t.m_anRegionImageTransparency.push_back(0);
    t.m_astrRegionSpare.emplace_back();
    t.m_abRegionEllipse.push_back(m_bNewRegionEllipse);
}

// ---------------------------------------------------------------- rescaling

void CPENWICKDoc::RescaleTemplateRegions(const RECT& rcOld, const RECT& rcNew)
{
    CRectMap map(rcOld, rcNew);
    // Only the rectangles change; font heights, border widths and character spacing keep their
    // values.
    for (RECT& rc : m_template.m_arcRegion)
        rc = map.Map(rc);
}

void CPENWICKDoc::RescaleTemplateSheets(const RECT& rcOld, const RECT& rcNew)
{
    CRectMap map(rcOld, rcNew);
    for (RECT& rc : m_template.m_arcSheet)
        rc = map.Map(rc);
}

void CPENWICKDoc::RescaleTemplateLines(const RECT& rcOld, const RECT& rcNew)
{
    CRectMap map(rcOld, rcNew);
    // Both ends go through the same map, while the line widths stay as they are.
    for (POINT& pt : m_template.m_aptLineStart)
        pt = map.Map(pt);
    for (POINT& pt : m_template.m_aptLineEnd)
        pt = map.Map(pt);
}
