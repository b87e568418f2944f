// A CSV file: its lines are the file's text cut at each line feed (a carriage return before one
// dropped), every field of a line is text of that line, and the lines and the preview rows hold
// memory that follows the file's size.
#include <string_view>

#include "addressbook/csvImport.h"
#include "document/penwickDoc.h"
#include "fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::UseScratchEnvironment();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CPENWICKDoc doc;
    fuzz::MemoryWatch watch;
    std::vector<std::string> lines = ReadCsvLines(text);

    std::string joined, expected;
    for (size_t i = 0; i < lines.size(); ++i)
        joined += (i ? "\n" : "") + lines[i];
    if (!text.empty() && text.back() == '\n')
        joined += '\n';
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            expected += text[i];
    FUZZ_CHECK(joined == expected);

    for (const auto& line : lines) {
        std::vector<std::string> fields = SplitCsvRow(line);
        FUZZ_CHECK(!fields.empty());
        for (const auto& f : fields)
            FUZZ_CHECK(line.find(f) != std::string::npos);
    }

    CCsvImport import(doc, std::move(lines));
    import.OnInitDialog();
    fuzz::CheckReaderMemory(watch, size);
    FUZZ_CHECK(import.ColumnCount() >= 1);
    for (int r = 0; r < import.RowCount(); ++r)
        for (int c = 0; c <= import.ColumnCount(); ++c)
            (void)import.CellText(r, c);
    return 0;
}
