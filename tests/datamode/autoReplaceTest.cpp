/*
 * Checks the automatic replacement rules that rewrite, recolour and re-image a document's text
 * regions, and the number test they use for bounds. A RuleSpec holds one rule with defaults that
 * change nothing in the text, AddRule spreads it over the document's parallel rule arrays, and Run
 * puts a text into region 0, applies the rules and reports the resulting text with whether the hit
 * colour arrived. The document persists inside a test, so a test that wants a fresh rule set has
 * to call RemoveAll before adding the next rule. Tests about fitting also place the template
 * again, because applying a rule can change a region's rectangle and font.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "dataDoc.h"
#include "datamode/autoReplace.h"
#include "datamode/pageBuild.h"
#include "platform/cp932Literal.h"

namespace {

// COLORREF keeps red in the low byte and blue in the high one, so these read back to front
// compared with web colours.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

// Designated initializers must follow the declaration order, so a new field belongs where the
// existing calls can still name their fields in sequence. The default text in replace, notFound
// and image is the keep marker, which leaves the text or image as it is; an empty string is
// different, since it clears the text or removes the image.
struct RuleSpec {
    std::string attr = "A(R)";
    std::string search;
    std::string min, max;
    std::string replace = "そのまま"_cp932;
    std::string notFound = "そのまま"_cp932;
    std::string image = "そのまま"_cp932;
    BOOL keepText = 0, keepBack = 0, enabled = 1;
};

struct AutoReplace : DataDoc {
    // Two labels of two regions: attributes A(R) and A(S).
    AutoReplace() { SetTemplate(2, {"A(R)", "A(S)"}); }

    void AddRule(const RuleSpec& r)
    {
        // The rule table is a set of parallel arrays in which one index makes one rule. A push
        // left out here would shift the later rules' values against each other.
        CAutoReplaceData& t = doc.m_autoReplace;
        t.m_abEnabled.push_back(r.enabled), t.m_astrAttr.push_back(r.attr), t.m_astrSearch.push_back(r.search);
        t.m_astrMin.push_back(r.min), t.m_astrMax.push_back(r.max), t.m_astrReplace.push_back(r.replace);
        t.m_astrNotFound.push_back(r.notFound), t.m_aclrText.push_back(kRed), t.m_abKeepText.push_back(r.keepText);
        t.m_aclrBack.push_back(kBlue), t.m_abKeepBack.push_back(r.keepBack), t.m_astrImage.push_back(r.image);
    }

    // Applies the rules to the region of attribute A(R) on label 0 holding text; whether a hit coloured it.
    std::pair<std::string, bool> Run(const std::string& text)
    {
        doc.m_astrRegionText[0] = text;
        // Puts the template's colour back first, since red left from an earlier call would count
        // as a hit for a rule that found nothing.
        doc.m_aclrRegionText[0] = kRegionText;
        ApplyAutoReplaceRules(doc);
        // The hit is inferred from the text colour, so a rule with keepText set reports false even
        // when it matched.
        return {doc.m_astrRegionText[0], doc.m_aclrRegionText[0] == kRed};
    }
};

} // namespace

// A number here is half-width digits with at most one full stop, and the full stop may stand
// alone. Signs, blanks, exponents, commas and full-width digits disqualify the text.
TEST(IsNumericText, DigitsAndOneFullStop)
{
    // clang-format off
    const std::pair<const char*, bool> cases[] = {
        {"12", true},   {"12.5", true}, {".", true},   {"0", true},     {"1.2.3", false}, {"-5", false},
        {" 5", false},  {"５"_cp932, false},  {"", false},   {"1e3", false},  {"1,5", false},   {"12a", false},
    };
    // clang-format on
    for (const auto& [text, numeric] : cases)
        EXPECT_EQ(IsNumericText(text), numeric) << text;
}

TEST_F(AutoReplace, SearchReplaceBoundsAndNotFound)
{
    // Search is split at semicolons and the pieces are applied in turn: "A;B" with "C" turns "AB"
    // into "CB" and then "CC". An empty piece counts as a hit but replaces nothing, which is why
    // "東京;" hits "大阪" and leaves it alone. Matching goes by whole characters: in CP932 ソ is 83 5C,
    // whose second byte equals a backslash, and モP is 83 82 50, whose last two bytes equal １.
    struct Case {
        const char* what;
        // The bounds read more loosely than the text does: "1e2" is 100, so 99 passes, while
        // "abc", "0x10" and "inf" count as 0, so 3 passes a minimum of "abc" but 5 fails a maximum
        // of "inf".
        RuleSpec rule;
        std::string text;
        // A replacement is not searched again within its piece: "aaa" with "a" to "aa" gives six
        // letters and stops.
        std::string expected;
        // True also when the text stays the same, as with the keep marker or a number inside the
        // bounds.
        bool hit;
    } cases[] = {
        {"pieces work on the text the earlier ones left", {.search = "A;B", .replace = "C"}, "AB", "CC", true},
        {"trailing separator matches every text",
         {.search = "東京;"_cp932, .replace = "X"},
         "大阪"_cp932,
         "大阪"_cp932,
         true},
        {"the empty text too", {.search = "東京;"_cp932}, "", "", true},
        {"keep marker: text stays, colours apply", {.search = "B"}, "ABC", "ABC", true},
        {"numeric hit inside the bounds",
         {.search = "X", .min = "10", .max = "20", .notFound = "NF"},
         "12.5",
         "12.5",
         true},
        {"outside the bounds", {.search = "X", .min = "10", .max = "20", .notFound = "NF"}, "25", "NF", false},
        {"lower bound only", {.search = "X", .min = "10"}, "99", "99", true},
        {"upper bound only", {.search = "X", .max = "10", .notFound = "NF"}, "11", "NF", false},
        {"a lone full stop is 0", {.search = "X", .min = "0", .max = "0"}, ".", ".", true},
        {"1.2.3 is no number", {.search = "X", .min = "0", .max = "9", .notFound = "NF"}, "1.2.3", "NF", false},
        {"a sign is no number", {.search = "X", .min = "-9", .max = "9", .notFound = "NF"}, "-5", "NF", false},
        {"letters as a bound count as 0", {.search = "X", .min = "abc"}, "3", "3", true},
        {"hex is no number", {.search = "X", .max = "0x10", .notFound = "NF"}, "5", "NF", false},
        {"inf is no number", {.search = "X", .max = "inf", .notFound = "NF"}, "5", "NF", false},
        {"exponent is read", {.search = "X", .max = "1e2"}, "99", "99", true},
        {"bounds without search: never tested", {.min = "10", .max = "20", .notFound = "NF"}, "15", "NF", false},
        {"empty NotFound empties", {.search = "y", .notFound = ""}, "x", "", false},
        {"NotFound keep marker", {.search = "y"}, "x", "x", false},
        {"no search, no bounds: nothing", {.notFound = "NF"}, "x", "x", false},
        {"the empty text gets no NotFound", {.search = "y", .notFound = "NF"}, "", "", false},
        {"result holding the piece ends", {.search = "a", .replace = "aa"}, "aaa", "aaaaaa", true},
        {"empty piece replaces nothing", {.search = ";;", .replace = "X"}, "abc", "abc", true},
        {"by character: ソ holds no backslash"_cp932,
         {.search = "\\", .replace = "/", .notFound = "NF"},
         "ソ"_cp932,
         "NF",
         false},
        {"by character: モP holds no １"_cp932,
         {.search = "１"_cp932, .replace = "1", .notFound = "NF"},
         "モP"_cp932,
         "NF",
         false},
        {"double-byte pieces",
         {.search = "東京都"_cp932, .replace = "大阪府"_cp932},
         "東京都港区"_cp932,
         "大阪府港区"_cp932,
         true},
    };
    for (const Case& c : cases) {
        // AddRule appends, so the previous case's rule would otherwise run first and change this
        // case's text.
        doc.m_autoReplace.RemoveAll();
        AddRule(c.rule);
        auto [text, hit] = Run(c.text);
        EXPECT_EQ(text, c.expected) << c.what;
        EXPECT_EQ(hit, c.hit) << c.what;
    }
}

TEST_F(AutoReplace, BoundsIgnoreTheProcessLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string the pointer refers to.
    const std::string saved = old ? old : "C";
    // The process id keeps test processes running side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("penwick-locale-" + std::to_string(getpid()));
    bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    if (!comma) {
        // Not installed: compile one into a scratch folder.
        std::filesystem::create_directories(dir);
        std::string cmd = "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) {
            // glibc looks for locales in LOCPATH, so it has to be set before the second attempt
            // and is needed no longer than that.
            setenv("LOCPATH", dir.c_str(), 1);
            comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
            unsetenv("LOCPATH");
        }
    }
    // Confirms that the comma locale really governs number reading; without that the two runs
    // below would prove nothing.
    const bool commaReads = comma && std::atof("12,5") == 12.5;
    // A reader bound to the locale would stop at the full stop and take 12.4, 12.6 and 12.7 all as
    // 12, so "12.7" would wrongly land inside the bounds.
    AddRule({.search = "X", .min = "12.4", .max = "12.6", .notFound = "NF"});
    auto inside = Run("12.5");
    auto outside = Run("12.7");
    // Restored before the skip and the checks, so that the comma locale does not reach later tests
    // whichever way this one ends.
    std::setlocale(LC_NUMERIC, saved.c_str());
    std::error_code ec;
    // The error_code overload does not throw, and a folder that was not created is no error.
    std::filesystem::remove_all(dir, ec);
    if (!commaReads)
        GTEST_SKIP() << "no comma-decimal locale available";
    EXPECT_EQ(inside, std::make_pair(std::string("12.5"), true));
    EXPECT_EQ(outside, std::make_pair(std::string("NF"), false));
}

TEST_F(AutoReplace, HitEffectsOnColoursFillAndImage)
{
    AddRule({.search = "a", .image = ""});
    Run("a");
    EXPECT_EQ(doc.m_aclrRegionBack[0], kBlue);
    EXPECT_EQ(doc.m_abRegionNoBack[0], 0);
    EXPECT_EQ(doc.m_astrRegionImage[0], "") << "an empty image path removes the image";

    doc.m_autoReplace.RemoveAll();
    // With both keep flags set, the new image is the visible sign that the rule hit.
    AddRule({.search = "a", .image = "new.png", .keepText = 1, .keepBack = 1});
    doc.m_abRegionNoBack[0] = 1;
    doc.m_aclrRegionBack[0] = kRegionBack;
    auto [text, coloured] = Run("a");
    EXPECT_FALSE(coloured);
    EXPECT_EQ(doc.m_aclrRegionBack[0], kRegionBack);
    EXPECT_EQ(doc.m_abRegionNoBack[0], 1);
    EXPECT_EQ(doc.m_astrRegionImage[0], "new.png");

    doc.m_autoReplace.RemoveAll();
    // The empty image path would remove "new.png", left by the step above, if this rule took
    // effect without a hit.
    AddRule({.search = "zzz", .image = ""});
    Run("a");
    EXPECT_EQ(doc.m_astrRegionImage[0], "new.png") << "no hit, no effect";
}

TEST_F(AutoReplace, RulesChainInTableOrderOverEveryPageOfTheirAttribute)
{
    // Four labels over two pages; A(R) regions are 0, 2, 4, 6, A(S) regions 1, 3, 5, 7.
    ReplicatePages(doc, 1);
    ASSERT_EQ(doc.GetTextRegionCount(), 8);
    for (int i = 0; i < 8; ++i)
        doc.m_astrRegionText[i] = "x";
    AddRule({.search = "x", .replace = "y"});
    AddRule({.search = "y", .replace = "z"});
    AddRule({.search = "x", .replace = "never", .enabled = 0});
    AddRule({.attr = "nothing", .search = ";", .replace = "never"});
    // Called directly because Run would overwrite the text of region 0 and look at that region
    // alone.
    ApplyAutoReplaceRules(doc);
    // Even regions go from "x" to "y" to "z", since the second rule sees the first one's result.
    // Odd regions belong to A(S), which no rule names, and keep "x".
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(doc.m_astrRegionText[i], i % 2 == 0 ? "z" : "x") << "region " << i;
}

TEST_F(AutoReplace, ReplacementsAndNotFoundTextsAreFitted)
{
    doc.m_nOverflowData = 2;
    const std::string wide(40, 'w'); // 40 x (15 + 4) + 9 at the region height of 30
    AddRule({.search = "a", .replace = wide});
    Run("a");
    // The region starts at 10 and ended at 410 in the template; 40 x 19 + 9 = 769 moves its right
    // edge to 779.
    EXPECT_EQ(doc.m_arcRegion[0].right, 10 + 769);

    doc.m_autoReplace.RemoveAll();
    // Places the template afresh, so that the width reached in the first part cannot satisfy the
    // next check.
    SetTemplate(2, {"A(R)", "A(S)"});
    doc.m_nOverflowData = 2;
    AddRule({.search = "zzz", .notFound = wide});
    Run("a");
    EXPECT_EQ(doc.m_arcRegion[0].right, 10 + 769);

    doc.m_autoReplace.RemoveAll();
    SetTemplate(2, {"A(R)", "A(S)"});
    doc.m_nOverflowData = 2;
    // "5" is hit through the minimum of 1 although "zzz" does not occur in it, so the text stays
    // "5" and "Q" is not used.
    AddRule({.search = "zzz", .min = "1", .replace = "Q", .notFound = "NF"});
    Run("5");
    // 30 is the height of the region's rectangle. Region 2 has the same attribute on the second
    // label but no text, so its font keeps the default height.
    EXPECT_EQ(doc.m_alfRegionFont[0].lfHeight, 30) << "a numeric hit fits through its pieces";
    EXPECT_EQ(doc.m_alfRegionFont[2].lfHeight, doc.DefaultRegionFont().lfHeight) << "an empty text is left alone";
}
