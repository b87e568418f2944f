#include "editing/templateEditor.h"

#include "platform/cp932Literal.h"
#include "platform/services.h"

void CTemplateEditorModel::SetDocument(CPENWICKDoc* doc)
{
    m_pDoc = doc;
    m_sheetPage.m_pDoc = m_textPage.m_pDoc = m_linePage.m_pDoc = doc;
}

void CTemplateEditorModel::Update(int hint)
{
    if (!m_pDoc)
        return;
    m_pDoc->m_bTemplateMode = 1;
    BOOL selectionOnly = hint == 1 ? 1 : 0;
    m_sheetPage.m_bSelectionOnly = m_textPage.m_bSelectionOnly = m_linePage.m_bSelectionOnly = selectionOnly;
    if (selectionOnly)
        return;
    const CLabelSheetTemplate& t = m_pDoc->m_template;
    m_sheetPage.LoadFrom(t);
    m_textPage.LoadFrom(t);
    m_linePage.LoadFrom(t);
    m_etcPage.LoadFrom(t);
}

bool CTemplateEditorModel::Commit()
{
    if (!m_pDoc)
        return false;
    CPENWICKDoc& doc = *m_pDoc;
    int height = m_sheetPage.m_nPaperHeight;
    int width = m_sheetPage.m_nPaperWidth;
    if (height < 300 || height > 4200 || width < 300 || width > 2970) {
        AfxMessageBox("用紙サイズの設定をやりなおしてください。"_cp932);
        return false;
    }
    doc.SaveUndoSnapshot();

    CLabelSheetTemplate& t = doc.m_template;
    RECT rcOld = t.m_rcPaper;
    RECT rcNew{0, 0, width, -height};
    t.m_rcPaper = rcNew;
    t.m_strPaperImage = m_sheetPage.m_strPaperImage;
    bool noSheets = m_sheetPage.GetRowCount() == 0;
    m_sheetPage.StoreSheetsTo(t);
    m_textPage.StoreTo(t);
    m_linePage.StoreTo(t);
    m_etcPage.StoreTo(t);

    // An old paper without extent cannot be mapped from.
    bool canRescale = rcOld.right != rcOld.left && rcOld.bottom != rcOld.top;
    if (rcNew != rcOld && canRescale &&
        AfxMessageBox(
            "用紙サイズが変更されました。\n新しい用紙サイズに合わせて現在のアイテムの位置・サイズを自動的に調節しますか？"_cp932,
            MB_YESNO | MB_ICONQUESTION) == IDYES) {
        doc.RescaleTemplateSheets(rcOld, rcNew);
        doc.RescaleTemplateRegions(rcOld, rcNew);
        doc.RescaleTemplateLines(rcOld, rcNew);
    }
    // The sheet made for an empty list already fits the new paper, so it is added after any rescale.
    if (noSheets) {
        m_sheetPage.AddSheet(rcNew);
        m_sheetPage.StoreSheetsTo(t);
    }
    doc.ApplyTemplate();

    doc.ResetSelection();
    if (m_sheetPage.m_bRowsDeleted)
        doc.m_nCurSheet = 1;
    m_sheetPage.m_bRowsDeleted = false;
    return true;
}
