// The undo snapshot in the work folder: undo restores it whole or leaves the document as it was, in
// memory that follows the file's size; redo brings back the state before the undo, and a restored
// state saved and undone into again is the same document.
#include "datamode/placedDocFixture.h"
#include "fuzzSupport.h"

namespace {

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
    doc.m_strWorkDir = fuzz::ScratchDir().string();
    fuzz::WriteScratchFile("KXUZETmpFile.dat", data, size);
    const std::vector<uint8_t> before = Store(doc);

    doc.m_bCanUndo = 1;
    {
        fuzz::MemoryWatch watch;
        doc.OnEditUndo();
        // The redo snapshot written first holds the document itself.
        fuzz::CheckReaderMemory(watch, size + before.size());
    }
    FUZZ_CHECK(!doc.m_bCanUndo);
    if (!doc.IsModified()) {
        FUZZ_CHECK(Store(doc) == before);
        return 0;
    }
    FUZZ_CHECK(doc.IsConsistent());
    const std::vector<uint8_t> restored = Store(doc);

    FUZZ_CHECK(doc.m_bCanRedo);
    doc.OnEditRedo();
    FUZZ_CHECK(Store(doc) == before);

    doc.OnEditUndo();
    FUZZ_CHECK(Store(doc) == restored);
    doc.SaveUndoSnapshot();
    FUZZ_CHECK(doc.m_bCanUndo);
    doc.OnEditUndo();
    FUZZ_CHECK(Store(doc) == restored);
    return 0;
}
