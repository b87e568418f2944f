#pragma once
// Sheet-template files (.kxt) from the canvas: saving the embedded template and opening one in its place,
// which rebuilds the data pages from it.
#include <string>

#include "document/penwickDoc.h"

// The name the status pane shows for a chosen file: the file name without its folder, less its last
// four characters (whatever the extension).
std::string TemplateTitleFromPath(const std::string& cp932Path);

// Undo snapshot, then the template written atomically to the path; the template name follows the file.
// On failure "ファイルオープン失敗" is shown, the file and the name are left as they were, and false returned.
bool SaveTemplateFile(CPENWICKDoc& doc, const std::string& cp932Path);

// Undo snapshot, then the template read from the path. A file that cannot be read, or is short or
// damaged, shows "ファイルオープン失敗" and changes nothing else (false). Otherwise the template and its
// name are replaced, one page is made from it, the print start goes back to 1 and the data pages are
// built again; the views are updated and the document is marked modified.
bool OpenTemplateFile(CPENWICKDoc& doc, const std::string& cp932Path, CDocView* sender);

// After the open dialog has closed, whether a template was read or not: the template-mode flag follows
// the views again and add-item mode is on.
void FinishTemplateOpen(CPENWICKDoc& doc);
