// The picture dialog's fit rule, the file dialogs' folders, filters and sizes, and the template dialog's
// preview.
#include <gtest/gtest.h>

#include <climits>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

#include "document/penwickDoc.h"
#include "platform/paths.h"
#include "support/fakes.h"
#include "support_qt/qtPrint.h"
#include "uikit/pictureFileDialog.h"
#include "uikit/templateFileDialog.h"
#include "uikit/userFileDialog.h"

namespace {

TEST(PicturePreview, FitsLargePicturesAndCentresSmallOnes)
{
    // The frame starts away from the origin so that a result lacking its offset fails. A picture
    // larger than the frame shrinks by its tighter side: 400 by 200 becomes 200 by 100 and lies
    // (200 - 100) / 2 = 50 down. For 201 by 3 the height is 3 * 200 / 201 = 2.98, cut to 2, and
    // the top (200 - 2) / 2 = 99. Smaller pictures are never enlarged.
    const QRect frame(10, 20, 200, 200);
    struct Case {
        int w, h;
        QRect drawn;
    };
    // clang-format off
    const Case cases[] = {
        {100, 50, QRect(10 + 50, 20 + 75, 100, 50)},  // fits: its own size, centred
        {400, 200, QRect(10, 20 + 50, 200, 100)},     // wide: full width
        {100, 400, QRect(10 + 75, 20, 50, 200)},      // tall: full height
        {200, 200, QRect(10, 20, 200, 200)},          // exactly the frame
        {201, 3, QRect(10, 20 + 99, 200, 2)},         // 2.98 high: truncated, not rounded
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(CPictureFileDialog::PreviewRect(frame, c.w, c.h), c.drawn) << c.w << "x" << c.h;
    // A picture without a size has no proportions to scale by and gives an empty rectangle.
    EXPECT_TRUE(CPictureFileDialog::PreviewRect(frame, 0, 0).isEmpty());
}

TEST(PicturePreview, DrawsNothingForAFileThatIsNoPicture)
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("not-a-picture.png"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("text");
    // Closing flushes the text to disk before the dialog opens the file.
    f.close();
    CPictureFileDialog dlg(true, {}, {}, 0, QString::fromUtf8("画像ファイル(*.jpg;*.png)|*.jpg;*.png||"));
    dlg.SetCurrentPath(path);
    EXPECT_TRUE(dlg.Preview()->Image().isNull());
    // A folder under the cursor is no choice of a file, so no path is reported.
    dlg.SetCurrentPath(dir.path()); // a folder
    EXPECT_TRUE(dlg.GetPathName().isEmpty());
}

// Whether any pixel of area in what the widget paints satisfies the test.
template <class Test> bool AnyPixel(const QImage& image, const QRect& area, Test test)
{
    // QRect's bottom and right are the last row and column inside it, so both loops include them.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

TEST(PicturePreview, PaintsThePictureCentredInItsFrame)
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("red.png"));
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path));
    CPictureFileDialog dlg(true, {}, {}, 0, QString::fromUtf8("画像ファイル(*.jpg;*.png)|*.jpg;*.png||"));
    dlg.SetCurrentPath(path);
    QImage shown = dlg.Preview()->grab().toImage();
    // The picture is 40 wide and drawn at its own size, so it ends 20 from the centre; a point 25
    // to the left lies outside it.
    const QPoint centre(shown.width() / 2, shown.height() / 2);
    EXPECT_EQ(shown.pixelColor(centre), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(centre - QPoint(25, 0)), QColor(Qt::red)); // 20 past the picture's edge
}

TEST(PicturePreview, ALargePictureIsDecodedAtTheSizeItIsShown)
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("wide.png"));
    QImage red(4000, 2000, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path));
    CPictureFileDialog dlg(true, {}, {}, 0, QString::fromUtf8("画像ファイル(*.jpg;*.png)|*.jpg;*.png||"));
    dlg.SetCurrentPath(path);
    // The expected size comes from the same fit rule the preview draws by. An image decoded whole
    // would still be 4000 by 2000 here, even if it looked right when painted.
    const QRect shown = CPictureFileDialog::PreviewRect(dlg.Preview()->rect(), 4000, 2000);
    EXPECT_EQ(dlg.Preview()->Image().size(), shown.size());
    QImage painted = dlg.Preview()->grab().toImage();
    EXPECT_EQ(painted.pixelColor(shown.center()), QColor(Qt::red));
}

TEST(FileFilters, TheTypeBoxShowsEachDescriptionOnceAndThePatternsStillFilter)
{
    // The filter string alternates descriptions and patterns between bars and ends with two bars,
    // so this one holds two filters.
    CPictureFileDialog dlg(true, {}, {}, 0, QString::fromUtf8("画像ファイル(*.jpg;*.bmp)|*.jpg;*.bmp|すべて|*.*||"));
    // The name is the one Qt gives the type box in its own file dialog; a native dialog would have
    // no such child.
    auto* types = dlg.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_TRUE(types);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), QString::fromUtf8("画像ファイル(*.jpg;*.bmp)"));
    EXPECT_EQ(types->itemText(1), QString::fromUtf8("すべて"));
    // The chooser splits its patterns at spaces only.
    EXPECT_EQ(dlg.nameFilters().front(), QString::fromUtf8("画像ファイル(*.jpg;*.bmp) (*.jpg *.bmp)"));
}

// Shows the chooser in the folder and waits until its detail view lists every entry with its size,
// type and date.
QTreeView* ShowListing(QFileDialog& dlg, const QString& folder, int entries)
{
    dlg.setDirectory(folder);
    dlg.show();
    // Also one of Qt's own names, for the detail view.
    auto* tree = dlg.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree)
        return nullptr;
    // Qt reads a folder in the background: rows appear first and their details later. The root
    // index is asked for anew on each call, since the model can change between calls.
    auto listed = [&] {
        const QModelIndex root = tree->rootIndex();
        if (tree->model()->rowCount(root) != entries)
            return false;
        // Column 2 is the type. An empty text means that the entry's details have not arrived yet,
        // and column widths measured now would be too small.
        for (int row = 0; row < entries; ++row)
            if (tree->model()->index(row, 2, root).data().toString().isEmpty())
                return false;
        return true;
    };
    QElapsedTimer waited;
    waited.start();
    // The listing arrives through events, so they must be processed while waiting. After ten
    // seconds the wait gives up.
    while (!listed() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    // Looks once more, so a listing completed in the last round still counts; null tells the
    // caller that it never came.
    return listed() ? tree : nullptr;
}

TEST(FileDialogSizes, ColumnsAndTheTypeBoxOpenWideEnoughForTheirTexts)
{
    ScopedFakes fakes;
    QTemporaryDir dir;
    // This folder shows in every dialog, and each filter lets through just one of the three files,
    // which makes the two entries ShowListing waits for below.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8("年賀状")));
    QFile big(dir.filePath(QString::fromUtf8("大きな住所録.kxa")));
    // Resizing gives the file a long size text without writing the data.
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(1234567890)); // 1.15 GiB, sparse
    big.close();
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(dir.filePath(QString::fromUtf8("写真.png"))));
    QFile text(dir.filePath(QString::fromUtf8("メモ.kxt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("text") == 4); // a type from its contents
    text.close();

    // The address book uses a plain QFileDialog set up by PrepareUserFileDialog; the other two are
    // classes of their own. All three must meet the same width rules.
    QFileDialog addressBook;
    PrepareUserFileDialog(addressBook, UserFileKind::addressBook, QString::fromUtf8("住所録ファイル(*.kxa)|*.kxa||"));
    CPictureFileDialog picture(
        true, {}, {}, 0,
        QString::fromUtf8("画像ファイル(*.jpg;*.bmp;*.png;*.tif;*.gif)|*.jpg;*.bmp;*.png;*.tif;*.gif||"));
    CTemplateFileDialog sheetTemplate(true, QStringLiteral("kxt"), {}, 0,
                                      QString::fromUtf8("シートテンプレートファイル(*.kxt)|*.kxt||"));
    for (QFileDialog* dlg : std::initializer_list<QFileDialog*>{&addressBook, &picture, &sheetTemplate}) {
        SCOPED_TRACE(dlg->windowTitle().toStdString() + " " + dlg->nameFilters().front().toStdString());
        QTreeView* tree = ShowListing(*dlg, dir.path(), 2);
        ASSERT_TRUE(tree);
        const QHeaderView* header = tree->header();
        int columns = 0;
        for (int col = 0; col < header->count(); ++col) {
            if (col > 0) { // a name may be longer than any column
                // The cast is needed because sizeHintForColumn is public in QAbstractItemView but
                // protected in QTreeView.
                EXPECT_LE(static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(col), header->sectionSize(col))
                    << col;
            }
            columns += header->sectionSize(col);
        }
        // Every column and the longest filter in view, unless the screen is narrower than that.
        auto* types = dlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_TRUE(types);
        const int screen = dlg->screen()->availableGeometry().width();
        // A dialog already as wide as the screen cannot grow to fit its contents, so then only the
        // upper limit below is checked.
        if (dlg->width() < screen) {
            // The viewport leaves out the scroll bar and frame, so this means that no column is
            // cut off.
            EXPECT_LE(columns, tree->viewport()->width());
            EXPECT_GE(types->width(), types->sizeHint().width());
        }
        EXPECT_LE(dlg->width(), screen);
        dlg->hide();
    }
}

// Takes a const reference, so a test can pass a dialog made on the spot and look only at the
// folder it opens in.
QString Folder(const QFileDialog& dlg) { return dlg.directory().absolutePath(); }

// Accepts a file in the dialog as the user's OK does.
void AcceptFile(QFileDialog& dlg, const QString& file)
{
    dlg.selectFile(file);
    // accept is protected in QFileDialog, so it is called through the base class; being virtual,
    // it still runs the dialog's own version.
    static_cast<QDialog&>(dlg).accept();
    // In a helper a failed ASSERT leaves only the helper, and the calling test goes on.
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(UserFileFolders, LastUsedForTheKindThenTheDocumentsFolderThenHome)
{
    ScopedFakes fakes;
    // The remembered folders outlive a dialog, so those left by other tests are cleared first, and
    // this test's own at the end.
    ForgetUserFileFolders();
    QTemporaryDir docs, pictures;
    const QString picture = pictures.filePath(QStringLiteral("a.png"));
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    const QString kxt = QString::fromUtf8("シートテンプレートファイル(*.kxt)|*.kxt||");
    const QString pictureFilter = QString::fromUtf8("画像ファイル(*.png)|*.png||");

    CPENWICKDoc doc;
    // The document is consulted anew for each dialog, so the path set below takes effect without a
    // second call.
    SetUserFileDocument(&doc); // untitled: home
    EXPECT_EQ(Folder(CPictureFileDialog(true, {}, {}, 0, pictureFilter)), QDir::homePath());
    // No file of this name is created; only its folder matters.
    doc.SetPathName(*Cp932Path(std::filesystem::path(docs.filePath(QStringLiteral("住所.kxd")).toStdString())));
    EXPECT_EQ(Folder(CPictureFileDialog(true, {}, {}, 0, pictureFilter)), docs.path());
    EXPECT_EQ(Folder(CTemplateFileDialog(true, QStringLiteral("kxt"), {}, 0, kxt)), docs.path());

    {
        // Accepting the picture is what records its folder. The block ends the dialog's life, so
        // the next one can know the folder only from the shared record.
        CPictureFileDialog dlg(true, {}, {}, 0, pictureFilter);
        AcceptFile(dlg, picture);
    }
    EXPECT_EQ(Folder(CPictureFileDialog(true, {}, {}, 0, pictureFilter)), pictures.path());
    // Nothing was accepted for this kind, so it still falls back to the document's folder.
    EXPECT_EQ(UserFileFolder(UserFileKind::csv), docs.path()); // each kind keeps its own
    EXPECT_EQ(Folder(CTemplateFileDialog(true, QStringLiteral("kxt"), {}, 0, kxt)), docs.path());

    // The folder is still remembered but no longer exists, so existence has to be checked at each
    // use, not only when it is recorded.
    pictures.remove(); // a folder that is gone is passed over
    EXPECT_EQ(Folder(CPictureFileDialog(true, {}, {}, 0, pictureFilter)), docs.path());
    docs.remove(); // so is the document's
    EXPECT_EQ(Folder(CPictureFileDialog(true, {}, {}, 0, pictureFilter)), QDir::homePath());
    // Detaches the document before the local doc is destroyed.
    SetUserFileDocument(nullptr);
    EXPECT_EQ(UserFileFolder(UserFileKind::image), QDir::homePath());
    // The last resort is the home folder and must not be the program's work folder.
    EXPECT_NE(UserFileFolder(UserFileKind::image), QString::fromStdString(WorkDir().string()));
    ForgetUserFileFolders();
}

// A template file written by the program's own template code.
QString WriteTemplate(const QTemporaryDir& dir, const char* name, RECT paper, int sheets, int regions)
{
    CLabelSheetTemplate t;
    t.m_rcPaper = paper;
    for (int i = 0; i < sheets; ++i) {
        // A sheet's properties lie in parallel arrays. Adding an element to each of them keeps the
        // arrays the same length; filling only the rectangles would leave them out of step.
        t.ForEachSheetArray([](auto& a) { a.emplace_back(); });
        // Heights run downwards as negative numbers. Sheets are 150 high and 200 apart, so sheet 0
        // spans -100 to -250 and sheet 1 spans -300 to -450.
        t.m_arcSheet.back() = RECT{100, -100 - i * 200, 900, -250 - i * 200};
    }
    for (int i = 0; i < regions; ++i) {
        t.ForEachRegionArray([](auto& a) { a.emplace_back(); });
        // Every region gets the same rectangle, as the tests need only their number and one known
        // place.
        t.m_arcRegion.back() = RECT{120, -120, 800, -200};
    }
    CArchive ar;
    t.Serialize(ar);
    QString path = dir.filePath(QString::fromUtf8(name));
    // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(WriteFileAtomic(std::filesystem::path(path.toStdString()), ar.Bytes()));
    return path;
}

TEST(TemplatePreview, MapsA4AndA3PapersOntoTheWholeFrame)
{
    // The frame is a tenth of A4's 2100 by 2970 units, so at the A4 scale one pixel stands for ten
    // units.
    const QRect frame(5, 7, 210, 297);
    // Units are tenths of a millimetre with y negative downwards, while the preview's y grows
    // downwards, so the mapping turns the sign round.
    const RECT a4{0, 0, 2100, -2970};
    RECT m = CTemplateFileDialog::MapToPreview(a4, frame, a4);
    EXPECT_EQ(m.left, 5);
    EXPECT_EQ(m.top, 7);
    EXPECT_EQ(m.right, 5 + 210);
    EXPECT_EQ(m.bottom, 7 + 297);
    // One unit past A4 across switches to the A3 scale for everything on it.
    const RECT wide{0, 0, 2101, -2970};
    m = CTemplateFileDialog::MapToPreview(wide, frame, RECT{0, 0, 2970, -4200});
    EXPECT_EQ(m.right, 5 + 210);
    EXPECT_EQ(m.bottom, 7 + 297);
    // At the A3 scale x is 297 * 210 / 2970 = 21 and the bottom 840 * 297 / 4200 = 59.4, cut to 59
    // before the frame's offset is added.
    m = CTemplateFileDialog::MapToPreview(wide, frame, RECT{297, -420, 594, -840});
    EXPECT_EQ(m.left, 5 + 21);
    EXPECT_EQ(m.top, 7 + 29); // 7 + 420 * 297 / 4200 = 36.7, truncated
    EXPECT_EQ(m.bottom, 7 + 59);
}

// A file may hold any paper rectangle; the sizes, the scale and the drawing never overflow an int.
TEST(TemplatePreview, ExtremePaperRectanglesComputeWithoutOverflow)
{
    // Width is right minus left and height is top minus bottom. The first case gives 4294967295
    // units, shown as 429496729.5 mm, and the second -2 - 2147483647 = -2147483649, shown as
    // -214748364.9. Neither difference fits an int, so it has to be taken in a wider type.
    const int lo = INT_MIN, hi = INT_MAX;
    struct Case {
        RECT paper;
        const char* width;
        const char* height;
    } cases[] = {
        {{lo, hi, hi, lo}, "429496729.5", "429496729.5"},
        {{hi, -2, -2, hi}, "-214748364.9", "-214748364.9"},
        {{0, 0, 0, 0}, "0.0", "0.0"},
    };
    for (const Case& c : cases) {
        CLabelSheetTemplate t;
        t.m_rcPaper = c.paper;
        EXPECT_EQ(CTemplateFileDialog::InfoText(&t),
                  QString::fromUtf8("【用紙サイズ】　%1 × %2 mm\r\n【シート数】　0\r\n【文字列編集領域数】　0\r\n")
                      .arg(QLatin1String(c.width), QLatin1String(c.height)));
    }

    // The widest paper takes the A3 scale and covers the whole frame.
    const QRect frame(0, 0, 198, 293);
    const RECT widest{lo, hi, hi, lo};
    // 198 / 2970 is 1 / 15, so the left edge is -2147483648 / 15 = -143165576.5, truncated toward
    // zero. The top becomes negative as y is turned round.
    EXPECT_EQ(CTemplateFileDialog::MapToPreview(widest, frame, widest),
              (RECT{-143165576, -149812549, 143165576, 149812549}));
    // An upside-down rectangle stays upside down: the edges are mapped one by one and not put in
    // order.
    EXPECT_EQ(CTemplateFileDialog::MapToPreview(widest, frame, RECT{0, lo, 0, hi}),
              (RECT{0, 149812549, 0, -149812549}));
    CTemplateFileDialog dlg(true);
    // The template is filled in directly and marked valid, so the preview paints it without any
    // file being read.
    dlg.m_template.m_rcPaper = widest;
    dlg.m_template.AppendSheet(RECT{lo, 0, hi, lo}, 0);
    dlg.m_bValid = 1;
    QImage shot = dlg.Preview()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(99, 146), QColor(Qt::white));
}

TEST(TemplatePreview, TheInformationTextFollowsTheFileUnderTheCursor)
{
    QTemporaryDir dir;
    // Twelve sheets and three regions, so that exchanged counts would show in the text.
    QString a4 = WriteTemplate(dir, "a4.kxt", RECT{0, 0, 2100, -2970}, 12, 3);
    QString other = dir.filePath(QStringLiteral("other.kxt"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The extension is right but the contents are not, so the dialog has to judge by reading the
    // file.
    f.write("not a template");
    f.close();

    CTemplateFileDialog dlg(true, QStringLiteral("kxt"), {}, 0,
                            QString::fromUtf8("シートテンプレートファイル(*.kxt)|*.kxt||"));
    const QString bare = QString::fromUtf8("【用紙サイズ】\r\n【シート数】\r\n【文字列編集領域数】\r\n");
    // Before any choice the headings stand without values.
    EXPECT_EQ(dlg.m_strInfo, bare);

    dlg.SetCurrentPath(a4);
    EXPECT_TRUE(dlg.m_bValid);
    EXPECT_EQ(dlg.m_strInfo,
              QString::fromUtf8("【用紙サイズ】　210.0 × 297.0 mm\r\n【シート数】　12\r\n【文字列編集領域数】　3\r\n"));
    EXPECT_EQ(dlg.m_template.GetSheetCount(), 12);

    // Comes right after a valid template, so this also shows that the earlier file's values are
    // cleared and not left standing.
    dlg.SetCurrentPath(other);
    EXPECT_FALSE(dlg.m_bValid);
    EXPECT_EQ(dlg.m_strInfo, bare);
    dlg.SetCurrentPath(dir.filePath(QStringLiteral("missing.kxt")));
    EXPECT_FALSE(dlg.m_bValid);
}

TEST(TemplatePreview, PaintsThePaperTheSheetsAndTheRegions)
{
    QTemporaryDir dir;
    QString a4 = WriteTemplate(dir, "a4.kxt", RECT{0, 0, 2100, -2970}, 1, 1);
    CTemplateFileDialog dlg(true, QStringLiteral("kxt"), {}, 0,
                            QString::fromUtf8("シートテンプレートファイル(*.kxt)|*.kxt||"));
    const QColor grey(128, 128, 128), white(Qt::white);
    // With no template chosen the preview is plain grey, which sets it apart from the white of a
    // paper.
    QImage empty = dlg.Preview()->grab().toImage();
    EXPECT_EQ(empty.pixelColor(empty.width() / 2, empty.height() / 2), grey);

    // The A4 paper fills the frame: the sheet (100, -100)-(900, -250) lies near its top left, from
    // about 5 to 43 % across and 3 to 8 % down, and the region just inside it.
    dlg.SetCurrentPath(a4);
    QImage shown = dlg.Preview()->grab().toImage();
    const int w = shown.width(), h = shown.height();
    // Places are given as fractions of the widget, so the checks do not depend on its size in
    // pixels.
    auto at = [&](double fx, double fy) { return QPoint(static_cast<int>(fx * w), static_cast<int>(fy * h)); };
    EXPECT_EQ(shown.pixelColor(at(0.5, 0.6)), white);    // bare paper
    // 0.25 across is 525 units and 0.055 down is 163, inside the sheet (100 to 900, 100 to 250)
    // and the region (120 to 800, 120 to 200).
    EXPECT_EQ(shown.pixelColor(at(0.25, 0.055)), white); // inside the sheet and the region
    auto black = [](const QColor& c) { return c.lightness() < 40; };
    auto dotted = [](const QColor& c) { return c == QColor(0x99, 0x99, 0x99); };
    // The region's left edge, at 120 / 2100 = 5.7 %, lies in this strip too, but it is drawn in
    // the lighter grey and cannot pass for the sheet's black one at 4.8 %.
    EXPECT_TRUE(AnyPixel(shown, QRect(at(0.02, 0.05), at(0.07, 0.06)), black));  // the sheet's left edge
    // The region's top is at 120 / 2970 = 4.0 %; the strip starts below the sheet's own top edge
    // at 3.4 %.
    EXPECT_TRUE(AnyPixel(shown, QRect(at(0.1, 0.035), at(0.3, 0.045)), dotted)); // the region's top edge
    // Nothing but white may appear further down, so a sheet or region drawn too large or in the
    // wrong place fails here.
    EXPECT_FALSE(AnyPixel(shown, QRect(at(0.1, 0.3), at(0.9, 0.9)), [&](const QColor& c) { return c != white; }));
}

} // namespace
