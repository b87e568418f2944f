// Making a text fit its region: grow the region along the writing direction, or shrink the font.
#include "document/penwickDoc.h"
#include "platform/services.h"

namespace {

// The measured text in a region: cross size and available length follow the writing direction.
struct FitMeasure {
    bool turned = false;
    int cross = 0;
    int available = 0;
    int cx = 0;
    int half = 0;
    int Needed() const { return cx + half; }
};

bool IsTurned(const LOGFONTA& lf) { return lf.lfOrientation == 900 || lf.lfOrientation == 2700; }

void Measure(ITextMeasurer& measurer, const LOGFONTA& lf, int charExtra, const std::string& text, FitMeasure& m)
{
    m.cx = measurer.GetTextExtent(lf, charExtra, text).cx;
    int n = static_cast<int>(text.size());
    m.half = n > 0 ? (m.cx / n) / 2 : 0;
}

// Sets lfHeight to the cross size (a cell height) and measures; false when nothing can be fitted.
bool BeginFit(const std::string& text, const RECT* pRect, LOGFONTA* pFont, const int32_t* pCharExtra, FitMeasure& m)
{
    ITextMeasurer* measurer = Services().measurer;
    if (!pRect || !pFont || !measurer)
        return false;
    m.turned = IsTurned(*pFont);
    m.cross = m.turned ? pRect->right - pRect->left : pRect->top - pRect->bottom;
    m.available = m.turned ? pRect->top - pRect->bottom : pRect->right - pRect->left;
    // A region with no height across the text has no font size to give.
    if (m.cross <= 0)
        return false;
    pFont->lfHeight = m.cross;
    Measure(*measurer, *pFont, pCharExtra ? *pCharExtra : 0, text, m);
    return true;
}

} // namespace

void CPENWICKDoc::GrowRegionToText(const std::string& text, RECT* pRect, LOGFONTA* pFont, const int32_t* pCharExtra)
{
    FitMeasure m;
    if (!BeginFit(text, pRect, pFont, pCharExtra, m) || m.available >= m.Needed())
        return;
    switch (pFont->lfOrientation) {
    case 900: pRect->bottom = pRect->top - m.half - m.cx; break;
    case 1800: pRect->left = pRect->right - m.half - m.cx; break;
    case 2700: pRect->top = pRect->bottom + m.cx + m.half; break;
    default: pRect->right = pRect->left + m.cx + m.half; break;
    }
}

void CPENWICKDoc::ShrinkFontToText(const std::string& text, RECT* pRect, LOGFONTA* pFont, const int32_t* pCharExtra)
{
    FitMeasure m;
    if (!BeginFit(text, pRect, pFont, pCharExtra, m) || m.available >= m.Needed())
        return;
    ITextMeasurer& measurer = *Services().measurer;
    int charExtra = pCharExtra ? *pCharExtra : 0;
    while (pFont->lfHeight > 29) {
        pFont->lfHeight -= 10;
        Measure(measurer, *pFont, charExtra, text, m);
        if (m.available >= m.Needed())
            break;
    }
    // Narrow the region across the text around its old middle.
    int margin = (m.cross - pFont->lfHeight) / 2;
    if (m.turned) {
        pRect->left += margin;
        pRect->right -= margin;
    } else {
        pRect->top -= margin;
        pRect->bottom += margin;
    }
}
