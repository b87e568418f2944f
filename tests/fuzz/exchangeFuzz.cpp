// The exchange file another program leaves: its string array is read whole or not at all and stored
// again as it was read; the import command refuses a file it cannot read without touching the document
// and otherwise replaces the current sheet's texts, in memory that follows the file's size.
#include "datamode/exchangeImport.h"
#include "document/penwickDoc.h"
#include "fuzzSupport.h"

using fuzz::StoredDocument;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::UseScratchEnvironment();
    std::filesystem::path file = fuzz::WriteScratchFile("ORVTmp.dat", data, size);

    const std::vector<std::string> kept{"kept"};
    std::vector<std::string> strings = kept;
    bool read;
    {
        fuzz::MemoryWatch watch;
        read = ReadExchangeStrings(file, strings);
        fuzz::CheckReaderMemory(watch, size);
    }
    if (!read) {
        FUZZ_CHECK(strings == kept);
    } else {
        CArchive out;
        SerializeArray(out, strings);
        CArchive back(out.TakeBytes());
        std::vector<std::string> again;
        SerializeArray(back, again);
        FUZZ_CHECK(again == strings);
    }

    CPENWICKDoc doc;
    fuzz::MakeDocument(doc, 3, 4);
    doc.m_nCurSheet = 2;
    const std::vector<uint8_t> before = StoredDocument(doc);
    ExchangeImportResult result;
    {
        fuzz::MemoryWatch watch;
        result = ImportExchangeFile(doc, file);
        fuzz::CheckReaderMemory(watch, size + before.size());
    }
    if (!read) {
        FUZZ_CHECK(result == ExchangeImportResult::unreadable);
        FUZZ_CHECK(StoredDocument(doc) == before);
        FUZZ_CHECK(std::filesystem::exists(file));
    } else {
        FUZZ_CHECK(result == ExchangeImportResult::imported);
        FUZZ_CHECK(doc.IsConsistent());
    }
    return 0;
}
