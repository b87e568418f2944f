#pragma once
// The data panel's preview of the selected region: its fill and its background image, drawn as the
// item dialogs draw theirs.
#include <QRect>

class CPENWICKDoc;
class QPainter;

namespace dataui {

// White without a selected region; otherwise the region's fill (when on) and its image, turned,
// keyed and made transparent as the region says.
void PaintRegionPreview(QPainter& painter, const QRect& frame, const CPENWICKDoc& doc);

} // namespace dataui
