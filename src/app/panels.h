#pragma once
// The windows that the frame hosts but other parts of the program provide: the data panel, the template
// panel and the canvas. Each is made through a factory so the frame does not depend on how it is built;
// until a real one exists, a plain stand-in takes its place.
#include <QFrame>
#include <functional>

#include "document/docView.h"

class CPENWICKDoc;

struct CPanelFactory {
    // Makes the panel on the document and runs its initial update; the panel joins the document's views.
    std::function<QWidget*(CPENWICKDoc* doc, QWidget* parent)> create;
    // The initial update again, after a new or opened document.
    std::function<void(CPENWICKDoc* doc, QWidget* panel)> initialUpdate;
};

CPanelFactory DataPanelFactory();
CPanelFactory TemplatePanelFactory();
// The canvas of the right pane (no initial update of its own yet).
CPanelFactory CanvasFactory();

// A stand-in: an empty frame. As the template panel it counts as the document's view of that kind.
class CPlaceholderPanel : public QFrame, public CDocView {
    Q_OBJECT
public:
    CPlaceholderPanel(CPENWICKDoc* doc, ViewKind kind, QWidget* parent);
    ~CPlaceholderPanel() override;
    ViewKind GetViewKind() const override { return m_kind; }
    CPENWICKDoc* Doc() const { return m_pDoc; }

private:
    CPENWICKDoc* m_pDoc;
    ViewKind m_kind;
};
