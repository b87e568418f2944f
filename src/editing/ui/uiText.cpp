#include "editing/ui/uiText.h"

#include <QColorDialog>
#include <QLineEdit>

#include "app/pictureFileDialog.h"
#include "platform/cp932.h"
#include "platform/services.h"

namespace editui {

QString ToQ(const std::string& cp932Text) { return QString::fromStdString(cp932::ToUtf8(cp932Text)); }

std::optional<std::string> FromQ(const QString& text) { return cp932::FromUtf8(text.toStdString()); }

void ShowUnencodableMessage()
{
    AfxMessageBox(cp932::FromUtf8("この文字は使用できません。シフトJISで表せる文字を入力してください。").value(),
                  MB_OK | MB_ICONEXCLAMATION);
}

bool ReadText(QLineEdit* edit, std::string& out, bool quiet)
{
    auto text = FromQ(edit->text());
    if (!text) {
        if (quiet)
            return false;
        ShowUnencodableMessage();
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
    CPictureFileDialog dlg(true, QString(), QString(), 0, ToQ(filter), parent);
    if (dlg.exec() != QDialog::Accepted || dlg.GetPathName().isEmpty())
        return std::nullopt;
    auto stored = dlg.GetCp932PathName();
    if (!stored)
        ShowUnencodableMessage();
    return stored;
}

std::optional<COLORREF> DefaultChooseColor(QWidget* parent, COLORREF initial)
{
    QColor c = QColorDialog::getColor(QColor(GetRValue(initial), GetGValue(initial), GetBValue(initial)), parent);
    if (!c.isValid())
        return std::nullopt;
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace

CChoosers& Choosers()
{
    static CChoosers choosers{DefaultChooseImage, DefaultChooseColor};
    return choosers;
}

} // namespace editui
