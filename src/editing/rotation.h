#pragma once
// Quarter turns: a text region with its text and background image, a region's background image
// alone, and a sheet's background image alone.
#include "editing/attrCommands.h"

// Text direction one step (the rectangle stays): clockwise 2700 -> 0, otherwise + 900;
// counter-clockwise 0 -> 2700, otherwise - 900.
int TurnTextOrientation(int orientation, bool clockwise);
// Background image angle in degrees: clockwise 270 -> 0, otherwise + 90; counter-clockwise 0 -> 270,
// otherwise - 90.
int TurnImageAngle(int angle, bool clockwise);
// Turns the region's rectangle and text a quarter turn about its anchor corner (top-left at 0,
// top-right at 900, bottom-right at 1800, bottom-left at 2700), which stays where it is. Any other
// orientation leaves both unchanged (false).
bool TurnRegion(RECT& rc, LOGFONTA& lf, bool clockwise);

void OnRotateRegionClockwise(CAttrContext& ctx);
void OnRotateRegionCounterclockwise(CAttrContext& ctx);
void OnRotateRegionImageClockwise(CAttrContext& ctx);
void OnRotateRegionImageCounterclockwise(CAttrContext& ctx);
void OnRotateSheetImageClockwise(CAttrContext& ctx);
void OnRotateSheetImageCounterclockwise(CAttrContext& ctx);

CAttrState OnUpdateRotateRegionImage(const CPENWICKDoc& doc);
CAttrState OnUpdateRotateSheetImage(const CPENWICKDoc& doc);
