#pragma once
// Printed output read back: a PDF printed through a printer with the margins Qt gives it, rasterised at
// 254 dpi (one pixel per 0.1 mm, page (x, y) at pixel (x, -y)), read as text and as its description
// (pdfinfo), and a small three-page document to print.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

#include "pageFixture.h"

namespace fixture {

// A PDF in the temporary folder, removed with the object.
class Pdf {
public:
    explicit Pdf(const std::string& name)
    {
        static int counter = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("penwick-print-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" + name);
    }
    ~Pdf()
    {
        std::error_code ec;
        for (const char* ext : {".pdf", ".png"})
            std::filesystem::remove(m_path.string() + ext, ec);
    }
    QString File() const { return QString::fromStdString(m_path.string() + ".pdf"); }

    std::unique_ptr<QPrinter> Printer() const { return PdfPrinter(File()); }

    static std::unique_ptr<QPrinter> PdfPrinter(const QString& file)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }

    // Page n (from 1) at one pixel per 0.1 mm, without smoothing unless asked for.
    QImage Page(int n, bool smooth = false) const
    {
        QString prefix = QString::fromStdString(m_path.string());
        const QString aa = QString::fromLatin1(smooth ? "yes" : "no");
        Run("pdftoppm", {"-r", "254", "-aa", aa, "-aaVector", aa, "-png", "-singlefile", "-f", QString::number(n), "-l",
                         QString::number(n), File(), prefix});
        return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
    }

    // The text of every page; raw: in the order of the page's content, every piece of text as often as
    // the PDF holds it (the default layout drops a copy that lies on another).
    QStringList PageTexts(bool raw = false) const
    {
        QStringList args{"-enc", "UTF-8", File(), "-"};
        if (raw)
            args.prepend("-raw");
        QStringList pages = Run("pdftotext", args).split(QChar('\f'));
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
            pages.pop_back();
        return pages;
    }

    // All the text of page n as the PDF holds it, also what lies beyond the page's edges.
    QString TextOnAndOffPage(int n) const
    {
        return Run("pdftotext", {"-raw", "-enc", "UTF-8", "-f", QString::number(n), "-l", QString::number(n), "-x",
                                 "-1000000", "-y", "-1000000", "-W", "2000000", "-H", "2000000", File(), "-"});
    }

    // pdfinfo's value for a key ("Title", "Creator", "Pages"), and the size of every page in points.
    QString Info(const QString& key) const
    {
        for (const QString& line : Run("pdfinfo", {File()}).split(QChar('\n')))
            if (line.startsWith(key + QChar(':')))
                return line.mid(key.size() + 1).trimmed();
        return QString();
    }
    std::vector<QSizeF> PageSizes() const
    {
        std::vector<QSizeF> sizes;
        const QString all = Run("pdfinfo", {"-f", "1", "-l", "100000", File()});
        static const QRegularExpression size(QStringLiteral("^Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"),
                                             QRegularExpression::MultilineOption);
        for (auto it = size.globalMatch(all); it.hasNext();) {
            QRegularExpressionMatch m = it.next();
            sizes.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
        }
        return sizes;
    }

private:
    static QString Run(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    std::filesystem::path m_path;
};

// Data mode on A4: two sheets a page with one region each, texts "P<page>S<sheet>"; three pages.
class ThreePages : public PageDoc {
public:
    ThreePages() : PageDoc(2100, 2970, false)
    {
        const RECT sheets[2] = {{200, -200, 900, -600}, {1100, -200, 1800, -600}};
        for (const RECT& rc : sheets)
            TemplateSheet(rc);
        TemplateRegion({250, -250, 850, -400}, "name(R)");
        for (int page = 1; page <= 3; ++page)
            for (int s = 0; s < 2; ++s) {
                DataSheet(sheets[s]);
                const RECT& rc = sheets[s];
                std::string text = "P" + std::to_string(page) + "S" + std::to_string(s + 1);
                DataRegion({rc.left + 50, rc.top - 50, rc.right - 50, rc.top - 200}, text);
            }
    }
};

} // namespace fixture
