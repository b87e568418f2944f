#pragma once
// The field merge of data mode: turns the attributes of the data text regions into the texts that
// are shown and printed.
//
// Every data region carries the attribute of the template region it was placed from
// (m_astrRegionAttr): a field key, a field name followed by "(R)" (recipient), "(S)" (sender) or
// "(A)" (automatic), or free text. Label position p is data sheet p and owns the data regions
// p*B .. p*B+B-1, where B is the number of template regions; it lies on page p/S+1 (S template
// sheets per page). Entry p of the print list (m_printList) feeds label position p.
//
// None of these save an undo snapshot, update views or mark the document modified: their callers do.
#include <string>
#include <vector>

#include "document/penwickDoc.h"

// The record merge. With a non-empty print list, label position p takes its recipient fields from
// print-list entry p (positions beyond the list are not visited); with an empty list only label
// position 0 is filled, without a recipient. Sets the progress counters of m_wndWait as it goes and
// passes them to the progress window. Does nothing without template sheets or template regions.
void MergeAddressFields(CPENWICKDoc& doc);

// The no-record fill: every data region without a recipient. Recipient keys give empty texts; sender,
// automatic and free-text keys are filled ("シートNo.(A)"/"ページNo.(A)" with a "+n"/"-n" offset
// anywhere in the attribute). Used on entering data mode and after clearing the reservations.
void FillWithoutRecipients(CPENWICKDoc& doc);

// Digits, half- and full-width, to kanji numerals one by one ("120" gives 一二〇), by cp932 character.
std::string ToKanjiDigits(const std::string& text);

// Shrinks the rectangle to the image's aspect ratio, centred across the side that shrinks. Unchanged
// when the document's fit-to-image setting (ARP) is off, the path is empty or the image size is unknown.
RECT FitRectToImage(const CPENWICKDoc& doc, const RECT& rect, const std::string& imagePath);

// The data-mode overflow fit of data region i as the setting TROD asks: 1 shrinks the font, 2 grows the
// region; other values do nothing here.
void FitDataRegion(CPENWICKDoc& doc, int i);

// The 131 field keys in the order the attribute box offers them: 61 recipient keys, the same 61 as
// sender keys, then the 9 automatic keys.
const std::vector<std::string>& FieldKeyNames();
