#pragma once
// The one place where region text is measured and drawn. Lengths are page units (0.1 mm): a font's em
// is |lfHeight| units, every advance is rounded to whole units, and drawing places each character at
// exactly the advances that measuring adds up, whatever the painter's scale. So a fit computed by the
// core through GetTextExtent is the fit that the screen and the printer show. A face without a bold gets
// its weight from its glyphs drawn again em/30 along the line, which moves no character; a PDF gets it
// from Qt's emboldening instead, whose second pass is no text, so the PDF holds each text once.
//
// Needs a QGuiApplication (fonts come from Qt's font database and fontconfig). Not thread-safe: the
// program measures and paints on its one thread.
#include <QColor>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

class QPainter;

// The Qt family that draws a stored face name (cp932; a leading "@" already removed), e.g. the four
// Windows Japanese faces map to the IPA fonts; other names go to fontconfig as they are.
QString SubstituteFace(const std::string& cp932Face);

// The widest outline the outline dialog gives; a wider stored width draws as this one.
constexpr int kMaxOutlineWidth = 30;

// The offsets (page units) at which an outline of width w is written, along x and along y alike.
// everyOffset: the printer, a font below 300 units or w <= 5 — then every offset in -w..w.
std::vector<int> OutlineOffsets(int w, bool everyOffset);

class CTextEngine : public ITextMeasurer {
public:
    CTextEngine();
    ~CTextEngine() override;
    CTextEngine(const CTextEngine&) = delete;
    CTextEngine& operator=(const CTextEngine&) = delete;

    // The engine the renderer uses; the application installs it as Services().measurer.
    static CTextEngine& Shared();

    // Extent along the writing direction (cx, character spacing after every character included) and
    // the cell height (cy, the em), in page units. Orientation does not change it.
    SIZE GetTextExtent(const LOGFONTA& font, int charExtra, const std::string& cp932Text) override;

    // Writes one line with the top-left corner of its first character cell at anchor (page units, y up),
    // running in the direction of lfOrientation: 900 downward, 1800 leftward upside down, 2700 upward,
    // anything else rightward. A face beginning with "@" writes double-byte characters upright with the
    // font's vertical forms and single-byte ones turned with the line. Only the characters that can
    // land inside the painter's clip and the device are laid out, so a huge text costs its measuring.
    void DrawLine(QPainter& painter, const LOGFONTA& font, int charExtra, const std::string& cp932Text, POINT anchor,
                  const QColor& colour);

    // The same line written at every anchor + (u, v) for u, v in offsets (u the outer loop); used for
    // outlines. Copies that land on the same device pixel of a raster device are written once.
    void DrawLineAtOffsets(QPainter& painter, const LOGFONTA& font, int charExtra, const std::string& cp932Text,
                           POINT anchor, const QColor& colour, const std::vector<int>& offsets);

    // Drops every cached font (fonts installed while running; the shared engine when the application ends).
    void ClearCache();

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};
