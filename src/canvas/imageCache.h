#pragma once
// Images of the paper, sheets and regions: read with Qt's image readers (JPEG, BMP, PNG, GIF's first
// frame, TIFF) and kept by path and modification time, so a file changed on disk shows at the next paint
// just as if it were read every time. A file that cannot be read draws nothing.
//
// Needs a QGuiApplication for the image format plugins. Single-threaded, like the painting.
#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/services.h"

class QPainter;

// What the cache keeps at most, in bytes; no one image is decoded larger.
constexpr size_t kImageCacheBudget = size_t(128) << 20;

class CImageCache : public IImageInfo {
public:
    CImageCache();
    ~CImageCache() override;
    CImageCache(const CImageCache&) = delete;
    CImageCache& operator=(const CImageCache&) = delete;

    // The cache the renderer uses; the application installs it as Services().images.
    static CImageCache& Shared();

    // Pixel size of the file's first image, as stored (not turned).
    bool GetImageSize(const std::string& cp932Path, int& width, int& height) override;

    // The file's first image turned clockwise by angle (90, 180 or 270; any other value leaves it), with the
    // pixels of exactly the key colour made transparent when a key is given. Decoded no larger than fit
    // along each side (after the turn) when fit is valid, never larger than the file holds, and shrunk
    // to the budget when even that is larger. Null when it cannot be read.
    QImage Image(const std::string& cp932Path, int angle = 0, std::optional<COLORREF> key = std::nullopt,
                 QSize fit = QSize());

    // Upper bound of the decoded pixels kept, in bytes; the least recently drawn go first.
    void SetByteLimit(size_t bytes);
    // The decoded pixels kept now, in bytes.
    size_t KeptBytes() const;
    void Clear();

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

struct ImageDrawing {
    int angle = 0;               // clockwise, 90 / 180 / 270
    bool keepAspect = false;     // fit the turned image inside the rectangle, centred
    int transparency = 0;        // per cent, 0 opaque .. 100 invisible
    std::optional<COLORREF> key; // pixels of exactly this colour are not drawn
};

// The rectangle an image of iw × ih pixels fills inside dest (page units, top above bottom) when its
// aspect is kept: full width centred vertically, or full height centred horizontally.
RECT FitImageAspect(const RECT& dest, int iw, int ih);

// Draws the image file into dest (page units, y up) upright, its top row along dest's top edge, through
// the painter's transform, decoded no larger than the device shows it; nothing for a file that cannot
// be read.
void DrawImageFile(QPainter& painter, CImageCache& cache, const std::string& cp932Path, const RECT& dest,
                   const ImageDrawing& how);
