/*
 * The tests paint the dialog's image preview into an off-screen bitmap and read back single
 * pixels, so they need no window. Placement is checked first as plain rectangle arithmetic; the
 * drawing tests then rely on the rectangles it yields to know which pixels belong to the image and
 * which to the fill. Test images are written to the work folder before they are drawn, because the
 * preview takes a file path. The image cache is shared by the whole process, so the test that
 * measures it clears it first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <QImage>
#include <QPainter>

#include "canvas/imageCache.h"
#include "editing/ui/dialogImagePreview.h"
#include "platform/paths.h"

namespace {

// Blue occurs in neither half of the test image, so a blue pixel can come only from the fill.
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A w x h image, red on its left half and green on its right half, saved as PNG in the work folder.
std::string WriteImage(const char* name, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, x < w / 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
    // The folder has to exist before the save, since QImage::save does not create directories.
    EnsureDir(WorkDir());
    auto path = WorkDir() / name;
    EXPECT_TRUE(img.save(QString::fromStdString(path.string()), "PNG"));
    return path.string();
}

QImage Draw(bool noBack, COLORREF back, const CPreviewImage& image)
{
    QImage out(200, 200, QImage::Format_RGB32);
    // Black is neither the fill, the white of noBack nor an image colour, so a spot the preview
    // leaves unpainted fails the pixel checks.
    out.fill(Qt::black);
    QPainter p(&out);
    DrawDialogImagePreview(p, QRect(0, 0, 200, 200), noBack, back, image);
    return out;
}

} // namespace

TEST(PreviewPlacement, SmallImagesAreCentredAndLargeOnesShrunkToFit)
{
    struct Case {
        int w, h;
        QRect expected;
    };
    const Case cases[] = {
        {100, 50, {50, 75, 100, 50}},  {200, 200, {0, 0, 200, 200}}, {400, 100, {0, 75, 200, 50}},
        {400, 200, {0, 50, 200, 100}}, {100, 400, {75, 0, 50, 200}}, {300, 150, {0, 50, 200, 100}},
    };
    // Worked cases: 100x50 fits and keeps its size, with left (200-100)/2 = 50 and top (200-50)/2
    // = 75. 400x100 is halved to 200x50, which again puts the top at 75.
    for (const Case& c : cases)
        EXPECT_EQ(PlacePreviewImage(QRect(0, 0, 200, 200), c.w, c.h), c.expected) << c.w << "x" << c.h;
    // The target's origin is added to the centring offset: 10+50 = 60 and 20+75 = 95.
    EXPECT_EQ(PlacePreviewImage(QRect(10, 20, 200, 200), 100, 50), QRect(60, 95, 100, 50));
}

TEST(PreviewDrawing, FillAndImageAtItsPlace)
{
    CPreviewImage image;
    image.strPath = WriteImage("preview-100x50.png", 100, 50);
    QImage out = Draw(false, kBlue, image);
    EXPECT_EQ(out.pixel(10, 10), qRgb(0, 0, 255));   // fill
    EXPECT_EQ(out.pixel(55, 80), qRgb(255, 0, 0));   // image's left half at (50, 75)
    EXPECT_EQ(out.pixel(145, 120), qRgb(0, 255, 0)); // right half
    EXPECT_EQ(out.pixel(100, 126), qRgb(0, 0, 255)); // below the image
    // With noBack set the corner is white although blue is still passed in.
    EXPECT_EQ(Draw(true, kBlue, image).pixel(10, 10), qRgb(255, 255, 255));

    // A file that cannot be loaded leaves the fill in place, even at the centre.
    image.strPath = (WorkDir() / "no-such-image.png").string();
    QImage none = Draw(false, kBlue, image);
    EXPECT_EQ(none.pixel(100, 100), qRgb(0, 0, 255));
}

TEST(PreviewDrawing, LargeImageIsDecodedAtTheSizeItIsShown)
{
    CPreviewImage image;
    image.strPath = WriteImage("preview-large.png", 4000, 2000);
    // Emptying the shared cache first makes KeptBytes below count this image alone.
    CImageCache::Shared().Clear();
    QImage out = Draw(false, kBlue, image);
    EXPECT_EQ(out.pixel(20, 100), qRgb(255, 0, 0)); // placed at (0, 50, 200, 100)
    EXPECT_EQ(out.pixel(180, 100), qRgb(0, 255, 0));
    EXPECT_EQ(out.pixel(100, 40), qRgb(0, 0, 255));
    // At the shown size the image needs 200*100*4 = 80,000 bytes; decoded in full it would take
    // 4000*2000*4 = 32,000,000.
    EXPECT_LE(CImageCache::Shared().KeptBytes(), size_t(200 * 100 * 4));
}

TEST(PreviewDrawing, TransparencyAndKeyColour)
{
    CPreviewImage image;
    image.strPath = WriteImage("preview-key.png", 100, 50);
    struct Case {
        int transparency;
        bool key;
        QRgb left, right;
    };
    // Transparency is a percentage of the fill: at 50, red over blue gives about half of 255 in
    // both channels, hence 128 and 127.
    const Case cases[] = {
        {0, false, qRgb(255, 0, 0), qRgb(0, 255, 0)},
        {100, false, qRgb(0, 0, 255), qRgb(0, 0, 255)},
        {50, false, qRgb(128, 0, 127), qRgb(0, 128, 127)},
        {0, true, qRgb(0, 0, 255), qRgb(0, 255, 0)}, // red is the key: the fill shows through
    };
    for (const Case& c : cases) {
        image.nTransparency = c.transparency;
        image.bKey = c.key;
        image.clrKey = RGB(255, 0, 0);
        QImage out = Draw(false, kBlue, image);
        // Blending may round either way, so a channel may differ by up to 2.
        auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
                   std::abs(qBlue(a) - qBlue(b)) <= 2;
        };
        EXPECT_TRUE(near(out.pixel(60, 100), c.left))
            << c.transparency << " " << c.key << " " << std::hex << out.pixel(60, 100);
        EXPECT_TRUE(near(out.pixel(140, 100), c.right))
            << c.transparency << " " << c.key << " " << std::hex << out.pixel(140, 100);
    }
}

TEST(PreviewDrawing, RotationTurnsClockwiseBeforePlacing)
{
    CPreviewImage image;
    image.strPath = WriteImage("preview-turn.png", 40, 20); // red left, green right
    struct Case {
        int angle;
        QRect rect;
        QPoint red, green;
    };
    // clang-format off
    const Case cases[] = {
        {0, {80, 90, 40, 20}, {85, 100}, {115, 100}},
        {90, {90, 80, 20, 40}, {100, 85}, {100, 115}},   // left went to the top
        {180, {80, 90, 40, 20}, {115, 100}, {85, 100}},
        {270, {90, 80, 20, 40}, {100, 115}, {100, 85}},  // left went to the bottom
    };
    // clang-format on
    for (const Case& c : cases) {
        // A 40x20 image turned by 90 degrees measures 20x40 and is centred anew at (90, 80); its
        // red half then covers rows 80 to 99.
        image.nAngle = c.angle;
        QImage out = Draw(false, kBlue, image);
        EXPECT_EQ(out.pixel(c.red), qRgb(255, 0, 0)) << c.angle;
        EXPECT_EQ(out.pixel(c.green), qRgb(0, 255, 0)) << c.angle;
        EXPECT_EQ(out.pixel(c.rect.left() - 1, c.rect.top()), qRgb(0, 0, 255)) << c.angle;
        EXPECT_NE(out.pixel(c.rect.topLeft()), qRgb(0, 0, 255)) << c.angle;
        EXPECT_NE(out.pixel(c.rect.bottomRight()), qRgb(0, 0, 255)) << c.angle;
        // QRect::bottomRight is the last pixel inside, so one step further on both axes must show
        // the fill.
        EXPECT_EQ(out.pixel(c.rect.bottomRight() + QPoint(1, 1)), qRgb(0, 0, 255)) << c.angle;
    }
}
