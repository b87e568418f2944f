#pragma once
// Deterministic stand-ins for the services the core asks of the screen layers.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services.h"

// Half-width characters advance half the cell height, double-byte ones the full height, plus the
// character spacing after each character.
class FakeMeasurer : public ITextMeasurer {
public:
    SIZE GetTextExtent(const LOGFONTA& font, int charExtra, const std::string& text) override;
    // Fixed extents for given texts, whatever the font.
    std::map<std::string, int> fixed;
    int calls = 0;
};

class FakeMessages : public IMessageService {
public:
    int MessageBox(const std::string& text, UINT type) override;
    std::vector<std::string> shown; // cp932 texts in order
    std::vector<UINT> types;
    std::deque<int> answers; // next answers; empty: the first button
    // Runs while a box is shown, before it answers: what happens meanwhile in the rest of the desktop.
    std::function<void(const std::string& text)> whileShown;
};

class FakeClock : public IClock {
public:
    LocalDateTime Now() override { return now; }
    LocalDateTime now{2026, 12, 18, 10, 30, 0, 5};
};

class FakeImages : public IImageInfo {
public:
    bool GetImageSize(const std::string& path, int& w, int& h) override;
    std::map<std::string, std::pair<int, int>> sizes;
};

class FakeProgress : public IProgress {
public:
    void Show() override
    {
        ++shows;
        visible = true;
    }
    void Hide() override { visible = false; }
    void Update(int percent) override { updates.push_back(percent); }
    int shows = 0;
    bool visible = false;
    std::vector<int> updates;
};

// Installs fresh fakes for the life of a test and restores the empty service table after it.
struct ScopedFakes {
    ScopedFakes();
    ~ScopedFakes();
    FakeMeasurer measurer;
    FakeMessages messages;
    FakeClock clock;
    FakeImages images;
    FakeProgress progress;
};

// Japanese test text as cp932 bytes, for the screen layers' tests, whose literals are UTF-8.
// Core tests write "..."_cp932 instead.
#include "platform/cp932.h"
#define J(text) (cp932::FromUtf8(text).value())
