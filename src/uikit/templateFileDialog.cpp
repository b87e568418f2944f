/*
 * Draws a sheet template to scale beside the file chooser and lists its paper size and counts
 * below. When the user moves to another file, OnFileNameChange loads it into m_template, sets
 * m_bValid, repaints the preview and rewrites the text. The preview holds no data of its own: it
 * reads both members through its owner, and leaves m_template alone while m_bValid is 0. Template
 * coordinates are in 0.1 mm with y growing upwards, and MapToPreview turns them into pixels with y
 * growing downwards.
 */
#include "uikit/templateFileDialog.h"

#include <algorithm>
#include <cstdint>

#include <QPainter>
#include <QPlainTextEdit>

#include "platform/archive.h"
#include "platform/numbers.h"

CTemplatePreview::CTemplatePreview(CTemplateFileDialog* owner) : QWidget(owner), m_pOwner(owner)
{
    // 132 x 180 dialog units.
    setFixedSize(198, 293);
}

void CTemplatePreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect frame = rect();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    if (!m_pOwner->m_bValid)
        return;
    const CLabelSheetTemplate& t = m_pOwner->m_template;
    // Edges far outside the frame are drawn as just outside it, so that no pixel arithmetic overflows.
    auto toQ = [&](const RECT& rc) {
        RECT m = CTemplateFileDialog::MapToPreview(t.m_rcPaper, frame, rc);
        auto edge = [](LONG v) { return std::clamp<int>(v, -(1 << 20), 1 << 20); };
        // A QRect made from two points includes its bottom right point, while a RECT's right and
        // bottom lie just outside, hence the - 1. The clamp comes first, so the subtraction cannot
        // overflow.
        return QRect(QPoint(edge(m.left), edge(m.top)), QPoint(edge(m.right) - 1, edge(m.bottom) - 1));
    };
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(toQ(t.m_rcPaper));
    p.setPen(QPen(Qt::black, 1));
    // The white brush is still set, so a sheet covers what lies beneath it; the regions follow
    // without a fill and stay visible on top of the sheets.
    for (const RECT& rc : t.m_arcSheet)
        p.drawRect(toQ(rc));
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    for (const RECT& rc : t.m_arcRegion)
        p.drawRect(toQ(rc));
}

CTemplateFileDialog::CTemplateFileDialog(bool bOpenFileDialog, const QString& defExt, const QString& fileName, unsigned,
                                         const QString& filter, QWidget* parent)
    : CPreviewFileDialog(UserFileKind::sheetTemplate, bOpenFileDialog, defExt, fileName, filter,
                         QString::fromUtf8("テンプレートファイルを開く"), parent)
{
    m_wndPreview = new CTemplatePreview(this);
    m_editInfo = new QPlainTextEdit(this);
    m_editInfo->setReadOnly(true);
    // InfoText ends its third line with a line break, so the editor holds four lines, the last one
    // empty.
    m_editInfo->setFixedHeight(m_editInfo->fontMetrics().lineSpacing() * 4 + 12);
    AddPreview(m_wndPreview, m_editInfo);
    m_strInfo = InfoText(nullptr);
    m_editInfo->setPlainText(QString(m_strInfo).remove(QLatin1Char('\r')));
}

bool CTemplateFileDialog::LoadPreviewTemplate()
{
    if (GetPathName().isEmpty())
        return false;
    std::vector<uint8_t> bytes;
    return ReadFileBytes(std::filesystem::path(GetPathName().toStdString()), bytes) &&
           m_template.Load(std::move(bytes));
}

RECT CTemplateFileDialog::MapToPreview(const RECT& rcPaper, const QRect& frame, const RECT& rc)
{
    // The rectangles come from the file: no int arithmetic that INT_MIN or INT_MAX could overflow.
    const bool large = int64_t{rcPaper.right} - rcPaper.left > 2100 || int64_t{rcPaper.top} - rcPaper.bottom > 2970;
    // The paper picks the scale but is not subtracted, so positions count from the template's own
    // origin. Paper of 2970 x 2100 is wider than 2100 and takes the larger scale: it spans the
    // frame's width and about half its height.
    const double fx = large ? 1.0 / 2970 : 1.0 / 2100;
    const double fy = large ? 1.0 / 4200 : 1.0 / 2970;
    const double L = frame.left(), T = frame.top(), W = frame.width(), H = frame.height();
    RECT m;
    m.left = TruncToInt(rc.left * fx * W + L);
    m.right = TruncToInt(rc.right * fx * W + L);
    // The cast comes before the minus sign because negating INT_MIN as an int would overflow.
    m.top = TruncToInt(T + -static_cast<double>(rc.top) * fy * H);
    m.bottom = TruncToInt(T + -static_cast<double>(rc.bottom) * fy * H);
    return m;
}

QString CTemplateFileDialog::InfoText(const CLabelSheetTemplate* t)
{
    if (!t)
        return QString::fromUtf8("【用紙サイズ】\r\n【シート数】\r\n【文字列編集領域数】\r\n");
    const RECT& p = t->m_rcPaper;
    return QString::fromUtf8("【用紙サイズ】　%1 × %2 mm\r\n【シート数】　%3\r\n【文字列編集領域数】　%4\r\n")
        .arg(QString::fromStdString(FormatFixed1((static_cast<double>(p.right) - p.left) * 0.1)),
             QString::fromStdString(FormatFixed1((static_cast<double>(p.top) - p.bottom) * 0.1)),
             QString::number(t->GetSheetCount()), QString::number(t->GetRegionCount()));
}

void CTemplateFileDialog::OnFileNameChange()
{
    // The flag is set before repaint, which paints at once and reads it; a file that fails to load
    // thus clears the old drawing and brings back the bare labels.
    m_bValid = LoadPreviewTemplate() ? 1 : 0;
    m_wndPreview->repaint();
    m_strInfo = InfoText(m_bValid ? &m_template : nullptr);
    m_editInfo->setPlainText(QString(m_strInfo).remove(QLatin1Char('\r')));
}
