#pragma once
// The four pages of the template panel without the screen: working copies of the template's arrays,
// the typed fields, and what the pages' buttons do with them. The widgets in ui/ read their controls
// into these members, call the operations and show the members again.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "document/labelSheetTemplate.h"
#include "document/penwickDoc.h"

// The 132 entries of the text-region page's attribute list: an empty entry, the 61 recipient keys,
// the same 61 names as sender keys, then the 9 automatic keys.
const std::vector<std::string>& TemplateAttributeList();

// Removes the given row indexes from every array that forEach visits, highest index first so that the
// remaining indexes stay valid. Duplicates and indexes outside the arrays are ignored.
template <class ForEach> void RemoveRows(ForEach&& forEach, std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    forEach([&](auto& a) {
        for (int r : rows)
            if (r >= 0 && static_cast<size_t>(r) < a.size())
                a.erase(a.begin() + r);
    });
}

// Shown for a number outside the page's bounds.
void ShowBadNumberMessage(UINT type);
// Shown when a button needs exactly one row and none is selected.
void ShowSelectItemMessage();

// シート設定: paper size and image, the sheets of the template.
class CLabelSheetPageModel {
public:
    CPENWICKDoc* m_pDoc = nullptr;

    std::vector<RECT> m_arcSheet;
    std::vector<COLORREF> m_aclrSheetBack;
    std::vector<std::string> m_astrSheetImage;
    std::vector<int32_t> m_anSheetSpare1;
    std::vector<int32_t> m_anSheetBleedX;
    std::vector<int32_t> m_anSheetBleedY;
    std::vector<BOOL> m_abSheetImageAspect;
    std::vector<int32_t> m_anSheetImageAngle;
    std::vector<BOOL> m_abSheetEllipse;
    std::vector<int32_t> m_anSheetImageTransparency;
    std::vector<std::string> m_astrSheetSpare;
    std::vector<int32_t> m_anSheetSpare2;

    int32_t m_nPaperHeight = 4200;
    int32_t m_nPaperWidth = 2970;
    std::string m_strPaperImage;
    RECT m_rcSpare{};

    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nHeight = 100;
    int32_t m_nWidth = 100;
    BOOL m_bEllipse = 0;
    BOOL m_bSelectionOnly = 0;
    // Rows were deleted since the last load; the commit then resets the current sheet.
    bool m_bRowsDeleted = false;

    template <class F> void ForEachSheetArray(F&& f)
    {
        f(m_arcSheet), f(m_aclrSheetBack), f(m_astrSheetImage), f(m_anSheetSpare1), f(m_anSheetBleedX);
        f(m_anSheetBleedY), f(m_abSheetImageAspect), f(m_anSheetImageAngle), f(m_abSheetEllipse);
        f(m_anSheetImageTransparency), f(m_astrSheetSpare), f(m_anSheetSpare2);
    }
    int GetRowCount() const { return static_cast<int>(m_arcSheet.size()); }
    // "No.", "X座標", "Y座標", "高さ", "幅" of a row.
    std::vector<std::string> RowTexts(int row) const;

    // Paper, paper image, spare rectangle and the sheets from the template.
    void LoadFrom(const CLabelSheetTemplate& t);
    // The sheets and the spare rectangle into the template (the paper is the commit's).
    void StoreSheetsTo(CLabelSheetTemplate& t) const;

    // 追加: appends the typed sheet; false with the message when a field is out of bounds.
    bool Add();
    // 変更 of the one selected row.
    bool Change(const std::vector<int>& selectedRows);
    // 削除 of the selected rows.
    bool Delete(const std::vector<int>& selectedRows);
    // 用紙にセット: the fields cover the paper.
    void SetToPaper();
    // Appends a sheet with the default attributes and no ellipse.
    void AddSheet(const RECT& rc);
    // A row became the first selected one: its values into the fields.
    void SelectRow(int row);

    // Handlers of the size fields and the ellipse check; they copy to the new-item defaults in add-item mode.
    void OnHeightChanged();
    void OnWidthChanged();
    void OnEllipseClicked();

private:
    bool InBounds() const;
    bool AddItemMode() const { return m_pDoc && m_pDoc->m_bAddItemMode; }
};

// 文字列編集領域: the template's text regions.
class CTextRectPageModel {
public:
    CPENWICKDoc* m_pDoc = nullptr;

    std::vector<std::string> m_astrRegionAttr;
    std::vector<RECT> m_arcRegion;
    std::vector<int32_t> m_anRegionSpare2;
    std::vector<LOGFONTA> m_alfRegionFont;
    std::vector<COLORREF> m_aclrRegionText;
    std::vector<int32_t> m_anRegionAlign;
    std::vector<int32_t> m_anRegionOutlineWidth;
    std::vector<COLORREF> m_aclrRegionOutline;
    std::vector<COLORREF> m_aclrRegionBack;
    std::vector<BOOL> m_abRegionNoBack;
    std::vector<std::string> m_astrRegionImage;
    std::vector<int32_t> m_anRegionSpare1;
    std::vector<BORDERSIDES> m_aRegionBorderSides;
    std::vector<int32_t> m_anRegionBorderWidth;
    std::vector<COLORREF> m_aclrRegionBorder;
    std::vector<int32_t> m_anRegionLayer;
    std::vector<int32_t> m_anRegionImageAngle;
    std::vector<int32_t> m_anRegionCharExtra;
    std::vector<int32_t> m_anRegionSpare3;
    std::vector<COLORREF> m_aclrRegionImageKey;
    std::vector<BOOL> m_abRegionImageKey;
    std::vector<int32_t> m_anRegionImageTransparency;
    std::vector<std::string> m_astrRegionSpare;
    std::vector<BOOL> m_abRegionEllipse;
    BOOL m_bVerticalRegions = 0; // handed back unchanged

    std::string m_strAttr;
    int32_t m_nLayer = 1;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nHeight = 100;
    int32_t m_nWidth = 100;
    BOOL m_bAddVertical = 0;
    BOOL m_bAddWestern = 0;
    BOOL m_bEllipse = 0;
    BOOL m_bSelectionOnly = 0;

    template <class F> void ForEachRegionArray(F&& f)
    {
        f(m_astrRegionAttr), f(m_arcRegion), f(m_anRegionSpare2), f(m_alfRegionFont), f(m_aclrRegionText);
        f(m_anRegionAlign), f(m_anRegionOutlineWidth), f(m_aclrRegionOutline), f(m_aclrRegionBack);
        f(m_abRegionNoBack), f(m_astrRegionImage), f(m_anRegionSpare1), f(m_aRegionBorderSides);
        f(m_anRegionBorderWidth), f(m_aclrRegionBorder), f(m_anRegionLayer), f(m_anRegionImageAngle);
        f(m_anRegionCharExtra), f(m_anRegionSpare3), f(m_aclrRegionImageKey), f(m_abRegionImageKey);
        f(m_anRegionImageTransparency), f(m_astrRegionSpare), f(m_abRegionEllipse);
    }
    int GetRowCount() const { return static_cast<int>(m_arcRegion.size()); }
    // "No.", "X座標", "Y座標", "高さ", "幅", "レイヤー" of a row.
    std::vector<std::string> RowTexts(int row) const;

    void LoadFrom(const CLabelSheetTemplate& t);
    void StoreTo(CLabelSheetTemplate& t) const;

    // The font 追加 gives a new region, from the 縦書き / 洋形 checks and the typed size.
    LOGFONTA NewRegionFont() const;
    bool Add();
    bool Change(const std::vector<int>& selectedRows);
    bool Delete(const std::vector<int>& selectedRows);
    // A row became the first selected one (-1: none is selected any more).
    void SelectRow(int row);

    // Handlers that copy the fields into the new-item defaults in add-item mode.
    void OnAttrChanged();
    void OnLayerChanged();
    void OnHeightChanged();
    void OnWidthChanged();
    // A step of the height or width arrows sets the default in every mode.
    void OnHeightStepped();
    void OnWidthStepped();
    void OnAddVerticalClicked();
    void OnAddWesternClicked();
    void OnEllipseClicked();

private:
    bool InBounds() const;
    bool AddItemMode() const { return m_pDoc && m_pDoc->m_bAddItemMode; }
};

// 罫線: the template's ruled lines.
class CKeisennPageModel {
public:
    CPENWICKDoc* m_pDoc = nullptr;

    std::vector<POINT> m_aptLineStart;
    std::vector<POINT> m_aptLineEnd;
    std::vector<int32_t> m_anLineWidth;
    std::vector<COLORREF> m_aclrLine;

    int32_t m_nStartX = 0;
    int32_t m_nStartY = 0;
    int32_t m_nEndX = 0;
    int32_t m_nEndY = 0;
    int32_t m_nLineWidth = 1;
    COLORREF m_clrLine = 0;
    BOOL m_bSelectionOnly = 0;

    template <class F> void ForEachLineArray(F&& f) { f(m_aptLineStart), f(m_aptLineEnd), f(m_anLineWidth), f(m_aclrLine); }
    int GetRowCount() const { return static_cast<int>(m_aptLineStart.size()); }
    // "No.", "始点X座標", "始点Y座標", "終点X座標", "終点Y座標" of a row.
    std::vector<std::string> RowTexts(int row) const;

    void LoadFrom(const CLabelSheetTemplate& t);
    void StoreTo(CLabelSheetTemplate& t) const;

    bool Add();
    // One row: start, end, width and colour; several: after a question, only width and colour.
    bool Change(const std::vector<int>& selectedRows);
    bool Delete(const std::vector<int>& selectedRows);
    void SelectRow(int row);
    // A colour was chosen with 色の変更.
    void SetColor(COLORREF clr);
    void OnWidthChanged();

private:
    bool InBounds() const;
    bool AddItemMode() const { return m_pDoc && m_pDoc->m_bAddItemMode; }
};

// 印刷設定: the three print options.
class CETCPageModel {
public:
    BOOL m_bPrintSheetFrame = 0;
    BOOL m_bRoundSheets = 0;
    BOOL m_bPrintLines = 0;

    void LoadFrom(const CLabelSheetTemplate& t);
    void StoreTo(CLabelSheetTemplate& t) const;
    // Rounded corners only make sense while frames are printed.
    void OnPrintSheetFrameClicked();
    bool IsRoundSheetsEnabled() const { return m_bPrintSheetFrame != 0; }
};
