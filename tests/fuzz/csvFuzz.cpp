// A CSV file: read within a small multiple of its size, or refused when it has too many lines; its
// lines are the file's text cut at each line feed (a carriage return before one dropped), converted
// to cp932 when the file is marked or plain UTF-8 Japanese text; every field and every preview cell is
// text of its own line, and the preview has no more than kMaxCsvColumns columns.
#include <algorithm>
#include <optional>
#include <string_view>

#include "addressbook/csvImport.h"
#include "document/penwickDoc.h"
#include "fuzzSupport.h"
#include "platform/cp932.h"

namespace {

bool Within(std::string_view part, std::string_view whole)
{
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::UseScratchEnvironment();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CPENWICKDoc doc;
    fuzz::MemoryWatch watch;
    std::optional<CCsvLines> lines = ReadCsvLines(text);
    auto lineCount = [](std::string_view t) {
        return static_cast<size_t>(std::count(t.begin(), t.end(), '\n')) + (!t.empty() && t.back() != '\n' ? 1 : 0);
    };
    if (!lines) {
        FUZZ_CHECK(lineCount(text) > kMaxCsvLines);
        return 0;
    }

    // The text the lines stand for: without the byte-order mark, CR LF as LF, and in cp932.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    bool marked = text.substr(0, kBom.size()) == kBom;
    std::string_view body = marked ? text.substr(kBom.size()) : text;
    const size_t count = lineCount(body);
    FUZZ_CHECK(lines->size() == count);
    bool utf8 = marked || cp932::IsUtf8JapaneseText(body);
    std::string expected;
    for (size_t i = 0; i < body.size(); ++i)
        if (!(body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n'))
            expected += body[i];
    if (utf8) {
        cp932::CLossyUtf8Converter converter;
        std::string converted;
        size_t start = 0;
        for (size_t lf; (lf = expected.find('\n', start)) != std::string::npos; start = lf + 1) {
            converter.Append(std::string_view(expected).substr(start, lf - start), converted);
            converted += '\n';
        }
        converter.Append(std::string_view(expected).substr(start), converted);
        expected = std::move(converted);
    }
    std::string joined;
    for (size_t i = 0; i < lines->size(); ++i) {
        if (i)
            joined += '\n';
        joined += (*lines)[i];
    }
    if (!body.empty() && body.back() == '\n')
        joined += '\n';
    FUZZ_CHECK(joined == expected);

    for (size_t i = 0; i < lines->size(); ++i) {
        std::string_view line = (*lines)[i];
        std::vector<std::string_view> fields = SplitCsvRow(line);
        FUZZ_CHECK(!fields.empty());
        for (std::string_view f : fields)
            FUZZ_CHECK(Within(f, line));
    }

    CCsvImport import(doc, std::move(*lines));
    import.OnInitDialog();
    fuzz::CheckReaderMemory(watch, size);
    FUZZ_CHECK(import.ColumnCount() >= 1 && import.ColumnCount() <= kMaxCsvColumns);
    FUZZ_CHECK(import.RowCount() == static_cast<int>(count));
    for (int r = 0; r < std::min(import.RowCount(), 64); ++r)
        for (int c = 0; c <= std::min(import.ColumnCount(), 64); ++c)
            FUZZ_CHECK(Within(import.CellText(r, c), import.Lines()[r]));
    return 0;
}
