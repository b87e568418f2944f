#include "uikit/qtText.h"

#include <QList>

#include "platform/cp932.h"
#include "platform/services.h"

QString FromCp932(const std::string& cp932Text) { return QString::fromStdString(cp932::ToUtf8(cp932Text)); }

std::optional<std::string> ToCp932(const QString& text) { return cp932::FromUtf8(text.toStdString()); }

int AppMessageBox(const QString& text, UINT type)
{
    // The program's own messages are all cp932-safe; a stray character is shown as '?' rather than lost.
    std::optional<std::string> s = ToCp932(text);
    if (!s) {
        // By code point: a character beyond the BMP is two QChars, and neither half converts alone.
        QString safe;
        for (char32_t c : text.toUcs4()) {
            const QString one = QString::fromUcs4(&c, 1);
            safe += ToCp932(one) ? one : QStringLiteral("?");
        }
        s = ToCp932(safe);
    }
    return AfxMessageBox(s.value_or(std::string()), type);
}

void ShowUnencodableTextMessage()
{
    AppMessageBox(QStringLiteral("入力された文字列には使用できない文字が含まれています。"), MB_OK | MB_ICONEXCLAMATION);
}
