/*
 * Edits a block of text while showing, line by line, how it fits a set of regions. Every text
 * change and a one-second timer run ComputeLineFit, which refills the lines, the CR LF text and
 * the space counts; the repaint that follows turns the counts into frames through MarkerRect. OK
 * stops the timer and fits once more, so these fields describe the accepted text when the dialog
 * closes.
 */
#include "editing/ui/loadTextsDialog.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "uikit/qtText.h"

CImportTextEdit::CImportTextEdit(CImportTextDialog* owner) : m_pOwner(owner)
{
    // MarkerRect puts line i at i line heights below the first, so a wrapped line would push the
    // text below it off its frames.
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

QPoint CImportTextEdit::TextOrigin() const
{
    QPointF origin = blockBoundingGeometry(document()->firstBlock()).translated(contentOffset()).topLeft();
    double margin = document()->documentMargin();
    return QPoint(static_cast<int>(origin.x() + margin), static_cast<int>(origin.y() + margin));
}

void CImportTextEdit::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    QPainter p(viewport());
    p.setPen(QPen(QColor(255, 0, 0), 0));
    p.setBrush(Qt::NoBrush);
    for (size_t i = 0; i < m_pOwner->m_anSpaces.size(); ++i) {
        QRect r = m_pOwner->MarkerRect(static_cast<int>(i));
        // A frame shrinks to nothing when the overrun is as wide as the text, and is then skipped.
        if (r.width() > 0)
            p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

CImportTextDialog::CImportTextDialog(const CPENWICKDoc& doc, CImportSelection selection, const QString& text,
                                     QWidget* parent)
    : QDialog(parent), m_doc(doc), m_sel(std::move(selection))
{
    setWindowTitle(QString::fromUtf8("文字列の読み込み"));
    m_edit = new CImportTextEdit(this);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_edit->setPlainText(shown);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CImportTextDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CImportTextDialog::reject);
    auto* top = new QVBoxLayout(this);
    top->addWidget(m_edit);
    top->addWidget(buttons);
    resize(480, 360);
    // Connected only after the text is in, so the first fit is the direct call below and not a
    // signal.
    connect(m_edit, &QPlainTextEdit::textChanged, this, &CImportTextDialog::OnChangeText);
    ComputeLineFit();
    m_nTimer = startTimer(1000);
}

void CImportTextDialog::ComputeLineFit()
{
    QString plain = m_edit->toPlainText();
    m_astrLines.clear();
    for (const QString& line : plain.split(QLatin1Char('\n')))
        m_astrLines.push_back(line);
    m_strText = plain;
    m_strText.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Text cp932 cannot hold is measured without the characters it lacks; OK refuses it.
    std::string cp932;
    // When the whole text fails, each line is converted alone; one that fails counts as empty but
    // keeps its CR LF, so the lines after it keep their places.
    if (std::optional<std::string> t = ToCp932(m_strText))
        cp932 = *t;
    else
        for (const QString& line : m_astrLines)
            cp932 += ToCp932(line).value_or(std::string()) + "\r\n";
    m_anSpaces = ::ComputeLineFit(m_doc, m_sel, cp932);
}

QRect CImportTextDialog::MarkerRect(int i) const
{
    if (i < 0 || static_cast<size_t>(i) >= m_anSpaces.size())
        return {};
    QFontMetrics fm(m_edit->font());
    const int lineHeight = fm.lineSpacing();
    const int space = fm.horizontalAdvance(QLatin1Char(' '));
    // There can be more counts than lines; a missing line is taken as empty, so its frame is just
    // the free spaces wide.
    QString line = static_cast<size_t>(i) < m_astrLines.size() ? m_astrLines[i] : QString();
    QPoint origin = m_edit->TextOrigin();
    int left = origin.x();
    int top = origin.y() + i * lineHeight;
    // With a 6-pixel space, a 60-pixel line with 4 spaces left gets a frame 84 pixels wide, and
    // one 2 spaces over gets 48.
    int width = fm.horizontalAdvance(line) + space * m_anSpaces[i];
    return {left, top, width, lineHeight};
}

void CImportTextDialog::OnChangeText()
{
    ComputeLineFit();
    m_edit->viewport()->update();
}

void CImportTextDialog::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nTimer)
        OnChangeText();
    QDialog::timerEvent(event);
}

void CImportTextDialog::accept()
{
    // Text cp932 cannot hold is refused while the user can still mend it.
    if (!ToCp932(m_edit->toPlainText())) {
        ShowUnencodableTextMessage();
        return;
    }
    if (m_nTimer)
        killTimer(m_nTimer);
    m_nTimer = 0;
    ComputeLineFit();
    QDialog::accept();
}
