#pragma once
// The template panel: the left pane in template mode. A layer filter, the 更新 button and a tabbed
// sheet of four pages that edit working copies of the document's embedded template; 更新 writes them
// back in one step and places the template on the data page.
//
// The mode switch creates it on the document and then calls OnInitialUpdate() once it stands in its
// pane; the panel registers itself with the document and leaves it when destroyed.
#include <QTabWidget>
#include <QWidget>

#include "document/docView.h"
#include "editing/templateEditor.h"

class CPENWICKDoc;
class CLabelSheetPropPage;
class CTextRectPropPage;
class CKeisennPropPage;
class CETCPropPage;
class CTemplatePropPage;
class QComboBox;
class QPushButton;

// The four pages, in order, with the activation of a property sheet: the page being left reads its
// fields and keeps the focus when one is not acceptable; the page being entered refreshes itself.
class CLabelTemplatePropSheet : public QTabWidget {
    Q_OBJECT
public:
    CLabelTemplatePropSheet(CTemplateEditorModel& model, QWidget* parent = nullptr);

    CLabelSheetPropPage* m_pSheetPage;
    CTextRectPropPage* m_pTextPage;
    CKeisennPropPage* m_pLinePage;
    CETCPropPage* m_pEtcPage;

    CTemplatePropPage* Page(int index) const;
    CTemplatePropPage* ActivePage() const { return Page(currentIndex()); }
    void SetDocument(CPENWICKDoc* doc);

private:
    void OnCurrentChanged(int index);
    int m_nActive = 0;
};

class CTemplateEditorFormView : public QWidget, public CDocView {
    Q_OBJECT
public:
    explicit CTemplateEditorFormView(CPENWICKDoc* doc, QWidget* parent = nullptr);
    ~CTemplateEditorFormView() override;

    ViewKind GetViewKind() const override { return ViewKind::templatePanel; }
    void OnUpdate(CDocView* sender, int hint) override;

    // Loads the pages, switches the add-item mode on and commits once, as 更新 does.
    void OnInitialUpdate();
    // 更新.
    void OnCommitTemplate();
    void OnLayerFilterChange(int index);

    CPENWICKDoc* GetDocument() const { return m_pDoc; }
    CTemplateEditorModel& Model() { return m_model; }

    QComboBox* m_pLayerCombo; // 1180
    QPushButton* m_pCommit;   // 1102
    CLabelTemplatePropSheet* m_pSheet;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    CPENWICKDoc* m_pDoc;
    CTemplateEditorModel m_model;
};
