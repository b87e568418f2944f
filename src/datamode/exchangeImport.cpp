#include "datamode/exchangeImport.h"

#include <algorithm>
#include <system_error>

#include "document/penwickDoc.h"
#include "platform/archive.h"
#include "platform/cp932Literal.h"
#include "platform/paths.h"
#include "platform/services.h"

namespace {

const char* const kEraseQuestion = "現在のシートの文字列は消去されますがよろしいですか？"_cp932;
const char* const kCannotReceive = "データベースのデータを受信できません。"_cp932;

} // namespace

std::filesystem::path ExchangeFilePath(const CPENWICKDoc& doc)
{
    std::filesystem::path dir = doc.m_strWorkDir.empty() ? WorkDir() : FsPath(doc.m_strWorkDir);
    return dir / kExchangeFileName;
}

bool ReadExchangeStrings(const std::filesystem::path& file, std::vector<std::string>& strings, size_t nKeep)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(file, bytes))
        return false;
    try {
        CArchive ar(std::move(bytes));
        const size_t n = ar.ReadCount();
        // Every string takes at least its one-byte prefix.
        if (n > ar.Remaining())
            return false;
        // Strings past nKeep are read, so that a short file still fails, but not kept.
        std::vector<std::string> read(std::min(n, nKeep));
        std::string skipped;
        for (size_t i = 0; i < n; ++i)
            ar >> (i < read.size() ? read[i] : skipped);
        strings = std::move(read);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

size_t SheetRegionCapacity(const CPENWICKDoc& doc, int nSheet)
{
    if (!doc.m_bAllSheets)
        return doc.m_arcRegion.size();
    return static_cast<size_t>(std::count(doc.m_anLayoutSheet.begin(), doc.m_anLayoutSheet.end(), nSheet));
}

void ReplaceSheetTexts(CPENWICKDoc& doc, int nSheet, const std::vector<std::string>& strings)
{
    // Remove every region of the sheet in one pass; the first removed index is where the strings go.
    const std::vector<int32_t>& sheetOf = doc.m_anRegionSheet;
    std::vector<char> drop(sheetOf.size(), 0);
    int insertAt = -1;
    for (size_t i = 0; i < sheetOf.size(); ++i)
        if (sheetOf[i] == nSheet) {
            drop[i] = 1;
            if (insertAt < 0)
                insertAt = static_cast<int>(i);
        }
    if (insertAt >= 0) {
        doc.ForEachTextRegionArray([&](auto& a) {
            size_t kept = 0;
            for (size_t i = 0; i < a.size(); ++i)
                if (i >= drop.size() || !drop[i]) {
                    if (kept != i)
                        a[kept] = std::move(a[i]);
                    ++kept;
                }
            a.resize(kept);
        });
    } else {
        insertAt = 0;
        for (size_t i = sheetOf.size(); i-- > 0;)
            if (sheetOf[i] == nSheet - 1) {
                insertAt = static_cast<int>(i) + 1;
                break;
            }
    }

    // One block in file order, as inserting each string at the same index from the last one would give;
    // the strings the realignment below would remove are not inserted at all.
    const size_t n = std::min(strings.size(), SheetRegionCapacity(doc, nSheet));
    doc.InsertDefaultRegions(insertAt, static_cast<int>(n), nSheet);
    for (size_t k = 0; k < n; ++k)
        doc.m_astrRegionText[static_cast<size_t>(insertAt) + k] = strings[k];

    if (doc.m_bAllSheets)
        doc.AddSheetTextRegions(nSheet);
    else
        doc.AddTextRegions();

    // Region indexes moved: no selection may point into them any more.
    doc.ResetSelection();
    doc.SetModifiedFlag();
}

ExchangeImportResult ImportExchangeFile(CPENWICKDoc& doc, const std::filesystem::path& file,
                                        const std::function<bool()>& senderPresent)
{
    const int sheet = doc.m_nCurSheet;
    if (sheet < 1 || sheet > static_cast<int>(doc.m_arcSheet.size())) {
        AfxMessageBox(kCannotReceive, MB_OK);
        return ExchangeImportResult::noDataSheet;
    }
    if (doc.GetTextRegionCount() > 0 && AfxMessageBox(kEraseQuestion, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return ExchangeImportResult::cancelled;

    if (senderPresent && !senderPresent())
        return ExchangeImportResult::senderGone;

    // Read first, so that a file that cannot be read leaves the document and the undo state alone.
    // One string is kept even without room: it tells texts that would all be dropped from an empty array.
    const size_t capacity = SheetRegionCapacity(doc, sheet);
    std::vector<std::string> strings;
    if (!ReadExchangeStrings(file, strings, std::max<size_t>(capacity, 1))) {
        AfxMessageBox(kCannotReceive, MB_OK);
        return ExchangeImportResult::unreadable;
    }
    if (capacity == 0 && !strings.empty()) {
        AfxMessageBox(kCannotReceive, MB_OK);
        return ExchangeImportResult::noRegion;
    }
    doc.SaveUndoSnapshot();
    ReplaceSheetTexts(doc, sheet, strings);

    std::error_code ec;
    std::filesystem::remove(file, ec); // a file that cannot be deleted is left; the import stands
    return ExchangeImportResult::imported;
}
