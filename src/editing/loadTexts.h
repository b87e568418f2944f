#pragma once
// Loading texts: the texts of up to 30 CTRL-selected regions edited as the lines of one text, and
// the room each line has left in its region.
#include <string>
#include <vector>

#include "document/penwickDoc.h"

constexpr int kMaxImportRegions = 30;

// The copies of the multi-selection lists the dialog works on.
struct CImportSelection {
    std::vector<int32_t> m_apRect;
    std::vector<int32_t> m_apFont;
    std::vector<int32_t> m_apText;
    std::vector<int32_t> m_apCharExtra;
};

// Checks that the command may run (all four lists filled, data mode or the region tool, at most 30
// regions); otherwise shows the reason and returns false.
bool CheckImportSelection(const CPENWICKDoc& doc);
CImportSelection CopyImportSelection(const CPENWICKDoc& doc);
// The selected texts in click order joined with CR LF.
std::string ImportTextInitial(const CPENWICKDoc& doc);
// Splits at LF; the character before each LF (the CR) is dropped; the text after the last LF is the last line.
std::vector<std::string> SplitImportLines(const std::string& text);
// On OK: undo snapshot, line i becomes selected text i (extra lines are dropped, texts without a line
// stay), each changed region refitted; the document is marked modified and the other views are told
// that the content changed. The selection stays.
void ApplyImportedText(CPENWICKDoc& doc, const CImportSelection& sel, const std::string& text, CDocView* sender);

// Per selected region: how many space widths its line may still grow (positive) or is too long
// (negative), measured in the region's font and spacing against its width (its height for vertical text).
std::vector<int> ComputeLineFit(const CPENWICKDoc& doc, const CImportSelection& sel, const std::string& text);
