#pragma once
// The item dialogs without the screen: the values each dialog edits, the working copies it keeps,
// what its buttons do with them, and what the commands store when a dialog ends with OK. The dialogs in
// ui/ read their controls into these members, call the operations and show the members again.
//
// Every command works on the template's arrays in template mode and on the document's arrays of all
// pages in data mode.
#include <string>
#include <vector>

#include "document/penwickDoc.h"

// The selected text region of the mode shown when it has an entry in every array a dialog edits; -1 otherwise.
int SelectedDialogRegion(const CPENWICKDoc& doc);

// ---------------------------------------------------------------- 背景 of a text region

struct CBGColorValues {
    COLORREF m_clrBack = 0xFFFFFF;
    BOOL m_bNoBack = 0;
    std::string m_strImage;      // cp932 path; empty: none
    int32_t m_nTransparency = 0; // 0..100 %
    COLORREF m_clrImageKey = 0xFFFFFF;
    BOOL m_bImageKey = 0;
    // The text beside the key colour, "R:%3d G:%3d B:%3d"; blank until the dialog starts.
    std::string m_strKeyRGB = "R:    G:    B:    ";

    void SetImageKey(COLORREF clr);
    void UpdateKeyRGB();
};

// False when no region is selected.
bool LoadRegionBackground(const CPENWICKDoc& doc, CBGColorValues& values);
// After OK: undo snapshot, the six values stored, then with an image the question whether the region
// takes the image's proportions.
void StoreRegionBackground(CPENWICKDoc& doc, const CBGColorValues& values);

// ---------------------------------------------------------------- 枠線 of a text region

struct CKeisennValues {
    BOOL m_bTop = 0;
    BOOL m_bBottom = 0;
    BOOL m_bLeft = 0;
    BOOL m_bRight = 0;
    int32_t m_nBorderWidth = 0; // 0.1 mm, 0..50
    COLORREF m_clrBorder = 0;
};

bool LoadRegionFrame(const CPENWICKDoc& doc, CKeisennValues& values);
void StoreRegionFrame(CPENWICKDoc& doc, const CKeisennValues& values);

// ---------------------------------------------------------------- シート背景

// The background of the sheets, one sheet shown at a time by its number.
class CLabelSheetOptionModel {
public:
    std::vector<COLORREF> m_aclrBack;
    std::vector<std::string> m_astrImage;
    std::vector<int32_t> m_anBleedX;
    std::vector<int32_t> m_anBleedY;
    std::vector<BOOL> m_abImageAspect;
    std::vector<int32_t> m_anTransparency;

    int32_t m_nSheetNo = 1; // 1-based, the sheet shown
    int32_t m_nSheetCount = 1;
    // The fields of the sheet shown (its colour lives only in m_aclrBack).
    std::string m_strImage;
    int32_t m_nBleedX = 0;
    int32_t m_nBleedY = 0;
    BOOL m_bImageAspect = 0;
    int32_t m_nTransparency = 0;

    BOOL m_bAllSheets = 1;
    int32_t m_nStartIndex = -1; // 0-based sheet to open on; -1: the first

    static constexpr int kMinBleed = -100;
    static constexpr int kMaxBleed = 100;

    // The command's copy: the mode's per-sheet arrays, the sheet count and the sheet to open on.
    void LoadFrom(const CPENWICKDoc& doc);
    // After OK: undo snapshot, the six arrays replaced.
    void StoreTo(CPENWICKDoc& doc) const;

    // The dialog starts: the fields of the first sheet, or of the start sheet.
    void Start();
    bool HasSheets() const { return !m_aclrBack.empty(); }
    // The colour of the sheet shown (white without sheets).
    COLORREF ShownColor() const;
    void SetShownColor(COLORREF clr);

    // One step of the arrows (+1 up, -1 down). False, after the message, when a reach is out of range;
    // otherwise the fields go into the sheet shown, and the next sheet's are loaded when there is one.
    bool Step(int delta);
    // A typed sheet number: out of 1..count it is refused with the message and sheet 1 is taken. The
    // fields go into the sheet shown before the typed sheet is loaded. False when a reach is out of
    // range (the message is shown and the number stays).
    bool GoToSheet(int sheetNo);
    // OK: false, after the message, when a reach is out of range; otherwise the fields are stored.
    bool Finish();

private:
    bool CheckBleeds() const;
    void StoreFields();
    void LoadFields();
};

// ---------------------------------------------------------------- 位置・サイズ調整 / 位置・長さ調整

// The typed fields of a rectangle row: X = left, Y = -top, 高さ = top - bottom, 幅 = right - left.
struct CRectFieldBounds {
    int xMax, yMax, heightMin, heightMax, widthMin, widthMax;
};

// The rectangles of the text regions or of the sheets, one row each.
class CRectListModel {
public:
    explicit CRectListModel(const CRectFieldBounds& bounds) : m_bounds(bounds) {}

    std::vector<RECT> m_arcItems;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nHeight = 100;
    int32_t m_nWidth = 100;
    int32_t m_nSel = -1; // row to select on opening

    const CRectFieldBounds& Bounds() const { return m_bounds; }
    int GetRowCount() const { return static_cast<int>(m_arcItems.size()); }
    // "No.", "X座標", "Y座標", "高さ", "幅".
    std::vector<std::string> RowTexts(int row) const;
    void SelectRow(int row);
    // 変更 of the selected row (-1: none, nothing happens). False after the message when a field is out of bounds.
    bool Change(int row);

private:
    CRectFieldBounds m_bounds;
};

// 文字列編集領域の位置・サイズ調整: bounded to A4 whatever the paper.
class CTextRectDialogModel : public CRectListModel {
public:
    CTextRectDialogModel() : CRectListModel({2100, 2970, 25, 2970, 25, 2100}) {}
    void LoadFrom(const CPENWICKDoc& doc);
    // After OK: undo snapshot, the rectangles replaced.
    void StoreTo(CPENWICKDoc& doc) const;
};

// シートの位置・サイズ調整, with the paper size.
class CLabelSheetDialogModel : public CRectListModel {
public:
    CLabelSheetDialogModel() : CRectListModel({2970, 4200, 50, 4200, 50, 2970}) {}
    int32_t m_nPaperHeight = 500;
    int32_t m_nPaperWidth = 500;
    RECT m_rcSpare{};

    void LoadFrom(const CPENWICKDoc& doc);
    // OK: false after the message when the paper size is out of range.
    bool CheckPaper() const;
    // After OK: undo snapshot, sheets and paper replaced, the region selection cleared, sheet 1 current.
    void StoreTo(CPENWICKDoc& doc) const;
};

// 罫線の位置・長さ調整.
class CLabelKeisennDialogModel {
public:
    std::vector<POINT> m_aptStart;
    std::vector<POINT> m_aptEnd;
    std::vector<int32_t> m_anWidth;
    std::vector<COLORREF> m_aclrColor;
    int32_t m_nStartX = 0;
    int32_t m_nStartY = 0;
    int32_t m_nEndX = 0;
    int32_t m_nEndY = 0;
    int32_t m_nLineWidth = 1;
    COLORREF m_clrLine = 0;
    int32_t m_nSel = -1;

    static constexpr int kMaxX = 2100;
    static constexpr int kMaxY = 2970;

    int GetRowCount() const { return static_cast<int>(m_aptStart.size()); }
    // "No.", "始点X座標", "始点Y座標", "終点X座標", "終点Y座標".
    std::vector<std::string> RowTexts(int row) const;
    void SelectRow(int row);
    // 変更 of the selected rows: one row takes both points, width and colour; several, after the
    // question, only width and colour. False when nothing was written.
    bool Change(const std::vector<int>& rows);

    void LoadFrom(const CPENWICKDoc& doc);
    void StoreTo(CPENWICKDoc& doc) const;
};
