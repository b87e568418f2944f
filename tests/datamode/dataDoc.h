/*
 * Supplies a test fixture that owns a new document, a fixed clock and faked services. SetTemplate
 * rebuilds the label template and places it in the document, after which tests add address records
 * with AddRecord and read the resulting region texts with Text. Text relies on the template that
 * SetTemplate stored last, because the number of template regions is its step from one label to
 * the next.
 */
#pragma once
// A document with a small template and address records, for the data-mode tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "document/penwickDoc.h"
#include "support/fakes.h"

// Decoration every template region and sheet carries, so that clearing shows.
inline constexpr COLORREF kRegionText = 0x00AA00;
inline constexpr COLORREF kRegionBack = 0x123456;
inline constexpr COLORREF kSheetBack = 0x654321;

struct DataDoc : testing::Test {
    DataDoc()
    {
        doc.OnNewDocument();
        // A fixed time keeps results that depend on the date the same on every run.
        fakes.clock.now = {2004, 7, 5, 9, 0, 0, 1};
    }

    // S sheets side by side, each with one region per attribute (stacked); face for every region font.
    void SetTemplate(int sheets, const std::vector<std::string>& attrs, const std::string& face = "IPAGothic")
    {
        // Sheets and regions are stored as parallel arrays, so each loop pass must push one value
        // to every array of its kind. A new template array needs a push here as well.
        CLabelSheetTemplate& t = doc.m_template;
        t.Reset();
        t.m_rcPaper = {0, 0, 2100, -2970};
        for (int s = 0; s < sheets; ++s) {
            // Heights run downwards as negative numbers. With two sheets the second spans x from
            // 500 to 1000, and the paper width of 2100 has room for four.
            t.m_arcSheet.push_back({s * 500, 0, s * 500 + 500, -300});
            t.m_aclrSheetBack.push_back(kSheetBack);
            t.m_astrSheetImage.emplace_back("sheet.png");
            t.m_anSheetSpare1.push_back(7), t.m_anSheetBleedX.push_back(0), t.m_anSheetBleedY.push_back(0);
            t.m_abSheetImageAspect.push_back(0), t.m_anSheetImageAngle.push_back(0), t.m_abSheetEllipse.push_back(0);
            t.m_anSheetImageTransparency.push_back(0), t.m_astrSheetSpare.emplace_back(),
                t.m_anSheetSpare2.push_back(0);
        }
        LOGFONTA lf = doc.DefaultRegionFont();
        lf.SetFaceName(face);
        // The regions are pushed once rather than per sheet; placing the template repeats them on
        // the labels.
        for (size_t r = 0; r < attrs.size(); ++r) {
            // Regions are 30 high with a gap of 10: the first runs from -10 to -40, the second
            // from -50 to -80. Up to seven fit the sheet height of 300.
            int top = -10 - 40 * static_cast<int>(r);
            t.m_arcRegion.push_back({10, top, 410, top - 30});
            t.m_astrRegionAttr.push_back(attrs[r]);
            t.m_alfRegionFont.push_back(lf);
            t.m_aclrRegionText.push_back(kRegionText), t.m_anRegionAlign.push_back(0);
            t.m_anRegionOutlineWidth.push_back(0), t.m_aclrRegionOutline.push_back(0);
            t.m_aclrRegionBack.push_back(kRegionBack), t.m_abRegionNoBack.push_back(0);
            t.m_astrRegionImage.emplace_back("region.png"), t.m_anRegionSpare1.push_back(3);
            t.m_aRegionBorderSides.push_back({1, 1, 1, 1}), t.m_anRegionBorderWidth.push_back(5);
            t.m_aclrRegionBorder.push_back(0xFF), t.m_anRegionLayer.push_back(2), t.m_anRegionSpare2.push_back(3);
            // The character spacing of 4 enters text widths, so expected widths in the fitting
            // tests depend on it.
            t.m_anRegionImageAngle.push_back(0), t.m_anRegionCharExtra.push_back(4), t.m_anRegionSpare3.push_back(3);
            t.m_aclrRegionImageKey.push_back(0xFF00), t.m_abRegionImageKey.push_back(1);
            t.m_anRegionImageTransparency.push_back(50), t.m_astrRegionSpare.emplace_back("x");
            t.m_abRegionEllipse.push_back(1);
        }
        doc.PlaceTemplate();
    }

    // Appends a record to group g with the given columns; returns its index.
    int AddRecord(int g, std::initializer_list<std::pair<int, std::string>> columns, int reserved = 1)
    {
        CAddressData& grp = doc.m_groups[g];
        grp.AppendEmptyRecord();
        int n = grp.GetRecordCount() - 1;
        for (const auto& [k, v] : columns)
            grp.StringColumn(k)[n] = v;
        grp.m_anPrintReserved[n] = reserved;
        return n;
    }

    // The text of region r of label position p.
    const std::string& Text(int p, int r) const
    {
        // Regions follow label by label: with two attributes, label 3 and region 1 give index 3 x
        // 2 + 1 = 7. A position past the end throws from at() instead of reading outside the
        // array.
        int B = static_cast<int>(doc.m_template.m_astrRegionAttr.size());
        return doc.m_astrRegionText.at(static_cast<size_t>(p * B + r));
    }

    // Declared before doc so that the fakes exist when the document is constructed and outlive its
    // destruction.
    ScopedFakes fakes;
    CPENWICKDoc doc;
};
