#include "editing/templateFiles.h"

#include "datamode/pageBuild.h"
#include "document/penwickDoc.h"
#include "platform/archive.h"
#include "platform/cp932.h"
#include "platform/cp932Literal.h"
#include "platform/paths.h"
#include "platform/services.h"

namespace {
constexpr auto& kOpenFailed = "ファイルオープン失敗"_cp932;
}

std::string TemplateTitleFromPath(const std::string& path)
{
    // The status pane's rule for template names, also for a bare file name.
    bool hasSeparator =
        cp932::FindLastAscii(path, '\\') != std::string::npos || cp932::FindLastAscii(path, '/') != std::string::npos;
    return TemplateNameFromPath(hasSeparator ? path : "/" + path);
}

bool SaveTemplateFile(CPENWICKDoc& doc, const std::string& cp932Path)
{
    doc.SaveUndoSnapshot();
    CArchive ar;
    doc.m_template.Serialize(ar);
    std::string error;
    if (!WriteFileAtomic(FsPath(cp932Path), ar.Bytes(), &error)) {
        AfxMessageBox(WithSystemReason(kOpenFailed, error));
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
    CLabelSheetTemplate read;
    read.m_rcSpare = doc.m_template.m_rcSpare;
    if (!read.Load(std::move(bytes))) {
        AfxMessageBox(kOpenFailed);
        return false;
    }
    // The pages it would make are checked before anything is taken over (print start 1, as below).
    if (!CheckBuildSize(doc, read, 1))
        return false;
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
