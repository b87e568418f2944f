/*
 * Shows a fixed warning with an OK button and reports nothing back.
 */
#include "datamode/ui/uiText.h"

#include "app/qtText.h"
#include "platform/services.h"

namespace dataui {

void ShowUnrepresentableText()
{
    AppMessageBox(QStringLiteral("入力された文字列には使用できない文字が含まれています。"), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace dataui
