#pragma once
// The design of one page: paper, sheets, the text regions of the first sheet, ruled lines, print options.
#include <string>
#include <vector>

#include "platform/archive.h"

// A placement or a page build that would make more sheets, text regions and ruled lines together than
// this is refused: far above any real job (500 labels of 30 regions), far below exhausting the machine.
// No array of a page family, the template's or the document's, is ever longer, and a file's is not read.
inline constexpr int64_t kMaxPageItems = 200000;

class CLabelSheetTemplate {
public:
    CLabelSheetTemplate();

    RECT m_rcPaper{};
    std::string m_strPaperImage;
    RECT m_rcSpare{}; // handed through the sheet dialogs; not stored
    BOOL m_bVerticalRegions = 0;
    BOOL m_bPrintSheetFrame = 0;
    BOOL m_bRoundSheets = 0;
    BOOL m_bPrintLines = 0;
    int32_t m_nSpare1 = 0;
    int32_t m_nSpare2 = 0;
    int32_t m_nSpare3 = 1;

    // Sheets.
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

    // Text regions of the first sheet.
    std::vector<RECT> m_arcRegion;
    std::vector<std::string> m_astrRegionAttr;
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
    std::vector<int32_t> m_anRegionSpare2;
    std::vector<int32_t> m_anRegionImageAngle;
    std::vector<int32_t> m_anRegionCharExtra;
    std::vector<int32_t> m_anRegionSpare3;
    std::vector<COLORREF> m_aclrRegionImageKey;
    std::vector<BOOL> m_abRegionImageKey;
    std::vector<int32_t> m_anRegionImageTransparency;
    std::vector<std::string> m_astrRegionSpare;
    std::vector<BOOL> m_abRegionEllipse;

    // Ruled lines.
    std::vector<POINT> m_aptLineStart;
    std::vector<POINT> m_aptLineEnd;
    std::vector<int32_t> m_anLineWidth;
    std::vector<COLORREF> m_aclrLine;

    // Reserved, stored empty.
    std::vector<RECT> m_arcSpare1;
    std::vector<RECT> m_arcSpare2;
    std::vector<int32_t> m_anSpare3;
    std::vector<RECT> m_arcSpare4;
    std::vector<RECT> m_arcSpare5;
    std::vector<int32_t> m_anSpare6;

    int GetSheetCount() const { return static_cast<int>(m_arcSheet.size()); }
    int GetRegionCount() const { return static_cast<int>(m_arcRegion.size()); }
    int GetLineCount() const { return static_cast<int>(m_aptLineStart.size()); }

    void Reset();
    // Appends a sheet with white background and every other attribute 0 or empty.
    void AppendSheet(const RECT& rc, BOOL ellipse);
    bool IsConsistent() const;
    // Reads into a scratch template; the live one changes only when the read succeeds and is consistent.
    void Serialize(CArchive& ar);
    // Reads the whole of a template file's bytes with Serialize; false, and the template unchanged, when
    // they do not hold one or memory runs out while reading them.
    bool Load(std::vector<uint8_t> bytes);
    // The stream alone, no checks (the document checks the whole file).
    void SerializeStream(CArchive& ar);

    // Calls f on every per-sheet (12), per-region (24) or ruled-line (4) array of this template.
    template <class F> void ForEachSheetArray(F&& f)
    {
        f(m_arcSheet), f(m_aclrSheetBack), f(m_astrSheetImage), f(m_anSheetSpare1), f(m_anSheetBleedX);
        f(m_anSheetBleedY), f(m_abSheetImageAspect), f(m_anSheetImageAngle), f(m_abSheetEllipse);
        f(m_anSheetImageTransparency), f(m_astrSheetSpare), f(m_anSheetSpare2);
    }
    template <class F> void ForEachRegionArray(F&& f)
    {
        f(m_arcRegion), f(m_astrRegionAttr), f(m_alfRegionFont), f(m_aclrRegionText), f(m_anRegionAlign);
        f(m_anRegionOutlineWidth), f(m_aclrRegionOutline), f(m_aclrRegionBack), f(m_abRegionNoBack);
        f(m_astrRegionImage), f(m_anRegionSpare1), f(m_aRegionBorderSides), f(m_anRegionBorderWidth);
        f(m_aclrRegionBorder), f(m_anRegionLayer), f(m_anRegionSpare2), f(m_anRegionImageAngle);
        f(m_anRegionCharExtra), f(m_anRegionSpare3), f(m_aclrRegionImageKey), f(m_abRegionImageKey);
        f(m_anRegionImageTransparency), f(m_astrRegionSpare), f(m_abRegionEllipse);
    }
    template <class F> void ForEachLineArray(F&& f)
    {
        f(m_aptLineStart), f(m_aptLineEnd), f(m_anLineWidth), f(m_aclrLine);
    }
};
