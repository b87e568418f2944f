#pragma once
// The exchange file another program leaves in the work directory: one string array in the archive
// encoding, no header. Command 184 replaces the texts of the current sheet by its strings.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CPENWICKDoc;

// Its name in the work directory; other programs write it under this name.
inline constexpr const char* kExchangeFileName = "ORVTmp.dat";

// The exchange file of the document's work directory (the program's work directory when unset).
std::filesystem::path ExchangeFilePath(const CPENWICKDoc& doc);

// Reads the whole string array, keeping its first nKeep strings; false when the file is missing,
// unreadable or ends early. Bytes after the array are not read.
bool ReadExchangeStrings(const std::filesystem::path& file, std::vector<std::string>& strings, size_t nKeep = SIZE_MAX);

// The number of regions sheet nSheet keeps after a realignment: its slots, or in single-sheet mode the
// region rectangles.
size_t SheetRegionCapacity(const CPENWICKDoc& doc, int nSheet);

// Replaces the data regions of sheet nSheet by one default region per string, in the given order, as
// far as the sheet has room (SheetRegionCapacity), then realigns the sheet with its slots (or the
// single-sheet grid). Clears the selection.
void ReplaceSheetTexts(CPENWICKDoc& doc, int nSheet, const std::vector<std::string>& strings);

enum class ExchangeImportResult { imported, cancelled, noDataSheet, unreadable, noRegion, senderGone };

// The whole command on the current sheet: asks before texts are erased, reads the file, takes the
// undo snapshot, replaces the texts and deletes the file. A current sheet that is no data sheet, a
// file that cannot be read whole, or texts on a sheet that keeps no region are reported and change
// nothing: no snapshot, the file stays. senderPresent, when given, is asked once the question is
// answered: a sender that has gone meanwhile no longer owns the file, so nothing is read or changed.
ExchangeImportResult ImportExchangeFile(CPENWICKDoc& doc, const std::filesystem::path& file,
                                        const std::function<bool()>& senderPresent = {});
