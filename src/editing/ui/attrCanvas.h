#pragma once
// The item commands on the canvas: the context they run in and their closing sequence (repaint the
// paper, update the other views, mark the document modified).
#include "editing/attrCommands.h"

class COrvelView;

// Invalidates the paper of the mode shown, without erasing.
void RepaintPaper(COrvelView& view);
// The closing sequence of an item command run from the canvas.
void RunAttributeSequence(COrvelView& view);
// Runs a command of the canvas with the dialogs on screen (or the test's).
void RunOnCanvas(COrvelView& view, void (*command)(CAttrContext&));
