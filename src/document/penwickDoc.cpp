/*
 * Holds the document's content and keeps its parallel arrays in step while files are read,
 * templates are placed and regions are added or removed. A file is read into a separate
 * CPENWICKDocStored, checked, and only then adopted, after which the selection is dropped and the
 * views are told. A new document is emptied, given a blank template and then the default template
 * from the profile, if one loads. PlaceTemplate copies the template, maps its first sheet's
 * regions onto each sheet, and evens out the text regions against the slots in m_anLayoutSheet.
 * Sheet numbers start at 1, while array indexes start at 0.
 */
#include "document/penwickDoc.h"

#include <algorithm>
#include <filesystem>
#include <new>

#include "document/rectMap.h"
#include "platform/cp932.h"
#include "platform/cp932Literal.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/services.h"

namespace {

// The archive decides the direction, so SerializeStored can name each field once and use the same
// order for loading and saving.
void Scalar(CArchive& ar, int32_t& v)
{
    if (ar.IsStoring())
        ar << v;
    else
        ar >> v;
}

void Scalar(CArchive& ar, std::string& v)
{
    if (ar.IsStoring())
        ar << v;
    else
        ar >> v;
}

// The rectangle travels as its bytes in memory, so the layout of RECT is part of the file format.
void RawRect(CArchive& ar, RECT& rc)
{
    if (ar.IsStoring())
        ar.Write(&rc, sizeof rc);
    else
        ar.Read(&rc, sizeof rc);
}

// at may equal v.size(), which appends. The cast is there because iterator arithmetic takes a
// signed offset.
template <class T> void InsertN(std::vector<T>& v, size_t at, size_t n, const T& value)
{
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), n, value);
}

} // namespace

// ---------------------------------------------------------------- stored members

CPENWICKDocStored::CPENWICKDocStored() : m_strTemplateName("A4無地"_cp932) {}

// The sequence of calls is the file format: a field read out of turn takes the bytes of its
// neighbour and shifts all that follows. No lengths are compared here; ReadStored does that once
// the whole stream is in.
void CPENWICKDocStored::SerializeStored(CArchive& ar)
{
    Scalar(ar, m_nLayoutRows);
    Scalar(ar, m_nLayoutCols);
    Scalar(ar, m_nCurSheet);
    Scalar(ar, m_strTemplateName);
    RawRect(ar, m_rcPaper);
    // These flags and numbers are stored one after another in the order of this list, which is not
    // the order used for the template's own flags.
    for (int32_t* v : {&m_bPrintSheetFrame, &m_nSpare2, &m_bAllSheets, &m_nSpare3, &m_bVerticalRegions, &m_bRoundSheets,
                       &m_bPrintLines, &m_nSpare1, &m_nSender, &m_nPrintStart})
        Scalar(ar, *v);

    SerializeArray(ar, m_astrRegionText, kMaxPageItems);
    SerializeArray(ar, m_arcSheet);
    SerializeArray(ar, m_alfRegionFont);
    SerializeArray(ar, m_aclrRegionText);
    SerializeArray(ar, m_arcRegion);
    SerializeArray(ar, m_anRegionAlign);
    SerializeArray(ar, m_anRegionOutlineWidth);
    SerializeArray(ar, m_aclrRegionOutline);
    SerializeArray(ar, m_aptLineStart);
    SerializeArray(ar, m_aptLineEnd);
    SerializeArray(ar, m_anLineWidth);
    SerializeArray(ar, m_aclrLine);
    SerializeArray(ar, m_aclrRegionBack);
    SerializeArray(ar, m_abRegionNoBack);
    SerializeArray(ar, m_astrRegionImage, kMaxPageItems);
    SerializeArray(ar, m_aRegionBorderSides);
    SerializeArray(ar, m_anRegionBorderWidth);
    SerializeArray(ar, m_aclrRegionBorder);
    SerializeArray(ar, m_anRegionLayer);
    SerializeArray(ar, m_anRegionSheet);
    SerializeArray(ar, m_aclrSheetBack);
    SerializeArray(ar, m_astrSheetImage, kMaxPageItems);
    SerializeArray(ar, m_anSheetBleedX);
    SerializeArray(ar, m_anSheetBleedY);
    SerializeArray(ar, m_abSheetImageAspect);
    SerializeArray(ar, m_anRegionSpare2);
    SerializeArray(ar, m_anSheetImageAngle);
    SerializeArray(ar, m_anRegionImageAngle);
    SerializeArray(ar, m_anRegionCharExtra);
    SerializeArray(ar, m_anRegionSpare3);
    SerializeArray(ar, m_aclrRegionImageKey);
    SerializeArray(ar, m_abRegionImageKey);
    SerializeArray(ar, m_anSheetLayoutCols);
    SerializeArray(ar, m_anSheetLayoutRows);
    SerializeArray(ar, m_anLayoutSheet);
    SerializeArray(ar, m_abSheetEllipse);
    SerializeArray(ar, m_anSheetImageTransparency);
    SerializeArray(ar, m_astrSheetSpare, kMaxPageItems);
    SerializeArray(ar, m_anSheetSpare2);
    SerializeArray(ar, m_anRegionImageTransparency);
    SerializeArray(ar, m_astrRegionSpare, kMaxPageItems);
    SerializeArray(ar, m_abRegionEllipse);
    SerializeArray(ar, m_astrRegionAttr, kMaxPageItems);
    SerializeArray(ar, m_arcSpare1);
    SerializeArray(ar, m_arcSpare2);
    SerializeArray(ar, m_anSpare3);
    SerializeArray(ar, m_arcSpare4);
    SerializeArray(ar, m_arcSpare5);
    SerializeArray(ar, m_anSpare6);

    // The template is written without a check of its own, because IsConsistent below covers it
    // together with the address groups.
    m_template.SerializeStream(ar);
    for (auto& g : m_groups)
        g.SerializeColumns(ar);
}

// Compares the array lengths within each family, then asks the template and each address group to
// do the same. Later code indexes a whole family with one index, so a single short array would be
// read out of bounds.
bool CPENWICKDocStored::IsConsistent() const
{
    auto same = [](size_t n, std::initializer_list<size_t> sizes) {
        return std::all_of(sizes.begin(), sizes.end(), [n](size_t s) { return s == n; });
    };
    size_t s = m_arcSheet.size();
    if (!same(s, {m_aclrSheetBack.size(), m_astrSheetImage.size(), m_anSheetBleedX.size(), m_anSheetBleedY.size(),
                  m_abSheetImageAspect.size(), m_anSheetImageAngle.size(), m_abSheetEllipse.size(),
                  m_anSheetImageTransparency.size(), m_astrSheetSpare.size(), m_anSheetSpare2.size()}))
        return false;
    // The document counts its text regions by m_astrRegionText, whereas the template counts its
    // own by m_arcRegion. The rectangles in m_arcRegion are therefore not part of this comparison.
    size_t r = m_astrRegionText.size();
    if (!same(r, {m_alfRegionFont.size(),      m_aclrRegionText.size(),
                  m_anRegionAlign.size(),      m_anRegionOutlineWidth.size(),
                  m_aclrRegionOutline.size(),  m_aclrRegionBack.size(),
                  m_abRegionNoBack.size(),     m_astrRegionImage.size(),
                  m_aRegionBorderSides.size(), m_anRegionBorderWidth.size(),
                  m_aclrRegionBorder.size(),   m_anRegionLayer.size(),
                  m_anRegionSheet.size(),      m_anRegionSpare2.size(),
                  m_anRegionImageAngle.size(), m_anRegionCharExtra.size(),
                  m_anRegionSpare3.size(),     m_aclrRegionImageKey.size(),
                  m_abRegionImageKey.size(),   m_anRegionImageTransparency.size(),
                  m_astrRegionSpare.size(),    m_abRegionEllipse.size(),
                  m_astrRegionAttr.size()}))
        return false;
    if (!same(m_aptLineStart.size(), {m_aptLineEnd.size(), m_anLineWidth.size(), m_aclrLine.size()}))
        return false;
    if (!m_template.IsConsistent())
        return false;
    return std::all_of(m_groups.begin(), m_groups.end(), [](const CAddressData& g) { return g.IsConsistent(); });
}

// ---------------------------------------------------------------- construction

// The print offsets and environment settings live in the profile, not in the document file.
static void ReadProfileSettings(CPENWICKDoc& doc)
{
    // The last argument is the value used when the profile has no such entry, so a first start
    // gets zero offsets and the fitting options switched on.
    const CProfile& profile = AppProfile();
    doc.m_nPosX = profile.GetProfileInt(kProfileSection, "PosX", 0);
    doc.m_nPosY = profile.GetProfileInt(kProfileSection, "PosY", 0);
    doc.m_bKanjiDigits = profile.GetProfileInt(kProfileSection, "NTJ", 1);
    doc.m_nOverflowTemplate = profile.GetProfileInt(kProfileSection, "TROT", 0);
    doc.m_nOverflowData = profile.GetProfileInt(kProfileSection, "TROD", 0);
    doc.m_bFitNewRegion = profile.GetProfileInt(kProfileSection, "ARS", 1);
    doc.m_bFitImageAspect = profile.GetProfileInt(kProfileSection, "ARP", 1);
}

CPENWICKDoc::CPENWICKDoc()
{
    m_nToolMode = 0;
    // The profile can hold any number, so it is forced into 0 to 5: a stored 9 becomes 5 and a
    // stored -2 becomes 0. The destructor writes the zoom back under the same key.
    m_nZoom = std::clamp(AppProfile().GetProfileInt(kProfileSection, "BN", 1), 0, 5);
    // A document opened at start-up never passes through OnNewDocument: it must still use the
    // saved print offsets and settings.
    ReadProfileSettings(*this);
}

CPENWICKDoc::~CPENWICKDoc()
{
    // The zoom is saved when the document goes, not when it changes, so of several documents the
    // last one destroyed decides the value the next start sees.
    AppProfile().WriteProfileInt(kProfileSection, "BN", m_nZoom);
    m_wndWait.Hide();
}

void CPENWICKDoc::AddView(CDocView* view)
{
    // A view registered twice would be updated twice, so a repeat is ignored. The list holds plain
    // pointers and does not own the views; a view has to call RemoveView before it is destroyed.
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CPENWICKDoc::RemoveView(CDocView* view) { std::erase(m_views, view); }

bool CPENWICKDoc::HasView(ViewKind kind) const
{
    return std::any_of(m_views.begin(), m_views.end(), [kind](CDocView* v) { return v->GetViewKind() == kind; });
}

void CPENWICKDoc::UpdateAllViews(CDocView* sender, int hint)
{
    // A view may add or remove views while it updates.
    auto views = m_views;
    // The loop runs over the copy but looks each view up in the live list first, so a view removed
    // by an earlier OnUpdate is not called. Views added meanwhile wait for the next round. The
    // sender is skipped, and a null sender means that every registered view is updated.
    for (CDocView* v : views)
        if (v != sender && std::find(m_views.begin(), m_views.end(), v) != m_views.end())
            v->OnUpdate(sender, hint);
}

// ---------------------------------------------------------------- selection

void CPENWICKDoc::ResetSelection()
{
    // -1 stands for no selection, since 0 is a valid array index.
    m_nSelRegionRect = -1;
    m_nSelRegion = -1;
    m_nSelSheet = -1;
    m_anSelLine.clear();
    m_apSelRect.clear();
    m_apSelFont.clear();
    m_apSelText.clear();
    m_apSelCharExtra.clear();
}

// Drops the region part of the selection and keeps the selected sheet and lines, which
// ResetSelection clears too.
void CPENWICKDoc::ResetRegionSelection()
{
    m_nSelRegionRect = -1;
    m_nSelRegion = -1;
    m_apSelRect.clear();
    m_apSelFont.clear();
    m_apSelText.clear();
    m_apSelCharExtra.clear();
}

// ---------------------------------------------------------------- lifecycle

void CPENWICKDoc::DeleteContents()
{
    // Empties content, selection, address groups, print list and search hits together, since they
    // refer to one another by index. The path, the modified flag and the undo flags are left
    // alone; OnNewDocument and ReadDocumentFile deal with the undo flags themselves.
    m_nSpare1 = 1;
    ForEachSheetArray([](auto& a) { a.clear(); });
    m_anSheetLayoutCols.clear();
    m_anSheetLayoutRows.clear();
    m_arcRegion.clear();
    m_anLayoutSheet.clear();
    ForEachTextRegionArray([](auto& a) { a.clear(); });
    ForEachLineArray([](auto& a) { a.clear(); });
    m_arcSpare1.clear(), m_arcSpare2.clear(), m_anSpare3.clear(), m_arcSpare4.clear(), m_arcSpare5.clear();
    m_anSpare6.clear();
    m_arcPlaced.clear();
    m_nSelRegionRect = m_nSelRegion = m_nSelSheet = -1;
    m_anSelLine.clear();
    // Selection indexes would point past the emptied arrays, so they go too.
    m_apSelRect.clear(), m_apSelFont.clear(), m_apSelText.clear(), m_apSelCharExtra.clear();
    m_bVerticalRegions = 0;
    m_bRoundSheets = 0;
    m_bPrintLines = 1;
    // After this the template has no sheet at all. A caller that needs a usable page has to follow
    // with SetBlankA4Template or with content from a file.
    m_template.Reset();
    for (auto& g : m_groups)
        g.RemoveAll();
    m_printList.RemoveAll();
    for (auto& h : m_anSearchHit)
        h.clear();
    // Pages and the print start count from 1, so 1 is the first page and 0 would be no page.
    m_nCurPage = 1;
    m_nSender = 0;
    m_nPrintStart = 1;
    m_bAddItemMode = 0;
}

// Changes the template, its name and m_rcSpare, but not the document's sheets or regions; those
// follow only when ApplyTemplate or PlaceTemplate runs.
void CPENWICKDoc::SetBlankA4Template()
{
    m_template.Reset();
    // A4 is 210 by 297 mm, so one unit is a tenth of a millimetre. The single sheet added next
    // covers the whole paper.
    m_template.m_rcPaper = {0, 0, 2100, -2970};
    m_template.AppendSheet(m_template.m_rcPaper, 0);
    m_template.m_bPrintLines = 1;
    m_rcSpare = {};
    m_strTemplateName = "A4無地"_cp932;
}

bool CPENWICKDoc::OnNewDocument()
{
    // The framework's part: empty the document, forget the path and the modified flag.
    DeleteContents();
    m_strPathName.clear();
    m_bModified = false;
    // The work files still hold states of the previous document; undoing into this one would swap documents.
    m_bCanUndo = m_bCanRedo = 0;

    m_nSpare1 = 1;
    m_nSpare0 = 0;
    m_nSpare2 = 0;

    ForEachSheetArray([](auto& a) { a.clear(); });
    m_anSheetLayoutCols.clear();
    m_anSheetLayoutRows.clear();
    m_arcRegion.clear();
    m_anLayoutSheet.clear();
    ForEachTextRegionArray([](auto& a) { a.clear(); });
    ForEachLineArray([](auto& a) { a.clear(); });
    ResetSelection();
    m_nLayerFilter = 0;
    m_nLayoutRows = m_nLayoutCols = m_nCurSheet = 1;
    m_bVerticalRegions = 0;
    m_bRoundSheets = 0;
    m_bPrintLines = 1;

    for (auto& g : m_groups)
        g.RemoveAll();
    m_printList.RemoveAll();
    for (auto& h : m_anSearchHit)
        h.clear();
    m_nCurPage = 1;
    m_nPrintStart = 1;
    m_nSender = 0;

    // This has to come before LoadDefaultTemplate, which relies on a blank page already being in
    // m_template when the profile names no template or the file cannot be read.
    SetBlankA4Template();

    ReadProfileSettings(*this);

    m_bPrintSheetFrame = 0;
    m_bAllSheets = 1;
    m_bLoaded = 0;
    ResetSheetAttributes();

    // Each way through this call copies a template into the document. The sheets, paper and print
    // options set above are thus replaced by those of the template, which is why it runs after
    // them.
    LoadDefaultTemplate();

    // Template mode follows from whether a template panel is open at this moment. While it is on,
    // GetPageCount answers 1 whatever the number of sheets.
    m_bTemplateMode = HasView(ViewKind::templatePanel) ? 1 : 0;

    m_nToolMode = -1;
    m_nNewSheetHeight = 100;
    m_nNewSheetWidth = 100;
    m_bNewSheetEllipse = 0;
    m_strNewRegionAttr.clear();
    m_nNewRegionLayer = 1;
    m_bNewRegionEllipse = m_bNewRegionVertical = m_bNewRegionWestern = 0;
    m_nNewRegionHeight = 100;
    m_nNewRegionWidth = 100;
    m_nNewLineWidth = 1;
    m_clrNewLine = 0;
    m_bAddItemMode = 0;
    return true;
}

// Tries the template file named in the profile and falls back to the blank page at each failure.
// The outcomes differ in what the user hears: no path or no file is silent, an unreadable file
// gives a message, and a damaged one is silent again.
void CPENWICKDoc::LoadDefaultTemplate()
{
    std::string stf = AppProfile().GetProfileString(kProfileSection, "STF", "");
    std::error_code ec;
    // Passing ec keeps exists from throwing on a path that cannot be examined; it returns false,
    // and the path is treated like a missing file.
    if (stf.empty() || !std::filesystem::exists(FsPath(stf), ec)) {
        // ApplyTemplate is enough here because the blank page has one sheet and no regions, so
        // there is nothing to map onto further sheets.
        ApplyTemplate();
        return;
    }
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(FsPath(stf), bytes)) {
        AfxMessageBox("テンプレートファイルオープン失敗"_cp932);
        ApplyTemplate();
        return;
    }
    if (!m_template.Load(std::move(bytes))) {
        // A damaged default template is ignored without a word, as if none were set.
        SetBlankA4Template();
        ApplyTemplate();
        return;
    }
    // By now Load has replaced m_template with the oversized design. It has to be overwritten
    // before ApplyTemplate, which makes no size check, copies it into the document.
    if (!PlaceTemplate()) {
        // Refused as too large (the user was told): the blank page, as for a damaged template.
        SetBlankA4Template();
        ApplyTemplate();
        return;
    }
    // The name is set only after the template is in place. On the other paths the name given by
    // SetBlankA4Template stays.
    m_strTemplateName = TemplateNameFromPath(stf);
}

// Returns the file name without folder and extension: "C:\forms\card.tpl" gives "card". A path
// without any separator gives an empty string, not the bare name.
std::string TemplateNameFromPath(const std::string& path)
{
    size_t sep = std::string::npos;
    // The walk goes by character, not by byte, because the second byte of a cp932 character can
    // have the value of a backslash. In 表, bytes 0x95 0x5C, a byte search would find a separator
    // that is not there.
    for (size_t i = 0; i < path.size(); i = cp932::NextChar(path, i))
        if (path[i] == '\\' || path[i] == '/')
            sep = i;
    if (sep == std::string::npos)
        return {};
    std::string name = path.substr(sep + 1);
    // Only a dot followed by exactly three bytes counts as an extension. "card.tpl" loses four
    // bytes, while "card.html" is kept whole because its fourth byte from the end is "h".
    if (name.size() >= 4 && name[name.size() - 4] == '.' && cp932::IsCharBoundary(name, name.size() - 4))
        name.resize(name.size() - 4);
    return name;
}

// Moves only the content. Selection, mode and views are left to AfterSerialize, so a caller that
// uses this alone has to bring them up to date.
void CPENWICKDoc::SerializeContent(CArchive& ar)
{
    if (ar.IsStoring()) {
        SerializeStored(ar);
        return;
    }
    // An exception in ReadStored leaves before AdoptContent, so the live document keeps its old
    // content.
    CPENWICKDocStored scratch;
    ReadStored(ar, scratch);
    AdoptContent(std::move(scratch));
}

// Throws when the stream is short or its arrays do not match. The scratch may then be partly
// filled and has to be discarded.
void CPENWICKDoc::ReadStored(CArchive& ar, CPENWICKDocStored& scratch)
{
    scratch.SerializeStored(ar);
    if (!scratch.IsConsistent())
        throw CArchiveException(CArchiveException::generic, "document arrays differ in length");
}

void CPENWICKDoc::AdoptContent(CPENWICKDocStored&& stored, bool bEmptyFirst)
{
    // Not stored: they take their family's length so that later removals stay in bounds. They are the
    // only allocation here and come first, so that running out of memory changes nothing.
    std::vector<int32_t> sheetSpare(stored.m_arcSheet.size()), regionSpare(stored.m_astrRegionText.size());
    // Emptying first also resets what the file does not hold, such as the print list, the search
    // hits and the current page. The move below would leave those as they were for the previous
    // document.
    if (bEmptyFirst)
        DeleteContents();
    // The cast limits the assignment to the stored part, so the view list, the path and the other
    // members of the derived class stay as they are.
    static_cast<CPENWICKDocStored&>(*this) = std::move(stored);
    m_anSheetSpare1 = std::move(sheetSpare);
    m_anRegionSpare1 = std::move(regionSpare);
}

void CPENWICKDoc::Serialize(CArchive& ar)
{
    // Both directions end in AfterSerialize, so a save through WriteDocumentFile also clears the
    // selection and updates the views.
    SerializeContent(ar);
    AfterSerialize();
}

void CPENWICKDoc::AfterSerialize()
{
    // The selected indexes belong to the arrays before the read and could lie beyond the end of
    // the new ones. They are cleared before the views are told, because a view may look at the
    // selection while it updates.
    ResetSelection();
    m_bLoaded = 1;
    m_bTemplateMode = HasView(ViewKind::templatePanel) ? 1 : 0;
    m_bAddItemMode = 0;
    UpdateAllViews(nullptr, 0);
}

bool CPENWICKDoc::ReadDocumentFile(const std::filesystem::path& path, std::string& error)
{
    std::vector<uint8_t> bytes;
    // On failure ReadFileBytes has the error string to fill, and nothing in the document has been
    // touched yet.
    if (!ReadFileBytes(path, bytes, &error))
        return false;
    // The whole file is read before anything changes: a file that does not read leaves the open
    // document as it was, undo state included.
    CPENWICKDocStored scratch;
    try {
        CArchive ar(std::move(bytes));
        ReadStored(ar, scratch);
        // The exception handlers cover this call too: AdoptContent allocates before it changes
        // anything, so running out of memory here still leaves the open document whole.
        AdoptContent(std::move(scratch), true);
    } catch (const CArchiveException& e) {
        error = e.what();
        return false;
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        return false;
    }
    // Undo is given up only once the new content is in, since the saved states belong to the
    // document just replaced.
    m_bCanUndo = m_bCanRedo = 0;
    AfterSerialize();
    return true;
}

bool CPENWICKDoc::WriteDocumentFile(const std::filesystem::path& path, std::string& error)
{
    // The document is first written to memory and goes to disk only when that has succeeded, so an
    // archive error leaves the file at path untouched.
    CArchive ar;
    try {
        Serialize(ar);
    } catch (const CArchiveException& e) {
        error = e.what();
        return false;
    }
    return WriteFileAtomic(path, ar.Bytes(), &error);
}

// Derives the pages from the number of sheets: 30 sheets at 10 a page make 3 pages. An empty
// document still counts as one page.
int CPENWICKDoc::GetPageCount() const
{
    int s = GetSheetsPerPage();
    // This test also keeps the division below from dividing by zero.
    if (s <= 0 || m_bTemplateMode)
        return 1;
    return std::max(1, static_cast<int>(m_arcSheet.size()) / s);
}

// ---------------------------------------------------------------- placement

LOGFONTA CPENWICKDoc::DefaultRegionFont() const
{
    LOGFONTA lf;
    // A negative lfHeight asks Windows for a character height rather than a cell height.
    lf.lfHeight = -150;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfPitchAndFamily = FF_MODERN_VARIABLE;
    // Angles in a LOGFONT are in tenths of a degree, so 900 turns both the line and its characters
    // by 90 degrees.
    if (m_bVerticalRegions)
        lf.lfEscapement = lf.lfOrientation = 900;
    lf.SetFaceName("ＭＳ Ｐゴシック"_cp932);
    return lf;
}

void CPENWICKDoc::InsertDefaultRegions(int index, int count, int nSheet, const std::string& text)
{
    // index may equal the number of regions, which appends. Anything outside that range, or a
    // count below 1, is ignored without a message.
    if (count <= 0 || index < 0 || index > GetTextRegionCount())
        return;
    size_t at = static_cast<size_t>(index), n = static_cast<size_t>(count);
    m_bsScratch = {};
    // Each text-region array gets n entries at the same place, which keeps one index valid across
    // all of them. m_arcRegion and m_anLayoutSheet are left alone: they describe the slots to be
    // filled, not the regions filling them.
    InsertN(m_astrRegionText, at, n, text);
    InsertN(m_alfRegionFont, at, n, DefaultRegionFont());
    // The type is spelled out for the colours because a literal such as 0 is an int, which would
    // clash with the vector's COLORREF when T is deduced.
    InsertN<COLORREF>(m_aclrRegionText, at, n, 0);
    InsertN(m_anRegionAlign, at, n, 0);
    InsertN(m_anRegionOutlineWidth, at, n, 0);
    InsertN<COLORREF>(m_aclrRegionOutline, at, n, 0);
    InsertN<COLORREF>(m_aclrRegionBack, at, n, 0xFFFFFF);
    InsertN(m_abRegionNoBack, at, n, 1);
    InsertN(m_astrRegionImage, at, n, std::string());
    InsertN(m_anRegionSpare1, at, n, 0);
    InsertN(m_aRegionBorderSides, at, n, m_bsScratch);
    InsertN(m_anRegionBorderWidth, at, n, 0);
    InsertN<COLORREF>(m_aclrRegionBorder, at, n, 0xFFFFFF);
    InsertN(m_anRegionLayer, at, n, 1);
    InsertN(m_anRegionSheet, at, n, nSheet);
    InsertN(m_anRegionSpare2, at, n, 0);
    InsertN(m_anRegionImageAngle, at, n, 0);
    InsertN(m_anRegionCharExtra, at, n, 0);
    InsertN(m_anRegionSpare3, at, n, 0);
    InsertN<COLORREF>(m_aclrRegionImageKey, at, n, 0xFFFFFF);
    InsertN(m_abRegionImageKey, at, n, 0);
    InsertN(m_anRegionImageTransparency, at, n, 0);
    InsertN(m_astrRegionSpare, at, n, std::string());
    InsertN(m_abRegionEllipse, at, n, 0);
    InsertN(m_astrRegionAttr, at, n, std::string());
}

void CPENWICKDoc::RemoveRegions(int index, int count)
{
    // The subtraction avoids an overflow that index + count could cause. With 10 regions, index 8
    // and count 3, 3 exceeds 2 and nothing is removed; a range is taken whole or not at all.
    if (count <= 0 || index < 0 || count > GetTextRegionCount() - index)
        return;
    // One range is erased from every array the helper visits, so they must all have the same
    // length. This is why AdoptContent sizes m_anRegionSpare1 although it is not stored.
    ForEachTextRegionArray([&](auto& a) {
        auto first = a.begin() + index;
        a.erase(first, first + count);
    });
}

// Overwrites the document's page with the template: all its sheets and lines, but the regions of
// the first sheet only. PlaceTemplate adds those for the further sheets. Text already entered is
// lost, and the size is not checked here.
void CPENWICKDoc::ApplyTemplate()
{
    CLabelSheetTemplate& t = m_template;
    m_rcPaper = t.m_rcPaper;
    m_rcSpare = t.m_rcSpare;
    m_bVerticalRegions = t.m_bVerticalRegions;
    m_bPrintSheetFrame = t.m_bPrintSheetFrame;
    m_bRoundSheets = t.m_bRoundSheets;
    m_bPrintLines = t.m_bPrintLines;

    m_arcSheet = t.m_arcSheet;
    m_aclrSheetBack = t.m_aclrSheetBack;
    m_astrSheetImage = t.m_astrSheetImage;
    m_anSheetSpare1 = t.m_anSheetSpare1;
    m_anSheetBleedX = t.m_anSheetBleedX;
    m_anSheetBleedY = t.m_anSheetBleedY;
    m_abSheetImageAspect = t.m_abSheetImageAspect;
    m_anSheetImageAngle = t.m_anSheetImageAngle;
    m_abSheetEllipse = t.m_abSheetEllipse;
    m_anSheetImageTransparency = t.m_anSheetImageTransparency;
    m_astrSheetSpare = t.m_astrSheetSpare;
    m_anSheetSpare2 = t.m_anSheetSpare2;
    m_aptLineStart = t.m_aptLineStart;
    m_aptLineEnd = t.m_aptLineEnd;
    m_anLineWidth = t.m_anLineWidth;
    m_aclrLine = t.m_aclrLine;

    m_astrRegionAttr = t.m_astrRegionAttr;
    m_alfRegionFont = t.m_alfRegionFont;
    m_aclrRegionText = t.m_aclrRegionText;
    m_anRegionAlign = t.m_anRegionAlign;
    m_anRegionOutlineWidth = t.m_anRegionOutlineWidth;
    m_aclrRegionOutline = t.m_aclrRegionOutline;
    m_aclrRegionBack = t.m_aclrRegionBack;
    m_abRegionNoBack = t.m_abRegionNoBack;
    m_astrRegionImage = t.m_astrRegionImage;
    m_anRegionSpare1 = t.m_anRegionSpare1;
    m_aRegionBorderSides = t.m_aRegionBorderSides;
    m_anRegionBorderWidth = t.m_anRegionBorderWidth;
    m_aclrRegionBorder = t.m_aclrRegionBorder;
    m_anRegionLayer = t.m_anRegionLayer;
    m_anRegionSpare2 = t.m_anRegionSpare2;
    m_anRegionImageAngle = t.m_anRegionImageAngle;
    m_anRegionCharExtra = t.m_anRegionCharExtra;
    m_anRegionSpare3 = t.m_anRegionSpare3;
    m_aclrRegionImageKey = t.m_aclrRegionImageKey;
    m_abRegionImageKey = t.m_abRegionImageKey;
    m_anRegionImageTransparency = t.m_anRegionImageTransparency;
    m_astrRegionSpare = t.m_astrRegionSpare;
    m_abRegionEllipse = t.m_abRegionEllipse;
    m_arcRegion = t.m_arcRegion;

    // Each template region becomes one slot and one empty text region, both on sheet 1. These
    // arrays have no counterpart in the template, so they are built here to the same length.
    size_t n = m_arcRegion.size();
    m_astrRegionText.assign(n, std::string());
    m_anRegionSheet.assign(n, 1);
    m_anLayoutSheet.assign(n, 1);
}

void CPENWICKDoc::PlaceTemplateRegions(const RECT& rcFirst, const RECT& rcTarget, int nSheet)
{
    // The map carries rectangles from the first sheet to the target sheet. m_arcRegion must still
    // hold the first sheet's regions at this point, which is why the results go to m_arcPlaced.
    CRectMap map(rcFirst, rcTarget);
    size_t n = m_arcRegion.size();
    for (size_t i = 0; i < n; ++i)
        m_arcPlaced.push_back(map.Map(m_arcRegion[i]));
    // ApplyTemplate has already supplied slots and attributes for sheet 1, so for that sheet only
    // the rectangles are added. With 2 regions and 3 sheets, the rectangles and the attributes
    // both reach 6 after the third call.
    if (nSheet > 1) {
        m_anLayoutSheet.insert(m_anLayoutSheet.end(), n, nSheet);
        m_anRegionSheet.insert(m_anRegionSheet.end(), n, nSheet);
        m_astrRegionText.insert(m_astrRegionText.end(), n, std::string());
        CLabelSheetTemplate& t = m_template;
        // The source is the template's array, not the document's own: inserting a vector's own
        // range into itself is not allowed, and the document's array also grows with each sheet.
        auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
        append(m_astrRegionAttr, t.m_astrRegionAttr);
        append(m_alfRegionFont, t.m_alfRegionFont);
        append(m_aclrRegionText, t.m_aclrRegionText);
        append(m_anRegionAlign, t.m_anRegionAlign);
        append(m_anRegionOutlineWidth, t.m_anRegionOutlineWidth);
        append(m_aclrRegionOutline, t.m_aclrRegionOutline);
        append(m_aclrRegionBack, t.m_aclrRegionBack);
        append(m_abRegionNoBack, t.m_abRegionNoBack);
        append(m_astrRegionImage, t.m_astrRegionImage);
        append(m_anRegionSpare1, t.m_anRegionSpare1);
        append(m_aRegionBorderSides, t.m_aRegionBorderSides);
        append(m_anRegionBorderWidth, t.m_anRegionBorderWidth);
        append(m_aclrRegionBorder, t.m_aclrRegionBorder);
        append(m_anRegionLayer, t.m_anRegionLayer);
        append(m_anRegionSpare2, t.m_anRegionSpare2);
        append(m_anRegionImageAngle, t.m_anRegionImageAngle);
        append(m_anRegionCharExtra, t.m_anRegionCharExtra);
        append(m_anRegionSpare3, t.m_anRegionSpare3);
        append(m_aclrRegionImageKey, t.m_aclrRegionImageKey);
        append(m_abRegionImageKey, t.m_abRegionImageKey);
        append(m_anRegionImageTransparency, t.m_anRegionImageTransparency);
        append(m_astrRegionSpare, t.m_astrRegionSpare);
        append(m_abRegionEllipse, t.m_abRegionEllipse);
    }
    SetModifiedFlag();
}

int64_t CPENWICKDoc::PlacedItemCount(const CLabelSheetTemplate& t, int64_t nPages)
{
    return PlacedItemCount(t.GetSheetCount(), t.GetRegionCount(), t.GetLineCount(), nPages);
}

int64_t CPENWICKDoc::PlacedItemCount(int64_t sheets, int64_t regions, int64_t lines, int64_t nPages)
{
    // Without a sheet the page still carries the template's regions, on sheet 1.
    const int64_t page = sheets + std::max<int64_t>(sheets, 1) * regions + lines;
    // A page that is too large by itself is returned without multiplying, which rules out an
    // overflow and still exceeds the limit.
    if (page > kMaxPageItems)
        return page;
    // Capping the pages at 200001 keeps the product small enough for 64 bits, at most about 40
    // thousand million. The answer to the limit test stays the same, since even one item per page
    // then exceeds 200000.
    return page * std::clamp<int64_t>(nPages, 0, kMaxPageItems + 1);
}

bool CPENWICKDoc::CheckPlacedSize(const CLabelSheetTemplate& t, int64_t nPages)
{
    return CheckPlacedSize(t.GetSheetCount(), t.GetRegionCount(), t.GetLineCount(), nPages);
}

bool CPENWICKDoc::CheckPlacedSize(int64_t sheets, int64_t regions, int64_t lines, int64_t nPages)
{
    // Exactly 200000 items are still accepted.
    if (PlacedItemCount(sheets, regions, lines, nPages) <= kMaxPageItems)
        return true;
    // The user is told here, so callers only need to stop. The text spells the limit out and has
    // to be changed along with kMaxPageItems.
    AfxMessageBox("ページのデータが大きすぎるため処理できません。\n"_cp932
                  "シート、文字列編集領域、罫線は合わせて200000個までです。"_cp932,
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool CPENWICKDoc::PlaceTemplate()
{
    // The check comes before any change, so a refusal leaves the document's own page as it was.
    if (!CheckPlacedSize(m_template, 1))
        return false;
    ApplyTemplate();
    // PlaceTemplateRegions only appends, so rectangles from an earlier placement have to go first.
    m_arcPlaced.clear();
    int sheets = m_template.GetSheetCount();
    // Sheet 1 is included and mapped onto itself, because m_arcPlaced replaces the whole of
    // m_arcRegion afterwards and needs the first sheet's rectangles too.
    for (int i = 0; i < sheets; ++i)
        PlaceTemplateRegions(m_template.m_arcSheet[0], m_template.m_arcSheet[i], i + 1);
    // This must wait until the loop is done: each pass reads the first sheet's regions from
    // m_arcRegion, and an earlier assignment would multiply them.
    m_arcRegion = m_arcPlaced;
    AddAllSheetTextRegions(sheets);
    return true;
}

void CPENWICKDoc::ResetSheetAttributes()
{
    m_aclrSheetBack.clear(), m_astrSheetImage.clear(), m_anSheetSpare1.clear(), m_anSheetBleedX.clear();
    m_anSheetBleedY.clear(), m_abSheetImageAspect.clear(), m_anSheetImageAngle.clear();
    m_anSheetLayoutCols.clear(), m_anSheetLayoutRows.clear(), m_abSheetEllipse.clear();
    m_anSheetImageTransparency.clear(), m_astrSheetSpare.clear(), m_anSheetSpare2.clear();
    if (m_arcSheet.empty()) {
        m_arcSheet.push_back(m_rcPaper);
        return;
    }
    // The sheet rectangles stay as they are; the other attributes get one default each per sheet,
    // and the layout arrays take the document's current columns and rows.
    size_t n = m_arcSheet.size();
    m_aclrSheetBack.assign(n, 0xFFFFFF);
    m_astrSheetImage.assign(n, std::string());
    m_anSheetSpare1.assign(n, 0);
    m_anSheetBleedX.assign(n, 0);
    m_anSheetBleedY.assign(n, 0);
    m_abSheetImageAspect.assign(n, 0);
    m_anSheetImageAngle.assign(n, 0);
    m_anSheetLayoutCols.assign(n, m_nLayoutCols);
    m_anSheetLayoutRows.assign(n, m_nLayoutRows);
    m_abSheetEllipse.assign(n, 0);
    m_anSheetImageTransparency.assign(n, 0);
    m_astrSheetSpare.assign(n, std::string());
    m_anSheetSpare2.assign(n, 0);
}

void CPENWICKDoc::AddAllSheetTextRegions(int nSheets)
{
    // A sheet whose regions already match its slots is left as it is, so only the others need the
    // per-sheet pass, each of which counts the whole document.
    if (nSheets <= 0)
        return;
    // Indexed by sheet number, which starts at 1, hence the extra element. Each entry is regions
    // minus slots: 5 regions for 3 slots give 2, and 1 region for 3 slots gives -2.
    std::vector<int64_t> excess(static_cast<size_t>(nSheets) + 1);
    auto recount = [&] {
        std::fill(excess.begin(), excess.end(), 0);
        // Sheet numbers outside 1 to nSheets are skipped, as they would index beyond the vector.
        for (int32_t s : m_anLayoutSheet)
            if (s >= 1 && s <= nSheets)
                --excess[static_cast<size_t>(s)];
        for (int32_t s : m_anRegionSheet)
            if (s >= 1 && s <= nSheets)
                ++excess[static_cast<size_t>(s)];
    };
    recount();
    for (int j = 1; j <= nSheets; ++j)
        if (excess[static_cast<size_t>(j)] != 0) {
            AddSheetTextRegions(j);
            // RemoveRegions takes a run of indexes without looking at their sheet numbers, so the
            // counts are taken afresh after each correction.
            recount();
        }
}

void CPENWICKDoc::AddSheetTextRegions(int nSheet)
{
    if (nSheet == 0)
        return;
    // Slots are the places the layout offers on this sheet, regions the texts the document has for
    // it. The rest of the method makes the second number equal to the first.
    int slots = static_cast<int>(std::count(m_anLayoutSheet.begin(), m_anLayoutSheet.end(), nSheet));
    int regions = static_cast<int>(std::count(m_anRegionSheet.begin(), m_anRegionSheet.end(), nSheet));
    // The sheet's first region; without one, after the last region of the nearest earlier sheet that has
    // one, so that the regions stay in sheet order; 0 when no earlier sheet has a region.
    int p = -1;
    // Starting at 1 leaves out sheet numbers below 1. With regions on sheets 1, 1, 3, 3 and nSheet
    // 2, afterEarlier ends at 2, so new regions go between those of sheets 1 and 3.
    int earlierSheet = 1, afterEarlier = 0;
    for (size_t i = 0; i < m_anRegionSheet.size(); ++i) {
        int s = m_anRegionSheet[i];
        if (s == nSheet) {
            p = static_cast<int>(i);
            break;
        }
        // The comparison includes equality so that afterEarlier moves on to the last region of
        // that earlier sheet, not just its first.
        if (s >= earlierSheet && s < nSheet) {
            earlierSheet = s;
            afterEarlier = static_cast<int>(i) + 1;
        }
    }
    if (p < 0)
        p = afterEarlier;
    // Both branches work at the end of the sheet's run, which is taken to be contiguous from p, so
    // the first regions keep their text. With p = 4, 3 slots and 5 regions, indexes 7 and 8 are
    // removed; with 3 slots and 1 region, two default regions go in at 5. Equal numbers change
    // nothing.
    if (regions < slots)
        InsertDefaultRegions(p + regions, slots - regions, nSheet);
    else if (regions > slots)
        RemoveRegions(p + slots, regions - slots);
}
