/*
 * Binds the layout command ids to operations on the document shown in a canvas view. Each
 * registration pairs an action with a test that decides whether the command is enabled, and both
 * pass through OnCanvas(), which looks up the document at the time of the call. Loops register the
 * commands that differ only in kind or direction.
 */
#include <QApplication>

#include "canvas/ui/orvelView.h"
#include "editing/layoutOps.h"
#include "editing/ui/editingCommands.h"
#include "editing/ui/layoutDialogs.h"
#include "uikit/commandIds.h"
#include "uikit/commandTable.h"

namespace {

using Action = std::function<void(COrvelView&, CPENWICKDoc&)>;
using Enabled = bool (*)(const CPENWICKDoc&);

// A canvas command: runs on the view's document, then the canvas repaints itself (the views it
// sends the update to leave it out).
void OnCanvas(CCommandTable& table, UINT id, Action run, Enabled enabled)
{
    table.AddHandler<COrvelView>(
        id,
        [run = std::move(run)](COrvelView& v) {
            // A view without a document ignores the command.
            if (CPENWICKDoc* doc = v.GetDocument()) {
                run(v, *doc);
                // This also runs after a cancelled dialog, since the action returns nothing to
                // tell the difference.
                v.viewport()->update();
            }
        },
        [enabled](COrvelView& v, CCmdUI& ui) {
            CPENWICKDoc* doc = v.GetDocument();
            // The test takes a reference, so the null check must come first; without a document
            // the command is disabled.
            ui.Enable(doc && enabled(*doc));
        });
}

} // namespace

void RegisterLayoutCommands(CCommandTable& table)
{
    using layout::AlignKind;
    // The position in this array is the offset from the first id, so the order must follow the
    // ids. Index 4 is middle and gives region command 374 and sheet command 174.
    const AlignKind kinds[9] = {AlignKind::left,      AlignKind::center,     AlignKind::right,
                                AlignKind::top,       AlignKind::middle,     AlignKind::bottom,
                                AlignKind::sameWidth, AlignKind::sameHeight, AlignKind::sameSize};
    for (int i = 0; i < 9; ++i) {
        AlignKind kind = kinds[i];
        // The kind is captured by value because the action runs long after the loop has ended.
        // OnCanvas() takes its own copy, so the same action can be registered twice.
        Action align = [kind](COrvelView& v, CPENWICKDoc& doc) { layout::Align(doc, kind, &v); };
        // Regions 370-378 and sheets 170-178 share the operation; the ids run in the same order.
        OnCanvas(table, ID_REGION_ALIGN_LEFT + i, align, layout::CanAlignRegions);
        OnCanvas(table, ID_SHEET_ALIGN_LEFT + i, align, layout::CanAlignSheets);
    }
    // The true pass registers the height commands and the false pass the width ones. Region and
    // sheet share the action; FitToImage() is not told which command called it, and only the
    // enabling tests differ.
    for (bool keepHeight : {true, false}) {
        Action fit = [keepHeight](COrvelView& v, CPENWICKDoc& doc) { layout::FitToImage(doc, keepHeight, &v); };
        OnCanvas(table, keepHeight ? ID_REGION_FIT_IMAGE_HEIGHT : ID_REGION_FIT_IMAGE_WIDTH, fit,
                 layout::CanFitRegionToImage);
        OnCanvas(table, keepHeight ? ID_SHEET_FIT_IMAGE_HEIGHT : ID_SHEET_FIT_IMAGE_WIDTH, fit,
                 layout::CanFitSheetToImage);
    }
    // Each pass registers one direction: h = false binds ID_SHEET_CENTER_V and the other V ids.
    // The lambdas copy h, which is gone by the time they run.
    for (bool h : {true, false}) {
        OnCanvas(
            table, h ? ID_SHEET_CENTER_H : ID_SHEET_CENTER_V,
            [h](COrvelView& v, CPENWICKDoc& doc) { layout::CenterSheets(doc, h, &v); }, layout::CanCenterSheets);
        OnCanvas(
            table, h ? ID_REGION_CENTER_H : ID_REGION_CENTER_V,
            [h](COrvelView& v, CPENWICKDoc& doc) { layout::CenterRegions(doc, h, &v); }, layout::CanCenterRegions);
        OnCanvas(
            table, h ? ID_LINE_CENTER_H : ID_LINE_CENTER_V,
            [h](COrvelView& v, CPENWICKDoc& doc) { layout::CenterLines(doc, h, &v); }, layout::CanCenterLines);
        OnCanvas(
            table, h ? ID_REGION_SPACE_H : ID_REGION_SPACE_V,
            [h](COrvelView& v, CPENWICKDoc& doc) { layout::SpaceEvenly(doc, h, &v); }, layout::CanSpaceEvenly);
    }
    // Lines have a single spacing command with no direction, so it stands outside the loop.
    OnCanvas(
        table, ID_LINE_SPACE, [](COrvelView& v, CPENWICKDoc& doc) { layout::SpaceLinesEvenly(doc, &v); },
        layout::CanSpaceLinesEvenly);
    // The flag selects the sheet here and the region in the next registration. The view is passed
    // as the sender, while its window becomes the dialog's parent.
    OnCanvas(
        table, ID_SHEET_DIVIDE, [](COrvelView& v, CPENWICKDoc& doc) { RunDivideDialog(doc, true, &v, v.window()); },
        layout::CanDivideSheet);
    OnCanvas(
        table, ID_REGION_DIVIDE, [](COrvelView& v, CPENWICKDoc& doc) { RunDivideDialog(doc, false, &v, v.window()); },
        layout::CanDivideRegion);
    OnCanvas(
        table, ID_LINE_ALL_SHEETS, [](COrvelView& v, CPENWICKDoc& doc) { layout::PlaceLinesOnAllSheets(doc, &v); },
        layout::CanPlaceLinesOnAllSheets);
    OnCanvas(
        table, ID_SHEET_COPY_SETTINGS, [](COrvelView& v, CPENWICKDoc& doc) { layout::CopySheetSettingsToAll(doc, &v); },
        layout::CanCopySheetSettings);
    // Uses the same enabling test as copying the settings, so a change to CanCopySheetSettings()
    // affects both commands.
    OnCanvas(
        table, ID_SHEET_ORDER, [](COrvelView& v, CPENWICKDoc& doc) { RunSheetOrderDialog(doc, &v, v.window()); },
        layout::CanCopySheetSettings);
    OnCanvas(
        table, ID_DELETE_ITEM, [](COrvelView& v, CPENWICKDoc& doc) { layout::DeleteItem(doc, &v); },
        layout::CanDeleteItem);
}
