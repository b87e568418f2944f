// Repaint of an A4 page of 24 labels with 4 text regions each (one vertical, one outlined) at zoom 1.0
// into a 1920 × 1080 image, and measuring 10,000 short texts.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "canvas/pageRenderer.h"
#include "canvas/textEngine.h"
#include "canvas/viewMapping.h"
#include "platform/cp932.h"
#include "platform/profile.h"

namespace {

// Times the canvas drawing code on an in-memory image and the text engine's measuring, with no
// window. BuildPage fills a document in data mode and its template with matching sheets, and
// RenderPage then draws that page through the transform from CViewMapping. Fonts and texts are
// made before the timed loops. Each benchmark calls App first, since Qt's font handling needs a
// QGuiApplication.
QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "canvasGfxBench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// Text that cannot be converted becomes an empty string, so a bad literal shows up as a blank
// region rather than an exception.
std::string Sjis(const char* utf8) { return cp932::FromUtf8(utf8).value_or(std::string()); }

LOGFONTA Face(const char* utf8Face, LONG orientation)
{
    LOGFONTA lf;
    lf.lfHeight = -100;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    // Both angles are in tenths of a degree, so 900 is a quarter turn; they are kept equal so that
    // the characters turn with their line.
    lf.lfOrientation = lf.lfEscapement = orientation;
    lf.SetFaceName(Sjis(utf8Face));
    return lf;
}

// 3 × 8 labels of 70 × 37 mm in data mode, one page.
void BuildPage(CPENWICKDoc& doc)
{
    static CProfile memoryProfile;
    SetAppProfile(&memoryProfile);
    doc.OnNewDocument();
    doc.m_bTemplateMode = 0;
    auto& t = doc.m_template;
    t.Reset();
    // Empties whatever OnNewDocument set up, so the page holds just the sheets and regions added
    // below.
    doc.ForEachSheetArray([](auto& v) { v.clear(); });
    doc.ForEachTextRegionArray([](auto& v) { v.clear(); });
    doc.m_arcRegion.clear();
    // Tenths of a millimetre with y running negative down the page: 2100 by 2970 is A4.
    t.m_rcPaper = doc.m_rcPaper = {0, 0, 2100, -2970};
    const char* texts[4] = {"東京都千代田区一番町１－２－３", "山田　太郎　様", "〒100-0001", "株式会社サンプル"};
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 3; ++col) {
            // Row 1, column 2 gives {1400, -371, 2100, -742}. The last row ends at -2968, just
            // inside the paper.
            RECT sheet{col * 700, -(row * 371), col * 700 + 700, -(row * 371 + 371)};
            // Generic, because the template and the document have the same sheet members. Every
            // sheet array grows by one before back() is written, which keeps the arrays the same
            // length.
            auto addSheet = [&](auto& o) {
                o.ForEachSheetArray([](auto& v) { v.emplace_back(); });
                o.m_arcSheet.back() = sheet;
                o.m_aclrSheetBack.back() = RGB(255, 255, 255);
            };
            addSheet(t);
            addSheet(doc);
            for (int k = 0; k < 4; ++k) {
                RECT rc;
                LOGFONTA lf = Face("ＭＳ Ｐゴシック", 0);
                if (k == 0) { // vertical
                    // A strip 80 wide near the right edge. Adding 20 to the bottom moves it up, as
                    // y is negative, so the strip keeps 20 clear at both ends.
                    rc = {sheet.left + 600, sheet.top - 20, sheet.left + 680, sheet.bottom + 20};
                    lf = Face("@ＭＳ 明朝", 900);
                } else {
                    rc = {sheet.left + 30, sheet.top - 30 - (k - 1) * 100, sheet.left + 580,
                          sheet.top - 110 - (k - 1) * 100};
                }
                // The document's rectangle array is grown separately on the next line; both must
                // grow together, or the region indexes drift apart.
                doc.ForEachTextRegionArray([](auto& v) { v.emplace_back(); });
                doc.m_arcRegion.push_back(rc);
                doc.m_astrRegionText.back() = Sjis(texts[k]);
                doc.m_alfRegionFont.back() = lf;
                doc.m_abRegionNoBack.back() = 1;
                doc.m_anRegionLayer.back() = 1;
                doc.m_anRegionBorderWidth.back() = 1;
                if (k == 1) { // outlined
                    doc.m_anRegionOutlineWidth.back() = 3;
                    doc.m_aclrRegionOutline.back() = RGB(255, 0, 0);
                }
                // The template takes its regions from the first sheet alone: 4 there against 96 in
                // the document.
                if (row == 0 && col == 0) {
                    t.ForEachRegionArray([](auto& v) { v.emplace_back(); });
                    t.m_arcRegion.back() = rc;
                }
            }
        }
    doc.m_nCurPage = 1;
    doc.m_nCurSheet = 1;
}

void BM_RepaintA4Page(benchmark::State& state)
{
    App();
    CPENWICKDoc doc;
    BuildPage(doc);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    CViewMapping mapping(doc.m_rcPaper, 1.0, image.size());
    RenderRequest request;
    request.look = RenderLook::editData;
    for (auto _ : state) {
        QPainter p(&image);
        // Filled before the transform is set, so the rectangle is in image pixels and covers the
        // whole image.
        p.fillRect(image.rect(), QColor(128, 128, 128));
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.setWorldTransform(mapping.PageToDevice());
        RenderPage(p, doc, request);
    }
}
BENCHMARK(BM_RepaintA4Page)->Unit(benchmark::kMillisecond);

void BM_Measure10000Texts(benchmark::State& state)
{
    App();
    CTextEngine& engine = CTextEngine::Shared();
    LOGFONTA lf = Face("ＭＳ Ｐゴシック", 0);
    std::vector<std::string> texts;
    // The number makes each text different, so no text repeats within one pass.
    for (int i = 0; i < 10000; ++i)
        texts.push_back(Sjis("山田太郎") + std::to_string(i) + Sjis("様"));
    for (auto _ : state) {
        long long total = 0;
        for (const std::string& s : texts)
            total += engine.GetTextExtent(lf, 2, s).cx;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Measure10000Texts)->Unit(benchmark::kMillisecond);

} // namespace
