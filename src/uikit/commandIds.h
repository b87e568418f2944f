/*
 * Gives every command and status-bar pane its number, grouped by what it acts on. CCommandTable
 * keys a command's texts and handlers by this number, and CCommandFrame::OnCmdMsg receives it. Two
 * commands sharing a number would overwrite each other's texts and, for the same target type, each
 * other's handlers. Neighbouring numbers often belong to different groups, so a new one has to be
 * checked against the whole list, including the runs where only the first number has a name.
 */
#pragma once
// Command identifiers of the main window, its toolbars and the exchange command. The numbers are the
// program's own and stay fixed: other programs send 184, and the menu layout refers to them.
#include "platform/winTypes.h"

// Framework commands.
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_SAVE_AS = 57604;
constexpr UINT ID_FILE_PRINT_SETUP = 57606;
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_FILE_PRINT_DIRECT = 57608;  // no menu entry
constexpr UINT ID_FILE_PRINT_PREVIEW = 57609; // no menu entry
// Counting from 0, recent file n is 57616 + n, so 57617 to 57619 are taken although no constant
// shows it.
constexpr UINT ID_FILE_MRU_FILE1 = 57616;     // to 57619: the recent files
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_EDIT_REDO = 57644;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;

// Modes and settings.
constexpr UINT ID_TEMPLATE_MODE = 133;
constexpr UINT ID_DATA_MODE = 32771;
constexpr UINT ID_ENVIRONMENT_SETTINGS = 185;
constexpr UINT ID_AUTO_PROCESS_SETTINGS = 420;
constexpr UINT ID_RECEIVE_DATABASE_DATA = 184;

// Files of the canvas.
constexpr UINT ID_TEMPLATE_SAVE = 273;
constexpr UINT ID_TEMPLATE_OPEN = 274;

// View.
constexpr UINT ID_VIEW_EDIT_MODE = 228;
constexpr UINT ID_VIEW_PREVIEW_MODE = 229;
constexpr UINT ID_VIEW_ZOOM_IN = 164;
constexpr UINT ID_VIEW_ZOOM_OUT = 165;
// The page numbers do not follow page order: 32780 is previous, 32781 first, 32782 last and 32784
// next. A range test from first to last would miss the others.
constexpr UINT ID_PAGE_FIRST = 32781;
constexpr UINT ID_PAGE_BACK10 = 187;
constexpr UINT ID_PAGE_PREV = 32780;
constexpr UINT ID_PAGE_NEXT = 32784;
constexpr UINT ID_PAGE_FORWARD10 = 188;
constexpr UINT ID_PAGE_LAST = 32782;
constexpr UINT ID_VIEW_GRID = 153;
constexpr UINT ID_VIEW_SHEET_NUMBERS = 189;
constexpr UINT ID_VIEW_REGION_NUMBERS = 161;
constexpr UINT ID_VIEW_LINE_NUMBERS = 351;
constexpr UINT ID_VIEW_PAPER_IMAGE = 364;
// The four choices run from 354 to 357, but the offset is not the spacing: offsets 1, 2 and 3 mean
// 1, 5 and 10 mm.
constexpr UINT ID_GRID_NONE = 354;
constexpr UINT ID_GRID_1MM = 355;
constexpr UINT ID_GRID_5MM = 356;
constexpr UINT ID_GRID_10MM = 357;

// Tool modes (item toolbar).
constexpr UINT ID_TOOL_ADD_SHEET = 32791;
constexpr UINT ID_TOOL_DRAW_SHEET = 32800;
constexpr UINT ID_TOOL_SELECT_SHEETS = 32797;
constexpr UINT ID_TOOL_ADD_REGION = 32790;
constexpr UINT ID_TOOL_DRAW_REGION = 32801;
constexpr UINT ID_TOOL_SELECT_REGIONS = 32798;
constexpr UINT ID_TOOL_ADD_LINE = 32792;
constexpr UINT ID_TOOL_ADD_LINE_TABLE = 32796;
constexpr UINT ID_TOOL_SELECT_LINES = 32799;

// Sheets.
constexpr UINT ID_SHEET_BACKGROUND = 152;
constexpr UINT ID_SHEET_ADJUST = 214;
constexpr UINT ID_SHEET_ALIGN_LEFT = 170; // to 175
// This run cannot grow: 179 is ID_CLEAR_RESERVATIONS.
constexpr UINT ID_SHEET_SAME_WIDTH = 176; // 176, 177, 178
constexpr UINT ID_SHEET_FIT_IMAGE_HEIGHT = 180;
constexpr UINT ID_SHEET_FIT_IMAGE_WIDTH = 181;
constexpr UINT ID_SHEET_CENTER_H = 358;
constexpr UINT ID_SHEET_CENTER_V = 359;
// The two directions are not adjacent here, unlike 252 and 253 for regions.
constexpr UINT ID_SHEET_IMAGE_ROTATE_CW = 261;
constexpr UINT ID_SHEET_IMAGE_ROTATE_CCW = 223;
constexpr UINT ID_SHEET_DIVIDE = 403;
constexpr UINT ID_SHEET_ORDER = 528;
constexpr UINT ID_SHEET_COPY_SETTINGS = 529;

// Text regions.
constexpr UINT ID_REGION_BACKGROUND = 275;
constexpr UINT ID_REGION_BORDER = 160;
constexpr UINT ID_REGION_ROTATE_CW = 252;
constexpr UINT ID_REGION_ROTATE_CCW = 253;
constexpr UINT ID_REGION_IMAGE_ROTATE_CW = 226;
constexpr UINT ID_REGION_IMAGE_ROTATE_CCW = 227;
constexpr UINT ID_REGION_ADJUST = 183;
// The align, same-width and fit-image numbers are the sheet ones plus 200, as 170 and 370; the
// centring ones are not (358 and 360).
constexpr UINT ID_REGION_ALIGN_LEFT = 370; // to 375
constexpr UINT ID_REGION_SAME_WIDTH = 376; // 376, 377, 378
constexpr UINT ID_REGION_FIT_IMAGE_HEIGHT = 380;
constexpr UINT ID_REGION_FIT_IMAGE_WIDTH = 381;
constexpr UINT ID_REGION_CENTER_H = 360;
constexpr UINT ID_REGION_CENTER_V = 361;
constexpr UINT ID_REGION_SPACE_H = 396;
constexpr UINT ID_REGION_SPACE_V = 397;
constexpr UINT ID_REGION_DIVIDE = 404;

// Text.
constexpr UINT ID_TEXT_FONT = 136;
constexpr UINT ID_TEXT_COLOR = 211;
constexpr UINT ID_TEXT_SPACING = 369;
constexpr UINT ID_TEXT_ITALIC = 215;
constexpr UINT ID_TEXT_BOLD = 216;
constexpr UINT ID_TEXT_STRIKEOUT = 251;
constexpr UINT ID_TEXT_UNDERLINE = 213;
constexpr UINT ID_TEXT_ALIGN_LEFT = 137;
constexpr UINT ID_TEXT_ALIGN_CENTER = 138;
constexpr UINT ID_TEXT_ALIGN_RIGHT = 139;
constexpr UINT ID_TEXT_ROTATE_CW = 140;
// Not 140 + 1, which is ID_TEXT_OUTLINE.
constexpr UINT ID_TEXT_ROTATE_CCW = 186;
constexpr UINT ID_TEXT_OUTLINE = 141;
constexpr UINT ID_FIND_REPLACE = 409;
constexpr UINT ID_IMPORT_TEXT = 367; // the canvas context menus only

// Ruled lines.
constexpr UINT ID_LINE_ADJUST = 217;
constexpr UINT ID_LINE_CENTER_H = 362;
constexpr UINT ID_LINE_CENTER_V = 363;
constexpr UINT ID_LINE_SPACE = 350;
constexpr UINT ID_LINE_ALL_SHEETS = 536;

// The canvas context menu.
constexpr UINT ID_DELETE_ITEM = 203;

// Data and printing.
constexpr UINT ID_ADDRESS_BOOK = 301;
constexpr UINT ID_RELOAD_RESERVATIONS = 391;
constexpr UINT ID_CLEAR_RESERVATIONS = 179;
constexpr UINT ID_PRINT_SETTINGS = 163;
constexpr UINT ID_TEST_PRINT = 166;

// Status-bar panes; the first holds the idle text and the commands' prompts.
constexpr UINT ID_SEPARATOR = 0;
// Panes share the number space with commands; 203, the next one, is ID_DELETE_ITEM.
constexpr UINT ID_INDICATOR_CURSOR = 202;
constexpr UINT ID_INDICATOR_SELECTION = 130;
constexpr UINT ID_INDICATOR_TEMPLATE = 131;
