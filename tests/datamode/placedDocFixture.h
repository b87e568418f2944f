#pragma once
// A data-mode document for the panel and import tests: a template of sheets in one row, each with
// the same regions stacked, placed on every sheet; region k of sheet s gets the text "s-k".
#include <string>

#include "document/penwickDoc.h"

inline void MakePlacedDocument(CPENWICKDoc& doc, int sheets, int regions)
{
    CLabelSheetTemplate& t = doc.m_template;
    t.Reset();
    t.m_rcPaper = {0, 0, 2100, -2970};
    for (int s = 0; s < sheets; ++s) {
        t.ForEachSheetArray([](auto& a) { a.emplace_back(); });
        t.m_arcSheet.back() = {s * 500, 0, s * 500 + 500, -1000};
        t.m_aclrSheetBack.back() = 0xFFFFFF;
    }
    for (int r = 0; r < regions; ++r) {
        t.ForEachRegionArray([](auto& a) { a.emplace_back(); });
        t.m_arcRegion.back() = {50, -100 * r - 50, 450, -100 * r - 130};
        t.m_astrRegionAttr.back() = "free";
        t.m_aclrRegionBack.back() = 0xFFFFFF;
        t.m_abRegionNoBack.back() = 1;
        t.m_anRegionLayer.back() = 1;
    }
    doc.PlaceTemplate();
    for (size_t i = 0; i < doc.m_astrRegionText.size(); ++i)
        doc.m_astrRegionText[i] = std::to_string(doc.m_anRegionSheet[i]) + "-" + std::to_string(i % regions);
    doc.m_nCurSheet = 1;
    doc.SetModifiedFlag(false);
}
