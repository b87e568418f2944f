#include "datamode/ui/ruleImageFile.h"

#include "uikit/pictureFileDialog.h"
#include "uikit/qtText.h"

namespace dataui {

std::optional<std::string> ChooseRuleImageFile(QWidget* parent)
{
    CPictureFileDialog dlg(
        true, {}, {}, 0, QStringLiteral("画像ファイル(*.jpg;*.bmp;*.png;*.tif;*.gif)|*.jpg;*.bmp;*.png;*.tif;*.gif||"),
        parent);
    if (dlg.exec() != QDialog::Accepted || dlg.GetPathName().isEmpty())
        return std::nullopt;
    std::optional<std::string> cp = dlg.GetCp932PathName();
    if (!cp)
        ShowUnencodableTextMessage();
    return cp;
}

} // namespace dataui
