// A document file (.kxd): read whole or not at all, stored again as it was read, in memory that follows
// the file's size; the pages built from a document that was read stay within their ceiling.
#include "datamode/pageBuild.h"
#include "fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::UseScratchEnvironment();
    CPENWICKDoc doc;
    fuzz::MakeDocument(doc, 2, 3);
    auto read = [](CPENWICKDoc& d, CArchive& ar) { d.SerializeContent(ar); };
    if (!fuzz::CheckArchiveReader(data, size, doc, read, fuzz::StoredDocument))
        return 0;
    FUZZ_CHECK(doc.IsConsistent());
    fuzz::MemoryWatch watch;
    BuildDataPages(doc);
    fuzz::CheckWorkMemory(watch);
    return 0;
}
