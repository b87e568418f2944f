#include "editing/ui/editingCommands.h"

#include "canvas/ui/orvelView.h"
#include "editing/itemDialogs.h"
#include "editing/ui/attrCanvas.h"
#include "editing/ui/positionSizeDialogs.h"
#include "editing/ui/regionBackDialogs.h"
#include "editing/ui/sheetBackDialog.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"

namespace {

// After an item attribute changed: the paper area repainted, the side panels told, the document modified.
void AttributeCommandSequence(COrvelView& view, CPENWICKDoc&) { RunAttributeSequence(view); }

// After the sheets or the paper changed: the whole canvas (with its scroll range), then the panels and
// the modified flag.
void SheetCommandSequence(COrvelView& view, CPENWICKDoc& doc)
{
    view.OnUpdate(nullptr, 0);
    doc.UpdateAllViews(&view, 0);
    doc.SetModifiedFlag(true);
}

void OnRegionBackground(COrvelView& view, CPENWICKDoc& doc)
{
    CBGColorDialog dlg(&view);
    if (!LoadRegionBackground(doc, dlg.m_values))
        return;
    dlg.ShowValues();
    if (dlg.exec() != QDialog::Accepted)
        return;
    StoreRegionBackground(doc, dlg.m_values);
    AttributeCommandSequence(view, doc);
}

void OnRegionFrame(COrvelView& view, CPENWICKDoc& doc)
{
    CKeisennDialog dlg(&view);
    if (!LoadRegionFrame(doc, dlg.m_values))
        return;
    dlg.ShowValues();
    if (dlg.exec() != QDialog::Accepted)
        return;
    StoreRegionFrame(doc, dlg.m_values);
    AttributeCommandSequence(view, doc);
}

// A dialog on a working copy of the mode's arrays: OK hands the copy back (with the undo snapshot) and
// runs the closing sequence; Cancel drops it.
template <class D> void RunCopyDialog(COrvelView& view, CPENWICKDoc& doc, void (*finish)(COrvelView&, CPENWICKDoc&))
{
    D dlg(&view);
    dlg.m_model.LoadFrom(doc);
    dlg.Start();
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.m_model.StoreTo(doc);
    finish(view, doc);
}

void OnSheetBackground(COrvelView& view, CPENWICKDoc& doc)
{
    RunCopyDialog<CLabelSheetOptionDialog>(view, doc, SheetCommandSequence);
}
void OnRegionPosition(COrvelView& view, CPENWICKDoc& doc)
{
    RunCopyDialog<CTextRectDialog>(view, doc, AttributeCommandSequence);
}
void OnSheetPosition(COrvelView& view, CPENWICKDoc& doc)
{
    RunCopyDialog<CLabelSheetDialog>(view, doc, SheetCommandSequence);
}
void OnLinePosition(COrvelView& view, CPENWICKDoc& doc)
{
    RunCopyDialog<CLabelKeisennDialog>(view, doc, AttributeCommandSequence);
}

void OnUpdateSelectedRegionCommand(COrvelView& view, CCmdUI& ui)
{
    const CPENWICKDoc* doc = view.GetDocument();
    ui.Enable(doc && OnUpdateRegionSelected(*doc).enabled);
}

} // namespace

void RegisterItemDialogCommands(CCommandTable& table)
{
    auto onCanvas = [&table](UINT id, void (*f)(COrvelView&, CPENWICKDoc&),
                             std::function<void(COrvelView&, CCmdUI&)> update = {}) {
        table.AddHandler<COrvelView>(
            id,
            [f](COrvelView& v) {
                if (CPENWICKDoc* doc = v.GetDocument())
                    f(v, *doc);
            },
            std::move(update));
    };
    onCanvas(ID_REGION_BACKGROUND, OnRegionBackground, OnUpdateSelectedRegionCommand);
    onCanvas(ID_REGION_BORDER, OnRegionFrame, OnUpdateSelectedRegionCommand);
    onCanvas(ID_SHEET_BACKGROUND, OnSheetBackground);
    onCanvas(ID_REGION_ADJUST, OnRegionPosition);
    onCanvas(ID_SHEET_ADJUST, OnSheetPosition);
    onCanvas(ID_LINE_ADJUST, OnLinePosition);
}
