#include "app/panels.h"

#include "datamode/ui/labelDataEditView.h"
#include "document/penwickDoc.h"
#include "editing/ui/templateEditorFormView.h"
#include "platform/paths.h"

CPlaceholderPanel::CPlaceholderPanel(CPENWICKDoc* doc, ViewKind kind, QWidget* parent)
    : QFrame(parent), m_pDoc(doc), m_kind(kind)
{
    setFrameShape(QFrame::StyledPanel);
    if (kind == ViewKind::canvas) {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(128, 128, 128));
        setPalette(pal);
    } else {
        doc->AddView(this);
    }
}

CPlaceholderPanel::~CPlaceholderPanel() { m_pDoc->RemoveView(this); }

namespace {

// What the data panel's initial update does to the document: page 1, data mode, the rules work file.
// The panel refills its list from the views' update that follows.
void StartDataPanel(CPENWICKDoc* doc)
{
    doc->m_nCurPage = 1;
    doc->m_bTemplateMode = 0;
    if (doc->m_strWorkDir.empty())
        doc->m_strWorkDir = Cp932Path(WorkDir()).value_or(std::string());
    doc->LoadAutoReplaceRules();
    doc->SetModifiedFlag(true);
}

} // namespace

CPanelFactory DataPanelFactory()
{
    CPanelFactory f;
    f.create = [](CPENWICKDoc* doc, QWidget* parent) -> QWidget* { return new CLabelDataEditView(doc, parent); };
    f.initialUpdate = [](CPENWICKDoc* doc, QWidget*) { StartDataPanel(doc); };
    return f;
}

CPanelFactory TemplatePanelFactory()
{
    CPanelFactory f;
    f.create = [](CPENWICKDoc* doc, QWidget* parent) -> QWidget* {
        auto* panel = new CTemplateEditorFormView(doc, parent);
        panel->OnInitialUpdate();
        return panel;
    };
    f.initialUpdate = [](CPENWICKDoc*, QWidget* panel) {
        if (auto* p = qobject_cast<CTemplateEditorFormView*>(panel))
            p->OnInitialUpdate();
    };
    return f;
}

CPanelFactory CanvasFactory()
{
    CPanelFactory f;
    f.create = [](CPENWICKDoc* doc, QWidget* parent) -> QWidget* {
        return new CPlaceholderPanel(doc, ViewKind::canvas, parent);
    };
    f.initialUpdate = [](CPENWICKDoc*, QWidget*) {};
    return f;
}
