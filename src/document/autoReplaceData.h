#pragma once
// The automatic-replacement rules, one parallel column per field.
#include <string>
#include <vector>

#include "platform/archive.h"

// The text "そのまま": a column holding exactly it leaves its attribute unchanged.
extern const char* const kKeepMarker;

class CAutoReplaceData {
public:
    std::vector<int32_t> m_abEnabled;
    std::vector<std::string> m_astrAttr;
    std::vector<std::string> m_astrSearch;
    std::vector<std::string> m_astrMin;
    std::vector<std::string> m_astrMax;
    std::vector<std::string> m_astrReplace;
    std::vector<std::string> m_astrNotFound;
    std::vector<COLORREF> m_aclrText;
    std::vector<int32_t> m_abKeepText;
    std::vector<COLORREF> m_aclrBack;
    std::vector<int32_t> m_abKeepBack;
    std::vector<std::string> m_astrImage;

    int GetRuleCount() const { return static_cast<int>(m_abEnabled.size()); }
    void RemoveAll();
    void RemoveRule(int index);
    bool IsConsistent() const;
    // Reads into a scratch table; the live one changes only when the read succeeds and is consistent.
    void Serialize(CArchive& ar);

private:
    void SerializeColumns(CArchive& ar);
};
