#pragma once
// The few things the core asks of the outside world. The screen layers supply them; tests supply fakes.
#include <optional>
#include <string>

#include "platform/winTypes.h"

// Message box types and answers, with the values the command code compares against.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONMASK = 0xF0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Advance of a text in a font at the fixed measuring resolution, in 0.1 mm. The LOGFONTA's lfHeight
// is a cell height when positive and an em height when negative; charExtra is added after every character.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual SIZE GetTextExtent(const LOGFONTA& font, int charExtra, const std::string& cp932Text) = 0;
};

// Pixel size of an image file; false when it cannot be read.
class IImageInfo {
public:
    virtual ~IImageInfo() = default;
    virtual bool GetImageSize(const std::string& cp932Path, int& width, int& height) = 0;
};

struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4; // 0 Sunday
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual LocalDateTime Now() = 0;
};

class IMessageService {
public:
    virtual ~IMessageService() = default;
    // Shows cp932 text with the MB_ buttons and icon; returns the ID of the answer.
    virtual int MessageBox(const std::string& cp932Text, UINT type) = 0;
};

// The progress window of long work: shown, told its counters, hidden.
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Called as work advances; a screen may repaint here.
    virtual void Update(int percent) = 0;
};

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual bool OpenUrl(const std::string& cp932Url) = 0;
};

// Postal code (7 digits) to address, the first candidate.
class IPostalLookup {
public:
    virtual ~IPostalLookup() = default;
    virtual std::optional<std::string> Lookup(const std::string& digits) = 0;
};

struct CServices {
    ITextMeasurer* measurer = nullptr;   // none: operations that measure do nothing
    IImageInfo* images = nullptr;        // none: image sizes are unknown
    IClock* clock = nullptr;             // none: the system clock
    IMessageService* messages = nullptr; // none: every box answers with its first button
    IProgress* progress = nullptr;
    IUrlOpener* urls = nullptr;
    IPostalLookup* postal = nullptr;
};

CServices& Services();

int AfxMessageBox(const std::string& cp932Text, UINT type = MB_OK);
LocalDateTime CurrentTime();
