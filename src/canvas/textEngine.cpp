/*
 * Measures and draws single lines of cp932 text in page units through Qt raw fonts. A LOGFONT is
 * resolved to a cached FontEntry, the bytes are walked character by character through Cp932Table
 * and the entry's glyph pages, and the result is either a width or a Layout of glyph runs that
 * Draw paints. Measuring and layout round each advance in the same way, so drawn text keeps its
 * measured positions. The caches hold pointers into one another and hold Qt fonts, so they are
 * emptied together, for the shared engine also when the application object goes.
 */
#include "canvas/textEngine.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <hb.h>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/cp932.h"

namespace {

// ---------------------------------------------------------------- cp932 to Unicode, one table lookup a character

class Cp932Table {
public:
    // Built on first use and then shared; the constructor makes the conversions once, after which
    // a lookup is an array read.
    static const Cp932Table& Get()
    {
        static const Cp932Table table;
        return table;
    }
    char32_t Single(unsigned char b) const { return m_single[b]; }
    // The lead byte must be 0x80 or above. Lead 0x82 with trail 0xA0 reads index 2 * 256 + 160 =
    // 672.
    char32_t Double(unsigned char lead, unsigned char trail) const { return m_double[(lead - 0x80) * 256 + trail]; }

private:
    Cp932Table() : m_double(128 * 256, 0xFFFD)
    {
        // One conversion per lead byte, the codes separated by newlines (never a trail byte), so an
        // undecodable code cannot shift its neighbours.
        std::string singles;
        for (int b = 0; b < 256; ++b) {
            // Newline and lead bytes are replaced by a space, because a newline would add a
            // separator and a lead byte would swallow the one after it. Their real values are set
            // after the loops.
            singles += (b == '\n' || cp932::IsLeadByte(static_cast<unsigned char>(b))) ? ' ' : static_cast<char>(b);
            singles += '\n';
        }
        Fill(
            singles, [&](int i, char32_t c) { m_single[i] = c; }, 256);
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!cp932::IsLeadByte(static_cast<unsigned char>(lead)))
                continue;
            std::string codes;
            for (int trail = 0; trail < 256; ++trail) {
                // Only these trail values are sent to the converter. Other slots get two spaces,
                // which keeps the count of separators right.
                bool plausible = trail >= 0x40 && trail != 0x7F && trail <= 0xFC;
                codes += static_cast<char>(plausible ? lead : ' ');
                codes += static_cast<char>(plausible ? trail : ' ');
                codes += '\n';
            }
            Fill(
                codes, [&](int i, char32_t c) { m_double[(lead - 0x80) * 256 + i] = c; }, 256);
            for (int trail = 0; trail < 256; ++trail) {
                bool plausible = trail >= 0x40 && trail != 0x7F && trail <= 0xFC;
                if (!plausible)
                    m_double[(lead - 0x80) * 256 + trail] = 0xFFFD;
            }
        }
        m_single['\n'] = '\n';
        for (int b = 0; b < 256; ++b)
            if (cp932::IsLeadByte(static_cast<unsigned char>(b)))
                m_single[b] = 0xFFFD; // a lone lead byte at the end of a text
    }

    // Splits the converted text at newlines and passes each piece to put with its index. A piece
    // that is not exactly one code point becomes U+FFFD. The last code must also end in a newline,
    // or it is never flushed.
    template <class F> static void Fill(const std::string& codes, F&& put, int count)
    {
        std::u16string text = cp932::ToUtf16(codes);
        int index = 0;
        std::u32string piece;
        auto flush = [&] {
            char32_t c = 0xFFFD;
            if (piece.size() == 1)
                c = piece[0];
            if (index < count)
                put(index, c);
            ++index;
            piece.clear();
        };
        for (size_t i = 0; i < text.size(); ++i) {
            char32_t c = text[i];
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
                // Joins a surrogate pair: D842 DF9F gives 0x10000 + 0x10800 + 0x39F = U+20B9F, so
                // the pair counts as one character in the piece.
                c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                ++i;
            }
            if (c == u'\n')
                flush();
            else
                piece += c;
        }
    }

    std::array<char32_t, 256> m_single{};
    std::vector<char32_t> m_double;
};

// ---------------------------------------------------------------- faces

struct FaceData {
    QRawFont raw; // keeps the tables alive for HarfBuzz
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    std::unordered_map<char32_t, quint32> vertForms;

    // Runs before raw is destroyed, so the tables can still be read while HarfBuzz lets go.
    ~FaceData()
    {
        if (hbFont)
            hb_font_destroy(hbFont);
        if (hbFace)
            hb_face_destroy(hbFace);
    }
};

// Hands HarfBuzz a font table by tag, read from Qt. The tag's four bytes become the name:
// 0x47535542 is "GSUB". Tag 0 asks for the whole font file, which is not offered.
hb_blob_t* ReferenceTable(hb_face_t*, hb_tag_t tag, void* user)
{
    if (tag == 0)
        return nullptr;
    const char name[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
    QByteArray bytes = static_cast<FaceData*>(user)->raw.fontTable(name);
    if (bytes.isEmpty())
        return nullptr;
    // The bytes belong to a local array that dies on return, so HarfBuzz must take its own copy.
    return hb_blob_create(bytes.constData(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_DUPLICATE, nullptr,
                          nullptr);
}

// Cached result for one character code in one font entry. An entry without a usable font still
// becomes ready, with advance 0, so the lookup is not repeated.
struct GlyphInfo {
    float advance = 0;      // along the line, em units of the entry
    float uprightWidth = 0; // horizontal advance of an upright glyph, to centre it in its cell
    quint32 glyph = 0;
    uint8_t font = 0; // 0 the face, 1 the fallback
    bool upright = false;
    bool ready = false;
};

// The face keeps its leading '@', so the vertical and horizontal uses of one face are separate
// entries with separate glyph pages.
struct FontKey {
    std::string face;
    int em;
    int weight;
    bool italic;
    bool operator==(const FontKey&) const = default;
};

struct FontKeyHash {
    size_t operator()(const FontKey& k) const
    {
        size_t h = std::hash<std::string>()(k.face);
        h = h * 1000003u ^ static_cast<size_t>(k.em);
        h = h * 1000003u ^ static_cast<size_t>(k.weight * 2 + (k.italic ? 1 : 0));
        return h;
    }
};

// Everything resolved for one face, size, weight and slant. Index 0 is the requested face and
// index 1 the fallback, in each of the arrays and in GlyphInfo::font.
struct FontEntry {
    QRawFont raw[2];
    // For a face without a bold: the same face emboldened by Qt, whose glyphs carry the same indexes and
    // whose PDF output holds each text once. Invalid where Qt gave another face instead.
    QRawFont emboldened[2];
    // Not owned: they point into the engine's faces table, which must not be emptied while entries
    // remain in use.
    FaceData* faces[2] = {nullptr, nullptr};
    int fontCount = 1;
    int em = 0;
    double baseline = 0;
    bool vertical = false;
    bool fakeBold = false;
    double averageWidth = 1;
    double underlinePos = 0, underlineWidth = 1, strikePos = 0;
    // One page per high byte of the character code, made on first use. Single-byte characters
    // share page 0.
    std::array<std::unique_ptr<std::array<GlyphInfo, 256>>, 256> pages;
};

constexpr int kMaxEm = 20000; // 2 m: anything larger is a damaged font record

} // namespace

// ---------------------------------------------------------------- public helpers

QString SubstituteFace(const std::string& cp932Face)
{
    // clang-format off
    static const std::pair<const char*, const char*> kFaces[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},     {"MS PGothic", "IPAPGothic"},  {"MS Gothic", "IPAGothic"},
        {"MS Mincho", "IPAMincho"},         {"MS PMincho", "IPAPMincho"},
    };
    // clang-format on
    static const auto kCp932Faces = [] {
        // Face names in a LOGFONT are cp932 bytes, so the table is converted once and compared
        // byte for byte.
        std::vector<std::pair<std::string, QString>> faces;
        for (const auto& [windows, ipa] : kFaces)
            faces.emplace_back(cp932::FromUtf8(windows).value_or(std::string()), QString::fromLatin1(ipa));
        return faces;
    }();
    for (const auto& [windows, ipa] : kCp932Faces)
        if (cp932Face == windows)
            return ipa;
    // A face outside the table is requested from Qt under its own name.
    return QString::fromStdString(cp932::ToUtf8(cp932Face));
}

// The caller pairs each offset with every other, so the number of copies grows with the square of
// this list. Width 8 steps by 2 from -8 to 8: nine offsets, 81 copies.
std::vector<int> OutlineOffsets(int w, bool everyOffset)
{
    std::vector<int> offsets;
    if (w <= 0)
        return offsets;
    w = std::min(w, kMaxOutlineWidth); // a damaged record must not stall the paint
    // The width rounded down to tens marks where the step changes. Width 12 gives m = 10 and the
    // offsets -12, -2, 0, 10.
    int m = w - w % 10;
    for (int s = -w; s <= w;) {
        offsets.push_back(s);
        if (everyOffset || w <= 5)
            s += 1;
        else if (w < 10)
            s += 2;
        else if (s < 0)
            s += (-s >= m) ? 10 : 2;
        else
            s += (s <= m) ? 10 : 2;
    }
    return offsets;
}

// ---------------------------------------------------------------- the engine

struct CTextEngine::Impl {
    // Entries are held by pointer, so they keep their address when the map grows; last and
    // Layout::font rely on that.
    std::unordered_map<FontKey, std::unique_ptr<FontEntry>, FontKeyHash> fonts;
    QHash<QString, std::shared_ptr<FaceData>> faces;
    QHash<QString, bool> familyHasBold;
    QHash<QString, bool> familyEmboldens;
    FontEntry* last = nullptr;
    // Em -1 cannot come from Font, so the first lookup never matches by accident.
    FontKey lastKey{{}, -1, 0, false};

    // Glyphs that share a font and a transform, so that one drawGlyphRun call paints them
    // together.
    struct Run {
        int font = 0;
        bool upright = false;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    // A line ready to paint more than once. It borrows its FontEntry, so it must be used before
    // another Font call or ClearCache can remove that entry.
    struct Layout {
        FontEntry* font = nullptr;
        double sx = 1;
        int width = 0;
        bool underline = false, strikeOut = false;
        std::vector<Run> runs;
    };

    bool HasBold(const QString& family)
    {
        auto it = familyHasBold.find(family);
        if (it != familyHasBold.end())
            return *it;
        // Any style from DemiBold up counts as a bold; the answer is kept per family, since
        // listing styles for each font size would be wasted work.
        bool bold = false;
        for (const QString& style : QFontDatabase::styles(family))
            bold = bold || QFontDatabase::weight(family, style) >= QFont::DemiBold;
        familyHasBold.insert(family, bold);
        return bold;
    }

    FaceData* Face(const QRawFont& raw)
    {
        // Size is not part of the key: glyph indexes do not depend on it, so one HarfBuzz face and
        // one set of vertical forms serve all sizes.
        QString key = raw.familyName() + QLatin1Char('/') + raw.styleName();
        auto it = faces.find(key);
        if (it != faces.end())
            return it->get();
        auto face = std::make_shared<FaceData>();
        face->raw = raw;
        face->hbFace = hb_face_create_for_tables(ReferenceTable, face.get(), nullptr);
        face->hbFont = hb_font_create(face->hbFace);
        faces.insert(key, face);
        return face.get();
    }

    // Finds or makes the entry for a LOGFONT. Consecutive calls usually carry the same font, so
    // the last answer is tried before the map. The returned pointer is valid until the map is next
    // emptied.
    FontEntry* Font(const LOGFONTA& lf)
    {
        std::string face = lf.FaceName();
        bool vertical = !face.empty() && face[0] == '@';
        long long h = lf.lfHeight;
        // The sign of lfHeight is dropped, so -40 and 40 give the same em. Widening to 64 bits
        // first keeps the most negative value from overflowing.
        int em = static_cast<int>(std::min<long long>(std::llabs(h), kMaxEm));
        int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp<int>(lf.lfWeight, 1, 1000);
        FontKey key{std::move(face), em, weight, lf.lfItalic != 0};
        if (last && key == lastKey)
            return last;
        auto it = fonts.find(key);
        if (it == fonts.end()) {
            // Bounds the cache by starting over once it holds more than 512 entries. last points
            // into the map and has to go with it.
            if (fonts.size() > 512)
                fonts.clear(), last = nullptr;
            it = fonts.emplace(key, Make(key, vertical)).first;
        }
        last = it->second.get();
        lastKey = key;
        return last;
    }

    std::unique_ptr<FontEntry> Make(const FontKey& key, bool vertical)
    {
        auto e = std::make_unique<FontEntry>();
        e->em = key.em;
        e->vertical = vertical;
        // A zero height yields an entry with no valid font: its characters have advance 0 and
        // nothing is drawn.
        if (key.em <= 0)
            return e;
        QString family = SubstituteFace(vertical ? key.face.substr(1) : key.face);
        bool wantBold = key.weight >= 600;
        bool realBold = wantBold && HasBold(family);
        e->fakeBold = wantBold && !realBold;
        auto makeFont = [&](const QString& fam) {
            QFont f(fam);
            // One font pixel stands for one page unit, so advances, ascent and line positions come
            // out in page units directly.
            f.setPixelSize(key.em);
            // Hinting would fit the glyphs to the pixel grid of this size, but they are drawn
            // through a transform to another resolution.
            f.setHintingPreference(QFont::PreferNoHinting);
            f.setKerning(false);
            f.setItalic(key.italic);
            // The requested weight is passed on only if the family has a bold. Otherwise the
            // normal face is loaded and Draw adds the weight.
            f.setWeight(realBold ? QFont::Weight(key.weight) : QFont::Normal);
            return f;
        };
        QFont primary = makeFont(family);
        e->raw[0] = QRawFont::fromFont(primary, QFontDatabase::Japanese);
        // Characters the face lacks come from the IPA font of the same style.
        bool mincho = family.contains(QLatin1String("Mincho")) || family.contains(QString::fromUtf8("明朝"));
        e->raw[1] =
            QRawFont::fromFont(makeFont(QLatin1String(mincho ? "IPAPMincho" : "IPAPGothic")), QFontDatabase::Japanese);
        e->fontCount = e->raw[1].isValid() ? 2 : 1;
        // Each valid raw font gets its FaceData here; Glyph depends on this when it looks up a
        // vertical form.
        for (int i = 0; i < e->fontCount; ++i)
            if (e->raw[i].isValid())
                e->faces[i] = Face(e->raw[i]);
        if (e->fakeBold) {
            QFont bold = makeFont(family);
            bold.setWeight(QFont::Bold);
            e->emboldened[0] = QRawFont::fromFont(bold, QFontDatabase::Japanese);
            bold.setFamily(QLatin1String(mincho ? "IPAPMincho" : "IPAPGothic"));
            e->emboldened[1] = QRawFont::fromFont(bold, QFontDatabase::Japanese);
            // The emboldened font is drawn with glyph indexes taken from the plain one. From
            // another face those indexes would show other characters, so such a font is dropped.
            for (int i = 0; i < 2; ++i)
                if (!SameFace(e->emboldened[i], e->raw[i]) || !QtEmboldens(e->raw[i].familyName()))
                    e->emboldened[i] = QRawFont();
        }
        const QRawFont& r = e->raw[0].isValid() ? e->raw[0] : e->raw[1];
        // The cell is one em high; the baseline sits at the ascent, so an ideograph fills the cell.
        e->baseline = std::min<double>(r.isValid() ? r.ascent() : key.em * 0.88, key.em);
        // The average width lfWidth asks for: half an em for the Japanese faces, as their single-byte cell.
        double avg = r.isValid() ? r.averageCharWidth() : key.em / 2.0;
        if (family.startsWith(QLatin1String("IPA")))
            avg = key.em / 2.0;
        // Kept above zero because ScaleX divides by it.
        e->averageWidth = avg > 0 ? avg : key.em / 2.0;
        QFontMetricsF fm(primary);
        e->underlinePos = fm.underlinePos();
        e->underlineWidth = std::max(1.0, fm.lineWidth());
        e->strikePos = fm.strikeOutPos();
        return e;
    }

    // Glyph indexes of one face are those of the other.
    static bool SameFace(const QRawFont& a, const QRawFont& b)
    {
        // Qt may answer a bold request with a different file of the same name, so the "head"
        // tables must match as well as the names.
        return a.isValid() && b.isValid() && a.familyName() == b.familyName() && a.styleName() == b.styleName() &&
               a.fontTable("head") == b.fontTable("head");
    }

    // Whether Qt emboldens this family when asked for a bold it lacks (not every face): seen on a small
    // glyph, the size at which it draws from the emboldened outline.
    bool QtEmboldens(const QString& family)
    {
        auto it = familyEmboldens.find(family);
        if (it != familyEmboldens.end())
            return *it;
        auto raw = [&family](QFont::Weight weight) {
            QFont f(family);
            f.setPixelSize(32);
            f.setHintingPreference(QFont::PreferNoHinting);
            f.setWeight(weight);
            return QRawFont::fromFont(f, QFontDatabase::Japanese);
        };
        auto ink = [](const QImage& alpha) {
            long long sum = 0;
            for (int y = 0; y < alpha.height(); ++y)
                for (int x = 0; x < alpha.width(); ++x)
                    sum += qAlpha(alpha.pixel(x, y));
            return sum;
        };
        QRawFont regular = raw(QFont::Normal), bold = raw(QFont::Bold);
        bool emboldens = false;
        if (SameFace(regular, bold))
            for (quint32 glyph : regular.glyphIndexesForString(QStringLiteral("Hl")))
                if (glyph != 0) {
                    emboldens = ink(bold.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing)) >
                                ink(regular.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing));
                    break;
                }
        familyEmboldens.insert(family, emboldens);
        return emboldens;
    }

    // Looks up or fills the cached glyph of one character. Code 0x82A0 uses page 0x82, slot 0xA0.
    // The returned reference stays good as long as the entry lives, because a page never moves.
    const GlyphInfo& Glyph(FontEntry& e, unsigned code, char32_t ch, bool doubleByte)
    {
        auto& page = e.pages[code >> 8];
        if (!page)
            page = std::make_unique<std::array<GlyphInfo, 256>>();
        GlyphInfo& g = (*page)[code & 0xFF];
        if (g.ready)
            return g;
        g.ready = true;
        char16_t units[2];
        int n = 1;
        if (ch >= 0x10000) {
            // Qt expects UTF-16, so a character beyond the first plane is split: U+20B9F becomes
            // D842 DF9F.
            units[0] = static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10));
            units[1] = static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
            n = 2;
        } else {
            units[0] = static_cast<char16_t>(ch);
        }
        for (int f = 0; f < e.fontCount; ++f) {
            if (!e.raw[f].isValid())
                continue;
            quint32 glyphs[2] = {0, 0};
            int count = 2;
            e.raw[f].glyphIndexesForChars(reinterpret_cast<const QChar*>(units), n, glyphs, &count);
            // The first font that has the character wins. If none has it, the last one supplies
            // glyph 0, its mark for a missing character.
            if (glyphs[0] != 0 || f == e.fontCount - 1) {
                g.glyph = glyphs[0];
                g.font = static_cast<uint8_t>(f);
                if (glyphs[0] != 0)
                    break;
            }
        }
        const QRawFont& raw = e.raw[g.font];
        if (!raw.isValid())
            return g;
        // Only double-byte characters stand upright in an '@' face; single-byte ones lie along the
        // line as in a horizontal face.
        g.upright = e.vertical && doubleByte;
        if (g.upright) {
            g.glyph = VerticalForm(*e.faces[g.font], ch, g.glyph);
            QPointF adv;
            raw.advancesForGlyphIndexes(&g.glyph, &adv, 1, QRawFont::UseDesignMetrics);
            g.uprightWidth = static_cast<float>(adv.x());
            // An upright cell is one em long whatever the glyph's own width, which is kept only
            // for centring.
            g.advance = static_cast<float>(e.em);
        } else {
            QPointF adv;
            raw.advancesForGlyphIndexes(&g.glyph, &adv, 1, QRawFont::UseDesignMetrics);
            g.advance = static_cast<float>(adv.x());
        }
        return g;
    }

    // The glyph of the font's 'vert' feature for ch, or the plain one.
    static quint32 VerticalForm(FaceData& face, char32_t ch, quint32 plain)
    {
        auto it = face.vertForms.find(ch);
        if (it != face.vertForms.end())
            return it->second;
        quint32 glyph = plain;
        hb_buffer_t* buf = hb_buffer_create();
        uint32_t cp = ch;
        hb_buffer_add_utf32(buf, &cp, 1, 0, 1);
        // Shaped as horizontal text with 'vert' switched on by hand. Script and language are set
        // because fonts list their features under them.
        hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
        hb_buffer_set_script(buf, HB_SCRIPT_KATAKANA);
        hb_buffer_set_language(buf, hb_language_from_string("ja", -1));
        hb_feature_t vert;
        hb_feature_from_string("vert", -1, &vert);
        hb_shape(face.hbFont, buf, &vert, 1);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        // The plain glyph stays if shaping gives several glyphs or a missing one, since the cell
        // holds exactly one.
        if (count == 1 && info[0].codepoint != 0)
            glyph = info[0].codepoint;
        hb_buffer_destroy(buf);
        face.vertForms.emplace(ch, glyph);
        return glyph;
    }

    double ScaleX(const FontEntry& e, const LOGFONTA& lf) const
    {
        if (lf.lfWidth <= 0 || e.em <= 0)
            return 1.0;
        // An em of 100 in an IPA face has an average width of 50, so lfWidth 30 scales the line to
        // 0.6. A width of 0 or less leaves the natural proportions.
        return std::min(lf.lfWidth, kMaxEm) / e.averageWidth;
    }

    // f returns false to stop.
    template <class F> void ForEachChar(FontEntry& e, const std::string& text, F&& f)
    {
        const Cp932Table& table = Cp932Table::Get();
        const auto* s = reinterpret_cast<const unsigned char*>(text.data());
        size_t n = text.size();
        for (size_t i = 0; i < n;) {
            unsigned char b = s[i];
            bool more;
            if (cp932::IsLeadByte(b) && i + 1 < n) {
                unsigned char t = s[i + 1];
                more = f(Glyph(e, (unsigned(b) << 8) | t, table.Double(b, t), true));
                i += 2;
            } else {
                more = f(Glyph(e, b, table.Single(b), false));
                i += 1;
            }
            if (!more)
                return;
        }
    }

    SIZE Extent(const LOGFONTA& lf, int charExtra, const std::string& text)
    {
        FontEntry& e = *Font(lf);
        double sx = ScaleX(e, lf);
        long long width = 0;
        ForEachChar(e, text, [&](const GlyphInfo& g) {
            // Each cell is rounded before adding, as MakeLayout does; rounding only the sum would
            // let measured and drawn lengths drift apart. charExtra is not scaled and also follows
            // the last character.
            width += std::lround(g.advance * sx) + charExtra;
            return true;
        });
        width = std::clamp<long long>(width, INT32_MIN, INT32_MAX);
        return {static_cast<LONG>(width), e.em};
    }

    // Where along a line (page units from its anchor) a character can still mark the device: the
    // painter's clip and the device's area, widened by spread (the outline copies) and by an em for ink
    // outside the cells. Empty when the line passes beside it.
    struct Window {
        double lo = -HUGE_VAL, hi = HUGE_VAL;
        bool Empty() const { return lo > hi; }
    };

    // Takes the device's area and the clip back to page units, then into the line's own frame. It
    // reads the painter's current transform, so it must run before Draw changes that. With neither
    // an area nor a clip the window is unlimited.
    static Window LineWindow(const QPainter& p, const FontEntry& e, double sx, int orientation, QPointF anchor,
                             double spread)
    {
        std::optional<QRectF> area;
        const QPaintDevice* device = p.device();
        bool invertible = false;
        const QTransform toPage = p.combinedTransform().inverted(&invertible);
        if (device && device->width() > 0 && device->height() > 0 && invertible)
            area = toPage.mapRect(QRectF(0, 0, device->width(), device->height()));
        if (p.hasClipping())
            area = area ? area->intersected(p.clipBoundingRect()) : p.clipBoundingRect();
        if (!area)
            return {};
        // The pair {1, 0} has lo above hi, which is how a window says it is empty.
        if (area->isEmpty())
            return {1, 0};
        const double margin = spread + e.em * std::max(1.0, sx) + 1;
        const QRectF line =
            LineFrame(orientation, anchor).inverted().mapRect(area->adjusted(-margin, -margin, margin, margin));
        // The line occupies 0 to one em across its direction; an area wholly before or after that
        // band cannot show it.
        if (line.bottom() < 0 || line.top() > e.em)
            return {1, 0};
        return {line.left(), line.right()};
    }

    // The glyphs of the characters that fall inside the window; the rest are only counted past.
    Layout MakeLayout(const LOGFONTA& lf, int charExtra, const std::string& text, const QPainter& p, int orientation,
                      QPointF anchor, double spread = 0)
    {
        Layout l;
        l.font = Font(lf);
        FontEntry& e = *l.font;
        l.sx = ScaleX(e, lf);
        l.underline = lf.lfUnderline != 0;
        l.strikeOut = lf.lfStrikeOut != 0;
        const Window window = LineWindow(p, e, l.sx, orientation, anchor, spread);
        if (window.Empty())
            return l;
        long long x = 0;
        ForEachChar(e, text, [&](const GlyphInfo& g) {
            long long advance = std::lround(g.advance * l.sx);
            // With negative spacing a later cell could move back into view, so the early stop
            // needs charExtra of 0 or more.
            if (x > window.hi && charExtra >= 0)
                return false; // every later cell starts further on
            const bool inside = x + advance >= window.lo && x <= window.hi;
            if (inside && e.em > 0 && e.raw[g.font].isValid()) {
                Run& run = RunFor(l, g.font, g.upright);
                run.glyphs.append(g.glyph);
                // x is in page units after scaling, but Draw scales the run by sx again, so
                // positions are divided by it first. At sx 0.5 a cell at 50 is stored as 100.
                if (!g.upright) {
                    run.positions.append(QPointF(x / l.sx, e.baseline));
                } else {
                    // The upright frame is the line turned back by a quarter; the glyph is centred in its cell.
                    double cx = (x + advance / 2.0) / l.sx, cy = e.em / 2.0;
                    // For em 100, baseline 88 and a glyph 100 wide in the first cell, this is
                    // (-100, 88), which the quarter turn takes to (88, 100) in the line frame.
                    run.positions.append(QPointF(-cy - g.uprightWidth / 2.0, cx - e.em / 2.0 + e.baseline));
                }
            }
            x += advance + charExtra;
            return true;
        });
        // After an early stop this is the length up to just past the window, enough for an
        // underline to cross the visible part.
        l.width = static_cast<int>(std::clamp<long long>(x, INT32_MIN, INT32_MAX));
        return l;
    }

    static Run& RunFor(Layout& l, int font, bool upright)
    {
        // Two fonts, each upright or not, make at most four runs, so a plain search will do. The
        // reference holds until the next run is added.
        for (Run& r : l.runs)
            if (r.font == font && r.upright == upright)
                return r;
        l.runs.push_back(Run{font, upright, {}, {}});
        return l.runs.back();
    }

    // Line frame: x along the writing direction, y down across it, origin at the first cell's top-left.
    static QTransform LineFrame(int orientation, QPointF anchor)
    {
        switch (orientation) {
        case 900: return QTransform(0, -1, -1, 0, anchor.x(), anchor.y());
        case 1800: return QTransform(-1, 0, 0, 1, anchor.x(), anchor.y());
        case 2700: return QTransform(0, 1, 1, 0, anchor.x(), anchor.y());
        default: return QTransform(1, 0, 0, -1, anchor.x(), anchor.y());
        }
    }

    // The glyphs of a run as one filled shape: ink that adds no text to a PDF.
    static void FillGlyphs(QPainter& p, const QRawFont& raw, const Run& run)
    {
        QPainterPath path;
        // Winding fill keeps neighbouring glyphs solid where they overlap; the odd-even rule would
        // punch holes there.
        path.setFillRule(Qt::WindingFill);
        for (qsizetype i = 0; i < run.glyphs.size(); ++i)
            path.addPath(raw.pathForGlyph(run.glyphs[i]).translated(run.positions[i]));
        p.fillPath(path, p.pen().color());
    }

    // Paints a layout in the painter's pen colour. after is the page-to-device part, to which a
    // caller may add a device shift. The world transform is left changed, so the caller restores
    // it.
    void Draw(QPainter& p, const Layout& l, int orientation, QPointF anchor, const QTransform& after)
    {
        const FontEntry& e = *l.font;
        if (e.em <= 0 || (l.runs.empty() && !l.underline && !l.strikeOut))
            return;
        QTransform line = LineFrame(orientation, anchor) * after;
        QTransform scaled = QTransform::fromScale(l.sx, 1) * line;
        static const QTransform upright(0, -1, 1, 0, 0, 0); // upright frame -> line frame
        // The weight a face lacks: its glyphs again, em/30 further along the line. A text-holding device
        // (PDF: files and printers) gets Qt's own emboldening instead, which writes each text once (its
        // second pass, half the face's line thickness back, is no text); where Qt does not embolden the
        // face, the second pass is filled outlines.
        const double smear = e.fakeBold ? std::max(1.0, e.em / 30.0) : 0.0;
        // The shift comes after the width scaling, so a condensed font is thickened by the same
        // amount as a normal one.
        const QTransform shifted = QTransform::fromScale(l.sx, 1) * QTransform::fromTranslate(smear, 0) * line;
        const bool textDevice = smear > 0 && p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Pdf;
        for (const Run& run : l.runs) {
            const bool embolden = textDevice && e.emboldened[run.font].isValid();
            QGlyphRun glyphs;
            glyphs.setRawFont(embolden ? e.emboldened[run.font] : e.raw[run.font]);
            glyphs.setGlyphIndexes(run.glyphs);
            glyphs.setPositions(run.positions);
            p.setWorldTransform(run.upright ? upright * scaled : scaled);
            p.drawGlyphRun(QPointF(0, 0), glyphs);
            if (smear > 0 && !embolden) {
                p.setWorldTransform(run.upright ? upright * shifted : shifted);
                if (textDevice)
                    FillGlyphs(p, e.raw[run.font], run);
                else
                    p.drawGlyphRun(QPointF(0, 0), glyphs);
            }
        }
        if (l.underline || l.strikeOut) {
            // Back to the unscaled line frame, because l.width already includes the horizontal
            // scale.
            p.setWorldTransform(line);
            QBrush brush(p.pen().color());
            if (l.underline)
                p.fillRect(QRectF(0, e.baseline + e.underlinePos - e.underlineWidth / 2, l.width, e.underlineWidth),
                           brush);
            if (l.strikeOut)
                p.fillRect(QRectF(0, e.baseline - e.strikePos - e.underlineWidth / 2, l.width, e.underlineWidth),
                           brush);
        }
    }
};

CTextEngine::CTextEngine() : m_impl(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
CTextEngine::~CTextEngine() = default;

namespace {
CTextEngine* g_shared = nullptr;
bool g_sharedHooked = false;

// Qt's fonts must not outlive the application object: the shared engine lets go of them with it.
void DropSharedFonts()
{
    // Cleared so that an application object created later gets its own clean-up.
    g_sharedHooked = false;
    if (g_shared)
        g_shared->ClearCache();
}
} // namespace

CTextEngine& CTextEngine::Shared()
{
    static CTextEngine engine;
    g_shared = &engine;
    // The hook waits until an application object exists; an engine first used before that is
    // hooked by a later call.
    if (!g_sharedHooked && QCoreApplication::instance()) {
        g_sharedHooked = true;
        qAddPostRoutine(DropSharedFonts);
    }
    return engine;
}

SIZE CTextEngine::GetTextExtent(const LOGFONTA& font, int charExtra, const std::string& text)
{
    return m_impl->Extent(font, charExtra, text);
}

namespace {
int Orientation(const LOGFONTA& lf)
{
    // Angles other than the three quarter turns are drawn as horizontal text.
    return (lf.lfOrientation == 900 || lf.lfOrientation == 1800 || lf.lfOrientation == 2700) ? lf.lfOrientation : 0;
}
} // namespace

void CTextEngine::DrawLine(QPainter& painter, const LOGFONTA& font, int charExtra, const std::string& text,
                           POINT anchor, const QColor& colour)
{
    if (text.empty())
        return;
    const int orientation = Orientation(font);
    const QPointF a(anchor.x, anchor.y);
    // Laid out while the painter still carries the caller's transform, which decides the
    // characters that are visible.
    Impl::Layout layout = m_impl->MakeLayout(font, charExtra, text, painter, orientation, a);
    QTransform base = painter.worldTransform();
    QPen pen = painter.pen();
    painter.setPen(colour);
    m_impl->Draw(painter, layout, orientation, a, base);
    painter.setWorldTransform(base);
    painter.setPen(pen);
}

void CTextEngine::DrawLineAtOffsets(QPainter& painter, const LOGFONTA& font, int charExtra, const std::string& text,
                                    POINT anchor, const QColor& colour, const std::vector<int>& offsets)
{
    if (text.empty() || offsets.empty())
        return;
    const int orientation = Orientation(font);
    const QPointF a(anchor.x, anchor.y);
    int spread = 0;
    // The largest offset widens the visible window, so a character just outside it is kept when
    // one of its copies reaches in.
    for (int u : offsets)
        spread = std::max(spread, std::abs(u));
    // One layout serves all the copies; only the transform or the anchor changes between them.
    Impl::Layout layout = m_impl->MakeLayout(font, charExtra, text, painter, orientation, a, spread);
    QTransform base = painter.worldTransform();
    QPen pen = painter.pen();
    painter.setPen(colour);
    int type = painter.device() ? painter.device()->devType() : 0;
    bool raster = type == QInternal::Image || type == QInternal::Widget || type == QInternal::Pixmap;
    if (raster) {
        // A copy moved by less than a pixel paints the pixels its neighbour paints: write each device step once.
        std::set<std::pair<int, int>> done;
        QPointF origin = base.map(QPointF(0, 0));
        for (int u : offsets)
            for (int v : offsets) {
                // Subtracting the mapped origin leaves the offset alone in pixels, without the
                // page's translation. At 0.1 pixel per unit, nine offsets from -8 to 8 round to
                // -1, 0 or 1, so 9 copies are drawn instead of 81.
                QPointF d = base.map(QPointF(u, v)) - origin;
                if (!done.emplace(static_cast<int>(std::lround(d.x())), static_cast<int>(std::lround(d.y()))).second)
                    continue;
                // The copy is drawn at the rounded step, so the pixels painted match the step
                // recorded as done.
                QPointF snapped(std::lround(d.x()), std::lround(d.y()));
                m_impl->Draw(painter, layout, orientation, a,
                             base * QTransform::fromTranslate(snapped.x(), snapped.y()));
            }
    } else {
        // Other devices, such as a PDF or a printer, get each copy at its exact offset in page
        // units.
        for (int u : offsets)
            for (int v : offsets)
                m_impl->Draw(painter, layout, orientation, a + QPointF(u, v), base);
    }
    painter.setWorldTransform(base);
    painter.setPen(pen);
}

// Empties the caches as a whole: entries point into faces, and last points into fonts, so clearing
// one alone would leave stale pointers. The next call builds what it needs again.
void CTextEngine::ClearCache()
{
    m_impl->fonts.clear();
    m_impl->faces.clear();
    m_impl->familyHasBold.clear();
    m_impl->familyEmboldens.clear();
    m_impl->last = nullptr;
    m_impl->lastKey = FontKey{{}, -1, 0, false};
}
