/*
 * Names a document by its file name without the folder, or 無題 while its path is empty.
 */
#include "uikit/documentName.h"

#include <QFileInfo>

#include "document/penwickDoc.h"
#include "uikit/qtText.h"

QString DocumentName(const CPENWICKDoc& doc)
{
    if (doc.GetPathName().empty())
        return QString::fromUtf8("無題");
    return QFileInfo(FromCp932(doc.GetPathName())).fileName();
}
