#pragma once
// Where the commands stand: the main menu and the three toolbars. A command shows only once its texts
// are registered; it stays disabled until a target handles it.
#include <QString>
#include <vector>

#include "platform/winTypes.h"

struct CMenuItemDef {
    UINT id = 0;                     // 0 with an empty title: a separator
    QString title;                   // a submenu when not empty
    std::vector<CMenuItemDef> items; // the submenu's items
};

class CCommandTable;

// The texts of every command of the main menu and the toolbars.
void RegisterCommandTexts(CCommandTable& table);

std::vector<CMenuItemDef> MainMenuLayout();
// Toolbar buttons in order; 0 is a separator.
std::vector<UINT> MainToolbarLayout();
std::vector<UINT> ItemToolbarLayout();
std::vector<UINT> PageToolbarLayout();
