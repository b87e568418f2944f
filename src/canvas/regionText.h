#pragma once
// The text inside one text region: font height from the rectangle, position from the writing direction
// and the alignment, the optional fold into two lines and the outline. No clip to the region: a long
// text runs past it.
#include <QColor>
#include <string>
#include <utility>

#include "platform/winTypes.h"

class CTextEngine;
class QPainter;

// Splits a text for the two-line fold: line 1 ends at the first character boundary at or past half its
// bytes; a double-byte character is never split.
std::pair<std::string, std::string> FoldText(const std::string& cp932Text);

struct RegionTextPlan {
    bool folded = false;
    int extent = 0;           // E along the writing direction (the longer line when folded)
    std::string line1, line2; // line 2 only when folded
    POINT anchor1, anchor2;   // top-left of each line's first cell
};

// Works out where the text goes. Writes the cross size (halved when folded) into font.lfHeight: the
// caller passes the stored font so that the stored height follows what was drawn.
RegionTextPlan PlanRegionText(CTextEngine& engine, const RECT& rc, LOGFONTA& font, int charExtra,
                              const std::string& cp932Text, int align, bool allowFold);

struct RegionTextColours {
    QColor text;
    QColor outline;
    int outlineWidth = 0;            // 0 none
    bool everyOutlineOffset = false; // the printer writes the outline at every offset
};

void DrawRegionText(QPainter& painter, CTextEngine& engine, const RegionTextPlan& plan, const LOGFONTA& font,
                    int charExtra, const RegionTextColours& colours);
