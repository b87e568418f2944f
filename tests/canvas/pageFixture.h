/*
 * Builds documents by hand, renders a page of them into a QImage and reads the pixels back.
 * PageDoc's methods append an entry to each array of a family, fill in the last one and return its
 * index, through which a test can then change single fields. Render picks the paper that fits the
 * look and paints through RenderPage; At, Near and InkBox examine the image. SolidGif and
 * TempImage supply the image files that sheets and regions refer to by path.
 */
#pragma once
// Small documents and pixel probes for the drawing tests: one pixel per 0.1 mm, page (x, y) at pixel (x, -y).
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "canvas/pageRenderer.h"
#include "document/penwickDoc.h"
#include "support/fakes.h"

namespace fixture {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// Blank fills images with this, so a pixel still grey was never painted.
inline const QColor kGrey(128, 128, 128);

// The face name is given in UTF-8 and converted by J. A negative height means character height, as
// usual in a LOGFONT.
inline LOGFONTA Font(const std::string& utf8Face, LONG height, LONG orientation = 0)
{
    LOGFONTA lf;
    lf.lfHeight = height;
    lf.lfOrientation = orientation;
    // Both angles get the same value, so the characters turn together with their line.
    lf.lfEscapement = orientation;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.SetFaceName(J(utf8Face.c_str()));
    return lf;
}

// A document with an empty template and no data pages, paper (0, 0, w, -h) in both modes.
class PageDoc {
public:
    explicit PageDoc(int w = 400, int h = 300, bool templateMode = true)
    {
        doc.m_template.Reset();
        // Reset deals with the template; the document's own arrays are emptied here, so the first
        // item added has index 0.
        doc.ForEachSheetArray([](auto& v) { v.clear(); });
        doc.ForEachTextRegionArray([](auto& v) { v.clear(); });
        doc.ForEachLineArray([](auto& v) { v.clear(); });
        // m_arcRegion is not among the arrays ForEachTextRegionArray visits, so it is cleared
        // separately, and DataRegion extends it separately too.
        doc.m_arcRegion.clear();
        // Page y grows upwards, so the bottom of the paper is -h.
        doc.m_template.m_rcPaper = doc.m_rcPaper = RECT{0, 0, w, -h};
        doc.m_bTemplateMode = templateMode;
        // Sheet 1 is current from the start and may be marked. Tests that probe a sheet's edge set
        // this to 0.
        doc.m_nCurSheet = 1;
        doc.m_bAllSheets = 1;
        doc.m_template.m_bPrintLines = doc.m_bPrintLines = 1;
    }

    // Works for the template and the document alike, as both use the same member names. Every
    // array of the family must grow together, since one index addresses them all.
    template <class Owner> static int PushSheet(Owner& o, const RECT& rc)
    {
        o.ForEachSheetArray([](auto& v) { v.emplace_back(); });
        o.m_arcSheet.back() = rc;
        o.m_aclrSheetBack.back() = kWhite;
        return static_cast<int>(o.m_arcSheet.size()) - 1;
    }
    // The caller must already have appended the new entry, because back() needs a non-empty array.
    template <class Owner> static void RegionDefaults(Owner& o, const RECT& rc)
    {
        o.m_arcRegion.back() = rc;
        o.m_alfRegionFont.back() = Font("ＭＳ ゴシック", -100);
        o.m_aclrRegionBack.back() = kWhite;
        // Regions start without a fill, so a test that sets a background colour must also set this
        // to FALSE.
        o.m_abRegionNoBack.back() = TRUE;
        o.m_anRegionLayer.back() = 1;
        o.m_anRegionBorderWidth.back() = 1;
    }
    template <class Owner> static int PushLine(Owner& o, POINT a, POINT b, int width, COLORREF c)
    {
        o.ForEachLineArray([](auto& v) { v.emplace_back(); });
        o.m_aptLineStart.back() = a;
        o.m_aptLineEnd.back() = b;
        o.m_anLineWidth.back() = width;
        o.m_aclrLine.back() = c;
        return static_cast<int>(o.m_aptLineStart.size()) - 1;
    }

    int TemplateSheet(const RECT& rc) { return PushSheet(doc.m_template, rc); }
    int TemplateRegion(const RECT& rc, const std::string& cp932Text = {})
    {
        doc.m_template.ForEachRegionArray([](auto& v) { v.emplace_back(); });
        RegionDefaults(doc.m_template, rc);
        // A template region keeps its text in m_astrRegionAttr, a data region in m_astrRegionText.
        doc.m_template.m_astrRegionAttr.back() = cp932Text;
        return doc.m_template.GetRegionCount() - 1;
    }
    int TemplateLine(POINT a, POINT b, int width = 1, COLORREF c = 0)
    {
        return PushLine(doc.m_template, a, b, width, c);
    }

    int DataSheet(const RECT& rc) { return PushSheet(doc, rc); }
    int DataRegion(const RECT& rc, const std::string& cp932Text = {})
    {
        doc.ForEachTextRegionArray([](auto& v) { v.emplace_back(); });
        doc.m_arcRegion.emplace_back();
        RegionDefaults(doc, rc);
        doc.m_astrRegionText.back() = cp932Text;
        return static_cast<int>(doc.m_astrRegionText.size()) - 1;
    }
    int DataLine(POINT a, POINT b, int width = 1, COLORREF c = 0) { return PushLine(doc, a, b, width, c); }

    CPENWICKDoc doc;
};

inline QImage Blank(int w, int h, const QColor& fill = kGrey)
{
    // This format has no alpha, so pixels compare as plain RGB.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A painter at one pixel per page unit with y turned and no smoothing.
inline void PreparePainter(QPainter& p)
{
    // Without smoothing, edges keep their full colours and single pixels can be compared.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Page point (100, -150) lands on pixel (100, 150).
    p.setWorldTransform(QTransform(1, 0, 0, -1, 0, 0));
}

inline QImage Render(CPENWICKDoc& doc, RenderLook look, int page = 1, CanvasDisplay display = {})
{
    const RECT& paper = IsTemplateLook(look) ? doc.m_template.m_rcPaper : doc.m_rcPaper;
    // A paper of 400 by 300 gives an image of 420 by 320. The margin at the right and bottom lets
    // tests see whether anything is painted outside the paper.
    QImage image = Blank(paper.right + 20, -paper.bottom + 20);
    QPainter p(&image);
    PreparePainter(p);
    RenderRequest request;
    request.look = look;
    request.page = page;
    request.display = display;
    RenderPage(p, doc, request);
    return image;
}

// The colour at page point (x, y).
inline QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, -y)); }

inline bool Near(const QColor& a, const QColor& b, int tolerance = 3)
{
    // The tolerance holds for each channel: with 3, a red of 131 matches 128 and 132 does not.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Pixel bounding box of the pixels that satisfy pred (empty when none).
template <class Pred> QRect InkBox(const QImage& image, Pred pred)
{
    // The starting corners are reversed so that the first match sets all four; x1 stays -1 when
    // there is none.
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pred(QColor(image.pixel(x, y))))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    // Both corners belong to the rectangle: matches from x 100 to 699 give a width of 600.
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

inline QRect DarkBox(const QImage& image)
{
    // The limit of 80 catches black text but leaves out the grey surround, whose lightness is 128.
    return InkBox(image, [](const QColor& c) { return c.lightness() < 80; });
}

// A GIF of solid frames (Qt reads GIF but does not write it): palette entry i fills frame i.
inline QByteArray SolidGif(int w, int h, const std::vector<QColor>& frames)
{
    QByteArray gif("GIF89a");
    // GIF stores 16-bit numbers low byte first: 300 becomes 0x2C, 0x01.
    auto word = [&](int v) { gif.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    word(w);
    word(h);
    gif.append(char(0x80 | 0x01)).append('\0').append('\0'); // global table of 4 entries
    for (int i = 0; i < 4; ++i) {
        // Unused entries become black. Four frames are the most this can hold, since the pixel
        // value f must stay below the clear code 4.
        QColor c = i < int(frames.size()) ? frames[i] : QColor(Qt::black);
        gif.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    }
    for (size_t f = 0; f < frames.size(); ++f) {
        gif.append(char(0x2C));
        word(0), word(0), word(w), word(h);
        gif.append('\0').append(char(2)); // no local table; LZW minimum code size 2
        // Three-bit codes, a clear code before every pair of pixels, so the code size never grows.
        std::vector<int> codes;
        // Three pixels of frame 1 give the codes 4 1 1 4 1 5: an odd last pixel stands alone after
        // its clear code, and 5 ends the data.
        for (int n = 0; n < w * h; n += 2) {
            codes.push_back(4);
            codes.push_back(int(f));
            if (n + 1 < w * h)
                codes.push_back(int(f));
        }
        codes.push_back(5);
        QByteArray data;
        unsigned acc = 0;
        int bits = 0;
        for (int c : codes) {
            // Codes are packed from the lowest bit up: 4, 1, 1 add up to 4 + 8 + 64 = 0x4C, with
            // one bit carried into the next byte.
            acc |= unsigned(c) << bits;
            bits += 3;
            while (bits >= 8)
                data.append(char(acc & 0xFF)), acc >>= 8, bits -= 8;
        }
        // The bits left over, fewer than eight, still need a byte or the end code could be cut
        // off.
        if (bits > 0)
            data.append(char(acc & 0xFF));
        // GIF data comes in blocks with a one-byte length, hence at most 255 bytes each; the empty
        // block after the loop ends the frame.
        for (int i = 0; i < data.size(); i += 255) {
            QByteArray block = data.mid(i, 255);
            gif.append(char(block.size())).append(block);
        }
        gif.append('\0');
    }
    gif.append(char(0x3B));
    return gif;
}

// An image file written for the test; removed with the object.
class TempImage {
public:
    TempImage(const QImage& image, const char* format = "PNG", const std::string& name = "image")
    {
        static int counter = 0;
        // The process id and the counter keep names apart between parallel test runs and between
        // objects. The format doubles as the file extension.
        m_path = std::filesystem::temp_directory_path() / ("penwick-canvas-" + std::to_string(::getpid()) + "-" +
                                                           std::to_string(++counter) + "-" + name + "." + format);
        image.save(QString::fromStdString(m_path.string()), format);
    }
    TempImage(const QByteArray& bytes, const std::string& extension)
    {
        static int counter = 0;
        // This constructor has a counter of its own, so "raw" keeps its names distinct from the
        // other's.
        m_path = std::filesystem::temp_directory_path() / ("penwick-canvas-" + std::to_string(::getpid()) + "-raw" +
                                                           std::to_string(++counter) + "." + extension);
        if (std::FILE* f = std::fopen(m_path.c_str(), "wb")) {
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
            std::fclose(f);
        }
    }
    // A copy would delete the same file a second time, and the first one destroyed would take it
    // away from the other.
    TempImage(const TempImage&) = delete;
    TempImage& operator=(const TempImage&) = delete;
    ~TempImage()
    {
        // With an error code, remove doesn't throw from the destructor on a file system error.
        std::error_code ec;
        std::filesystem::remove(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

} // namespace fixture
