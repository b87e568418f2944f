#include "app/qtServices.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "canvas/imageCache.h"
#include "canvas/textEngine.h"
#include "uikit/qtText.h"

namespace {

// A window manager draws a dialog's title bar with a bold face, centres the title and keeps buttons on
// either side of it; a window narrower than that shows "PEN…CK". The width it needs: the title and two
// buttons on each side.
int TitleBarWidth(const QWidget& window)
{
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) +
           4 * window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
}

// Qt sizes a message box by its text, with only some 50 pixels beyond its title's own width. The
// button row spans the box, so its minimum width holds the box open for the title bar.
void KeepTitleWhole(QMessageBox& box)
{
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!buttons || !box.layout())
        return;
    const QMargins margins = box.layout()->contentsMargins();
    buttons->setMinimumWidth(TitleBarWidth(box) - margins.left() - margins.right());
}

} // namespace

int CQtMessageService::MessageBox(const std::string& cp932Text, UINT type)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("PENWICK"));
    box.setText(FromCp932(cp932Text));
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Button {
        QMessageBox::ButtonRole role;
        const char* text;
        int id;
    };
    std::vector<Button> buttons;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        buttons = {{QMessageBox::AcceptRole, "OK", IDOK}, {QMessageBox::RejectRole, "キャンセル", IDCANCEL}};
        break;
    case MB_YESNOCANCEL:
        buttons = {{QMessageBox::YesRole, "はい(&Y)", IDYES},
                   {QMessageBox::NoRole, "いいえ(&N)", IDNO},
                   {QMessageBox::RejectRole, "キャンセル", IDCANCEL}};
        break;
    case MB_YESNO:
        buttons = {{QMessageBox::YesRole, "はい(&Y)", IDYES}, {QMessageBox::NoRole, "いいえ(&N)", IDNO}};
        break;
    default: buttons = {{QMessageBox::AcceptRole, "OK", IDOK}}; break;
    }
    std::vector<std::pair<QAbstractButton*, int>> made;
    for (const Button& b : buttons)
        made.emplace_back(box.addButton(QString::fromUtf8(b.text), b.role), b.id);
    box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    // Escape answers with the cancel (or only) button, as a closed box does.
    box.setEscapeButton(made.back().first);
    KeepTitleWhole(box);
    box.exec();
    for (auto& [button, id] : made)
        if (box.clickedButton() == button)
            return id;
    return made.back().second;
}

CWaitDialogWnd::CWaitDialogWnd(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint)
{
    setWindowTitle(QString::fromUtf8("データを読み込んでいます..."));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    layout->addWidget(m_progress);
    // 143 x 23 dialog units, or what the title needs.
    resize(std::max(215, TitleBarWidth(*this)), 40);
}

void CWaitDialogWnd::Show()
{
    show();
    raise();
    // The build runs without returning to the event loop; paint now so the window is not left blank.
    repaint();
}

void CWaitDialogWnd::Hide() { hide(); }

void CWaitDialogWnd::Update(int percent)
{
    // A progress bar ignores values outside its range, so 130 is cut to 100 and still fills the
    // bar.
    m_progress->setValue(std::clamp(percent, 0, 100));
    // Painted at once for the same reason as in Show; a hidden window only keeps the value.
    if (isVisible())
        m_progress->repaint();
}

int CWaitDialogWnd::Position() const { return m_progress->value(); }

// Trims the text, adds a scheme where one is missing, then lets through only mailto, http and
// https. Anything else, such as "file:" or a path starting with a slash, comes back as an empty
// address, which OpenUrl answers with false.
QUrl CQtUrlOpener::Resolve(const QString& text)
{
    QString s = text.trimmed();
    QUrl u(s, QUrl::TolerantMode);
    // A bare "www.example.jp", as people write it in a record, is a web address.
    if (u.isValid() && u.scheme().isEmpty() && !s.isEmpty() && !s.startsWith(QLatin1Char('/')))
        u = QUrl(QStringLiteral("http://") + s, QUrl::TolerantMode);
    if (!u.isValid())
        return {};
    const QString scheme = u.scheme().toLower();
    // A mail address needs a recipient; "mailto:" alone is refused.
    if (scheme == QLatin1String("mailto"))
        return u.path().isEmpty() ? QUrl() : u;
    // A web address needs a host, so "http:" with nothing after it is refused.
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !u.host().isEmpty())
        return u;
    return {};
}

bool CQtUrlOpener::OpenUrl(const std::string& cp932Url)
{
    QUrl u = Resolve(FromCp932(cp932Url));
    if (u.isEmpty())
        return false;
    return QDesktopServices::openUrl(u);
}

CQtServices::CQtServices() : m_progress(new CWaitDialogWnd)
{
    // A service already in place (a test's fake) stays.
    CServices& s = Services();
    // The m_p member is set only when the slot was filled here; the destructor relies on it to
    // know which slots are its own.
    if (!s.messages)
        s.messages = m_pMessages = &m_messages;
    if (!s.urls)
        s.urls = m_pUrls = &m_urls;
    if (!s.progress)
        s.progress = m_pProgress = m_progress;
    // The text engine and the image cache are shared objects that this class does not own; they
    // are only entered here and taken out later.
    if (!s.measurer)
        s.measurer = m_pMeasurer = &CTextEngine::Shared();
    if (!s.images)
        s.images = m_pImages = &CImageCache::Shared();
}

CQtServices::~CQtServices()
{
    CServices& s = Services();
    // Clears a slot only if it was filled here and still holds the same service, so one that was
    // put in later by other code stays.
    if (m_pMessages && s.messages == m_pMessages)
        s.messages = nullptr;
    if (m_pUrls && s.urls == m_pUrls)
        s.urls = nullptr;
    if (m_pProgress && s.progress == m_pProgress)
        s.progress = nullptr;
    if (m_pMeasurer && s.measurer == m_pMeasurer)
        s.measurer = nullptr;
    if (m_pImages && s.images == m_pImages)
        s.images = nullptr;
    // The window has no parent to delete it. It goes after its slot is cleared, so the slot does
    // not point to a deleted window.
    delete m_progress;
}
