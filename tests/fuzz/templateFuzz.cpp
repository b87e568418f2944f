// A sheet-template file (.kxt): read whole or not at all, stored again as it was read, in memory that
// follows the file's size; opened on a document, a file that is not taken (unreadable, or pages too
// large) changes nothing, and the pages placed from one that is taken stay within their ceiling.
#include "editing/templateFiles.h"
#include "fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::UseScratchEnvironment();
    CPENWICKDoc doc;
    fuzz::MakeDocument(doc, 2, 3);
    CLabelSheetTemplate t = doc.m_template;
    bool readable = fuzz::CheckSerializeReader(data, size, t);
    if (readable)
        FUZZ_CHECK(t.IsConsistent());

    const std::vector<uint8_t> before = fuzz::StoredDocument(doc);
    std::filesystem::path file = fuzz::WriteScratchFile("template.kxt", data, size);
    fuzz::MemoryWatch watch;
    bool opened = OpenTemplateFile(doc, file.string(), nullptr);
    fuzz::CheckWorkMemory(watch);
    FUZZ_CHECK(readable || !opened);
    if (!opened)
        FUZZ_CHECK(fuzz::StoredDocument(doc) == before);
    else
        FUZZ_CHECK(fuzz::Stored(doc.m_template) == fuzz::Stored(t));
    return 0;
}
