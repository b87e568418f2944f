#pragma once
// The 32-bit record types the stored files and the document use, laid out byte for byte as written.
#include <cstdint>
#include <cstring>
#include <string>

using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using LONG = int32_t;
using COLORREF = uint32_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return c & 0xFF; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    bool operator==(const RECT&) const = default;
};
static_assert(sizeof(RECT) == 16);

struct POINT {
    LONG x = 0;
    LONG y = 0;
    bool operator==(const POINT&) const = default;
};
static_assert(sizeof(POINT) == 8);

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
    bool operator==(const SIZE&) const = default;
};

// The four frame-side flags of a text region.
struct BORDERSIDES {
    BOOL top = 0;
    BOOL bottom = 0;
    BOOL left = 0;
    BOOL right = 0;
    bool operator==(const BORDERSIDES&) const = default;
};
static_assert(sizeof(BORDERSIDES) == 16);

constexpr int LF_FACESIZE = 32;
constexpr BYTE SHIFTJIS_CHARSET = 128;
constexpr BYTE FF_MODERN_VARIABLE = 0x20;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

struct LOGFONTA {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};

    // The face name up to its NUL, never past the 32 bytes.
    std::string FaceName() const
    {
        size_t n = 0;
        while (n < LF_FACESIZE && lfFaceName[n] != '\0')
            ++n;
        return std::string(lfFaceName, n);
    }
    // Sets the face, cut to 31 bytes at a character boundary; the rest is zeroed.
    void SetFaceName(const std::string& cp932Face);

    bool operator==(const LOGFONTA& o) const { return std::memcmp(this, &o, sizeof(LOGFONTA)) == 0; }
};
static_assert(sizeof(LOGFONTA) == 60);
