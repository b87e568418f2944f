#pragma once
// The template panel without the screen: its four pages' working copies, how a document update
// reaches them, and the commit of the 更新 button.
#include "editing/templatePages.h"

class CTemplateEditorModel {
public:
    CLabelSheetPageModel m_sheetPage;
    CTextRectPageModel m_textPage;
    CKeisennPageModel m_linePage;
    CETCPageModel m_etcPage;

    void SetDocument(CPENWICKDoc* doc);
    CPENWICKDoc* GetDocument() const { return m_pDoc; }

    // Hint 1: only the selection changed, the working copies stay. Any other hint: they are replaced by
    // the template's members.
    void Update(int hint);

    // Writes the working copies into the template and places it on the data page. The fields must have
    // been read. False, with the message and nothing changed, when the paper size is out of range.
    bool Commit();

private:
    CPENWICKDoc* m_pDoc = nullptr;
};
