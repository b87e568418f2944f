/*
 * Takes item commands from the view to its document: the entry points stop when the view has none,
 * otherwise they build a context whose repaint callback leads back to RepaintPaper.
 */
#include "editing/ui/attrCanvas.h"

#include "canvas/ui/orvelView.h"
#include "editing/ui/attrDialogs.h"

void RepaintPaper(COrvelView& view)
{
    const CPENWICKDoc* doc = view.GetDocument();
    if (!doc)
        return;
    const RECT& paper = doc->m_bTemplateMode ? doc->m_template.m_rcPaper : doc->m_rcPaper;
    // The mapped corners may arrive swapped, which normalized() puts right; the extra pixel takes
    // in the edges.
    view.viewport()->update(view.Mapping().LPtoDP(paper).normalized().adjusted(-1, -1, 1, 1));
}

namespace {

CAttrContext ContextOf(COrvelView& view, CPENWICKDoc& doc, IAttrDialogs* dialogs)
{
    // The callback keeps a reference to the view, so the context must not outlive it.
    return CAttrContext{doc, &view, dialogs, [&view] { RepaintPaper(view); }};
}

} // namespace

void RunAttributeSequence(COrvelView& view)
{
    if (CPENWICKDoc* doc = view.GetDocument()) {
        CAttrContext ctx = ContextOf(view, *doc, nullptr);
        RunAttributeSequence(ctx);
    }
}

void RunOnCanvas(COrvelView& view, void (*command)(CAttrContext&))
{
    CPENWICKDoc* doc = view.GetDocument();
    if (!doc)
        return;
    CQtAttrDialogs screen(&view);
    IAttrDialogs* dialogs = AttrDialogsForTest() ? AttrDialogsForTest() : &screen;
    CAttrContext ctx = ContextOf(view, *doc, dialogs);
    command(ctx);
}
