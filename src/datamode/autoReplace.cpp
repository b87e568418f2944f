/*
 * Runs the rule table over the data regions. ApplyAutoReplaceRules finds the template regions a
 * rule addresses, gathers its columns into a Rule and passes each matching region to
 * ApplyToRegion, which looks for the pieces, then tries the bounds, then the NotFound text.
 * ApplyHit carries out a hit.
 */
#include "datamode/autoReplace.h"

#include <vector>

#include "datamode/fieldMerge.h"
#include "platform/cp932.h"
#include "platform/numbers.h"

bool IsNumericText(const std::string& text)
{
    if (text.empty())
        return false;
    int stops = 0;
    for (char c : text) {
        if (c == '.') {
            if (++stops > 1)
                return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

namespace {

// One rule's columns, with its pieces cut once.
struct Rule {
    std::vector<std::string> pieces;
    bool replace, keepText, keepBack, setImage, notFound;
    // These point into the document's rule table, so a Rule must not outlive it or a change to it.
    const std::string *replacement, *notFoundText, *image;
    COLORREF textColour, backColour;
    bool hasMin, hasMax;
    double lo, hi;
};

// What a hit with one piece does to region i.
void ApplyHit(CPENWICKDoc& doc, const Rule& rule, const std::string& piece, int i)
{
    if (rule.replace) {
        doc.m_astrRegionText[i] = cp932::ReplaceAll(doc.m_astrRegionText[i], piece, *rule.replacement);
        FitDataRegion(doc, i);
    }
    if (!rule.keepText)
        doc.m_aclrRegionText[i] = rule.textColour;
    if (!rule.keepBack) {
        doc.m_aclrRegionBack[i] = rule.backColour;
        doc.m_abRegionNoBack[i] = 0;
    }
    if (rule.setImage)
        doc.m_astrRegionImage[i] = *rule.image;
}

void ApplyToRegion(CPENWICKDoc& doc, const Rule& rule, bool hasSearch, int i)
{
    bool found = false, numericHit = false;
    // The text is searched afresh for each piece, so the order matters: with pieces "A" and "B"
    // and the replacement "B", the text "A" becomes "B" and then hits the second piece too.
    for (const std::string& piece : rule.pieces) {
        if (cp932::Contains(doc.m_astrRegionText[i], piece)) {
            ApplyHit(doc, rule, piece, i);
            found = true;
        }
    }
    if (!found && IsNumericText(doc.m_astrRegionText[i])) {
        double v = CrtAtof(doc.m_astrRegionText[i]);
        // Both bounds are inclusive and a missing one is open: with a minimum of 10 and no
        // maximum, 10 is inside and 9.9 is not.
        bool inside = (rule.hasMin || rule.hasMax) && (!rule.hasMin || rule.lo <= v) && (!rule.hasMax || v <= rule.hi);
        if (inside) {
            for (const std::string& piece : rule.pieces) {
                ApplyHit(doc, rule, piece, i);
                numericHit = true;
            }
        }
    }
    auto notFound = [&] {
        if (!doc.m_astrRegionText[i].empty() && !found && !numericHit && rule.notFound) {
            doc.m_astrRegionText[i] = *rule.notFoundText;
            FitDataRegion(doc, i);
        }
    };
    // A rule with neither a search text nor a bound never puts its NotFound text.
    if (hasSearch)
        notFound();
    if (rule.hasMin || rule.hasMax)
        notFound();
}

} // namespace

void ApplyAutoReplaceRules(CPENWICKDoc& doc)
{
    const CAutoReplaceData& t = doc.m_autoReplace;
    // The columns are all read with the same rule index below, so an inconsistent table is not run
    // even in part.
    if (!t.IsConsistent())
        return;
    const std::vector<std::string>& attrs = doc.m_template.m_astrRegionAttr;
    const int B = static_cast<int>(attrs.size());
    const std::string keep = kKeepMarker;
    for (int r = 0; r < t.GetRuleCount(); ++r) {
        if (!t.m_abEnabled[r])
            continue;
        std::vector<int> targets;
        for (int j = 0; j < B; ++j)
            if (attrs[j] == t.m_astrAttr[r])
                targets.push_back(j);
        if (targets.empty())
            continue;
        Rule rule;
        const bool hasSearch = !t.m_astrSearch[r].empty();
        if (hasSearch)
            rule.pieces = cp932::Split(t.m_astrSearch[r], ";");
        rule.replacement = &t.m_astrReplace[r];
        rule.replace = *rule.replacement != keep;
        rule.notFoundText = &t.m_astrNotFound[r];
        rule.notFound = *rule.notFoundText != keep;
        rule.image = &t.m_astrImage[r];
        rule.setImage = *rule.image != keep;
        rule.keepText = t.m_abKeepText[r] != 0;
        rule.keepBack = t.m_abKeepBack[r] != 0;
        rule.textColour = t.m_aclrText[r];
        rule.backColour = t.m_aclrBack[r];
        rule.hasMin = !t.m_astrMin[r].empty();
        rule.hasMax = !t.m_astrMax[r].empty();
        rule.lo = CrtAtof(t.m_astrMin[r]);
        rule.hi = CrtAtof(t.m_astrMax[r]);

        const int regions = doc.GetTextRegionCount();
        // Regions repeat in blocks of B, one per template copy: with B = 12, template region 3 is
        // found at 3, 15, 27 and so on. A target exists only when B is at least 1, so the step is
        // never zero.
        for (int j : targets)
            for (int i = j; i < regions; i += B)
                ApplyToRegion(doc, rule, hasSearch, i);
    }
}
