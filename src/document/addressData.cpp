#include "document/addressData.h"
#include "platform/cp932Literal.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Col = CAddressData::StrCol CAddressData::*;

// Columns 0..55 with 51 (the int column) as a null entry.
const std::array<Col, CAddressData::kColumnCount>& Columns()
{
    // clang-format off
    static const std::array<Col, CAddressData::kColumnCount> cols = {
        &CAddressData::m_astrRegNo, &CAddressData::m_astrPostalCode, &CAddressData::m_astrAddress1,
        &CAddressData::m_astrAddress2, &CAddressData::m_astrAddress3, &CAddressData::m_astrName,
        &CAddressData::m_astrHonorific, &CAddressData::m_astrKana, &CAddressData::m_astrRelation,
        &CAddressData::m_astrJointName1, &CAddressData::m_astrJointHonorific1, &CAddressData::m_astrJointName2,
        &CAddressData::m_astrJointHonorific2, &CAddressData::m_astrJointName3, &CAddressData::m_astrJointHonorific3,
        &CAddressData::m_astrJointName4, &CAddressData::m_astrJointHonorific4, &CAddressData::m_astrJointName5,
        &CAddressData::m_astrJointHonorific5, &CAddressData::m_astrPhone1, &CAddressData::m_astrPhone2,
        &CAddressData::m_astrMobile1, &CAddressData::m_astrMobile2, &CAddressData::m_astrFax,
        &CAddressData::m_astrEmail1, &CAddressData::m_astrEmail2, &CAddressData::m_astrMobileMail1,
        &CAddressData::m_astrMobileMail2, &CAddressData::m_astrUrl, &CAddressData::m_astrCompanyPostalCode,
        &CAddressData::m_astrSex, &CAddressData::m_astrBirthday, &CAddressData::m_astrAge,
        &CAddressData::m_astrSpare1, &CAddressData::m_astrNote1, &CAddressData::m_astrNote2,
        &CAddressData::m_astrImage, &CAddressData::m_astrSpare2, &CAddressData::m_astrSpare3,
        &CAddressData::m_astrSpare4, &CAddressData::m_astrCompany, &CAddressData::m_astrCompanyAddress1,
        &CAddressData::m_astrCompanyAddress2, &CAddressData::m_astrCompanyAddress3, &CAddressData::m_astrDepartment,
        &CAddressData::m_astrPosition, &CAddressData::m_astrCompanyPhone1, &CAddressData::m_astrCompanyPhone2,
        &CAddressData::m_astrCompanyFax, &CAddressData::m_astrCompanyEmail, &CAddressData::m_astrCompanyUrl,
        nullptr, &CAddressData::m_astrHistoryRegNo, &CAddressData::m_astrHistorySubject,
        &CAddressData::m_astrHistoryDate, &CAddressData::m_astrHistoryNote,
    };
    // clang-format on
    return cols;
}

// clang-format off
const char* const kLabels[CAddressData::kColumnCount] = {
    "登録番号"_cp932, "郵便番号"_cp932, "住所1"_cp932, "住所2"_cp932, "住所3"_cp932, "氏名"_cp932, "敬称"_cp932, "フリガナ"_cp932,
    "関係"_cp932, "連名1"_cp932, "敬称1"_cp932, "連名2"_cp932, "敬称2"_cp932, "連名3"_cp932, "敬称3"_cp932, "連名4"_cp932, "敬称4"_cp932,
    "連名5"_cp932, "敬称5"_cp932, "電話番号1"_cp932, "電話番号2"_cp932, "携帯電話1"_cp932, "携帯電話2"_cp932, "FAX", "E-メール1"_cp932,
    "E-メール2"_cp932, "携帯電話メール1"_cp932, "携帯電話メール2"_cp932, "URL", "会社郵便番号"_cp932, "性別"_cp932, "生年月日"_cp932, "年齢"_cp932,
    "", "備考1"_cp932, "備考2"_cp932, "画像"_cp932, "", "", "", "会社"_cp932, "会社住所1"_cp932, "会社住所2"_cp932, "会社住所3"_cp932,
    "部署"_cp932, "役職"_cp932, "会社電話1"_cp932, "会社電話2"_cp932, "会社FAX"_cp932, "会社E-メール"_cp932, "会社URL"_cp932, "予約済"_cp932,
    "登録番号"_cp932, "件名"_cp932, "日付"_cp932, "備考"_cp932,
};
// clang-format on

} // namespace

CAddressData::StrCol& CAddressData::StringColumn(int k)
{
    // The reserved column is an int vector with a null entry in the table, and going through a
    // null member pointer would be undefined behaviour, so it is refused like a number out of
    // range.
    if (k < 0 || k >= kColumnCount || k == kReservedColumn)
        throw std::out_of_range("address column");
    return this->*Columns()[k];
}

const CAddressData::StrCol& CAddressData::StringColumn(int k) const
{
    // The cast only reuses the lookup above; nothing is modified, and the result is const again.
    return const_cast<CAddressData*>(this)->StringColumn(k);
}

const char* CAddressData::ColumnLabel(int k) { return k >= 0 && k < kColumnCount ? kLabels[k] : ""; }

bool CAddressData::IsRecordStringColumn(int k) { return k >= 0 && k <= 50 && k != 33 && !(k >= 37 && k <= 39); }

void CAddressData::AppendEmptyRecord() { InsertEmptyRecord(GetRecordCount()); }

// The index may run from 0 to the record count, where the count itself appends; it is not checked.
// The new record has empty strings and a print mark of 0.
void CAddressData::InsertEmptyRecord(int index)
{
    for (int k = 0; k <= 50; ++k)
        if (IsRecordStringColumn(k)) {
            auto& c = StringColumn(k);
            c.insert(c.begin() + index, std::string());
        }
    m_anPrintReserved.insert(m_anPrintReserved.begin() + index, 0);
}

// The index must name an existing record, since erasing at the end iterator is undefined.
void CAddressData::RemoveRecord(int index)
{
    for (int k = 0; k <= 50; ++k)
        if (IsRecordStringColumn(k)) {
            auto& c = StringColumn(k);
            c.erase(c.begin() + index);
        }
    m_anPrintReserved.erase(m_anPrintReserved.begin() + index);
}

void CAddressData::RemoveRecords(const std::vector<int>& indexes)
{
    // Marking first lets the indexes come in any order, repeat or lie out of range: with five
    // records, {3, 1, 3, 9} marks records 1 and 3. All of them refer to positions before the
    // removal, whereas repeated RemoveRecord calls would shift the later ones.
    std::vector<char> gone(m_anPrintReserved.size());
    for (int i : indexes)
        if (i >= 0 && static_cast<size_t>(i) < gone.size())
            gone[static_cast<size_t>(i)] = 1;
    for (int k = 0; k <= 50; ++k)
        if (IsRecordStringColumn(k))
            EraseMarked(StringColumn(k), gone);
    EraseMarked(m_anPrintReserved, gone);
}

void CAddressData::CopyRecordFrom(const CAddressData& src, int index, int at)
{
    // A negative position means append. It is resolved once, before the first column grows, so
    // that all columns insert at the same place.
    if (at < 0)
        at = GetRecordCount();
    for (int k = 0; k <= 50; ++k)
        if (IsRecordStringColumn(k)) {
            auto& c = StringColumn(k);
            c.insert(c.begin() + at, src.StringColumn(k)[index]);
        }
    m_anPrintReserved.insert(m_anPrintReserved.begin() + at, src.m_anPrintReserved[index]);
}

// The four columns grow together, because RemoveHistory erases the same index from each.
void CAddressData::AppendHistory(const std::string& regNo, const std::string& subject, const std::string& date,
                                 const std::string& note)
{
    m_astrHistoryRegNo.push_back(regNo);
    m_astrHistorySubject.push_back(subject);
    m_astrHistoryDate.push_back(date);
    m_astrHistoryNote.push_back(note);
}

void CAddressData::RemoveHistory(int index)
{
    for (int k = kFirstHistoryColumn; k < kColumnCount; ++k) {
        auto& c = StringColumn(k);
        c.erase(c.begin() + index);
    }
}

void CAddressData::RemoveAll()
{
    // The spare and history columns are cleared as well; the reserved number is skipped because
    // StringColumn would throw for it, and its int vector is cleared separately.
    for (int k = 0; k < kColumnCount; ++k)
        if (k != kReservedColumn)
            StringColumn(k).clear();
    m_anPrintReserved.clear();
}

// Record columns are measured against m_anPrintReserved and history columns against the history
// registration numbers. The spare columns are not compared.
bool CAddressData::IsConsistent() const
{
    size_t n = m_anPrintReserved.size();
    for (int k = 0; k <= 50; ++k)
        if (IsRecordStringColumn(k) && StringColumn(k).size() != n)
            return false;
    size_t h = m_astrHistoryRegNo.size();
    for (int k = kFirstHistoryColumn; k < kColumnCount; ++k)
        if (StringColumn(k).size() != h)
            return false;
    return true;
}

void CAddressData::SerializeColumns(CArchive& ar)
{
    // A record takes at least a length byte in each of its 47 string columns and its four-byte flag,
    // a history entry a length byte in each of its 4 columns.
    constexpr size_t kRecordBytes = 47 + 4, kHistoryBytes = 4;
    // Loading checks every count before its column is allocated: the first column of each family fixes
    // the family's length, which the bytes left must hold, and no later column may be longer (the
    // reserved columns count as record columns here).
    size_t records = kMaxAddressRecords, history = kMaxAddressRecords;
    for (int k = 0; k < kColumnCount; ++k) {
        if (k == kReservedColumn) {
            SerializeArray(ar, m_anPrintReserved);
            continue;
        }
        const bool first = k == 0 || k == kFirstHistoryColumn;
        size_t& length = k < kReservedColumn ? records : history;
        if (first)
            length = std::min(kMaxAddressRecords, ar.Remaining() / (k == 0 ? kRecordBytes : kHistoryBytes));
        StrCol& column = StringColumn(k);
        SerializeArray(ar, column, length);
        if (first)
            length = column.size();
    }
}

void CAddressData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        SerializeColumns(ar);
        return;
    }
    // Loading goes into a scratch object, so an exception while reading or columns of unequal
    // length leave the present data unchanged.
    CAddressData scratch;
    scratch.SerializeColumns(ar);
    if (!scratch.IsConsistent())
        throw CArchiveException(CArchiveException::generic, "address columns differ in length");
    *this = std::move(scratch);
}
