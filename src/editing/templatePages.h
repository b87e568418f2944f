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

    // Calls f(page member, template member) for each of the twelve per-sheet arrays.
    template <class F> static void ForEachSheetMember(F&& f)
    {
        using P = CLabelSheetPageModel;
        using T = CLabelSheetTemplate;
        f(&P::m_arcSheet, &T::m_arcSheet), f(&P::m_aclrSheetBack, &T::m_aclrSheetBack);
        f(&P::m_astrSheetImage, &T::m_astrSheetImage), f(&P::m_anSheetSpare1, &T::m_anSheetSpare1);
        f(&P::m_anSheetBleedX, &T::m_anSheetBleedX), f(&P::m_anSheetBleedY, &T::m_anSheetBleedY);
        f(&P::m_abSheetImageAspect, &T::m_abSheetImageAspect), f(&P::m_anSheetImageAngle, &T::m_anSheetImageAngle);
        f(&P::m_abSheetEllipse, &T::m_abSheetEllipse);
        f(&P::m_anSheetImageTransparency, &T::m_anSheetImageTransparency);
        f(&P::m_astrSheetSpare, &T::m_astrSheetSpare), f(&P::m_anSheetSpare2, &T::m_anSheetSpare2);
    }
    template <class F> void ForEachSheetArray(F&& f)
    {
        ForEachSheetMember([&](auto mine, auto) { f(this->*mine); });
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

    // Calls f(page member, template member) for each of the 24 per-region arrays.
    template <class F> static void ForEachRegionMember(F&& f)
    {
        using P = CTextRectPageModel;
        using T = CLabelSheetTemplate;
        f(&P::m_astrRegionAttr, &T::m_astrRegionAttr), f(&P::m_arcRegion, &T::m_arcRegion);
        f(&P::m_anRegionSpare2, &T::m_anRegionSpare2), f(&P::m_alfRegionFont, &T::m_alfRegionFont);
        f(&P::m_aclrRegionText, &T::m_aclrRegionText), f(&P::m_anRegionAlign, &T::m_anRegionAlign);
        f(&P::m_anRegionOutlineWidth, &T::m_anRegionOutlineWidth);
        f(&P::m_aclrRegionOutline, &T::m_aclrRegionOutline), f(&P::m_aclrRegionBack, &T::m_aclrRegionBack);
        f(&P::m_abRegionNoBack, &T::m_abRegionNoBack), f(&P::m_astrRegionImage, &T::m_astrRegionImage);
        f(&P::m_anRegionSpare1, &T::m_anRegionSpare1), f(&P::m_aRegionBorderSides, &T::m_aRegionBorderSides);
        f(&P::m_anRegionBorderWidth, &T::m_anRegionBorderWidth);
        f(&P::m_aclrRegionBorder, &T::m_aclrRegionBorder), f(&P::m_anRegionLayer, &T::m_anRegionLayer);
        f(&P::m_anRegionImageAngle, &T::m_anRegionImageAngle);
        f(&P::m_anRegionCharExtra, &T::m_anRegionCharExtra), f(&P::m_anRegionSpare3, &T::m_anRegionSpare3);
        f(&P::m_aclrRegionImageKey, &T::m_aclrRegionImageKey);
        f(&P::m_abRegionImageKey, &T::m_abRegionImageKey);
        f(&P::m_anRegionImageTransparency, &T::m_anRegionImageTransparency);
        f(&P::m_astrRegionSpare, &T::m_astrRegionSpare), f(&P::m_abRegionEllipse, &T::m_abRegionEllipse);
    }
    template <class F> void ForEachRegionArray(F&& f)
    {
        ForEachRegionMember([&](auto mine, auto) { f(this->*mine); });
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

    template <class F> static void ForEachLineMember(F&& f)
    {
        using P = CKeisennPageModel;
        using T = CLabelSheetTemplate;
        f(&P::m_aptLineStart, &T::m_aptLineStart), f(&P::m_aptLineEnd, &T::m_aptLineEnd);
        f(&P::m_anLineWidth, &T::m_anLineWidth), f(&P::m_aclrLine, &T::m_aclrLine);
    }
    template <class F> void ForEachLineArray(F&& f)
    {
        ForEachLineMember([&](auto mine, auto) { f(this->*mine); });
    }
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
