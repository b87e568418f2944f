#pragma once
// The automatic replacement rules of data mode (the rule table m_autoReplace), run by the page build
// after the field merge.
#include <string>

#include "document/penwickDoc.h"

// Applies every enabled rule, in table order, to every data region of every page whose template region
// attribute equals the rule's attribute. A rule replaces each found ";"-separated search piece, tests a
// numeric text against its bounds when no piece was found, and puts its NotFound text where neither hit;
// a hit also sets the text colour, the fill and the background image unless the rule keeps them. A
// column holding the keep marker leaves its attribute unchanged. Later rules see what earlier ones left.
// Saves no undo snapshot and marks nothing modified.
void ApplyAutoReplaceRules(CPENWICKDoc& doc);

// True for a non-empty text of the digits 0-9 and at most one full stop (a lone "." counts).
bool IsNumericText(const std::string& text);
