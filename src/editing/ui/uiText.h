#pragma once
// The screen edge of the editing widgets: reading cp932 text from an edit, and the choosers the pages open.
#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "platform/winTypes.h"
#include "uikit/qtText.h"

class QLineEdit;
class QWidget;

namespace editui {

// Reads an edit as cp932 text. A character cp932 lacks is refused with a message and the focus goes back
// (a quiet read only refuses).
bool ReadText(QLineEdit* edit, std::string& out, bool quiet = false);

// The file and colour dialogs the pages open: by default the image-open dialog with its preview and the
// full colour dialog; tests give scripted answers.
struct CChoosers {
    // cp932 path of an image to open, with an MFC-style filter ("text|patterns||"); empty on cancel.
    std::function<std::optional<std::string>(QWidget* parent, const std::string& cp932Filter)> chooseImage;
    // The full colour dialog starting at initial; empty on cancel.
    std::function<std::optional<COLORREF>(QWidget* parent, COLORREF initial)> chooseColor;
};
CChoosers& Choosers();

} // namespace editui
