#include "editing/templateFiles.h"

#include "datamode/pageBuild.h"
#include "platform/archive.h"
#include "platform/cp932.h"
#include "platform/paths.h"
#include "platform/services.h"

namespace {
const char kOpenFailed[] = "ファイルオープン失敗";
}

std::string TemplateTitleFromPath(const std::string& path)
{
    size_t start = 0;
    for (size_t i = 0; i < path.size(); i = cp932::NextChar(path, i))
        if (path[i] == '\\' || path[i] == '/')
            start = i + 1;
    std::string name = path.substr(start);
    size_t keep = name.size() >= 4 ? name.size() - 4 : 0;
    // Never leave half a double-byte character behind.
    while (keep > 0 && !cp932::IsCharBoundary(name, keep))
        --keep;
    name.resize(keep);
    return name;
}

bool SaveTemplateFile(CPENWICKDoc& doc, const std::string& cp932Path)
{
    doc.SaveUndoSnapshot();
    CArchive ar;
    doc.m_template.Serialize(ar);
    if (!WriteFileAtomic(FsPath(cp932Path), ar.Bytes())) {
        AfxMessageBox(kOpenFailed);
        return false;
    }
    doc.m_strTemplateName = TemplateTitleFromPath(cp932Path);
    return true;
}

bool OpenTemplateFile(CPENWICKDoc& doc, const std::string& cp932Path, CDocView* sender)
{
    doc.SaveUndoSnapshot();
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(FsPath(cp932Path), bytes)) {
        AfxMessageBox(kOpenFailed);
        return false;
    }
    // The whole file or nothing: a short or damaged file leaves the template and the pages as they are.
    CLabelSheetTemplate read = doc.m_template;
    try {
        CArchive ar(std::move(bytes));
        read.Serialize(ar);
    } catch (const CArchiveException&) {
        AfxMessageBox(kOpenFailed);
        return false;
    }
    doc.m_template = std::move(read);
    doc.m_strTemplateName = TemplateTitleFromPath(cp932Path);

    RebuildOnePage(doc);
    doc.m_nPrintStart = 1;
    BuildDataPages(doc);
    doc.UpdateAllViews(sender, 0);
    doc.SetModifiedFlag(true);
    return true;
}

void FinishTemplateOpen(CPENWICKDoc& doc)
{
    doc.m_bTemplateMode = doc.HasView(ViewKind::templatePanel) ? 1 : 0;
    doc.m_bAddItemMode = 1;
}
