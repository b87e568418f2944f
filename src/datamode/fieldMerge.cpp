/*
 * Turns the attribute of each data region into the text or image it shows. MergeAddressFields
 * works from the print list and FillWithoutRecipients without one; both build a MergeContext,
 * which reads the page arithmetic, the sender and the date once, and then pass regions one by one
 * to FillRegion. There the attribute is looked up as an exact key, searched for contained keys,
 * and otherwise taken as free text. The result is stored in the document and FitDataRegion adapts
 * it to the region. The region arrays must already be in place, because the merge fills regions
 * and adds none.
 */
#include "datamode/fieldMerge.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "datamode/pageBuild.h"
#include "platform/cp932.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"
#include "platform/services.h"

namespace {

// Where a recipient or sender key takes its value from.
enum class Source { column, postal, postalBox, companyPostal, companyPostalBox, image };

// The two sources for a whole postal code do not read arg; their rows hold 0 there.
struct FieldDef {
    const char* name;
    Source source;
    int arg; // column number, or the byte of the normalised postal code
};

// In the order the keys are offered.
const FieldDef kFields[] = {
    {"登録番号"_cp932, Source::column, 0},
    {"氏名"_cp932, Source::column, 5},
    {"敬称"_cp932, Source::column, 6},
    {"フリガナ"_cp932, Source::column, 7},
    {"郵便番号"_cp932, Source::postal, 0},
    {"郵1"_cp932, Source::postalBox, 0},
    {"郵2"_cp932, Source::postalBox, 1},
    {"郵3"_cp932, Source::postalBox, 2},
    {"郵4"_cp932, Source::postalBox, 4},
    {"郵5"_cp932, Source::postalBox, 5},
    {"郵6"_cp932, Source::postalBox, 6},
    {"郵7"_cp932, Source::postalBox, 7},
    {"住所1"_cp932, Source::column, 2},
    {"住所2"_cp932, Source::column, 3},
    {"住所3"_cp932, Source::column, 4},
    {"関係"_cp932, Source::column, 8},
    {"電話番号1"_cp932, Source::column, 19},
    {"電話番号2"_cp932, Source::column, 20},
    {"携帯電話1"_cp932, Source::column, 21},
    {"携帯電話2"_cp932, Source::column, 22},
    {"FAX", Source::column, 23},
    {"E-メール1"_cp932, Source::column, 24},
    {"E-メール2"_cp932, Source::column, 25},
    {"携帯電話メール1"_cp932, Source::column, 26},
    {"携帯電話メール2"_cp932, Source::column, 27},
    {"URL", Source::column, 28},
    {"性別"_cp932, Source::column, 30},
    {"生年月日"_cp932, Source::column, 31},
    {"年齢"_cp932, Source::column, 32},
    {"会社"_cp932, Source::column, 40},
    {"会社郵便番号"_cp932, Source::companyPostal, 0},
    {"会社郵1"_cp932, Source::companyPostalBox, 0},
    {"会社郵2"_cp932, Source::companyPostalBox, 1},
    {"会社郵3"_cp932, Source::companyPostalBox, 2},
    {"会社郵4"_cp932, Source::companyPostalBox, 4},
    {"会社郵5"_cp932, Source::companyPostalBox, 5},
    {"会社郵6"_cp932, Source::companyPostalBox, 6},
    {"会社郵7"_cp932, Source::companyPostalBox, 7},
    {"会社住所1"_cp932, Source::column, 41},
    {"会社住所2"_cp932, Source::column, 42},
    {"会社住所3"_cp932, Source::column, 43},
    {"部署"_cp932, Source::column, 44},
    {"役職"_cp932, Source::column, 45},
    {"会社電話1"_cp932, Source::column, 46},
    {"会社電話2"_cp932, Source::column, 47},
    {"会社FAX"_cp932, Source::column, 48},
    {"会社E-メール"_cp932, Source::column, 49},
    {"会社URL"_cp932, Source::column, 50},
    {"連名1"_cp932, Source::column, 9},
    {"敬称1"_cp932, Source::column, 10},
    {"連名2"_cp932, Source::column, 11},
    {"敬称2"_cp932, Source::column, 12},
    {"連名3"_cp932, Source::column, 13},
    {"敬称3"_cp932, Source::column, 14},
    {"連名4"_cp932, Source::column, 15},
    {"敬称4"_cp932, Source::column, 16},
    {"連名5"_cp932, Source::column, 17},
    {"敬称5"_cp932, Source::column, 18},
    {"備考1"_cp932, Source::column, 34},
    {"備考2"_cp932, Source::column, 35},
    {"画像"_cp932, Source::image, 36},
};
constexpr int kFieldCount = static_cast<int>(sizeof kFields / sizeof kFields[0]);
// ExactKeys and FieldKeyNames are both built from this table, so a row added or removed changes
// both; the assertion stops the build until the count is confirmed.
static_assert(kFieldCount == 61);

// The values are positions in kAutoKeys: ExactKeys stores the array index and FillRegion casts it
// back, so both lists must keep the same order. "月(A)" is at index 3, for example, which is
// Auto::month.
enum class Auto { date1, date2, year, month, day, image, imageFile, sheetNo, pageNo };

const char* const kAutoKeys[] = {
    "日付1(A)"_cp932, "日付2(A)"_cp932,          "年(A)"_cp932,        "月(A)"_cp932,       "日(A)"_cp932,
    "画像(A)"_cp932,  "画像ファイル名(A)"_cp932, "シートNo.(A)"_cp932, "ページNo.(A)"_cp932};
// These two repeat entries 7 and 8 of kAutoKeys, because FillRegion also searches for them inside
// longer attributes.
const char* const kSheetNoKey = "シートNo.(A)"_cp932;
const char* const kPageNoKey = "ページNo.(A)"_cp932;
const char* const kRecipientTag = "(R)";
const char* const kSenderTag = "(S)";

// What an exact key does: a field of the recipient or of the sender, or an automatic text.
struct KeyAction {
    enum Kind { recipient, sender, automatic } kind;
    int index; // into kFields, or an Auto
};

// Maps a complete attribute to its action. The map is built on first use and shared by later
// calls. emplace keeps the first of two equal keys, so a second row with the same name in kFields
// would never be reached.
const std::unordered_map<std::string, KeyAction>& ExactKeys()
{
    static const std::unordered_map<std::string, KeyAction> keys = [] {
        std::unordered_map<std::string, KeyAction> m;
        for (int f = 0; f < kFieldCount; ++f) {
            m.emplace(std::string(kFields[f].name) + kRecipientTag, KeyAction{KeyAction::recipient, f});
            m.emplace(std::string(kFields[f].name) + kSenderTag, KeyAction{KeyAction::sender, f});
        }
        // The bound must follow the length of kAutoKeys: a larger one reads past the array, a
        // smaller one leaves the last keys without an action.
        for (int a = 0; a < 9; ++a)
            m.emplace(kAutoKeys[a], KeyAction{KeyAction::automatic, a});
        return m;
    }();
    return keys;
}

// The stored postal code when it has the form 123-4567 (8 bytes), otherwise 8 blanks.
std::string NormalisePostal(const std::string& code) { return code.size() == 8 ? code : std::string(8, ' '); }

// One record of a group with its two normalised postal codes.
struct Person {
    // Borrowed, not owned: the group must outlive this object's use.
    const CAddressData* data = nullptr;
    int index = 0;
    std::string postal;
    std::string companyPostal;

    // The index must lie below CommonRecordLength(d), since the columns are read without a bounds
    // check.
    void Set(const CAddressData& d, int i)
    {
        data = &d;
        index = i;
        postal = NormalisePostal(d.m_astrPostalCode[i]);
        companyPostal = NormalisePostal(d.m_astrCompanyPostalCode[i]);
    }

    std::string Value(const FieldDef& f) const
    {
        switch (f.source) {
        case Source::postal: return postal;
        // A normalised code is 8 bytes long, so an arg from 0 to 7 is in range. The table leaves
        // out byte 3, the hyphen: for 123-4567, arg 4 gives "4".
        case Source::postalBox: return std::string(1, postal[f.arg]);
        case Source::companyPostal: return companyPostal;
        case Source::companyPostalBox: return std::string(1, companyPostal[f.arg]);
        case Source::column:
        case Source::image: break;
        }
        // Reached for plain columns and for the image key, whose column value the caller uses as a
        // path.
        return data->StringColumn(f.arg)[index];
    }
};

enum class Variant { recordMerge, emptyListMerge, noRecordFill };

// What one call reads once: the page arithmetic, the sender and today's date.
struct MergeContext {
    CPENWICKDoc& doc;
    Variant variant;
    // S is sheets per page, B regions per sheet and R regions per page. With S = 2 and B = 3, R is
    // 6 and region 13 lies on page 13 / 6 + 1 = 3. R is 0 when the template has no sheets or no
    // regions, and the callers must return then, before anything divides by it.
    int S, B, R;
    bool hasSender = false;
    Person sender;
    std::string year, month, day;

    MergeContext(CPENWICKDoc& d, Variant v) : doc(d), variant(v)
    {
        S = d.m_template.GetSheetCount();
        B = static_cast<int>(d.m_template.m_astrRegionAttr.size());
        R = S * B;
        const CAddressData& senders = d.m_groups[kSenderGroup];
        // An index outside the sender group leaves hasSender false, and FillRegion then empties
        // the attributes that carry the sender tag.
        if (d.m_nSender >= 0 && d.m_nSender < CommonRecordLength(senders)) {
            hasSender = true;
            sender.Set(senders, d.m_nSender);
        }
        // The clock is read once per call, so a merge that runs past midnight still puts one date
        // on every page.
        LocalDateTime now = CurrentTime();
        year = FormatInt(now.year);
        month = FormatInt(now.month);
        day = FormatInt(now.day);
    }

    std::string AutomaticText(Auto a, int i) const
    {
        switch (a) {
        case Auto::date1: return year + "/" + month + "/" + day;
        case Auto::date2: return year + "年"_cp932 + month + "月"_cp932 + day + "日"_cp932;
        case Auto::year: return year;
        case Auto::month: return month;
        case Auto::day: return day;
        // These keys are recognised but have no text, which keeps the key itself from being shown.
        case Auto::image:
        case Auto::imageFile: return {};
        case Auto::sheetNo: return FormatInt(doc.m_anRegionSheet[i]);
        case Auto::pageNo: return FormatInt(i / R + 1);
        }
        return {};
    }
};

// "%d" of base plus the number that follows the first "+" of the attribute, or failing that its first "-".
std::string WithOffset(const std::string& attr, int base)
{
    // A "+" wins even over an earlier "-", so "-1+5" adds 5. "シートNo.(A)+2" on sheet 3 gives 5.
    size_t q = cp932::Find(attr, "+");
    if (q == std::string::npos)
        q = cp932::Find(attr, "-");
    // The sum is made in 64 bits and clamped, so a large offset ends at the int limit instead of
    // overflowing.
    long long v = base;
    if (q != std::string::npos)
        v += CrtAtoi(std::string_view(attr).substr(q));
    return FormatInt(static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)));
}

// A value for an image key: the text is empty, the region takes the image and fits its rectangle to it.
void SetRegionImage(MergeContext& c, int i, const std::string& path)
{
    c.doc.m_astrRegionImage[i] = path;
    // The rectangle is replaced in the document, so the FitDataRegion call that ends FillRegion
    // already works with the fitted one.
    if (static_cast<size_t>(i) < c.doc.m_arcRegion.size())
        c.doc.m_arcRegion[i] = FitRectToImage(c.doc, c.doc.m_arcRegion[i], path);
}

// Fills data region i of label position p; recipient is null in the variants without a recipient.
void FillRegion(MergeContext& c, int i, int p, const Person* recipient)
{
    // The tests below run in a fixed order and a later one can replace the text of an earlier one:
    // exact key, contained number key, CSV attribute, missing sender, free text. The flag hit
    // records that the attribute was recognised; without it the attribute itself would be shown as
    // free text.
    CPENWICKDoc& doc = c.doc;
    const std::string& key = doc.m_astrRegionAttr[i];
    const bool numbersContained = c.variant != Variant::recordMerge;
    const bool hasSenderTag = cp932::Contains(key, kSenderTag);
    bool hit = false;
    std::string text;

    // A field of a person: its text, or for the image key an empty text and the region's image.
    auto takeField = [&](const Person& person, int field) {
        const FieldDef& f = kFields[field];
        if (f.source == Source::image)
            SetRegionImage(c, i, person.Value(f));
        else
            text = person.Value(f);
    };
    const auto& exact = ExactKeys();
    if (auto it = exact.find(key); it != exact.end()) {
        const KeyAction& act = it->second;
        switch (act.kind) {
        case KeyAction::recipient:
            // Set even when there is no recipient, so that the region stays empty instead of
            // showing the key.
            hit = true;
            if (recipient)
                takeField(*recipient, act.index);
            break;
        case KeyAction::sender:
            // Without a sender hit stays false, and the test for the sender tag further down
            // empties the text.
            if (c.hasSender) {
                hit = true;
                takeField(c.sender, act.index);
            }
            break;
        case KeyAction::automatic: {
            Auto a = static_cast<Auto>(act.index);
            // The two number keys match by containment, with an offset, in the fills without a recipient.
            if (numbersContained && (a == Auto::sheetNo || a == Auto::pageNo))
                break;
            hit = true;
            text = c.AutomaticText(a, i);
            break;
        }
        }
    }
    // "ページNo.(A)-1" on page 3 gives 2. An attribute that contains both number keys ends up with
    // the page number, because that test comes last.
    if (numbersContained) {
        if (cp932::Contains(key, kSheetNoKey)) {
            hit = true;
            text = WithOffset(key, doc.m_anRegionSheet[i]);
        }
        if (cp932::Contains(key, kPageNoKey)) {
            hit = true;
            text = WithOffset(key, i / c.R + 1);
        }
    }
    // An attribute with both marks gives an empty text, whatever matched before.
    if (cp932::Contains(key, "@") && cp932::Contains(key, "(CSV)")) {
        hit = true;
        text.clear();
    }
    // The tag counts anywhere in the attribute, so free text that contains "(S)" is also left
    // empty when there is no sender.
    if (!c.hasSender && hasSenderTag) {
        text.clear();
    } else if (!hit) {
        // Text in double quotes is shown without them. In the record merge it appears only at the
        // first label position of each page: with S = 3 that is p = 0, 3, 6 and so on.
        if (!key.empty() && key.front() == '"' && key.back() == '"') {
            bool shown = c.variant != Variant::recordMerge || p % c.S == 0;
            // A single quote mark is both front and back of the key; the length test keeps size()
            // - 2 from wrapping around.
            text = shown && key.size() >= 2 ? key.substr(1, key.size() - 2) : std::string();
        } else {
            text = key;
        }
    }

    // On Windows a face name starting with "@" selects the vertical form of a font, and there the
    // document can ask for kanji numerals.
    if (doc.m_bKanjiDigits && cp932::Contains(doc.m_alfRegionFont[i].FaceName(), "@"))
        text = ToKanjiDigits(text);
    // Stored before the fit, because FitDataRegion reads the text from the document.
    doc.m_astrRegionText[i] = std::move(text);
    FitDataRegion(doc, i);
}

// Sets the progress counters; the window hears of them only when its position moves.
void SetProgress(CWaitDialog& wait, int cur, int total)
{
    // Position depends on the counters, so it is read before and after they change. A cur of 0
    // ticks in either case, which announces the start of a run.
    int before = wait.Position();
    wait.m_nCur = cur;
    wait.m_nTotal = total;
    if (wait.Position() != before || cur == 0)
        wait.Tick();
}

} // namespace

const std::vector<std::string>& FieldKeyNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const char* tag : {kRecipientTag, kSenderTag})
            for (const FieldDef& f : kFields)
                v.push_back(std::string(f.name) + tag);
        for (const char* a : kAutoKeys)
            v.emplace_back(a);
        return v;
    }();
    return names;
}

void MergeAddressFields(CPENWICKDoc& doc)
{
    const CAddressData& list = doc.m_printList;
    // The flag column decides whether there is a list at all; the loop further down uses the
    // common length, so a shorter column is not read past its end.
    const int T = static_cast<int>(list.m_anPrintReserved.size());
    MergeContext c(doc, T > 0 ? Variant::recordMerge : Variant::emptyListMerge);
    if (c.R <= 0)
        return;
    const int regions = doc.GetTextRegionCount();
    if (T == 0) {
        for (int i = 0; i < c.B && i < regions; ++i) {
            SetProgress(doc.m_wndWait, i, c.B);
            FillRegion(c, i, 0, nullptr);
        }
        return;
    }
    const int entries = std::min(T, CommonRecordLength(list));
    Person recipient;
    // Stops at the first position whose regions are not all present: with B = 4, position 2 owns
    // regions 8 to 11 and needs a count of at least 12.
    for (int p = 0; p < entries && (p + 1) * c.B <= regions; ++p) {
        SetProgress(doc.m_wndWait, p, T);
        recipient.Set(list, p);
        for (int i = p * c.B; i < (p + 1) * c.B; ++i)
            FillRegion(c, i, p, &recipient);
    }
}

void FillWithoutRecipients(CPENWICKDoc& doc)
{
    MergeContext c(doc, Variant::noRecordFill);
    if (c.R <= 0)
        return;
    // B is above 0 here because R is. The label position passed along affects only the record
    // merge.
    for (int i = 0; i < doc.GetTextRegionCount(); ++i)
        FillRegion(c, i, i / c.B, nullptr);
}

namespace {

// The value of a full-width digit character, or -1.
int WideDigit(std::string_view ch)
{
    static const char* const kWide[10] = {"０"_cp932, "１"_cp932, "２"_cp932, "３"_cp932, "４"_cp932,
                                          "５"_cp932, "６"_cp932, "７"_cp932, "８"_cp932, "９"_cp932};
    for (int d = 0; d < 10; ++d)
        if (ch == kWide[d])
            return d;
    return -1;
}

} // namespace

std::string ToKanjiDigits(const std::string& text)
{
    static const char* const kKanji[10] = {"〇"_cp932, "一"_cp932, "二"_cp932, "三"_cp932, "四"_cp932,
                                           "五"_cp932, "六"_cp932, "七"_cp932, "八"_cp932, "九"_cp932};
    std::string out;
    // A one-byte digit becomes a two-byte numeral, so the result is at most twice as long as the
    // input.
    out.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size();) {
        // Stepping by character keeps the two bytes of a full-width digit together for the
        // comparison.
        size_t next = cp932::NextChar(text, i);
        std::string_view ch(text.data() + i, next - i);
        if (ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9') {
            out += kKanji[ch[0] - '0'];
        } else if (int d = ch.size() == 2 ? WideDigit(ch) : -1; d >= 0) {
            out += kKanji[d];
        } else {
            out.append(ch);
        }
        i = next;
    }
    return out;
}

RECT FitRectToImage(const CPENWICKDoc& doc, const RECT& rect, const std::string& imagePath)
{
    if (!doc.m_bFitImageAspect || imagePath.empty())
        return rect;
    IImageInfo* images = Services().images;
    int pw = 0, ph = 0;
    if (!images || !images->GetImageSize(imagePath, pw, ph) || pw <= 0 || ph <= 0)
        return rect;
    RECT r = rect;
    // The height is top minus bottom, so the y axis grows upwards and top is the larger value.
    const int h = r.top - r.bottom, w = r.right - r.left;
    // Each value is the side the image would need if it filled the other side. A 50 x 50 image in
    // a rectangle 200 wide and 100 high gives newW = 100, which fits: left moves in by 50 and the
    // width becomes 100.
    const int newW = TruncToInt(static_cast<double>(pw) * h / ph);
    const int newH = TruncToInt(static_cast<double>(ph) * w / pw);
    if (newW <= w) {
        r.left = r.left + (w - newW) / 2;
        r.right = r.left + newW;
    } else {
        // At full height the image would be too wide, so the height shrinks instead. The same
        // image in a rectangle 100 wide and 200 high gives newH = 100; (100 - 200) / 2 is -50,
        // which lowers the top by 50.
        r.top = r.top + (newH - h) / 2;
        r.bottom = r.top - newH;
    }
    return r;
}

void FitDataRegion(CPENWICKDoc& doc, int i)
{
    // Only m_arcRegion is tested; the other region arrays are expected to have the same length.
    if (i < 0 || static_cast<size_t>(i) >= doc.m_arcRegion.size())
        return;
    switch (doc.m_nOverflowData) {
    case 1:
        doc.ShrinkFontToText(doc.m_astrRegionText[i], &doc.m_arcRegion[i], &doc.m_alfRegionFont[i],
                             &doc.m_anRegionCharExtra[i]);
        break;
    case 2:
        doc.GrowRegionToText(doc.m_astrRegionText[i], &doc.m_arcRegion[i], &doc.m_alfRegionFont[i],
                             &doc.m_anRegionCharExtra[i]);
        break;
    default: break;
    }
}
