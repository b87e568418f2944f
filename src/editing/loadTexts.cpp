/*
 * Edits the texts of several selected regions as the lines of one string and measures how well
 * each line fits its region. The selection is checked and copied, its texts are joined into the
 * initial string, and the edited string is split again both for the fit figures and for the final
 * write. Position i in the selection lists is line i throughout, and the mode flag decides whether
 * template or data arrays are addressed. Measuring changes nothing in the document; only applying
 * the text does, after an undo snapshot.
 */
#include "editing/loadTexts.h"

#include <algorithm>

#include "editing/findReplace.h"
#include "editing/selectionRules.h"
#include "platform/cp932Literal.h"
#include "platform/services.h"

namespace {

// Gives null for a negative index or one past the end, so callers can pass -1 for "no entry".
template <class T> const T* At(const std::vector<T>& v, int i)
{
    return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[i] : nullptr;
}

const std::vector<std::string>& Texts(const CPENWICKDoc& doc)
{
    return doc.m_bTemplateMode ? doc.m_template.m_astrRegionAttr : doc.m_astrRegionText;
}

} // namespace

bool CheckImportSelection(const CPENWICKDoc& doc)
{
    bool filled = !doc.m_apSelRect.empty() && !doc.m_apSelFont.empty() && !doc.m_apSelText.empty() &&
                  !doc.m_apSelCharExtra.empty();
    // All four lists must hold something; in template mode the tool mode must also be 3, while
    // data mode accepts any tool.
    if (!filled || !(!doc.m_bTemplateMode || doc.m_nToolMode == 3)) {
        AfxMessageBox("文字列編集領域を選択してください。"_cp932);
        return false;
    }
    if (doc.m_apSelRect.size() > static_cast<size_t>(kMaxImportRegions)) {
        AfxMessageBox("一度に処理できる文字列編集領域は30までです。"_cp932);
        return false;
    }
    return true;
}

CImportSelection CopyImportSelection(const CPENWICKDoc& doc)
{
    return {doc.m_apSelRect, doc.m_apSelFont, doc.m_apSelText, doc.m_apSelCharExtra};
}

std::string ImportTextInitial(const CPENWICKDoc& doc)
{
    std::string out;
    // An index outside the array still gets its line break and leaves an empty line, so later
    // lines keep their places.
    for (size_t i = 0; i < doc.m_apSelText.size(); ++i) {
        if (i)
            out += "\r\n";
        if (const std::string* s = At(Texts(doc), doc.m_apSelText[i]))
            out += *s;
    }
    return out;
}

std::vector<std::string> SplitImportLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // "a\r\nb\n" gives "a", "b" and an empty last line; an empty string gives one empty line, so
    // the result has at least one entry.
    for (size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1) {
        size_t end = lf;
        if (end > start && text[end - 1] == '\r')
            --end;
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

void ApplyImportedText(CPENWICKDoc& doc, const CImportSelection& sel, const std::string& text, CDocView* sender)
{
    doc.SaveUndoSnapshot();
    std::vector<std::string> lines = SplitImportLines(text);
    std::vector<std::string>& texts = doc.m_bTemplateMode ? doc.m_template.m_astrRegionAttr : doc.m_astrRegionText;
    size_t n = std::min(lines.size(), sel.m_apText.size());
    for (size_t i = 0; i < n; ++i) {
        int t = sel.m_apText[i];
        if (t < 0 || static_cast<size_t>(t) >= texts.size())
            continue;
        texts[t] = lines[i];
        // The lists may differ in length; a missing entry is handed on as -1.
        auto pick = [i](const std::vector<int32_t>& v) { return i < v.size() ? v[i] : -1; };
        RefitEditedRegion(doc, lines[i], pick(sel.m_apRect), pick(sel.m_apFont), pick(sel.m_apCharExtra));
    }
    doc.SetModifiedFlag(true);
    // The template panel reloads its working copies; an old copy would undo the load at its 更新.
    doc.UpdateAllViews(sender, kHintContent);
}

std::vector<int> ComputeLineFit(const CPENWICKDoc& doc, const CImportSelection& sel, const std::string& text)
{
    std::vector<int> spaces;
    ITextMeasurer* measurer = Services().measurer;
    if (!measurer)
        return spaces;
    const bool tmpl = doc.m_bTemplateMode;
    const std::vector<RECT>& rects = tmpl ? doc.m_template.m_arcRegion : doc.m_arcRegion;
    const std::vector<LOGFONTA>& fonts = tmpl ? doc.m_template.m_alfRegionFont : doc.m_alfRegionFont;
    const std::vector<int32_t>& extras = tmpl ? doc.m_template.m_anRegionCharExtra : doc.m_anRegionCharExtra;
    std::vector<std::string> lines = SplitImportLines(text);
    for (size_t i = 0; i < sel.m_apFont.size(); ++i) {
        const RECT* rc = At(rects, i < sel.m_apRect.size() ? sel.m_apRect[i] : -1);
        const LOGFONTA* stored = At(fonts, sel.m_apFont[i]);
        const int32_t* extra = At(extras, i < sel.m_apCharExtra.size() ? sel.m_apCharExtra[i] : -1);
        // A region that cannot be looked up gets 0 instead of being left out, which keeps the
        // result aligned with the selection.
        if (!rc || !stored || !extra) {
            spaces.push_back(0);
            continue;
        }
        std::string line = i < lines.size() ? lines[i] : std::string();
        // The font at the height the drawing gives it: the cell's height, or its width for vertical text.
        LOGFONTA font = *stored;
        // lfOrientation counts tenths of a degree, so 900 and 2700 are text turned by a quarter
        // either way.
        bool vertical = font.lfOrientation == 900 || font.lfOrientation == 2700;
        font.lfHeight = vertical ? rc->right - rc->left : rc->top - rc->bottom;
        int d = vertical ? rc->top - rc->bottom : rc->right - rc->left;
        int w = measurer->GetTextExtent(font, *extra, line).cx;
        int s = measurer->GetTextExtent(font, *extra, " ").cx;
        int k = 0;
        if (s <= 0) {
            // A font without a measurable space gives no count rather than looping for ever.
        } else if (w < d) {
            // A measurer that does not widen on trailing spaces must not hang the dialog.
            for (int last = w; w < d; last = w) {
                // The line is measured again after each added space. With d = 100, a text of 70
                // and spaces of 8 the widths run 78, 86, 94, 102, giving k = 4: the space that
                // reaches the width is counted too.
                line += ' ';
                ++k;
                w = measurer->GetTextExtent(font, *extra, line).cx;
                if (w <= last)
                    break;
            }
        } else {
            // Here the space width is simply subtracted: 120 against 100 with spaces of 8 runs
            // 112, 104, 96 and gives -3. A line exactly as wide as the region gives -1.
            while (w >= d) {
                --k;
                w -= s;
            }
        }
        spaces.push_back(k);
    }
    return spaces;
}
