// The undo snapshot in the work folder: undo restores it whole or leaves the document as it was, in
// memory that follows the file's size; redo brings back the state before the undo, and a restored
// state saved and undone into again is the same document.
#include "document/penwickDoc.h"
#include "fuzzSupport.h"

using fuzz::StoredDocument;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::UseScratchEnvironment();
    CPENWICKDoc doc;
    fuzz::MakeDocument(doc, 2, 3);
    doc.m_strWorkDir = fuzz::ScratchDir().string();
    fuzz::WriteScratchFile("KXUZETmpFile.dat", data, size);
    const std::vector<uint8_t> before = StoredDocument(doc);

    doc.m_bCanUndo = 1;
    {
        fuzz::MemoryWatch watch;
        doc.OnEditUndo();
        // The redo snapshot written first holds the document itself.
        fuzz::CheckReaderMemory(watch, size + before.size());
    }
    FUZZ_CHECK(!doc.m_bCanUndo);
    if (!doc.IsModified()) {
        FUZZ_CHECK(StoredDocument(doc) == before);
        return 0;
    }
    FUZZ_CHECK(doc.IsConsistent());
    const std::vector<uint8_t> restored = StoredDocument(doc);

    FUZZ_CHECK(doc.m_bCanRedo);
    doc.OnEditRedo();
    FUZZ_CHECK(StoredDocument(doc) == before);

    doc.OnEditUndo();
    FUZZ_CHECK(StoredDocument(doc) == restored);
    doc.SaveUndoSnapshot();
    FUZZ_CHECK(doc.m_bCanUndo);
    doc.OnEditUndo();
    FUZZ_CHECK(StoredDocument(doc) == restored);
    return 0;
}
