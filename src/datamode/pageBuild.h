#pragma once
// Page building of data mode: the print list, the repetition of the template page, the merge and the
// rules over every page, the clearing of the label positions without a record, and the commands that
// start it.
//
// The print list (m_printList) holds, in order, a blank entry for every label position before the
// print start position and then the print-reserved records of the 19 index groups, in group order
// and stored order (the sender group never contributes). Entry p feeds label position p; a build
// leaves max(1, ceil(T / S)) pages for T entries and S template sheets.
#include <functional>

#include "document/penwickDoc.h"

// ---- commands (for the canvas, the data panel and the address-book window) ----

// Runs the address-book window through runWindow; when it returns IDOK, rebuilds the pages as
// RebuildDataPages does. Returns whether the pages were rebuilt.
bool OnAddressBook(CPENWICKDoc& doc, const std::function<int()>& runWindow);
// Asks "印刷予約データをリロードします。よろしいですか？" (OK/Cancel) and on OK rebuilds the pages.
bool OnReloadReservations(CPENWICKDoc& doc);
// Asks "すべての印刷予約データをクリアします。よろしいですか？" (OK/Cancel); on OK takes the undo
// snapshot, clears every reservation of the 19 index groups, empties the print list and shows one page
// of the template filled without recipients. No build runs and no rule is applied.
bool OnClearReservations(CPENWICKDoc& doc);

// The document's side of entering data mode: refuses a template without sheets, or one whose page
// would pass the document size limit, with a message (false); otherwise places the template on every
// sheet, clears the selection, fills sender, automatic and free-text keys without recipients, clears
// the template-mode flag, the tool and add-item modes and marks the document modified. No undo
// snapshot. The caller swaps in the data panel.
bool EnterDataMode(CPENWICKDoc& doc);

// ---- the rebuild ----

// Undo snapshot, one page from the template (RebuildOnePage), BuildDataPages, views updated, modified.
// Pages beyond the document size limit are refused first with a message: false, nothing changed.
bool RebuildDataPages(CPENWICKDoc& doc);
// One page from the template with the first sheet's regions placed on every sheet, texts empty, the
// region selection cleared. The first half of every rebuild; the sheet-template open uses it too.
// false, with a message and nothing changed, when the page would pass the document size limit.
bool RebuildOnePage(CPENWICKDoc& doc);
// Builds the pages from one page made from the template: print list, copies of the page, merge,
// rules, clearing of the positions without an entry; then page 1, views updated, document modified.
// Shows the progress window meanwhile. Takes no undo snapshot. false, with a message and nothing
// changed, when the pages would pass the document size limit.
bool BuildDataPages(CPENWICKDoc& doc);
// true when a build from template t with print start nStart (as EffectivePrintStart takes it) and the
// document's reservations stays within the document size limit; tells the user otherwise.
bool CheckBuildSize(const CPENWICKDoc& doc, const CLabelSheetTemplate& t, int nStart);

// ---- steps of the build ----

// The print start position the build uses: m_nPrintStart when it lies in 1 .. 10000 (a start beyond
// the page leaves whole pages blank), otherwise 1.
int EffectivePrintStart(const CPENWICKDoc& doc);
// The print-list entries a build makes: nStart - 1 blanks and the reserved records of the 19 index groups.
int64_t CountPrintListEntries(const CPENWICKDoc& doc, int nStart);
// Appends nStart - 1 blank entries (empty texts, flag 1) to the print list; returns their number.
int AddStartBlanks(CPENWICKDoc& doc, int nStart);
// Appends the reserved records of a group (flag not 0, copied with its flag) to the print list.
int CollectReservedRecords(CPENWICKDoc& doc, const CAddressData& group);
// Appends nCopies copies of the one page the data arrays hold; sheet numbers count on across pages.
void ReplicatePages(CPENWICKDoc& doc, int nCopies);
// Clears the label positions before the print start position.
void BlankLeadingPositions(CPENWICKDoc& doc);
// Clears the label positions from nFirst (0 is taken as 1) to the last.
void BlankTrailingPositions(CPENWICKDoc& doc, int nFirst);
// Takes the decoration off one data sheet or region: no background, image, frame or fill, black text.
void ClearSheetData(CPENWICKDoc& doc, int nSheet);
void ClearRegionData(CPENWICKDoc& doc, int nRegion);
// Sets every print-reservation flag of the group to 0; returns the number of records.
int ClearReservations(CAddressData& group);

// The number of records every record column of the group holds (the shortest column).
int CommonRecordLength(const CAddressData& group);
