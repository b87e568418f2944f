#include "editing/templatePages.h"

#include "datamode/fieldMerge.h"

#include "platform/cp932.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"
#include "platform/services.h"

namespace {

constexpr BYTE kFamilySwiss = 0x20;

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Pages show a rectangle as X = left, Y = -top, 高さ = top - bottom, 幅 = right - left.
RECT RectFromFields(int x, int y, int height, int width) { return {x, -y, x + width, -y - height}; }

void FieldsFromRect(const RECT& rc, int32_t& x, int32_t& y, int32_t& height, int32_t& width)
{
    x = rc.left;
    y = -rc.top;
    height = rc.top - rc.bottom;
    width = rc.right - rc.left;
}

// An empty entry, then every field key in the order the merge knows them.
std::vector<std::string> BuildAttributeList()
{
    std::vector<std::string> list{std::string()};
    const auto& keys = FieldKeyNames();
    list.insert(list.end(), keys.begin(), keys.end());
    return list;
}

bool IsFieldKey(const std::string& attr)
{
    return cp932::Contains(attr, "(R)") || cp932::Contains(attr, "(S)") || cp932::Contains(attr, "(A)");
}

} // namespace

const std::vector<std::string>& TemplateAttributeList()
{
    static const std::vector<std::string> list = BuildAttributeList();
    return list;
}

void ShowBadNumberMessage(UINT type) { AfxMessageBox("入力された数値は正しくありません。"_cp932, type); }
void ShowSelectItemMessage() { AfxMessageBox("アイテムを選択してください。"_cp932); }

// ---------------------------------------------------------------- sheet page

std::vector<std::string> CLabelSheetPageModel::RowTexts(int row) const
{
    const RECT& rc = m_arcSheet[row];
    return {FormatInt(row + 1), FormatInt(rc.left), FormatInt(-rc.top), FormatInt(rc.top - rc.bottom),
            FormatInt(rc.right - rc.left)};
}

void CLabelSheetPageModel::LoadFrom(const CLabelSheetTemplate& t)
{
    m_nPaperHeight = -t.m_rcPaper.bottom;
    m_nPaperWidth = t.m_rcPaper.right;
    m_strPaperImage = t.m_strPaperImage;
    m_rcSpare = t.m_rcSpare;
    ForEachSheetMember([&](auto mine, auto theirs) { this->*mine = t.*theirs; });
    m_bRowsDeleted = false;
}

void CLabelSheetPageModel::StoreSheetsTo(CLabelSheetTemplate& t) const
{
    t.m_rcSpare = m_rcSpare;
    ForEachSheetMember([&](auto mine, auto theirs) { t.*theirs = this->*mine; });
}

bool CLabelSheetPageModel::InBounds() const
{
    return Within(m_nX, 0, 2970) && Within(m_nY, 0, 4200) && Within(m_nHeight, 50, 4200) && Within(m_nWidth, 50, 2970);
}

bool CLabelSheetPageModel::Add()
{
    if (!InBounds()) {
        ShowBadNumberMessage(MB_ICONEXCLAMATION);
        return false;
    }
    AddSheet(RectFromFields(m_nX, m_nY, m_nHeight, m_nWidth));
    m_abSheetEllipse.back() = m_bEllipse;
    return true;
}

void CLabelSheetPageModel::AddSheet(const RECT& rc)
{
    // Zero, empty or off in every array but the rectangle and the colour.
    ForEachSheetArray([](auto& a) { a.emplace_back(); });
    m_arcSheet.back() = rc;
    m_aclrSheetBack.back() = 0xFFFFFF;
}

bool CLabelSheetPageModel::Change(const std::vector<int>& rows)
{
    if (rows.empty()) {
        ShowSelectItemMessage();
        return false;
    }
    if (rows.size() > 1) {
        AfxMessageBox("一つの項目のみを選択してください。"_cp932);
        return false;
    }
    int r = rows.front();
    if (!InBounds()) {
        ShowBadNumberMessage(MB_OK);
        return false;
    }
    if (r < 0 || r >= GetRowCount())
        return false;
    m_arcSheet[r] = RectFromFields(m_nX, m_nY, m_nHeight, m_nWidth);
    m_abSheetEllipse[r] = m_bEllipse;
    return true;
}

bool CLabelSheetPageModel::Delete(const std::vector<int>& rows)
{
    if (rows.empty()) {
        AfxMessageBox("削除するデータを選択してください。"_cp932, MB_ICONEXCLAMATION);
        return false;
    }
    // Only the working copy changes; the document's selection is reset when the pages are committed.
    RemoveRows([this](auto&& f) { ForEachSheetArray(f); }, rows);
    m_bRowsDeleted = true;
    return true;
}

void CLabelSheetPageModel::SetToPaper()
{
    m_nX = m_nY = 0;
    m_nHeight = m_nPaperHeight;
    m_nWidth = m_nPaperWidth;
}

void CLabelSheetPageModel::SelectRow(int row)
{
    if (row < 0 || row >= GetRowCount())
        return;
    FieldsFromRect(m_arcSheet[row], m_nX, m_nY, m_nHeight, m_nWidth);
    m_bEllipse = m_abSheetEllipse[row];
    if (AddItemMode()) {
        m_pDoc->m_nNewSheetHeight = m_nHeight;
        m_pDoc->m_nNewSheetWidth = m_nWidth;
    }
}

void CLabelSheetPageModel::OnHeightChanged()
{
    if (AddItemMode())
        m_pDoc->m_nNewSheetHeight = m_nHeight;
}

void CLabelSheetPageModel::OnWidthChanged()
{
    if (AddItemMode())
        m_pDoc->m_nNewSheetWidth = m_nWidth;
}

void CLabelSheetPageModel::OnEllipseClicked()
{
    if (AddItemMode())
        m_pDoc->m_bNewSheetEllipse = m_bEllipse;
}

// ---------------------------------------------------------------- text-region page

std::vector<std::string> CTextRectPageModel::RowTexts(int row) const
{
    const RECT& rc = m_arcRegion[row];
    return {FormatInt(row + 1),
            FormatInt(rc.left),
            FormatInt(-rc.top),
            FormatInt(rc.top - rc.bottom),
            FormatInt(rc.right - rc.left),
            FormatInt(m_anRegionLayer[row])};
}

void CTextRectPageModel::LoadFrom(const CLabelSheetTemplate& t)
{
    ForEachRegionMember([&](auto mine, auto theirs) { this->*mine = t.*theirs; });
    m_bVerticalRegions = t.m_bVerticalRegions;
}

void CTextRectPageModel::StoreTo(CLabelSheetTemplate& t) const
{
    ForEachRegionMember([&](auto mine, auto theirs) { t.*theirs = this->*mine; });
    t.m_bVerticalRegions = m_bVerticalRegions;
}

bool CTextRectPageModel::InBounds() const
{
    return Within(m_nX, 0, 2970) && Within(m_nY, 0, 4200) && Within(m_nHeight, 25, 4200) &&
           Within(m_nWidth, 25, 2970) && Within(m_nLayer, 1, 10);
}

LOGFONTA CTextRectPageModel::NewRegionFont() const
{
    LOGFONTA lf;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfPitchAndFamily = kFamilySwiss;
    if (m_bAddVertical) {
        lf.SetFaceName("@ＭＳ 明朝"_cp932);
        lf.lfHeight = -m_nWidth;
        lf.lfEscapement = lf.lfOrientation = 900;
    } else if (m_bAddWestern) {
        lf.SetFaceName("ＭＳ 明朝"_cp932);
        lf.lfHeight = -m_nWidth;
        lf.lfEscapement = lf.lfOrientation = 2700;
    } else {
        lf.SetFaceName("ＭＳ 明朝"_cp932);
        lf.lfHeight = -m_nHeight;
    }
    return lf;
}

bool CTextRectPageModel::Add()
{
    if (!InBounds()) {
        ShowBadNumberMessage(MB_ICONEXCLAMATION);
        return false;
    }
    RECT rc = RectFromFields(m_nX, m_nY, m_nHeight, m_nWidth);
    LOGFONTA lf = NewRegionFont();
    ITextMeasurer* measurer = Services().measurer;
    if (m_pDoc && m_pDoc->m_bFitNewRegion && measurer && !m_strAttr.empty() && !IsFieldKey(m_strAttr)) {
        int e = measurer->GetTextExtent(lf, 0, m_strAttr).cx;
        int m = e / static_cast<int>(m_strAttr.size());
        if (m_bAddVertical || m_bAddWestern)
            rc.bottom = rc.top - e - m;
        else
            rc.right = rc.left + e + m;
    }
    // Zero, empty or off in every array but these.
    ForEachRegionArray([](auto& a) { a.emplace_back(); });
    m_astrRegionAttr.back() = m_strAttr;
    m_arcRegion.back() = rc;
    m_alfRegionFont.back() = lf;
    m_aclrRegionBack.back() = 0xFFFFFF;
    m_abRegionNoBack.back() = 1;
    m_anRegionLayer.back() = m_nLayer;
    m_aclrRegionImageKey.back() = 0xFFFFFF;
    m_abRegionEllipse.back() = m_bEllipse;
    return true;
}

bool CTextRectPageModel::Change(const std::vector<int>& rows)
{
    if (rows.empty()) {
        ShowSelectItemMessage();
        return false;
    }
    if (rows.size() > 1) {
        AfxMessageBox("一つの項目のみを選択してください。"_cp932);
        return false;
    }
    if (!InBounds()) {
        ShowBadNumberMessage(MB_ICONEXCLAMATION);
        return false;
    }
    int r = rows.front();
    if (r < 0 || r >= GetRowCount())
        return false;
    m_astrRegionAttr[r] = m_strAttr;
    m_arcRegion[r] = RectFromFields(m_nX, m_nY, m_nHeight, m_nWidth);
    // Sender and recipient keys are fitted when the page is built; the rest is fitted here.
    if (m_pDoc && !cp932::Contains(m_strAttr, "(S)") && !cp932::Contains(m_strAttr, "(R)")) {
        if (m_pDoc->m_nOverflowTemplate == 2)
            m_pDoc->GrowRegionToText(m_strAttr, &m_arcRegion[r], &m_alfRegionFont[r], &m_anRegionCharExtra[r]);
        else if (m_pDoc->m_nOverflowTemplate == 1)
            m_pDoc->ShrinkFontToText(m_strAttr, &m_arcRegion[r], &m_alfRegionFont[r], &m_anRegionCharExtra[r]);
    }
    m_anRegionLayer[r] = m_nLayer;
    m_abRegionEllipse[r] = m_bEllipse;
    return true;
}

bool CTextRectPageModel::Delete(const std::vector<int>& rows)
{
    if (rows.empty()) {
        AfxMessageBox("削除するデータを選択してください。"_cp932, MB_ICONEXCLAMATION);
        return false;
    }
    RemoveRows([this](auto&& f) { ForEachRegionArray(f); }, rows);
    if (m_pDoc)
        m_pDoc->m_nSelRegionRect = m_pDoc->m_nSelRegion = -1;
    return true;
}

void CTextRectPageModel::SelectRow(int row)
{
    if (row < 0 || row >= GetRowCount()) {
        m_strAttr.clear();
        m_nLayer = 1;
        return;
    }
    m_strAttr = m_astrRegionAttr[row];
    m_nLayer = m_anRegionLayer[row];
    FieldsFromRect(m_arcRegion[row], m_nX, m_nY, m_nHeight, m_nWidth);
    m_bEllipse = m_abRegionEllipse[row];
    if (AddItemMode()) {
        m_pDoc->m_strNewRegionAttr = m_strAttr;
        m_pDoc->m_nNewRegionLayer = m_nLayer;
        m_pDoc->m_nNewRegionHeight = m_nHeight;
        m_pDoc->m_nNewRegionWidth = m_nWidth;
    }
}

void CTextRectPageModel::OnAttrChanged()
{
    if (AddItemMode())
        m_pDoc->m_strNewRegionAttr = m_strAttr;
}

void CTextRectPageModel::OnLayerChanged()
{
    if (AddItemMode())
        m_pDoc->m_nNewRegionLayer = m_nLayer;
}

void CTextRectPageModel::OnHeightChanged()
{
    if (AddItemMode())
        m_pDoc->m_nNewRegionHeight = m_nHeight;
}

void CTextRectPageModel::OnWidthChanged()
{
    if (AddItemMode())
        m_pDoc->m_nNewRegionWidth = m_nWidth;
}

void CTextRectPageModel::OnHeightStepped()
{
    if (m_pDoc)
        m_pDoc->m_nNewRegionHeight = m_nHeight;
}

void CTextRectPageModel::OnWidthStepped()
{
    if (m_pDoc)
        m_pDoc->m_nNewRegionWidth = m_nWidth;
}

void CTextRectPageModel::OnAddVerticalClicked()
{
    if (!AddItemMode())
        return;
    if (m_bAddWestern)
        m_bAddWestern = m_pDoc->m_bNewRegionWestern = 0;
    m_pDoc->m_bNewRegionVertical = m_bAddVertical;
}

void CTextRectPageModel::OnAddWesternClicked()
{
    if (!AddItemMode())
        return;
    if (m_bAddVertical)
        m_bAddVertical = m_pDoc->m_bNewRegionVertical = 0;
    m_pDoc->m_bNewRegionWestern = m_bAddWestern;
}

void CTextRectPageModel::OnEllipseClicked()
{
    if (AddItemMode())
        m_pDoc->m_bNewRegionEllipse = m_bEllipse;
}

// ---------------------------------------------------------------- ruled-line page

std::vector<std::string> CKeisennPageModel::RowTexts(int row) const
{
    const POINT& s = m_aptLineStart[row];
    const POINT& e = m_aptLineEnd[row];
    return {FormatInt(row + 1), FormatInt(s.x), FormatInt(-s.y), FormatInt(e.x), FormatInt(-e.y)};
}

void CKeisennPageModel::LoadFrom(const CLabelSheetTemplate& t)
{
    ForEachLineMember([&](auto mine, auto theirs) { this->*mine = t.*theirs; });
}

void CKeisennPageModel::StoreTo(CLabelSheetTemplate& t) const
{
    ForEachLineMember([&](auto mine, auto theirs) { t.*theirs = this->*mine; });
}

bool CKeisennPageModel::InBounds() const
{
    return Within(m_nStartX, 0, 2970) && Within(m_nEndX, 0, 2970) && Within(m_nStartY, 0, 4200) &&
           Within(m_nEndY, 0, 4200);
}

bool CKeisennPageModel::Add()
{
    if (!InBounds()) {
        ShowBadNumberMessage(MB_ICONEXCLAMATION);
        return false;
    }
    m_aptLineStart.push_back({m_nStartX, -m_nStartY});
    m_aptLineEnd.push_back({m_nEndX, -m_nEndY});
    m_anLineWidth.push_back(m_nLineWidth);
    m_aclrLine.push_back(m_clrLine);
    return true;
}

bool CKeisennPageModel::Change(const std::vector<int>& rows)
{
    if (rows.empty()) {
        AfxMessageBox("変更するデータを選択してください。"_cp932, MB_ICONEXCLAMATION);
        return false;
    }
    if (rows.size() > 1) {
        if (AfxMessageBox("複数の罫線が選択されています。罫線の色と太さのみ変更しますが、よろしいですか？"_cp932,
                          MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return false;
        for (int r : rows)
            if (r >= 0 && r < GetRowCount()) {
                m_anLineWidth[r] = m_nLineWidth;
                m_aclrLine[r] = m_clrLine;
            }
        return true;
    }
    if (!InBounds()) {
        ShowBadNumberMessage(MB_OK);
        return false;
    }
    int r = rows.front();
    if (r < 0 || r >= GetRowCount())
        return false;
    m_aptLineStart[r] = {m_nStartX, -m_nStartY};
    m_aptLineEnd[r] = {m_nEndX, -m_nEndY};
    m_anLineWidth[r] = m_nLineWidth;
    m_aclrLine[r] = m_clrLine;
    return true;
}

bool CKeisennPageModel::Delete(const std::vector<int>& rows)
{
    if (rows.empty()) {
        AfxMessageBox("削除するデータを選択してください。"_cp932, MB_ICONEXCLAMATION);
        return false;
    }
    RemoveRows([this](auto&& f) { ForEachLineArray(f); }, rows);
    if (m_pDoc)
        m_pDoc->m_anSelLine.clear();
    return true;
}

void CKeisennPageModel::SelectRow(int row)
{
    if (row < 0 || row >= GetRowCount())
        return;
    m_nStartX = m_aptLineStart[row].x;
    m_nStartY = -m_aptLineStart[row].y;
    m_nEndX = m_aptLineEnd[row].x;
    m_nEndY = -m_aptLineEnd[row].y;
    m_nLineWidth = m_anLineWidth[row];
    m_clrLine = m_aclrLine[row];
    if (!m_pDoc)
        return;
    if (m_pDoc->m_bAddItemMode)
        m_pDoc->m_nNewLineWidth = m_nLineWidth;
    m_pDoc->m_clrNewLine = m_clrLine;
}

void CKeisennPageModel::SetColor(COLORREF clr)
{
    m_clrLine = clr;
    if (m_pDoc)
        m_pDoc->m_clrNewLine = clr;
}

void CKeisennPageModel::OnWidthChanged()
{
    if (AddItemMode())
        m_pDoc->m_nNewLineWidth = m_nLineWidth;
}

// ---------------------------------------------------------------- print page

void CETCPageModel::LoadFrom(const CLabelSheetTemplate& t)
{
    m_bPrintSheetFrame = t.m_bPrintSheetFrame;
    m_bRoundSheets = t.m_bRoundSheets;
    m_bPrintLines = t.m_bPrintLines;
}

void CETCPageModel::StoreTo(CLabelSheetTemplate& t) const
{
    t.m_bPrintSheetFrame = m_bPrintSheetFrame;
    t.m_bRoundSheets = m_bRoundSheets;
    t.m_bPrintLines = m_bPrintLines;
}

void CETCPageModel::OnPrintSheetFrameClicked()
{
    if (!m_bPrintSheetFrame)
        m_bRoundSheets = 0;
}
