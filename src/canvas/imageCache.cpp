/*
 * Keeps decoded image files in memory and draws them into page rectangles. A request checks the
 * file's time and size on disk, then looks for a variant with the same turn, colour key and pixel
 * size, and decodes one only when none is current. DrawImageFile works out how many device pixels
 * the target covers and asks for no more than that. Variants share a byte budget, and the least
 * recently used go first. Nothing here locks, so a cache, including the shared one, must not be
 * used from two threads at once.
 */
#include "canvas/imageCache.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <sys/stat.h>
#include <tuple>

#include "platform/numbers.h"
#include "platform/paths.h"

namespace {

struct FileStamp {
    int64_t seconds = 0;
    int64_t nanoseconds = 0;
    // A regular file never has size -1, so a default stamp matches no file.
    int64_t size = -1;
    bool operator==(const FileStamp&) const = default;
};

// Gives nothing for a missing file or anything but a regular file, such as a folder. Links are
// followed, so the stamp is that of the target.
std::optional<FileStamp> Stamp(const std::string& fsPath)
{
    struct stat st {};
    if (::stat(fsPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileStamp{static_cast<int64_t>(st.st_mtim.tv_sec), static_cast<int64_t>(st.st_mtim.tv_nsec),
                     static_cast<int64_t>(st.st_size)};
}

// Variant of one file: the turn, the colour key (-1 none) and the size after the turn.
using VariantKey = std::tuple<std::string, int, int64_t, int, int>;

} // namespace

// Each variant has exactly one entry in uses and holds the iterator to it, and bytes is the sum of
// the variants' image sizes. Insert and remove must change all three together. The entries in
// files are small and count toward no limit.
struct CImageCache::Impl {
    struct FileInfo {
        FileStamp stamp;
        bool readable = false;
        int width = 0, height = 0;
    };
    struct Variant {
        FileStamp stamp;
        QImage image;
        std::list<VariantKey>::iterator use;
    };

    std::map<std::string, FileInfo> files;
    std::map<VariantKey, Variant> variants;
    std::list<VariantKey> uses; // most recent first
    size_t bytes = 0;
    size_t limit = kImageCacheBudget;

    static QString QtPath(const std::string& fsPath) { return QString::fromStdString(fsPath); }

    // Header data of the file, read again when the file changed.
    const FileInfo* Info(const std::string& fsPath, const FileStamp& stamp)
    {
        auto it = files.find(fsPath);
        if (it != files.end() && it->second.stamp == stamp)
            return &it->second;
        FileInfo info;
        info.stamp = stamp;
        QImageReader reader(QtPath(fsPath));
        reader.setDecideFormatFromContent(true);
        QSize size = reader.size();
        // Some formats do not tell their size without decoding, so the whole image is read once as
        // a fallback.
        if (!size.isValid()) {
            QImage image = reader.read();
            size = image.size();
        }
        // A failure is remembered with the stamp as well, so a broken file is not opened again
        // until it changes.
        info.readable = size.isValid() && size.width() > 0 && size.height() > 0;
        if (info.readable)
            info.width = size.width(), info.height = size.height();
        // The pointer stays valid while other files are added, since map nodes do not move; only
        // Clear removes the entry.
        return &(files[fsPath] = info);
    }

    void Drop(std::map<VariantKey, Variant>::iterator it)
    {
        // Both the byte count and the list entry are taken from the variant, so it must be erased
        // last.
        bytes -= static_cast<size_t>(it->second.image.sizeInBytes());
        uses.erase(it->second.use);
        variants.erase(it);
    }

    void Trim()
    {
        // The newest variant stays even if it alone exceeds the limit. With a limit of 100 and
        // sizes 60, 30 and 40 from newest to oldest, dropping the 40 leaves 90 and the loop ends.
        while (bytes > limit && uses.size() > 1)
            Drop(variants.find(uses.back()));
    }

    // The largest size of w × h's shape whose 4-byte pixels fit the budget (at least 1 × 1).
    QSize WithinBudget(QSize size) const
    {
        const double pixels = double(size.width()) * size.height();
        const double most = double(limit) / 4;
        if (pixels <= most)
            return size;
        // Both sides shrink by the square root of the area ratio. A limit of 4,000,000 bytes
        // allows 1,000,000 pixels, so 2000 x 2000 gets the factor 0.5 and becomes 1000 x 1000.
        const double f = std::sqrt(most / pixels);
        return QSize(std::max(1, int(size.width() * f)), std::max(1, int(size.height() * f)));
    }

    // The file's image decoded at the given size (its own or smaller): the readers that can (PNG, JPEG)
    // scale while decoding, without the full image in memory.
    static QImage Load(const std::string& fsPath, QSize size, QSize full)
    {
        QImageReader reader(QtPath(fsPath));
        reader.setDecideFormatFromContent(true);
        // Orientation data in the file is ignored, so the decoded image agrees with the width and
        // height taken from the header.
        reader.setAutoTransform(false);
        if (size != full)
            reader.setScaledSize(size);
        QImage image = reader.read();
        if (image.isNull())
            return image;
        // Both target formats take 4 bytes a pixel, which is what WithinBudget reckons with.
        if (image.format() != QImage::Format_ARGB32_Premultiplied && image.hasAlphaChannel())
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
        else if (!image.hasAlphaChannel() && image.format() != QImage::Format_RGB32)
            image.convertTo(QImage::Format_RGB32);
        return image;
    }

    static QImage Turn(const QImage& image, int angle)
    {
        if (angle != 90 && angle != 180 && angle != 270)
            return image;
        return image.transformed(QTransform().rotate(angle));
    }

    static void Key(QImage& image, COLORREF key)
    {
        // Colours are compared unmultiplied, since premultiplying changes the channels of
        // half-transparent pixels. The alpha of a pixel plays no part in the match.
        image.convertTo(QImage::Format_ARGB32);
        const QRgb rgb = qRgb(GetRValue(key), GetGValue(key), GetBValue(key)) & 0xFFFFFF;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] & 0xFFFFFF) == rgb)
                    line[x] = 0;
        }
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    }

    // Unturned, at size. A keyed image is keyed before it is scaled, so the edges of what the key takes
    // away fade as they did at full size.
    QImage Upright(const std::string& fsPath, const FileInfo& info, std::optional<COLORREF> key, QSize size)
    {
        const QSize full(info.width, info.height);
        if (!key)
            return Load(fsPath, size, full);
        // Scaling during decoding would mix the key colour with its neighbours and the exact match
        // would miss them, so the image is loaded at full size, or as near as the budget allows.
        QImage image = Load(fsPath, WithinBudget(full), full);
        if (image.isNull())
            return image;
        Key(image, *key);
        if (image.size() != size)
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image;
    }

    QImage Get(const std::string& fsPath, int angle, std::optional<COLORREF> key, QSize fit)
    {
        auto stamp = Stamp(fsPath);
        if (!stamp)
            return {};
        const FileInfo* info = Info(fsPath, *stamp);
        if (!info->readable)
            return {};
        if (angle != 90 && angle != 180 && angle != 270)
            angle = 0;
        const bool across = angle == 90 || angle == 270;
        // The size after the turn: the file's own, no larger than fit asks, within the budget.
        QSize size = across ? QSize(info->height, info->width) : QSize(info->width, info->height);
        // Each side is limited on its own, and a zero side counts as 1. A 400 x 200 file turned by
        // 90 is 200 x 400; a fit of 100 x 300 makes it 100 x 300, and the unturned image is then
        // requested as 300 x 100.
        if (fit.isValid())
            size = size.boundedTo(fit.expandedTo(QSize(1, 1)));
        size = WithinBudget(size);
        // The mask keeps the top byte of the colour from creating duplicate variants, and -1
        // cannot collide with any masked key.
        VariantKey vk{fsPath, angle, key ? int64_t(*key & 0xFFFFFF) : int64_t(-1), size.width(), size.height()};
        auto it = variants.find(vk);
        if (it != variants.end()) {
            if (it->second.stamp == *stamp) {
                // splice moves the list node without invalidating the stored iterator.
                uses.splice(uses.begin(), uses, it->second.use);
                return it->second.image;
            }
            Drop(it);
        }
        QImage image;
        if (angle != 0) {
            // The unturned variant is cached too, so other turns can reuse it. The call nests only
            // once, because angle 0 takes the other branch.
            image = Get(fsPath, 0, key, across ? size.transposed() : size);
            if (image.isNull())
                return {};
            image = Turn(image, angle);
        } else {
            image = Upright(fsPath, *info, key, size);
            if (image.isNull()) {
                // The header was readable but the pixels were not; further requests now stop early
                // until the stamp changes.
                files[fsPath].readable = false;
                return {};
            }
        }
        uses.push_front(vk);
        variants.emplace(vk, Variant{*stamp, image, uses.begin()});
        bytes += static_cast<size_t>(image.sizeInBytes());
        // Must follow the insertion: the new variant is at the front of uses and so survives.
        Trim();
        return image;
    }
};

CImageCache::CImageCache() : m_impl(std::make_unique<Impl>()) {}
CImageCache::~CImageCache() = default;

CImageCache& CImageCache::Shared()
{
    static CImageCache cache;
    return cache;
}

// Reports the size before any turn; on failure width and height are left untouched.
bool CImageCache::GetImageSize(const std::string& cp932Path, int& width, int& height)
{
    std::string fsPath = FsPath(cp932Path).string();
    auto stamp = Stamp(fsPath);
    if (!stamp)
        return false;
    const Impl::FileInfo* info = m_impl->Info(fsPath, *stamp);
    if (!info->readable)
        return false;
    width = info->width;
    height = info->height;
    return true;
}

QImage CImageCache::Image(const std::string& cp932Path, int angle, std::optional<COLORREF> key, QSize fit)
{
    if (cp932Path.empty())
        return {};
    return m_impl->Get(FsPath(cp932Path).string(), angle, key, fit);
}

void CImageCache::SetByteLimit(size_t bytes)
{
    m_impl->limit = bytes;
    m_impl->Trim();
}

size_t CImageCache::KeptBytes() const { return m_impl->bytes; }

// Images already handed out stay usable, since QImage shares its pixels by reference count.
void CImageCache::Clear()
{
    m_impl->variants.clear();
    m_impl->uses.clear();
    m_impl->files.clear();
    m_impl->bytes = 0;
}

// Centres the largest rectangle of the image's shape in dest, whose top must be greater than its
// bottom. For a 200 x 100 image, a dest 300 wide and 100 high gives a = 200 and margins of 50 left
// and right. A dest of 100 x 100 is too narrow, so h = 50 and top and bottom become 75 and 25 when
// dest runs from 100 to 0.
RECT FitImageAspect(const RECT& dest, int iw, int ih)
{
    RECT r = dest;
    if (iw <= 0 || ih <= 0)
        return r;
    int height = r.top - r.bottom, width = r.right - r.left;
    int a = TruncToInt(static_cast<double>(height) * iw / ih);
    if (width < a) {
        int h = TruncToInt(static_cast<double>(width) * ih / iw);
        r.top = r.top + (r.bottom + h - r.top) / 2;
        r.bottom = r.top - h;
    } else {
        r.left = r.left + (width - a) / 2;
        r.right = r.left + a;
    }
    return r;
}

namespace {

// The device pixels the sides of a rectangle (page units) take under the painter's transform, whatever
// its turn or mirror; at least 1 × 1.
QSize DevicePixels(const QPainter& painter, const RECT& r)
{
    const QTransform m = painter.combinedTransform();
    // The length of a transformed unit step gives the scale even under a turn, where m11 may be 0.
    const double w = std::abs(double(r.right) - r.left) * std::hypot(m.m11(), m.m12());
    const double h = std::abs(double(r.top) - r.bottom) * std::hypot(m.m21(), m.m22());
    // The small deduction keeps rounding noise such as 100.0000001 from asking for 101 pixels and
    // thus another variant.
    auto pixels = [](double v) { return static_cast<int>(std::clamp(std::ceil(v - 1e-6), 1.0, double(INT32_MAX))); };
    return QSize(pixels(w), pixels(h));
}

} // namespace

void DrawImageFile(QPainter& painter, CImageCache& cache, const std::string& cp932Path, const RECT& dest,
                   const ImageDrawing& how)
{
    if (cp932Path.empty())
        return;
    float alpha = (100 - std::clamp(how.transparency, 0, 100)) * 0.01f;
    if (alpha <= 0)
        return;
    int iw = 0, ih = 0;
    if (!cache.GetImageSize(cp932Path, iw, ih))
        return;
    // The cached size is that of the unturned file, but the aspect must be fitted to the turned
    // image.
    if (how.angle == 90 || how.angle == 270)
        std::swap(iw, ih);
    RECT r = how.keepAspect ? FitImageAspect(dest, iw, ih) : dest;
    if (r.right == r.left || r.top == r.bottom)
        return;
    QImage image = cache.Image(cp932Path, how.angle, how.key, DevicePixels(painter, r));
    if (image.isNull())
        return;
    painter.save();
    // Multiplied, so an opacity already set on the painter still counts: transparency 30 on a half
    // opaque painter gives 0.35.
    painter.setOpacity(painter.opacity() * alpha);
    // Image pixels onto the rectangle: row 0 along the top edge, whatever the direction of y.
    painter.setWorldTransform(
        QTransform::fromScale(double(r.right - r.left) / image.width(), double(r.bottom - r.top) / image.height()) *
        QTransform::fromTranslate(r.left, r.top) * painter.worldTransform());
    // The transform does all the placing. With top 100, bottom 0 and 50 rows, the y scale is -2,
    // so row 0 lands at 100 and the lower edge at 0.
    painter.drawImage(QPointF(0, 0), image);
    painter.restore();
}
