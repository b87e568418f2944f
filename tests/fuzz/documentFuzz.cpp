// A document file (.kxd): read whole or not at all, stored again as it was read, in memory that follows
// the file's size; the pages built from a document that was read stay within their ceiling.
#include "datamode/pageBuild.h"
#include "datamode/placedDocFixture.h"
#include "fuzzSupport.h"

namespace {

void Read(CPENWICKDoc& doc, CArchive& ar) { doc.SerializeContent(ar); }

std::vector<uint8_t> Store(CPENWICKDoc& doc)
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
    if (!fuzz::CheckArchiveReader(data, size, doc, Read, Store))
        return 0;
    FUZZ_CHECK(doc.IsConsistent());
    fuzz::MemoryWatch watch;
    BuildDataPages(doc);
    fuzz::CheckWorkMemory(watch);
    return 0;
}
