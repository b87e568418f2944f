#include "app/panels.h"

#include "document/penwickDoc.h"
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

void CPlaceholderPanel::OnUpdate(CDocView*, int)
{
    ++m_nUpdates;
    if (m_kind == ViewKind::dataPanel)
        m_pDoc->m_bTemplateMode = 0;
}

namespace {

// What the data panel does when it starts on a document: page 1, data mode, the rules work file.
void StartDataPanel(CPENWICKDoc* doc)
{
    doc->m_nCurPage = 1;
    doc->m_bTemplateMode = 0;
    doc->m_strWorkDir = Cp932Path(WorkDir()).value_or(std::string());
    doc->LoadAutoReplaceRules();
    doc->SetModifiedFlag(true);
}

} // namespace

CPanelFactory DataPanelFactory()
{
    CPanelFactory f;
    f.create = [](CPENWICKDoc* doc, QWidget* parent) -> QWidget* {
        auto* panel = new CPlaceholderPanel(doc, ViewKind::dataPanel, parent);
        StartDataPanel(doc);
        return panel;
    };
    f.initialUpdate = [](CPENWICKDoc* doc, QWidget*) { StartDataPanel(doc); };
    return f;
}

CPanelFactory TemplatePanelFactory()
{
    CPanelFactory f;
    f.create = [](CPENWICKDoc* doc, QWidget* parent) -> QWidget* {
        return new CPlaceholderPanel(doc, ViewKind::templatePanel, parent);
    };
    f.initialUpdate = [](CPENWICKDoc*, QWidget*) {};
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
