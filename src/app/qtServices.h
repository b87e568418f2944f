#pragma once
// The Qt side of the core's services: message boxes, the progress window, opening addresses.
#include <QDialog>
#include <QUrl>

#include "platform/services.h"

class QProgressBar;

class CQtMessageService : public IMessageService {
public:
    int MessageBox(const std::string& cp932Text, UINT type) override;
};

// The progress window of the page build ("データを読み込んでいます...").
class CWaitDialogWnd : public QDialog, public IProgress {
    Q_OBJECT
public:
    explicit CWaitDialogWnd(QWidget* parent = nullptr);
    void Show() override;
    void Hide() override;
    void Update(int percent) override;
    int Position() const;

private:
    QProgressBar* m_progress;
};

// Hands mail and web addresses to the desktop. Nothing else is opened: an address from a record must
// not start a program or open a local file.
class CQtUrlOpener : public IUrlOpener {
public:
    bool OpenUrl(const std::string& cp932Url) override;
    // The address to open, or an empty one when it is not a mail or web address.
    static QUrl Resolve(const QString& text);
};

// Installs the services of the screen where none is installed yet (the three above, the text engine and
// the image cache of the renderer), and takes them out again.
class CQtServices {
public:
    CQtServices();
    ~CQtServices();
    CQtServices(const CQtServices&) = delete;
    CQtServices& operator=(const CQtServices&) = delete;
    CWaitDialogWnd& Progress() { return *m_progress; }

private:
    CQtMessageService m_messages;
    CQtUrlOpener m_urls;
    CWaitDialogWnd* m_progress;
    IMessageService* m_pMessages = nullptr;
    IUrlOpener* m_pUrls = nullptr;
    IProgress* m_pProgress = nullptr;
    ITextMeasurer* m_pMeasurer = nullptr;
    IImageInfo* m_pImages = nullptr;
};
