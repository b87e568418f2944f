#include "datamode/ui/ruleImageFile.h"

#include <QFileDialog>

#include "datamode/ui/uiText.h"

namespace dataui {

std::optional<std::string> ChooseRuleImageFile(QWidget* parent)
{
    QString path = QFileDialog::getOpenFileName(parent, QStringLiteral("画像ファイルを開く"), QString(),
                                                QStringLiteral("画像ファイル (*.jpg *.bmp *.png *.tif *.gif)"));
    if (path.isEmpty())
        return std::nullopt;
    std::optional<std::string> cp = ToCp932(path);
    if (!cp)
        ShowUnrepresentableText();
    return cp;
}

} // namespace dataui
