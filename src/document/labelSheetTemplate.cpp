/*
 * Keeps a page design as parallel arrays, in which one index describes the same sheet, region or
 * line throughout its family, and moves that design to and from an archive. IsConsistent tests the
 * equal-length rule, and AppendSheet keeps it by growing the whole sheet family at once. Load
 * wraps Serialize, which reads through SerializeStream into a scratch object, tests it and then
 * moves it over the live one. The document calls SerializeStream directly for the template
 * embedded in its own file.
 */
#include "document/labelSheetTemplate.h"

#include <new>

CLabelSheetTemplate::CLabelSheetTemplate() = default;

void CLabelSheetTemplate::AppendSheet(const RECT& rc, BOOL ellipse)
{
    // All twelve sheet arrays grow by one entry here. A new per-sheet array needs a push in this
    // method as well as a place in ForEachSheetArray, or IsConsistent fails after the first
    // append.
    m_arcSheet.push_back(rc);
    m_aclrSheetBack.push_back(0xFFFFFF);
    m_astrSheetImage.emplace_back();
    m_anSheetSpare1.push_back(0);
    m_anSheetBleedX.push_back(0);
    m_anSheetBleedY.push_back(0);
    m_abSheetImageAspect.push_back(0);
    m_anSheetImageAngle.push_back(0);
    m_abSheetEllipse.push_back(ellipse);
    m_anSheetImageTransparency.push_back(0);
    m_astrSheetSpare.emplace_back();
    m_anSheetSpare2.push_back(0);
}

void CLabelSheetTemplate::Reset()
{
    // The assignment below replaces the whole object, so m_rcSpare survives only through this
    // local. What remains is a design with no sheets, regions or lines.
    RECT spare = m_rcSpare;
    *this = CLabelSheetTemplate();
    m_rcSpare = spare;
    // The bottom is negative because y decreases towards the foot of the page: this paper is 2970
    // wide and 4200 high.
    m_rcPaper = {0, 0, 2970, -4200};
    m_nSpare3 = 1;
}

bool CLabelSheetTemplate::IsConsistent() const
{
    // The ForEach helpers are non-const members, hence the cast; the lambdas only read sizes. A
    // family whose arrays are all empty passes.
    auto* self = const_cast<CLabelSheetTemplate*>(this);
    bool ok = true;
    size_t n = m_arcSheet.size();
    self->ForEachSheetArray([&](auto& a) { ok = ok && a.size() == n; });
    n = m_arcRegion.size();
    self->ForEachRegionArray([&](auto& a) { ok = ok && a.size() == n; });
    n = m_aptLineStart.size();
    self->ForEachLineArray([&](auto& a) { ok = ok && a.size() == n; });
    return ok;
}

void CLabelSheetTemplate::SerializeStream(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.Write(&m_rcPaper, sizeof(RECT));
        ar << m_strPaperImage;
        ar << m_bVerticalRegions << m_bPrintSheetFrame << m_bRoundSheets << m_bPrintLines << m_nSpare1 << m_nSpare2
           << m_nSpare3;
    } else {
        ar.Read(&m_rcPaper, sizeof(RECT));
        ar >> m_strPaperImage;
        ar >> m_bVerticalRegions >> m_bPrintSheetFrame >> m_bRoundSheets >> m_bPrintLines >> m_nSpare1 >> m_nSpare2 >>
            m_nSpare3;
    }
    // The order of these calls is the file layout, for reading and writing alike. Moving, adding
    // or dropping one makes existing files unreadable.
    SerializeArray(ar, m_arcSheet);
    SerializeArray(ar, m_arcRegion);
    SerializeArray(ar, m_aptLineStart);
    SerializeArray(ar, m_aptLineEnd);
    SerializeArray(ar, m_anLineWidth);
    SerializeArray(ar, m_aclrLine);
    SerializeArray(ar, m_astrRegionAttr, kMaxPageItems);
    SerializeArray(ar, m_alfRegionFont);
    SerializeArray(ar, m_aclrRegionText);
    SerializeArray(ar, m_arcRegion); // second copy; on reading it is the one that counts
    SerializeArray(ar, m_anRegionAlign);
    SerializeArray(ar, m_anRegionOutlineWidth);
    SerializeArray(ar, m_aclrRegionOutline);
    SerializeArray(ar, m_aclrRegionBack);
    SerializeArray(ar, m_abRegionNoBack);
    SerializeArray(ar, m_astrRegionImage, kMaxPageItems);
    SerializeArray(ar, m_anRegionSpare1);
    SerializeArray(ar, m_aRegionBorderSides);
    SerializeArray(ar, m_anRegionBorderWidth);
    SerializeArray(ar, m_aclrRegionBorder);
    SerializeArray(ar, m_anRegionLayer);
    SerializeArray(ar, m_anRegionSpare2);
    SerializeArray(ar, m_aclrSheetBack);
    SerializeArray(ar, m_astrSheetImage, kMaxPageItems);
    SerializeArray(ar, m_anSheetSpare1);
    SerializeArray(ar, m_anSheetBleedX);
    SerializeArray(ar, m_anSheetBleedY);
    SerializeArray(ar, m_abSheetImageAspect);
    SerializeArray(ar, m_anSheetImageAngle);
    SerializeArray(ar, m_anRegionImageAngle);
    SerializeArray(ar, m_anRegionCharExtra);
    SerializeArray(ar, m_anRegionSpare3);
    SerializeArray(ar, m_aclrRegionImageKey);
    SerializeArray(ar, m_abRegionImageKey);
    SerializeArray(ar, m_abSheetEllipse);
    SerializeArray(ar, m_anSheetImageTransparency);
    SerializeArray(ar, m_astrSheetSpare, kMaxPageItems);
    SerializeArray(ar, m_anSheetSpare2);
    SerializeArray(ar, m_anRegionImageTransparency);
    SerializeArray(ar, m_astrRegionSpare, kMaxPageItems);
    SerializeArray(ar, m_abRegionEllipse);
    SerializeArray(ar, m_arcSpare1);
    SerializeArray(ar, m_arcSpare2);
    SerializeArray(ar, m_anSpare3);
    SerializeArray(ar, m_arcSpare4);
    SerializeArray(ar, m_arcSpare5);
    SerializeArray(ar, m_anSpare6);
}

void CLabelSheetTemplate::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        SerializeStream(ar);
        return;
    }
    CLabelSheetTemplate scratch;
    // m_rcSpare is not in the stream, so it is copied into the scratch first; otherwise the final
    // move would reset it.
    scratch.m_rcSpare = m_rcSpare;
    scratch.SerializeStream(ar);
    if (!scratch.IsConsistent())
        throw CArchiveException(CArchiveException::generic, "template arrays differ in length");
    *this = std::move(scratch);
}

bool CLabelSheetTemplate::Load(std::vector<uint8_t> bytes)
{
    try {
        CArchive ar(std::move(bytes));
        Serialize(ar);
        return true;
    } catch (const CArchiveException&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}
