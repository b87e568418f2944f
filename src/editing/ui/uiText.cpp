#include "editing/ui/uiText.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>

#include "platform/cp932.h"
#include "platform/paths.h"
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

QString QtFilterFromMfc(const std::string& cp932Filter)
{
    QStringList parts = ToQ(cp932Filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString name = parts[i];
        int paren = name.indexOf('(');
        if (paren >= 0)
            name = name.left(paren);
        filters << name + "(" + parts[i + 1].split(';').join(' ') + ")";
    }
    return filters.join(";;");
}

namespace {

std::optional<std::string> DefaultChooseImage(QWidget* parent, const std::string& filter)
{
    QString path = QFileDialog::getOpenFileName(parent, QString::fromUtf8("画像ファイルを開く"), QString(),
                                                QtFilterFromMfc(filter));
    if (path.isEmpty())
        return std::nullopt;
    auto stored = Cp932Path(std::filesystem::path(path.toStdString()));
    if (!stored) {
        ShowUnencodableMessage();
        return std::nullopt;
    }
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
