// Placeholders that keep the program linking until the item operations, fitting and undo land;
// this file is removed then.
#include "document/penwickDoc.h"

void CPENWICKDoc::AddTextRegions() {}
void CPENWICKDoc::InsertTextRegion(int, const std::string&, int) {}
void CPENWICKDoc::DeleteTextRegion(int) {}
void CPENWICKDoc::ReorderRegionGrid() {}
void CPENWICKDoc::PlaceLinesOnSheet(const RECT&, const RECT&, int) {}
void CPENWICKDoc::DuplicateTemplateSheet(int, int) {}
void CPENWICKDoc::DuplicateTemplateRegion(int, int) {}
void CPENWICKDoc::AddTemplateSheet(int, int, int, int) {}
void CPENWICKDoc::AddTemplateRegion(int, int, int, int) {}
void CPENWICKDoc::RescaleTemplateRegions(const RECT&, const RECT&) {}
void CPENWICKDoc::RescaleTemplateSheets(const RECT&, const RECT&) {}
void CPENWICKDoc::RescaleTemplateLines(const RECT&, const RECT&) {}
