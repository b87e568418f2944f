#pragma once
// The windows that the frame hosts but other parts of the program provide: the data panel, the template
// panel and the canvas. Each is made through a factory, so a pane can be given another window in one place.
#include <QWidget>
#include <functional>

class CPENWICKDoc;

struct CPanelFactory {
    // Makes the window on the document; the window joins the document's views itself.
    std::function<QWidget*(CPENWICKDoc* doc, QWidget* parent)> create;
    // Its initial update, once it stands in its pane, and again after a new or opened document.
    std::function<void(CPENWICKDoc* doc, QWidget* window)> initialUpdate;
};

CPanelFactory DataPanelFactory();
CPanelFactory TemplatePanelFactory();
CPanelFactory CanvasFactory();
