/*
 * Builds the data pages from the template and carries out the commands that start a build. A
 * rebuild places one template page, gathers the reserved records in the print list, repeats the
 * page until every entry has a label position, merges the texts, applies the replacement rules and
 * clears the positions without a record. The document carries the state from step to step, so the
 * order matters: ReplicatePages expects arrays that hold a single page, and the merge expects the
 * finished list and all its pages.
 */
#include "datamode/pageBuild.h"

#include <algorithm>
#include <type_traits>

#include "datamode/autoReplace.h"
#include "datamode/fieldMerge.h"
#include "platform/cp932Literal.h"
#include "platform/services.h"

// The result is the bound for indexing any record column of the group, so one short column lowers
// the count instead of being read past its end.
int CommonRecordLength(const CAddressData& group)
{
    size_t n = group.m_anPrintReserved.size();
    for (int k = 0; k <= 50; ++k)
        if (CAddressData::IsRecordStringColumn(k))
            n = std::min(n, group.StringColumn(k).size());
    return static_cast<int>(n);
}

// A start beyond the page is kept (its first pages stay blank), but a value from a damaged file
// must not make the build produce millions of pages.
constexpr int kMaxPrintStart = 10000;

int EffectivePrintStart(const CPENWICKDoc& doc)
{
    int start = doc.m_nPrintStart;
    return start >= 1 && start <= kMaxPrintStart ? start : 1;
}

// Counts over the same groups and the same common length as CollectReservedRecords, so the size
// check sees the number of entries the build will really make.
int64_t CountPrintListEntries(const CPENWICKDoc& doc, int nStart)
{
    int64_t n = std::max(nStart - 1, 0);
    for (int g = 0; g < kSenderGroup; ++g) {
        const CAddressData& group = doc.m_groups[g];
        const auto flags = group.m_anPrintReserved.begin();
        n += std::count_if(flags, flags + CommonRecordLength(group), [](int32_t f) { return f != 0; });
    }
    return n;
}

bool CheckBuildSize(const CPENWICKDoc& doc, const CLabelSheetTemplate& t, int nStart)
{
    const int64_t S = t.GetSheetCount(), T = CountPrintListEntries(doc, nStart);
    // Rounds up, with at least one page: 9 entries on 4 sheets give 9 / 4 = 2 and a remainder, so
    // 3 pages. Without sheets the division is skipped and one page is assumed.
    const int64_t pages = S > 0 ? std::max<int64_t>(1, T / S + (T % S != 0 ? 1 : 0)) : 1;
    return CPENWICKDoc::CheckPlacedSize(t, pages);
}

int AddStartBlanks(CPENWICKDoc& doc, int nStart)
{
    if (nStart - 1 <= 0)
        return 0;
    CAddressData& list = doc.m_printList;
    // With nStart = 4 three blanks are added, and the first real record lands at label position 3.
    for (int n = 0; n < nStart - 1; ++n) {
        list.AppendEmptyRecord();
        list.m_anPrintReserved.back() = 1;
    }
    return nStart - 1;
}

int CollectReservedRecords(CPENWICKDoc& doc, const CAddressData& group)
{
    int added = 0;
    const int n = CommonRecordLength(group);
    for (int i = 0; i < n; ++i)
        if (group.m_anPrintReserved[i] != 0) {
            doc.m_printList.CopyRecordFrom(group, i);
            ++added;
        }
    return added;
}

// The arrays must hold exactly one page on entry, and each may pass through repeat only once,
// since a second pass would take the repeated pages for the page. An empty list asks for -1 copies
// and keeps the one page.
void ReplicatePages(CPENWICKDoc& doc, int nCopies)
{
    if (nCopies <= 0)
        return;
    const int S = doc.GetSheetsPerPage();
    auto repeat = [&](auto& a) {
        // A copy is needed because inserting a vector's own range into itself is not allowed.
        const auto page = a;
        a.reserve(page.size() * (static_cast<size_t>(nCopies) + 1));
        // The two sheet-number arrays are recognised by address. Their copies are shifted by c *
        // S: with S = 2, numbers 1 and 2 become 3 and 4 in the first copy and 5 and 6 in the
        // second.
        const bool sheetNumbers = static_cast<const void*>(&a) == &doc.m_anRegionSheet ||
                                  static_cast<const void*>(&a) == &doc.m_anLayoutSheet;
        for (int c = 1; c <= nCopies; ++c) {
            a.insert(a.end(), page.begin(), page.end());
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::vector<int32_t>>) {
                if (sheetNumbers)
                    for (auto it = a.end() - static_cast<std::ptrdiff_t>(page.size()); it != a.end(); ++it)
                        *it += c * S;
            }
        }
    };
    doc.ForEachSheetArray(repeat);
    doc.ForEachLineArray(repeat);
    doc.ForEachTextRegionArray(repeat);
    repeat(doc.m_arcRegion);
    repeat(doc.m_anLayoutSheet);
}

void ClearSheetData(CPENWICKDoc& doc, int n)
{
    if (n < 0 || static_cast<size_t>(n) >= doc.m_arcSheet.size())
        return;
    doc.m_aclrSheetBack[n] = 0xFFFFFF;
    doc.m_astrSheetImage[n].clear();
    doc.m_anSheetSpare1[n] = 0;
}

// Text, font and rectangle of the region stay as they are; only its decoration and image are
// reset.
void ClearRegionData(CPENWICKDoc& doc, int n)
{
    if (n < 0 || n >= doc.GetTextRegionCount())
        return;
    doc.m_aclrRegionText[n] = 0;
    doc.m_aclrRegionBack[n] = 0xFFFFFF;
    doc.m_abRegionNoBack[n] = 1;
    doc.m_astrRegionImage[n].clear();
    doc.m_anRegionSpare1[n] = 0;
    doc.m_anRegionSpare2[n] = 0;
    doc.m_anRegionSpare3[n] = 0;
    doc.m_bsScratch = BORDERSIDES{};
    doc.m_aRegionBorderSides[n] = doc.m_bsScratch;
    doc.m_anRegionBorderWidth[n] = 0;
    doc.m_aclrRegionBorder[n] = 0xFFFFFF;
    doc.m_anRegionCharExtra[n] = 0;
    doc.m_aclrRegionImageKey[n] = 0xFFFFFF;
    doc.m_abRegionImageKey[n] = 0;
    doc.m_anRegionImageTransparency[n] = 0;
    doc.m_astrRegionSpare[n].clear();
    doc.m_abRegionEllipse[n] = 0;
}

namespace {

// Position p owns sheet p and B regions: with B = 3, position 2 clears regions 6 to 8. Indexes
// outside the arrays are ignored by the two clearing functions.
void ClearPosition(CPENWICKDoc& doc, int p, int B)
{
    ClearSheetData(doc, p);
    for (int i = p * B; i < (p + 1) * B; ++i)
        ClearRegionData(doc, i);
}

} // namespace

void BlankLeadingPositions(CPENWICKDoc& doc)
{
    const int B = static_cast<int>(doc.m_template.m_astrRegionAttr.size());
    const int sheets = static_cast<int>(doc.m_arcSheet.size());
    // A start of 4 clears positions 0 to 2; a start of 1 makes the bound -1 and clears nothing.
    for (int p = 0; p <= EffectivePrintStart(doc) - 2 && p < sheets; ++p)
        ClearPosition(doc, p, B);
}

void BlankTrailingPositions(CPENWICKDoc& doc, int nFirst)
{
    const int B = static_cast<int>(doc.m_template.m_astrRegionAttr.size());
    const int sheets = static_cast<int>(doc.m_arcSheet.size());
    // Position 0 is kept even for an empty list, where the merge has filled it without a
    // recipient. With 5 entries and 8 sheets, positions 5 to 7 are cleared.
    for (int p = std::max(nFirst, 1); p < sheets; ++p)
        ClearPosition(doc, p, B);
}

int ClearReservations(CAddressData& group)
{
    std::fill(group.m_anPrintReserved.begin(), group.m_anPrintReserved.end(), 0);
    return static_cast<int>(group.m_anPrintReserved.size());
}

bool BuildDataPages(CPENWICKDoc& doc)
{
    // Tested before anything is touched, since the steps below rewrite the list and the arrays.
    if (!CheckBuildSize(doc, doc.m_template, EffectivePrintStart(doc)))
        return false;
    CWaitDialog& wait = doc.m_wndWait;
    wait.m_nCur = 0;
    wait.m_nTotal = 0;
    wait.Show();
    wait.Tick();

    // The list is made anew in each build; without this the entries of the last build would come
    // first and shift every label.
    doc.m_printList.RemoveAll();
    int T = AddStartBlanks(doc, EffectivePrintStart(doc));
    for (int g = 0; g < kSenderGroup; ++g)
        T += CollectReservedRecords(doc, doc.m_groups[g]);

    const int S = doc.GetSheetsPerPage();
    if (S > 0) {
        const int pages = T / S + (T % S != 0 ? 1 : 0);
        ReplicatePages(doc, pages - 1);
        // The merge needs the copied regions, and the rules come after it. Clearing comes last, so
        // that no decoration set by an earlier step remains on a blank position.
        MergeAddressFields(doc);
        ApplyAutoReplaceRules(doc);
        BlankLeadingPositions(doc);
        BlankTrailingPositions(doc, T);
    }

    wait.Hide();
    doc.m_nCurPage = 1;
    doc.UpdateAllViews(nullptr, 0);
    doc.SetModifiedFlag(true);
    return true;
}

bool RebuildOnePage(CPENWICKDoc& doc)
{
    if (!doc.PlaceTemplate())
        return false;
    doc.ResetRegionSelection();
    return true;
}

bool RebuildDataPages(CPENWICKDoc& doc)
{
    // Checked before the snapshot, so that a refusal leaves the undo state alone too.
    if (!CheckBuildSize(doc, doc.m_template, EffectivePrintStart(doc)))
        return false;
    // Taken before the first change, so that undo returns to the pages as they were.
    doc.SaveUndoSnapshot();
    RebuildOnePage(doc);
    BuildDataPages(doc);
    doc.UpdateAllViews(nullptr, 0);
    doc.SetModifiedFlag(true);
    return true;
}

bool OnAddressBook(CPENWICKDoc& doc, const std::function<int()>& runWindow)
{
    // A missing callback counts as a cancelled window.
    if (!runWindow || runWindow() != IDOK)
        return false;
    return RebuildDataPages(doc);
}

bool OnReloadReservations(CPENWICKDoc& doc)
{
    if (AfxMessageBox("印刷予約データをリロードします。よろしいですか？"_cp932, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    return RebuildDataPages(doc);
}

bool OnClearReservations(CPENWICKDoc& doc)
{
    if (AfxMessageBox("すべての印刷予約データをクリアします。よろしいですか？"_cp932, MB_OKCANCEL | MB_ICONQUESTION) !=
        IDOK)
        return false;
    // One page is enough for the check, because this command leaves a single page without a build.
    if (!CPENWICKDoc::CheckPlacedSize(doc.m_template, 1))
        return false;
    doc.SaveUndoSnapshot();
    for (int g = 0; g < kSenderGroup; ++g)
        ClearReservations(doc.m_groups[g]);
    // The list is derived from the flags just cleared, so it has to be emptied with them.
    doc.m_printList.RemoveAll();
    RebuildOnePage(doc);
    FillWithoutRecipients(doc);
    doc.m_nCurPage = 1;
    doc.UpdateAllViews(nullptr, 0);
    doc.SetModifiedFlag(true);
    return true;
}

bool EnterDataMode(CPENWICKDoc& doc)
{
    if (doc.m_template.GetSheetCount() == 0) {
        AfxMessageBox("シートは必ず1つ以上設定してください。"_cp932);
        return false;
    }
    if (!doc.PlaceTemplate())
        return false;
    doc.ResetSelection();
    doc.m_nCurSheet = 1;
    // Changed only after the template has been placed, so a refusal leaves the document in its
    // former mode.
    doc.m_bTemplateMode = 0;
    FillWithoutRecipients(doc);
    doc.m_nToolMode = -1;
    doc.m_bAddItemMode = 0;
    doc.SetModifiedFlag(true);
    return true;
}
