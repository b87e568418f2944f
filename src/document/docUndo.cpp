// One level of undo and redo as whole-document snapshots, and the rules work file. The work files are
// a convenience: every failure with them is swallowed and shows only in the undo and redo flags.
#include <filesystem>
#include <new>
#include <vector>

#include "document/penwickDoc.h"
#include "platform/paths.h"

namespace {

constexpr const char* kUndoFile = "KXUZETmpFile.dat";
constexpr const char* kRedoFile = "KXRZETmpFile.dat";
constexpr const char* kRulesFile = "KXUARDFile.dat";

std::filesystem::path WorkFolder(const std::string& cp932WorkDir)
{
    return cp932WorkDir.empty() ? WorkDir() : FsPath(cp932WorkDir);
}

// Written to a temporary file and renamed over the old one, so a failed write leaves the old file whole.
bool WriteWorkFile(const std::string& cp932WorkDir, const char* name, const std::vector<uint8_t>& bytes)
{
    std::filesystem::path dir = WorkFolder(cp932WorkDir);
    return EnsureDir(dir) && WriteFileAtomic(dir / name, bytes);
}

bool ReadWorkFile(const std::string& cp932WorkDir, const char* name, std::vector<uint8_t>& bytes)
{
    return ReadFileBytes(WorkFolder(cp932WorkDir) / name, bytes);
}

bool WriteSnapshot(CPENWICKDoc& doc, const char* name)
{
    try {
        CArchive ar;
        doc.SerializeContent(ar);
        return WriteWorkFile(doc.m_strWorkDir, name, ar.Bytes());
    } catch (const CArchiveException&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

// The document changes only when the whole snapshot was read and every array family agrees.
bool ReadSnapshot(CPENWICKDoc& doc, const char* name)
{
    try {
        std::vector<uint8_t> bytes;
        if (!ReadWorkFile(doc.m_strWorkDir, name, bytes))
            return false;
        CPENWICKDocStored scratch;
        CArchive ar(std::move(bytes));
        scratch.SerializeStored(ar);
        if (!scratch.IsConsistent())
            return false;
        doc.AdoptContent(std::move(scratch), true);
        return true;
    } catch (const CArchiveException&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

} // namespace

void CPENWICKDoc::SaveUndoSnapshot()
{
    m_bCanUndo = WriteSnapshot(*this, kUndoFile) ? 1 : 0;
    if (m_bCanUndo)
        m_bCanRedo = 0;
}

void CPENWICKDoc::SaveRedoSnapshot() { m_bCanRedo = WriteSnapshot(*this, kRedoFile) ? 1 : 0; }

// Without the flag the file may hold a state of another document (from before New or Open, or an
// earlier run), so nothing is read. A restored state differs from the saved file: it counts as a change.
void CPENWICKDoc::OnEditUndo()
{
    if (!m_bCanUndo)
        return;
    SaveRedoSnapshot();
    bool read = ReadSnapshot(*this, kUndoFile);
    m_bCanUndo = 0;
    if (!read)
        return; // the document is as it was
    ResetSelection();
    SetModifiedFlag();
    UpdateAllViews(nullptr, 0);
}

void CPENWICKDoc::OnEditRedo()
{
    if (!m_bCanRedo)
        return;
    if (!ReadSnapshot(*this, kRedoFile)) {
        m_bCanRedo = 0;
        return;
    }
    ResetSelection();
    SetModifiedFlag();
    UpdateAllViews(nullptr, 0);
    m_bCanRedo = 0;
    // The undo file still holds the state the undo restored.
    m_bCanUndo = 1;
}

void CPENWICKDoc::SaveAutoReplaceRules()
{
    try {
        CArchive ar;
        m_autoReplace.Serialize(ar);
        WriteWorkFile(m_strWorkDir, kRulesFile, ar.Bytes());
    } catch (const CArchiveException&) {
    } catch (const std::bad_alloc&) {
    }
}

void CPENWICKDoc::LoadAutoReplaceRules()
{
    // A missing, empty or damaged file (as on the first start) leaves the rules as they are.
    try {
        std::vector<uint8_t> bytes;
        if (!ReadWorkFile(m_strWorkDir, kRulesFile, bytes))
            return;
        CArchive ar(std::move(bytes));
        m_autoReplace.Serialize(ar); // replaces the table only when the whole stream was read
    } catch (const CArchiveException&) {
    } catch (const std::bad_alloc&) {
    }
}
