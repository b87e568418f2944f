#pragma once
// The canvas's one-item buffer for a data text region: copy the selected region (or only its
// rectangle) and paste copies of it with their top-left corner at a given point.
#include <string>

#include "document/penwickDoc.h"

// One value of every per-region array of the document, and the rectangle.
struct CRegionClip {
    RECT rect{};
    std::string text;
    LOGFONTA font{};
    COLORREF textColor = 0;
    int32_t align = 0;
    int32_t outlineWidth = 0;
    COLORREF outlineColor = 0;
    COLORREF backColor = 0;
    BOOL noBack = 0;
    std::string image;
    int32_t spare1 = 0;
    BORDERSIDES borderSides{};
    int32_t borderWidth = 0;
    COLORREF borderColor = 0;
    int32_t layer = 0;
    int32_t sheet = 0;
    int32_t spare2 = 0;
    int32_t imageAngle = 0;
    int32_t charExtra = 0;
    int32_t spare3 = 0;
    COLORREF imageKey = 0;
    BOOL hasImageKey = 0;
    int32_t transparency = 0;
    std::string spareText;
    BOOL ellipse = 0;
    std::string attr;
};

struct CRegionClipboard {
    CRegionClip m_clip;
    BOOL m_bClipHasRegion = 0; // a whole region
    BOOL m_bClipHasRect = 0;   // only a rectangle
};

bool CanCopyDataRegion(const CPENWICKDoc& doc);
// Buffers the selected region (or only the rectangle of the selected slot), then clears the region
// selection and updates the views. False when nothing was buffered.
bool CopyDataRegion(CPENWICKDoc& doc, CRegionClipboard& clip, CDocView* sender);
// Whether the buffer holds something; the caller adds whether the paste point lies on the paper.
bool ClipHasContent(const CRegionClipboard& clip);
// Appends the buffered region (sheet number 0) or a bare rectangle slot at the point, the same size as
// the buffered rectangle; undo snapshot first, then the selection cleared, views updated, modified.
bool PasteDataRegion(CPENWICKDoc& doc, const CRegionClipboard& clip, POINT at, CDocView* sender);
