// Page build for 500 and 5,000 reserved records on a template of 12 sheets with 8 regions each, with
// the overflow fit on (shrink) and one replacement rule.
#include <benchmark/benchmark.h>

#include <string>

#include "datamode/pageBuild.h"
#include "platform/profile.h"
#include "platform/services.h"

namespace {

// Stands in for the text engine in a core-only binary: the advance of half-width and full-width
// characters at the font's height, as the engine gives for a monospaced face.
class SimpleMeasurer : public ITextMeasurer {
public:
    // Walks the bytes as Shift_JIS. A lead byte of 0x81 to 0x9F, or 0xE0 and above, starts a
    // two-byte character as wide as the font is high; any other byte, half-width katakana
    // included, is one character of half that width. Each character also adds charExtra: at height
    // 100 with an extra of 2, "1" adds 52 and 山 adds 102.
    SIZE GetTextExtent(const LOGFONTA& font, int charExtra, const std::string& text) override
    {
        // LOGFONT heights may be negative, so only the size of the number is used.
        int h = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
        int w = 0;
        for (size_t i = 0; i < text.size();) {
            bool wide = (static_cast<unsigned char>(text[i]) >= 0x81 && static_cast<unsigned char>(text[i]) <= 0x9F) ||
                        static_cast<unsigned char>(text[i]) >= 0xE0;
            w += (wide ? h : h / 2) + charExtra;
            // The second byte of a pair can look like ASCII, so it must be skipped, not measured.
            // If the text ends on a lead byte, i passes the size and the loop still stops.
            i += wide ? 2 : 1;
        }
        return {w, h};
    }
};

// clang-format off
const char* const kAttrs[8] = {"\x8e\x81\x96\xbc(R)", "\x8c\x68\x8f\xcc(R)", "\x97\x58\x95\xd6\x94\xd4\x8d\x86(R)",
                               "\x8f\x5a\x8f\x8a\x31(R)", "\x8f\x5a\x8f\x8a\x32(R)", "\x8e\x81\x96\xbc(S)",
                               "\x93\xfa\x95\x74\x32(A)", "\"free\""};
// clang-format on

void Prepare(CPENWICKDoc& doc, int records)
{
    static CProfile memoryProfile;
    SetAppProfile(&memoryProfile);
    doc.OnNewDocument();
    CLabelSheetTemplate& t = doc.m_template;
    t.Reset();
    t.m_rcPaper = {0, 0, 2100, -2970};
    LOGFONTA lf = doc.DefaultRegionFont();
    for (int s = 0; s < 12; ++s) {
        // Two columns by six rows. Sheet 5 is column 1, row 2, which gives {1050, -990, 2050,
        // -1440}.
        int col = s % 2, row = s / 2;
        t.m_arcSheet.push_back({col * 1050, -row * 495, col * 1050 + 1000, -row * 495 - 450});
        // Sheet properties are parallel arrays, so each one needs an entry per sheet, defaults
        // included; a missed array would be shorter than the sheet count.
        t.m_aclrSheetBack.push_back(0xFFFFFF), t.m_astrSheetImage.emplace_back(), t.m_anSheetSpare1.push_back(0);
        t.m_anSheetBleedX.push_back(0), t.m_anSheetBleedY.push_back(0), t.m_abSheetImageAspect.push_back(0);
        t.m_anSheetImageAngle.push_back(0), t.m_abSheetEllipse.push_back(0), t.m_anSheetImageTransparency.push_back(0);
        t.m_astrSheetSpare.emplace_back(), t.m_anSheetSpare2.push_back(0);
    }
    for (int r = 0; r < 8; ++r) {
        // Eight strips 40 high at a pitch of 50, placed on the first sheet. The last runs from
        // -370 to -410, inside the sheet's height of 450.
        t.m_arcRegion.push_back({50, -20 - 50 * r, 600, -60 - 50 * r});
        // One key per region, so the region count may not exceed the eight entries of kAttrs.
        t.m_astrRegionAttr.push_back(kAttrs[r]);
        t.m_alfRegionFont.push_back(lf), t.m_aclrRegionText.push_back(0), t.m_anRegionAlign.push_back(0);
        t.m_anRegionOutlineWidth.push_back(0), t.m_aclrRegionOutline.push_back(0),
            t.m_aclrRegionBack.push_back(0xFFFFFF);
        t.m_abRegionNoBack.push_back(1), t.m_astrRegionImage.emplace_back(), t.m_anRegionSpare1.push_back(0);
        t.m_aRegionBorderSides.emplace_back(), t.m_anRegionBorderWidth.push_back(0), t.m_aclrRegionBorder.push_back(0);
        t.m_anRegionLayer.push_back(1), t.m_anRegionSpare2.push_back(0), t.m_anRegionImageAngle.push_back(0);
        t.m_anRegionCharExtra.push_back(0), t.m_anRegionSpare3.push_back(0), t.m_aclrRegionImageKey.push_back(0);
        t.m_abRegionImageKey.push_back(0), t.m_anRegionImageTransparency.push_back(0);
        t.m_astrRegionSpare.emplace_back(), t.m_abRegionEllipse.push_back(0);
    }
    for (int i = 0; i < records; ++i) {
        // Spreads the records over groups 0 to 18, so the build has to gather them from all 19.
        CAddressData& g = doc.m_groups[i % 19];
        g.AppendEmptyRecord();
        int n = g.GetRecordCount() - 1;
        g.m_astrName[n] = "\x8e\x52\x93\x63 \x91\xbe\x98\x59" + std::to_string(i); // 山田 太郎
        g.m_astrHonorific[n] = "\x97\x6c";                                         // 様
        g.m_astrPostalCode[n] = "123-4567";
        g.m_astrAddress1[n] =
            i % 2 ? "\x93\x8c\x8b\x9e\x93\x73\x8d\x60\x8b\xe6" : "\x91\xe5\x8d\xe3\x95\x7b"; // 東京都港区 / 大阪府
        g.m_astrAddress2[n] = "1-2-3 " + std::to_string(i);
        g.m_anPrintReserved[n] = 1;
    }
    CAddressData& sender = doc.m_groups[kSenderGroup];
    // The name is written at index 0 and m_nSender is set to 0, which relies on this group having
    // no records before the append.
    sender.AppendEmptyRecord();
    sender.m_astrName[0] = "Sender";
    doc.m_nSender = 0;
    doc.m_nOverflowData = 1;
    CAutoReplaceData& rules = doc.m_autoReplace;
    // The rule arrays are parallel too, each with one entry for one rule. kAttrs[3] is the key of
    // the fourth region, so the rule is aimed at the field that shows the first address line.
    rules.m_abEnabled = {1}, rules.m_astrAttr = {kAttrs[3]};
    // The two names joined by the semicolon are the ones that begin the two addresses handed out
    // above, so every reserved record contains one of them.
    rules.m_astrSearch = {"\x93\x8c\x8b\x9e\x93\x73;\x91\xe5\x8d\xe3\x95\x7b"}; // 東京都;大阪府
    rules.m_astrMin = {""}, rules.m_astrMax = {""}, rules.m_astrReplace = {"X"}, rules.m_astrNotFound = {""};
    rules.m_aclrText = {0xFF}, rules.m_abKeepText = {0}, rules.m_aclrBack = {0}, rules.m_abKeepBack = {1};
    rules.m_astrImage = {""};
}

void BM_BuildDataPages(benchmark::State& state)
{
    SimpleMeasurer measurer;
    // The service holds a bare pointer to a local object. It is set before any page is built and
    // cleared at the end, so it never outlives the measurer.
    Services().measurer = &measurer;
    CPENWICKDoc doc;
    Prepare(doc, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // From the second pass on, the document still holds the pages of the previous build, so
        // this runs first each time; its cost is part of the result.
        RebuildOnePage(doc);
        BuildDataPages(doc);
        benchmark::DoNotOptimize(doc.m_astrRegionText.data());
    }
    state.counters["pages"] = doc.GetPageCount();
    Services().measurer = nullptr;
}
BENCHMARK(BM_BuildDataPages)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
