#include "app/panels.h"

#include "canvas/ui/orvelView.h"
#include "datamode/ui/labelDataEditView.h"
#include "document/penwickDoc.h"
#include "editing/ui/templateEditorFormView.h"
#include "platform/paths.h"

CPanelFactory DataPanelFactory()
{
    CPanelFactory f;
    // The panel runs its own initial update when it is made.
    f.create = [](CPENWICKDoc* doc, QWidget* parent) -> QWidget* { return new CLabelDataEditView(doc, parent); };
    // What that update does to the document: page 1, data mode, the rules work file. The panel refills
    // its list from the views' update that follows.
    f.initialUpdate = [](CPENWICKDoc* doc, QWidget*) {
        doc->m_nCurPage = 1;
        doc->m_bTemplateMode = 0;
        if (doc->m_strWorkDir.empty())
            doc->m_strWorkDir = Cp932Path(WorkDir()).value_or(std::string());
        doc->LoadAutoReplaceRules();
        doc->SetModifiedFlag(true);
    };
    return f;
}

CPanelFactory TemplatePanelFactory()
{
    CPanelFactory f;
    f.create = [](CPENWICKDoc* doc, QWidget* parent) -> QWidget* { return new CTemplateEditorFormView(doc, parent); };
    f.initialUpdate = [](CPENWICKDoc*, QWidget* w) {
        if (auto* panel = dynamic_cast<CTemplateEditorFormView*>(w))
            panel->OnInitialUpdate();
    };
    return f;
}

CPanelFactory CanvasFactory()
{
    CPanelFactory f;
    f.create = [](CPENWICKDoc* doc, QWidget* parent) -> QWidget* { return new COrvelView(doc, parent); };
    f.initialUpdate = [](CPENWICKDoc*, QWidget* w) {
        if (auto* view = dynamic_cast<COrvelView*>(w))
            view->OnInitialUpdate();
    };
    return f;
}
