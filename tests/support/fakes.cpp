/*
 * Gives tests predictable text extents, message-box answers and image sizes. While a ScopedFakes
 * lives, Services() points at its members, so it must outlive all code that uses them.
 */
#include "support/fakes.h"

#include <cstdlib>

#include "platform/cp932.h"

SIZE FakeMeasurer::GetTextExtent(const LOGFONTA& font, int charExtra, const std::string& text)
{
    ++calls;
    int h = std::abs(font.lfHeight);
    if (auto it = fixed.find(text); it != fixed.end())
        return {it->second, h};
    // With height 20 and spacing 1, "aあ" measures 11 + 21 = 32.
    int w = 0;
    for (size_t i = 0; i < text.size();) {
        size_t next = cp932::NextChar(text, i);
        w += (next - i == 2 ? h : h / 2) + charExtra;
        i = next;
    }
    return {w, h};
}

int FakeMessages::MessageBox(const std::string& text, UINT type)
{
    shown.push_back(text);
    types.push_back(type);
    // Runs before the answers are looked at, so the callback can still queue the answer for this
    // very box.
    if (whileShown)
        whileShown(text);
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    default: return IDOK;
    }
}

bool FakeImages::GetImageSize(const std::string& path, int& w, int& h)
{
    auto it = sizes.find(path);
    // An unlisted path fails and leaves w and h untouched.
    if (it == sizes.end())
        return false;
    w = it->second.first;
    h = it->second.second;
    return true;
}

ScopedFakes::ScopedFakes()
{
    auto& s = Services();
    s.measurer = &measurer;
    s.messages = &messages;
    s.clock = &clock;
    s.images = &images;
    s.progress = &progress;
}

ScopedFakes::~ScopedFakes() { Services() = CServices(); }
