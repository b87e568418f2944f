#pragma once
// The text attribute commands of the canvas: font, colour, spacing, style toggles, alignment, text
// direction and outline of the one selected text region, in either mode. The dialogs are behind
// IAttrDialogs so that the rules (when the undo snapshot is taken, what a cancel still does) run and
// are tested without a screen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/penwickDoc.h"

// The text-region arrays of the mode shown: the template's in template mode, the document's (every
// page) in data mode.
struct CRegionArrays {
    std::vector<RECT>* rc = nullptr;
    std::vector<LOGFONTA>* font = nullptr;
    std::vector<COLORREF>* textColor = nullptr;
    std::vector<int32_t>* align = nullptr;
    std::vector<int32_t>* outlineWidth = nullptr;
    std::vector<COLORREF>* outlineColor = nullptr;
    std::vector<int32_t>* charExtra = nullptr;
    std::vector<std::string>* image = nullptr;
    std::vector<int32_t>* imageAngle = nullptr;
};
CRegionArrays RegionArraysShown(CPENWICKDoc& doc);

// m_nSelRegion when every array of the family holds it, else -1: a stale index changes nothing.
int SelectedTextRegion(const CPENWICKDoc& doc);

// What the font dialog gives back: the chosen face and style, and its size in tenths of a point.
struct CFontChoice {
    LOGFONTA lf;
    int nPointSize = 0;
};

class IAttrDialogs {
public:
    virtual ~IAttrDialogs() = default;
    // The font dialog on a copy of the region's font, at nPointSize (tenths of a point); empty on cancel.
    virtual std::optional<CFontChoice> ChooseFont(const LOGFONTA& initial, int nPointSize) = 0;
    // The full colour dialog starting at initial; empty on cancel.
    virtual std::optional<COLORREF> ChooseColor(COLORREF initial) = 0;
    // The spacing dialog (0.1 mm); false on cancel.
    virtual bool EditCharExtra(int& nCharExtra) = 0;
    // The outline dialog: width (0.1 mm) and colour; false on cancel.
    virtual bool EditOutline(int& nWidth, COLORREF& clrOutline) = 0;
};

// What one command runs against. repaintPaper invalidates the canvas's paper area.
struct CAttrContext {
    CPENWICKDoc& doc;
    CDocView* sender = nullptr; // the canvas: other views are updated, it is repainted instead
    IAttrDialogs* dialogs = nullptr;
    std::function<void()> repaintPaper;
};

// The closing steps shared by the item commands: repaint the paper, update the other views, mark
// the document modified.
void RunAttributeSequence(CAttrContext& ctx);

// Enabled and check state of an update handler.
struct CAttrState {
    bool enabled = false;
    bool checkable = false;
    bool checked = false;
};

void OnTextFont(CAttrContext& ctx);
void OnTextColor(CAttrContext& ctx);
void OnCharacterSpacing(CAttrContext& ctx);
void OnTextOutline(CAttrContext& ctx);
void OnTextItalic(CAttrContext& ctx);
void OnTextBold(CAttrContext& ctx);
void OnTextUnderline(CAttrContext& ctx);
void OnTextStrikeOut(CAttrContext& ctx);
void OnTextAlignLeft(CAttrContext& ctx);
void OnTextAlignCenter(CAttrContext& ctx);
void OnTextAlignRight(CAttrContext& ctx);
void OnRotateTextClockwise(CAttrContext& ctx);
void OnRotateTextCounterclockwise(CAttrContext& ctx);

CAttrState OnUpdateRegionSelected(const CPENWICKDoc& doc);
CAttrState OnUpdateTextItalic(const CPENWICKDoc& doc);
CAttrState OnUpdateTextBold(const CPENWICKDoc& doc);
CAttrState OnUpdateTextUnderline(const CPENWICKDoc& doc);
CAttrState OnUpdateTextStrikeOut(const CPENWICKDoc& doc);
CAttrState OnUpdateTextAlignLeft(const CPENWICKDoc& doc);
CAttrState OnUpdateTextAlignCenter(const CPENWICKDoc& doc);
CAttrState OnUpdateTextAlignRight(const CPENWICKDoc& doc);

// The fit of the font command's Yes: the region's cross size becomes the chosen size (tenths of a
// point, whole points only); the right edge moves for turned text, the bottom edge otherwise.
void FitRegionToPointSize(RECT& rc, const LOGFONTA& lf, int nPointSize);
// The size the region holds, as the font dialog opens at it: its cross size in the nearest whole
// point (at least 1), in tenths of a point.
int RegionPointSize(const RECT& rc, const LOGFONTA& lf);
