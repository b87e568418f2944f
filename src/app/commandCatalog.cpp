/*
 * Holds the wording of the commands and the shape of the main menu and toolbars as plain data
 * keyed by command id. RegisterCommandTexts copies kTexts into a CCommandTable, while the layout
 * functions return trees or lists of ids without command texts. The id is thus the link between a
 * place in a menu and its text, tooltip and shortcut, and a command that stands in both menu and
 * toolbar is described once. Each layout call builds a fresh value, so a caller can change its
 * result without affecting another call.
 */
#include "app/commandCatalog.h"

#include "uikit/commandIds.h"
#include "uikit/commandTable.h"

namespace {

// Relies on the member defaults of CMenuItemDef: id 0 together with an empty title is what marks a
// separator.
CMenuItemDef Sep() { return {}; }
// The title stays empty because a title would make the entry a submenu; the wording comes from the
// text registered for the id.
CMenuItemDef Item(UINT id) { return {id, {}, {}}; }
// The title is written here and not in kTexts, since a submenu has no id of its own to look one up
// by. The items may themselves come from Sub, which is how the edit menu holds its grid submenu.
CMenuItemDef Sub(const char* title, std::vector<CMenuItemDef> items)
{
    return {0, QString::fromUtf8(title), std::move(items)};
}
// Short form for menus that hold nothing but commands and separators; a list with a nested Sub is
// written with Item and Sep instead. Items({ID_TEMPLATE_MODE, ID_DATA_MODE, 0, ID_VIEW_EDIT_MODE})
// gives four entries, the third a separator.
std::vector<CMenuItemDef> Items(std::initializer_list<UINT> ids)
{
    std::vector<CMenuItemDef> v;
    // This works only as long as no real command has the id 0; the toolbar lists depend on the
    // same rule.
    for (UINT id : ids)
        v.push_back(id ? Item(id) : Sep());
    return v;
}

// One row for a command, held as pointers to string literals, so no QString is built before
// RegisterCommandTexts runs. Rows with a base id plus a number, such as ID_SHEET_ALIGN_LEFT + 3,
// need the ids after the base to be consecutive and free of other commands. For alignment the
// offsets 0 to 2 are left, centre and right, and 3 to 5 are top, middle and bottom; for equal size
// 0 to 2 are width, height and both.
struct TextDef {
    UINT id;
    // UTF-8, and needed in each row, as it is converted without a null test. The & marks the
    // letter after it as the key that picks the entry in an open menu.
    const char* text;
    // May be null. It matters where the menu text is clear only under its menu's title: the sheet
    // and the region background both read 背景(&B), and a toolbar button has no title above it to
    // tell them apart.
    const char* tip;
    // A key sequence in the form QKeySequence reads, such as Ctrl+S, or null for no shortcut.
    const char* keys;
};

// Menu texts, tooltips (when they differ from the menu text) and shortcuts.
const TextDef kTexts[] = {
    {ID_FILE_NEW, "新規作成", nullptr, "Ctrl+N"},
    {ID_FILE_OPEN, "開く...", nullptr, "Ctrl+O"},
    {ID_FILE_SAVE, "上書き保存", nullptr, "Ctrl+S"},
    {ID_FILE_SAVE_AS, "名前を付けて保存(&A)...", nullptr, nullptr},
    {ID_TEMPLATE_OPEN, "テンプレートファイルを開く(&T)", nullptr, nullptr},
    {ID_TEMPLATE_SAVE, "テンプレートデータの保存(&E)", nullptr, nullptr},
    {ID_FILE_PRINT, "印刷...", nullptr, "Ctrl+P"},
    {ID_FILE_PRINT_SETUP, "プリンタの設定(&R)...", nullptr, nullptr},
    {ID_APP_EXIT, "アプリケーションの終了(&X)", nullptr, nullptr},
    {ID_EDIT_UNDO, "元に戻す(&U)", nullptr, "Ctrl+Z"},
    {ID_EDIT_REDO, "やり直し(&R)", nullptr, "Ctrl+Y"},
    {ID_GRID_NONE, "なし(&N)", nullptr, nullptr},
    {ID_GRID_1MM, "1mm単位(&O)", nullptr, nullptr},
    {ID_GRID_5MM, "5mm単位(&F)", nullptr, nullptr},
    {ID_GRID_10MM, "10mm単位(&T)", nullptr, nullptr},
    {ID_RELOAD_RESERVATIONS, "印刷予約データの再読み込み(&L)", nullptr, nullptr},
    {ID_CLEAR_RESERVATIONS, "印刷予約データのクリア(&C)", nullptr, nullptr},
    {ID_TEMPLATE_MODE, "テンプレートモード(&T)", nullptr, nullptr},
    {ID_DATA_MODE, "データモード(&D)", nullptr, nullptr},
    {ID_VIEW_EDIT_MODE, "エディットモード(&E)", nullptr, nullptr},
    {ID_VIEW_PREVIEW_MODE, "プレビューモード(&P)", nullptr, nullptr},
    {ID_VIEW_ZOOM_IN, "拡大(&I)", nullptr, nullptr},
    {ID_VIEW_ZOOM_OUT, "縮小(&O)", nullptr, nullptr},
    {ID_PAGE_FIRST, "最初のページ(&B)", nullptr, nullptr},
    {ID_PAGE_BACK10, "10ページ戻る(&W)", nullptr, nullptr},
    {ID_PAGE_PREV, "前のページ(&L)", nullptr, nullptr},
    {ID_PAGE_NEXT, "次のページ(&N)", nullptr, nullptr},
    {ID_PAGE_FORWARD10, "10ページ進む(&A)", nullptr, nullptr},
    {ID_PAGE_LAST, "最後のページ(&F)", nullptr, nullptr},
    {ID_VIEW_GRID, "グリッドの表示(&G)", nullptr, nullptr},
    {ID_VIEW_SHEET_NUMBERS, "シート番号の表示(&R)", nullptr, nullptr},
    {ID_VIEW_REGION_NUMBERS, "文字列編集領域番号の表示(&N)", nullptr, nullptr},
    {ID_VIEW_LINE_NUMBERS, "罫線番号の表示(&K)", nullptr, nullptr},
    {ID_VIEW_PAPER_IMAGE, "用紙画像の表示(&Y)", nullptr, nullptr},
    {ID_TOOL_ADD_SHEET, "シートの追加", nullptr, nullptr},
    {ID_TOOL_DRAW_SHEET, "シートの追加", nullptr, nullptr},
    {ID_TOOL_SELECT_SHEETS, "シートの位置・サイズ変更", nullptr, nullptr},
    {ID_TOOL_ADD_REGION, "文字列編集領域の追加", nullptr, nullptr},
    {ID_TOOL_DRAW_REGION, "文字列編集領域の追加", nullptr, nullptr},
    {ID_TOOL_SELECT_REGIONS, "文字列編集領域の位置・サイズ変更", nullptr, nullptr},
    {ID_TOOL_ADD_LINE, "罫線の追加", nullptr, nullptr},
    {ID_TOOL_ADD_LINE_TABLE, "罫線（表）の追加", nullptr, nullptr},
    {ID_TOOL_SELECT_LINES, "罫線の位置・長さ変更", nullptr, nullptr},
    {ID_SHEET_BACKGROUND, "背景(&B)", "シートの背景", nullptr},
    {ID_SHEET_ADJUST, "位置・サイズ調整(&P)", "シートの位置・サイズ調整", nullptr},
    {ID_SHEET_ALIGN_LEFT + 0, "左(&L)", nullptr, nullptr},
    {ID_SHEET_ALIGN_LEFT + 1, "左右中央(&C)", nullptr, nullptr},
    {ID_SHEET_ALIGN_LEFT + 2, "右(&R)", nullptr, nullptr},
    {ID_SHEET_ALIGN_LEFT + 3, "上(&T)", nullptr, nullptr},
    {ID_SHEET_ALIGN_LEFT + 4, "上下中央(&M)", nullptr, nullptr},
    {ID_SHEET_ALIGN_LEFT + 5, "下(&B)", nullptr, nullptr},
    {ID_SHEET_SAME_WIDTH + 0, "幅(&W)", nullptr, nullptr},
    {ID_SHEET_SAME_WIDTH + 1, "高さ(&H)", nullptr, nullptr},
    {ID_SHEET_SAME_WIDTH + 2, "両方(&B)", nullptr, nullptr},
    {ID_SHEET_CENTER_H, "用紙の左右中央に配置する(&C)", nullptr, nullptr},
    {ID_SHEET_CENTER_V, "用紙の上下中央に配置する(&M)", nullptr, nullptr},
    {ID_SHEET_FIT_IMAGE_HEIGHT, "高さを固定して実行(&H)", nullptr, nullptr},
    {ID_SHEET_FIT_IMAGE_WIDTH, "幅を固定して実行(&W)", nullptr, nullptr},
    {ID_SHEET_IMAGE_ROTATE_CW, "時計回りに90度(&R)", nullptr, nullptr},
    {ID_SHEET_IMAGE_ROTATE_CCW, "反時計回りに90度(&L)", nullptr, nullptr},
    {ID_SHEET_DIVIDE, "シート枠の分割(&D)", nullptr, nullptr},
    {ID_SHEET_COPY_SETTINGS, "すべてのシートを同じ設定にする(&C)", nullptr, nullptr},
    {ID_SHEET_ORDER, "シートオーダー(&O)", nullptr, nullptr},
    {ID_REGION_BACKGROUND, "背景(&B)", "文字列編集領域の背景", nullptr},
    {ID_REGION_BORDER, "枠線(&K)", "文字列編集領域の枠線", nullptr},
    {ID_REGION_ADJUST, "位置・サイズ調整(&P)", "文字列編集領域の位置・サイズ調整", nullptr},
    {ID_REGION_ROTATE_CW, "90度回転（時計回り）(&R)", "文字列編集領域の回転（時計回り）", nullptr},
    {ID_REGION_ROTATE_CCW, "90度回転（反時計回り）(&L)", "文字列編集領域の回転（反時計回り）", nullptr},
    {ID_REGION_IMAGE_ROTATE_CW, "背景画像の回転（時計回りに90度）(&R)", nullptr, nullptr},
    {ID_REGION_IMAGE_ROTATE_CCW, "背景画像の回転（反時計回りに90度）(&L)", nullptr, nullptr},
    {ID_REGION_ALIGN_LEFT + 0, "左(&L)", nullptr, nullptr},
    {ID_REGION_ALIGN_LEFT + 1, "左右中央(&C)", nullptr, nullptr},
    {ID_REGION_ALIGN_LEFT + 2, "右(&R)", nullptr, nullptr},
    {ID_REGION_ALIGN_LEFT + 3, "上(&T)", nullptr, nullptr},
    {ID_REGION_ALIGN_LEFT + 4, "上下中央(&M)", nullptr, nullptr},
    {ID_REGION_ALIGN_LEFT + 5, "下(&B)", nullptr, nullptr},
    {ID_REGION_SAME_WIDTH + 0, "幅(&W)", nullptr, nullptr},
    {ID_REGION_SAME_WIDTH + 1, "高さ(&H)", nullptr, nullptr},
    {ID_REGION_SAME_WIDTH + 2, "両方(&B)", nullptr, nullptr},
    {ID_REGION_CENTER_H, "用紙の左右中央に配置する(&C)", nullptr, nullptr},
    {ID_REGION_CENTER_V, "用紙の上下中央に配置する(&M)", nullptr, nullptr},
    {ID_REGION_SPACE_H, "水平方向(&H)", nullptr, nullptr},
    {ID_REGION_SPACE_V, "垂直方向(&V)", nullptr, nullptr},
    {ID_REGION_FIT_IMAGE_HEIGHT, "高さを固定して実行(&H)", nullptr, nullptr},
    {ID_REGION_FIT_IMAGE_WIDTH, "幅を固定して実行(&W)", nullptr, nullptr},
    {ID_REGION_DIVIDE, "文字列編集領域の分割(&D)", nullptr, nullptr},
    {ID_TEXT_FONT, "フォント(&F)", nullptr, nullptr},
    {ID_TEXT_COLOR, "色(&C)", "文字の色", nullptr},
    {ID_TEXT_SPACING, "文字間隔(&E)", nullptr, nullptr},
    {ID_TEXT_ITALIC, "斜体(&I)", nullptr, nullptr},
    {ID_TEXT_BOLD, "太字(&B)", nullptr, nullptr},
    {ID_TEXT_STRIKEOUT, "取り消し線(&K)", nullptr, nullptr},
    {ID_TEXT_UNDERLINE, "下線(&U)", nullptr, nullptr},
    {ID_TEXT_ALIGN_LEFT, "左寄せ(&L)", nullptr, nullptr},
    {ID_TEXT_ALIGN_CENTER, "中央寄せ(&C)", nullptr, nullptr},
    {ID_TEXT_ALIGN_RIGHT, "右寄せ(&R)", nullptr, nullptr},
    {ID_TEXT_ROTATE_CW, "90度回転（時計回り）(&R)", "文字列の回転（時計回り）", nullptr},
    {ID_TEXT_ROTATE_CCW, "90度回転（反時計回り）(&L)", "文字列の回転（反時計回り）", nullptr},
    {ID_TEXT_OUTLINE, "縁取り(&H)", nullptr, nullptr},
    {ID_FIND_REPLACE, "検索・置換(&F)", nullptr, nullptr},
    {ID_IMPORT_TEXT, "文字列の読み込み(&T)", nullptr, nullptr},
    {ID_LINE_ADJUST, "位置・長さ調整(&P)", "罫線の位置・長さ調整", nullptr},
    {ID_LINE_CENTER_H, "用紙の左右中央に配置する(&C)", nullptr, nullptr},
    {ID_LINE_CENTER_V, "用紙の上下中央に配置する(&M)", nullptr, nullptr},
    {ID_LINE_SPACE, "等間隔に配置(&I)", nullptr, nullptr},
    {ID_LINE_ALL_SHEETS, "すべてのシートに自動配置(&A)", nullptr, nullptr},
    {ID_DELETE_ITEM, "削除(&D)", nullptr, nullptr},
    {ID_ADDRESS_BOOK, "住所録(&A)", nullptr, nullptr},
    {ID_ENVIRONMENT_SETTINGS, "環境設定(&S)", nullptr, nullptr},
    {ID_PRINT_SETTINGS, "印刷設定(&P)", nullptr, nullptr},
    {ID_TEST_PRINT, "テスト印刷(&T)", nullptr, nullptr},
    {ID_AUTO_PROCESS_SETTINGS, "自動処理設定(&A)", nullptr, nullptr},
    {ID_APP_ABOUT, "バージョン情報 PENWICK(&A)...", nullptr, nullptr},
    {ID_RECEIVE_DATABASE_DATA, "データベースのデータの受信", nullptr, nullptr},
};

} // namespace

// Supplies texts alone: handlers are added to the table separately, and the layouts decide where a
// command stands. A new command therefore needs a row in kTexts as well as a place in a layout.
void RegisterCommandTexts(CCommandTable& table)
{
    for (const TextDef& d : kTexts) {
        CCommandInfo info;
        info.id = d.id;
        info.text = QString::fromUtf8(d.text);
        if (d.tip)
            info.tip = QString::fromUtf8(d.tip);
        // Latin-1 is enough here because the shortcuts in kTexts are plain ASCII; text and tip are
        // Japanese and need UTF-8.
        if (d.keys)
            info.shortcut = QKeySequence(QString::fromLatin1(d.keys));
        table.Register(info);
    }
}

// Entries appear in the order written, and the top level consists of submenus only. The alignment
// and same-size commands are given as base id plus offset, and these offsets must agree with the
// rows of kTexts: ID_REGION_SAME_WIDTH + 1 is the height in both places. Changing the order of
// entries is harmless to that link, but changing an offset makes the entry run another command.
std::vector<CMenuItemDef> MainMenuLayout()
{
    // clang-format off
    return {
        Sub("ファイル(&F)",
            {Item(ID_FILE_NEW), Item(ID_FILE_OPEN), Item(ID_FILE_SAVE), Item(ID_FILE_SAVE_AS), Sep(),
             Item(ID_TEMPLATE_OPEN), Item(ID_TEMPLATE_SAVE), Sep(), Item(ID_FILE_PRINT), Item(ID_FILE_PRINT_SETUP),
             Sep(), Item(ID_FILE_MRU_FILE1), Sep(), Item(ID_APP_EXIT)}),
        Sub("編集(&E)",
            {Item(ID_EDIT_UNDO), Item(ID_EDIT_REDO), Sep(),
             Sub("グリッドにあわせて編集(&G)", Items({ID_GRID_NONE, ID_GRID_1MM, ID_GRID_5MM, ID_GRID_10MM})), Sep(),
             Item(ID_RELOAD_RESERVATIONS), Item(ID_CLEAR_RESERVATIONS)}),
        Sub("表示(&V)", Items({ID_TEMPLATE_MODE, ID_DATA_MODE, 0, ID_VIEW_EDIT_MODE, ID_VIEW_PREVIEW_MODE, 0,
                              ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, 0, ID_PAGE_FIRST, ID_PAGE_BACK10, ID_PAGE_PREV,
                              ID_PAGE_NEXT, ID_PAGE_FORWARD10, ID_PAGE_LAST, 0, ID_VIEW_GRID, ID_VIEW_SHEET_NUMBERS,
                              ID_VIEW_REGION_NUMBERS, ID_VIEW_LINE_NUMBERS, ID_VIEW_PAPER_IMAGE})),
        Sub("シート(&S)",
            {Item(ID_SHEET_BACKGROUND), Item(ID_SHEET_ADJUST), Sep(),
             Sub("整列(&A)", Items({ID_SHEET_ALIGN_LEFT, ID_SHEET_ALIGN_LEFT + 1, ID_SHEET_ALIGN_LEFT + 2,
                                    ID_SHEET_ALIGN_LEFT + 3, ID_SHEET_ALIGN_LEFT + 4, ID_SHEET_ALIGN_LEFT + 5})),
             Sub("同じサイズに揃える(&M)",
                 Items({ID_SHEET_SAME_WIDTH, ID_SHEET_SAME_WIDTH + 1, ID_SHEET_SAME_WIDTH + 2})),
             Sub("用紙の中央に配置する(&C)", Items({ID_SHEET_CENTER_H, ID_SHEET_CENTER_V})),
             Sub("縦横比を背景画像に合わせる(&S)", Items({ID_SHEET_FIT_IMAGE_HEIGHT, ID_SHEET_FIT_IMAGE_WIDTH})),
             Sub("背景画像の回転(&R)", Items({ID_SHEET_IMAGE_ROTATE_CW, ID_SHEET_IMAGE_ROTATE_CCW})), Sep(),
             Item(ID_SHEET_DIVIDE), Item(ID_SHEET_COPY_SETTINGS), Item(ID_SHEET_ORDER)}),
        Sub("文字列編集領域(&R)",
            {Item(ID_REGION_BACKGROUND), Item(ID_REGION_BORDER), Item(ID_REGION_ADJUST), Sep(),
             Sub("文字列編集領域の回転(&T)", Items({ID_REGION_ROTATE_CW, ID_REGION_ROTATE_CCW})),
             Sub("背景画像の回転(&R)", Items({ID_REGION_IMAGE_ROTATE_CW, ID_REGION_IMAGE_ROTATE_CCW})), Sep(),
             Sub("整列(&A)", Items({ID_REGION_ALIGN_LEFT, ID_REGION_ALIGN_LEFT + 1, ID_REGION_ALIGN_LEFT + 2,
                                    ID_REGION_ALIGN_LEFT + 3, ID_REGION_ALIGN_LEFT + 4, ID_REGION_ALIGN_LEFT + 5})),
             Sub("同じサイズに揃える(&M)",
                 Items({ID_REGION_SAME_WIDTH, ID_REGION_SAME_WIDTH + 1, ID_REGION_SAME_WIDTH + 2})),
             Sub("用紙の中央に配置(&C)", Items({ID_REGION_CENTER_H, ID_REGION_CENTER_V})),
             Sub("等間隔に配置(&I)", Items({ID_REGION_SPACE_H, ID_REGION_SPACE_V})),
             Sub("縦横比を背景画像に合わせる(&S)", Items({ID_REGION_FIT_IMAGE_HEIGHT, ID_REGION_FIT_IMAGE_WIDTH})),
             Sep(), Item(ID_REGION_DIVIDE)}),
        Sub("文字列(&T)",
            {Item(ID_TEXT_FONT), Item(ID_TEXT_COLOR), Item(ID_TEXT_SPACING), Sep(), Item(ID_TEXT_ITALIC),
             Item(ID_TEXT_BOLD), Item(ID_TEXT_STRIKEOUT), Item(ID_TEXT_UNDERLINE), Sep(), Item(ID_TEXT_ALIGN_LEFT),
             Item(ID_TEXT_ALIGN_CENTER), Item(ID_TEXT_ALIGN_RIGHT), Sep(),
             Sub("文字列の回転(&D)", Items({ID_TEXT_ROTATE_CW, ID_TEXT_ROTATE_CCW})), Item(ID_TEXT_OUTLINE), Sep(),
             Item(ID_FIND_REPLACE)}),
        Sub("罫線(&K)",
            {Item(ID_LINE_ADJUST), Sub("用紙の中央に配置する(&C)", Items({ID_LINE_CENTER_H, ID_LINE_CENTER_V})),
             Item(ID_LINE_SPACE), Item(ID_LINE_ALL_SHEETS)}),
        Sub("データ(&D)", Items({ID_ADDRESS_BOOK})),
        Sub("設定(&O)", Items({ID_ENVIRONMENT_SETTINGS, ID_AUTO_PROCESS_SETTINGS, 0, ID_PRINT_SETTINGS, ID_TEST_PRINT})),
        Sub("ヘルプ(&H)", Items({ID_APP_ABOUT})),
    };
    // clang-format on
}

// The ids here also stand in the main menu, so a button and its menu entry share one registered
// text and shortcut. Each 0 stands between two groups, with none at either end.
std::vector<UINT> MainToolbarLayout()
{
    // clang-format off
    return {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_TEMPLATE_MODE, ID_DATA_MODE, 0, ID_SHEET_BACKGROUND,
            ID_SHEET_ADJUST, 0, ID_TEXT_FONT, ID_TEXT_COLOR, 0, ID_TEXT_ITALIC, ID_TEXT_BOLD, ID_TEXT_STRIKEOUT,
            ID_TEXT_UNDERLINE, 0, ID_TEXT_ALIGN_LEFT, ID_TEXT_ALIGN_CENTER, ID_TEXT_ALIGN_RIGHT, 0, ID_TEXT_ROTATE_CW,
            ID_TEXT_ROTATE_CCW, ID_TEXT_OUTLINE, 0, ID_REGION_BACKGROUND, ID_REGION_BORDER, ID_REGION_ROTATE_CW,
            ID_REGION_ROTATE_CCW, ID_REGION_ADJUST, 0, ID_LINE_ADJUST, 0, ID_PRINT_SETTINGS, 0, ID_FILE_PRINT,
            ID_APP_ABOUT};
    // clang-format on
}

// These ids are not in the main menu, so this bar is their place among the layouts here. The
// groups are for sheets, regions and lines. ID_TOOL_ADD_SHEET and ID_TOOL_DRAW_SHEET have the same
// text, as do the two region commands, so take care to go by the id and not the wording when
// changing them.
std::vector<UINT> ItemToolbarLayout()
{
    // clang-format off
    return {ID_TOOL_ADD_SHEET, ID_TOOL_DRAW_SHEET, ID_TOOL_SELECT_SHEETS, 0, ID_TOOL_ADD_REGION,
            ID_TOOL_DRAW_REGION, ID_TOOL_SELECT_REGIONS, 0, ID_TOOL_ADD_LINE, ID_TOOL_ADD_LINE_TABLE,
            ID_TOOL_SELECT_LINES};
    // clang-format on
}

// Repeats commands of the view menu with a different grouping: the page commands are split into
// backward and forward ones, where the menu keeps all six in one run.
std::vector<UINT> PageToolbarLayout()
{
    return {ID_VIEW_EDIT_MODE, ID_VIEW_PREVIEW_MODE, 0, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT,  0,           ID_PAGE_FIRST,
            ID_PAGE_BACK10,    ID_PAGE_PREV,         0, ID_PAGE_NEXT,    ID_PAGE_FORWARD10, ID_PAGE_LAST};
}
