/*
 * Stores, loads and edits a rule table kept as twelve parallel vectors, so that index i in every
 * vector belongs to one rule. One column list serves both directions of the archive. Loading fills
 * a temporary table and moves it in after a length check, which matters to RemoveRule because it
 * erases the same index from each vector.
 */
#include "document/autoReplaceData.h"
#include "platform/cp932Literal.h"

const char* const kKeepMarker = "そのまま"_cp932;

void CAutoReplaceData::SerializeColumns(CArchive& ar)
{
    // The order is the stored format: moving a column would load existing streams into the wrong
    // vectors.
    SerializeArray(ar, m_abEnabled);
    SerializeArray(ar, m_astrAttr);
    SerializeArray(ar, m_astrSearch);
    SerializeArray(ar, m_astrMin);
    SerializeArray(ar, m_astrMax);
    SerializeArray(ar, m_astrReplace);
    SerializeArray(ar, m_astrNotFound);
    SerializeArray(ar, m_aclrText);
    SerializeArray(ar, m_abKeepText);
    SerializeArray(ar, m_aclrBack);
    SerializeArray(ar, m_abKeepBack);
    SerializeArray(ar, m_astrImage);
}

void CAutoReplaceData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        SerializeColumns(ar);
        return;
    }
    CAutoReplaceData scratch;
    scratch.SerializeColumns(ar);
    if (!scratch.IsConsistent())
        throw CArchiveException(CArchiveException::generic, "rule columns differ in length");
    *this = std::move(scratch);
}

void CAutoReplaceData::RemoveAll() { *this = CAutoReplaceData(); }

void CAutoReplaceData::RemoveRule(int i)
{
    // The index is not checked here: it must be from 0 to GetRuleCount() - 1.
    auto erase = [i](auto& v) { v.erase(v.begin() + i); };
    erase(m_abEnabled), erase(m_astrAttr), erase(m_astrSearch), erase(m_astrMin), erase(m_astrMax);
    erase(m_astrReplace), erase(m_astrNotFound), erase(m_aclrText), erase(m_abKeepText), erase(m_aclrBack);
    erase(m_abKeepBack), erase(m_astrImage);
}

bool CAutoReplaceData::IsConsistent() const
{
    size_t n = m_abEnabled.size();
    return m_astrAttr.size() == n && m_astrSearch.size() == n && m_astrMin.size() == n && m_astrMax.size() == n &&
           m_astrReplace.size() == n && m_astrNotFound.size() == n && m_aclrText.size() == n &&
           m_abKeepText.size() == n && m_aclrBack.size() == n && m_abKeepBack.size() == n && m_astrImage.size() == n;
}
