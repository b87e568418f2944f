#pragma once
// Find and replace over the texts of the mode shown: the template's attributes in template mode, the
// data regions' texts in data mode. The dialog only sends action codes; everything happens here.
#include <functional>
#include <string>
#include <vector>

#include "document/penwickDoc.h"

// The action codes the find dialog sends to the canvas.
enum FindAction : int { kFindClose = 0, kFindNext = 1, kFindReplace = 2, kFindReplaceAll = 3 };

// What the dialog holds between two actions.
struct CFindReplaceState {
    std::string m_strFind;    // cp932
    std::string m_strReplace; // cp932
    int m_nCurrent = -1;      // the current match; -1 = none
};

// The first index after start whose text holds find (character-aware); -1 when none. No wrap-around.
int FindNextText(const std::vector<std::string>& texts, const std::string& find, int start);

// The searched list of the mode shown.
std::vector<std::string>& SearchedTexts(CPENWICKDoc& doc);

// Refits one region of the mode shown after its text changed, with its rectangle, font and spacing
// (indexes into the arrays of that mode), by the overflow setting of the mode. In template mode a
// field key of the sender or recipient ("(S)", "(R)") is never refitted. Indexes outside the arrays
// leave everything as it is.
void RefitEditedRegion(CPENWICKDoc& doc, const std::string& text, int rectIndex, int fontIndex, int extraIndex);

// Runs one action of the find dialog. hideDialog is called where the dialog has to go away (before a
// message is shown). Returns whether the canvas has to repaint.
bool OnFindReplace(CPENWICKDoc& doc, CFindReplaceState& state, int action, CDocView* sender,
                   const std::function<void()>& hideDialog);
