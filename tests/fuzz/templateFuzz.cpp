// A sheet-template file (.kxt): read whole or not at all, stored again as it was read, in memory that
// follows the file's size; opened on a document, a file that is not taken (unreadable, or pages too
// large) changes nothing, and the pages placed from one that is taken stay within their ceiling.
#include "datamode/placedDocFixture.h"
#include "editing/templateFiles.h"
#include "fuzzSupport.h"

namespace {

void Read(CLabelSheetTemplate& t, CArchive& ar) { t.Serialize(ar); }
std::vector<uint8_t> Store(CLabelSheetTemplate& t) { return fuzz::Stored(t); }

std::vector<uint8_t> StoreDocument(CPENWICKDoc& doc)
{
    CArchive ar;
    doc.SerializeContent(ar);
    return ar.TakeBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::UseScratchEnvironment();
    CPENWICKDoc doc;
    doc.OnNewDocument();
    MakePlacedDocument(doc, 2, 3);
    CLabelSheetTemplate t = doc.m_template;
    bool readable = fuzz::CheckArchiveReader(data, size, t, Read, Store);
    if (readable)
        FUZZ_CHECK(t.IsConsistent());

    const std::vector<uint8_t> before = StoreDocument(doc);
    std::filesystem::path file = fuzz::WriteScratchFile("template.kxt", data, size);
    fuzz::MemoryWatch watch;
    bool opened = OpenTemplateFile(doc, file.string(), nullptr);
    fuzz::CheckWorkMemory(watch);
    FUZZ_CHECK(readable || !opened);
    if (!opened)
        FUZZ_CHECK(StoreDocument(doc) == before);
    else
        FUZZ_CHECK(fuzz::Stored(doc.m_template) == Store(t));
    return 0;
}
