/*
 * Searches the list of texts shown and replaces in it, one entry at a time. OnFindReplace runs the
 * dialog's actions and keeps its place in the state's current index: a search starts after that
 * index and writes its result back, so -1 means both no match and start from the first text. A
 * replacement rewrites the whole entry and refits its region before the search moves on. The
 * document's selected region follows the current match.
 */
#include "editing/findReplace.h"

#include "platform/cp932.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"
#include "platform/services.h"

// A start of -1 begins at index 0 and a start of 2 at index 3; the text at start itself is not
// tested.
int FindNextText(const std::vector<std::string>& texts, const std::string& find, int start)
{
    // A stale start (the list shrank since) finds nothing rather than reading past the end.
    for (size_t i = start < 0 ? 0 : static_cast<size_t>(start) + 1; i < texts.size(); ++i)
        if (cp932::Contains(texts[i], find))
            return static_cast<int>(i);
    return -1;
}

std::vector<std::string>& SearchedTexts(CPENWICKDoc& doc)
{
    return doc.m_bTemplateMode ? doc.m_template.m_astrRegionAttr : doc.m_astrRegionText;
}

namespace {

template <class T> T* At(std::vector<T>& v, int i)
{
    return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[i] : nullptr;
}

// Replaces in the current text and refits it; false when there is no current text.
bool ReplaceCurrent(CPENWICKDoc& doc, const CFindReplaceState& state)
{
    std::string* text = At(SearchedTexts(doc), state.m_nCurrent);
    if (!text)
        return false;
    *text = cp932::ReplaceAll(*text, state.m_strFind, state.m_strReplace);
    RefitEditedRegion(doc, *text, state.m_nCurrent, state.m_nCurrent, state.m_nCurrent);
    return true;
}

// After a miss the index is -1, so the next call begins at the first text again, and the region
// selection is cleared with it.
void FindNext(CPENWICKDoc& doc, CFindReplaceState& state, CDocView* sender, const std::function<void()>& hideDialog)
{
    state.m_nCurrent = FindNextText(SearchedTexts(doc), state.m_strFind, state.m_nCurrent);
    doc.m_nSelRegion = doc.m_nSelRegionRect = state.m_nCurrent;
    doc.UpdateAllViews(sender, 0);
    if (state.m_nCurrent == -1) {
        if (hideDialog)
            hideDialog();
        AfxMessageBox("指定された文字列が見つかりませんでした。"_cp932, MB_OK | MB_ICONINFORMATION);
    }
}

} // namespace

void RefitEditedRegion(CPENWICKDoc& doc, const std::string& text, int rectIndex, int fontIndex, int extraIndex)
{
    int overflow = doc.m_nOverflowData;
    RECT* rc;
    LOGFONTA* font;
    int32_t* extra;
    if (doc.m_bTemplateMode) {
        if (cp932::Contains(text, "(S)") || cp932::Contains(text, "(R)"))
            return;
        overflow = doc.m_nOverflowTemplate;
        CLabelSheetTemplate& t = doc.m_template;
        rc = At(t.m_arcRegion, rectIndex), font = At(t.m_alfRegionFont, fontIndex);
        extra = At(t.m_anRegionCharExtra, extraIndex);
    } else {
        rc = At(doc.m_arcRegion, rectIndex), font = At(doc.m_alfRegionFont, fontIndex);
        extra = At(doc.m_anRegionCharExtra, extraIndex);
    }
    if (!rc || !font || !extra)
        return;
    // Any value other than 1 or 2 leaves region and font as they were.
    if (overflow == 2)
        doc.GrowRegionToText(text, rc, font, extra);
    else if (overflow == 1)
        doc.ShrinkFontToText(text, rc, font, extra);
}

bool OnFindReplace(CPENWICKDoc& doc, CFindReplaceState& state, int action, CDocView* sender,
                   const std::function<void()>& hideDialog)
{
    switch (action) {
    case kFindClose:
        state.m_nCurrent = -1;
        if (hideDialog)
            hideDialog();
        return false;
    case kFindNext: FindNext(doc, state, sender, hideDialog); return true;
    case kFindReplace:
        // Without a valid match this acts as a plain find next; the test comes first so that no
        // undo snapshot is taken for a replacement that cannot happen.
        if (state.m_nCurrent != -1 && At(SearchedTexts(doc), state.m_nCurrent)) {
            doc.SaveUndoSnapshot();
            ReplaceCurrent(doc, state);
            doc.SetModifiedFlag(true);
        }
        FindNext(doc, state, sender, hideDialog);
        return true;
    case kFindReplaceAll: {
        doc.SaveUndoSnapshot();
        int n = 0;
        // Starts by replacing in the current match, if there is one, so texts before it are not
        // visited. The index rises with each match, so the loop ends even when the replacement
        // holds the search text, as with "a" to "aa".
        do {
            if (state.m_nCurrent != -1 && ReplaceCurrent(doc, state))
                ++n;
            state.m_nCurrent = FindNextText(SearchedTexts(doc), state.m_strFind, state.m_nCurrent);
            doc.m_nSelRegion = doc.m_nSelRegionRect = state.m_nCurrent;
        } while (state.m_nCurrent != -1);
        doc.UpdateAllViews(sender, 0);
        doc.SetModifiedFlag(true);
        if (hideDialog)
            hideDialog();
        // n counts texts, so two occurrences in one text add 1.
        AfxMessageBox(FormatInt(n) + "個のアイテムを置換しました。"_cp932, MB_OK | MB_ICONINFORMATION);
        return true;
    }
    default: return false;
    }
}
