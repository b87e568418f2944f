/*
 * Converts edit text to cp932 for the pages and supplies the image and colour dialogs they open.
 * The choosers sit in one replaceable table, and a cancelled dialog comes back as an empty
 * optional.
 */
#include "editing/ui/uiText.h"

#include <QColorDialog>
#include <QLineEdit>

#include "platform/cp932.h"
#include "platform/services.h"
#include "uikit/pictureFileDialog.h"

namespace editui {

// On failure out keeps its old value, and callers may rely on that.
bool ReadText(QLineEdit* edit, std::string& out, bool quiet)
{
    auto text = ToCp932(edit->text());
    if (!text) {
        if (quiet)
            return false;
        ShowUnencodableTextMessage();
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    out = std::move(*text);
    return true;
}

namespace {

// The image-open dialog with its preview.
std::optional<std::string> DefaultChooseImage(QWidget* parent, const std::string& filter)
{
    CPictureFileDialog dlg(true, QString(), QString(), 0, FromCp932(filter), parent);
    if (dlg.exec() != QDialog::Accepted || dlg.GetPathName().isEmpty())
        return std::nullopt;
    auto stored = dlg.GetCp932PathName();
    if (!stored)
        ShowUnencodableTextMessage();
    return stored;
}

std::optional<COLORREF> DefaultChooseColor(QWidget* parent, COLORREF initial)
{
    // A cancelled colour dialog returns an invalid colour, which is how it differs from choosing
    // black.
    QColor c = QColorDialog::getColor(QColor(GetRValue(initial), GetGValue(initial), GetBValue(initial)), parent);
    if (!c.isValid())
        return std::nullopt;
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace

CChoosers& Choosers()
{
    // Returned by reference, so assigning to an entry changes which dialog later calls open.
    static CChoosers choosers{DefaultChooseImage, DefaultChooseColor};
    return choosers;
}

} // namespace editui
