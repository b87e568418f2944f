#include "datamode/ui/uiText.h"

#include "platform/cp932.h"
#include "platform/services.h"

namespace dataui {

QString Qs(const std::string& cp932Text) { return QString::fromStdString(cp932::ToUtf8(cp932Text)); }

std::optional<std::string> ToCp932(const QString& text) { return cp932::FromUtf8(text.toStdString()); }

std::string Cp(const char* utf8Text) { return cp932::FromUtf8(utf8Text).value_or(std::string()); }

void ShowUnrepresentableText()
{
    AfxMessageBox(Cp("入力された文字列には使用できない文字が含まれています。"), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace dataui
