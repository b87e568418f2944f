/*
 * Gathers the selected region's settings into a CPreviewImage and passes them to the shared dialog
 * drawing, keeping no state between calls.
 */
#include "datamode/ui/regionPreview.h"

#include <QPainter>

#include "document/penwickDoc.h"
#include "editing/ui/dialogImagePreview.h"

namespace dataui {

void PaintRegionPreview(QPainter& painter, const QRect& frame, const CPENWICKDoc& doc)
{
    const int k = doc.m_nSelRegion;
    // The index can be -1 or past the end, and the arrays must not be read then.
    if (k < 0 || k >= doc.GetTextRegionCount()) {
        painter.fillRect(frame, Qt::white);
        return;
    }
    CPreviewImage image;
    image.strPath = doc.m_astrRegionImage[k];
    image.nAngle = doc.m_anRegionImageAngle[k];
    image.nTransparency = doc.m_anRegionImageTransparency[k];
    image.bKey = doc.m_abRegionImageKey[k] != 0;
    image.clrKey = doc.m_aclrRegionImageKey[k];
    DrawDialogImagePreview(painter, frame, doc.m_abRegionNoBack[k] != 0, doc.m_aclrRegionBack[k], image);
}

} // namespace dataui
