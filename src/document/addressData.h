#pragma once
// One group of address-book records held column by column, with the group's history entries.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/archive.h"

// A group holds no more records than this, nor history entries (as many lines as a CSV import takes);
// a file's larger count is not read.
inline constexpr size_t kMaxAddressRecords = 1000000;

class CAddressData {
public:
    using StrCol = std::vector<std::string>;

    StrCol m_astrRegNo;                     // 0 登録番号
    StrCol m_astrPostalCode;                // 1 郵便番号
    StrCol m_astrAddress1;                  // 2 住所1
    StrCol m_astrAddress2;                  // 3 住所2
    StrCol m_astrAddress3;                  // 4 住所3
    StrCol m_astrName;                      // 5 氏名
    StrCol m_astrHonorific;                 // 6 敬称
    StrCol m_astrKana;                      // 7 フリガナ
    StrCol m_astrRelation;                  // 8 関係
    StrCol m_astrJointName1;                // 9
    StrCol m_astrJointHonorific1;           // 10
    StrCol m_astrJointName2;                // 11
    StrCol m_astrJointHonorific2;           // 12
    StrCol m_astrJointName3;                // 13
    StrCol m_astrJointHonorific3;           // 14
    StrCol m_astrJointName4;                // 15
    StrCol m_astrJointHonorific4;           // 16
    StrCol m_astrJointName5;                // 17
    StrCol m_astrJointHonorific5;           // 18
    StrCol m_astrPhone1;                    // 19
    StrCol m_astrPhone2;                    // 20
    StrCol m_astrMobile1;                   // 21
    StrCol m_astrMobile2;                   // 22
    StrCol m_astrFax;                       // 23
    StrCol m_astrEmail1;                    // 24
    StrCol m_astrEmail2;                    // 25
    StrCol m_astrMobileMail1;               // 26
    StrCol m_astrMobileMail2;               // 27
    StrCol m_astrUrl;                       // 28
    StrCol m_astrCompanyPostalCode;         // 29
    StrCol m_astrSex;                       // 30
    StrCol m_astrBirthday;                  // 31
    StrCol m_astrAge;                       // 32
    StrCol m_astrSpare1;                    // 33 reserved
    StrCol m_astrNote1;                     // 34
    StrCol m_astrNote2;                     // 35
    StrCol m_astrImage;                     // 36
    StrCol m_astrSpare2;                    // 37 reserved
    StrCol m_astrSpare3;                    // 38 reserved
    StrCol m_astrSpare4;                    // 39 reserved
    StrCol m_astrCompany;                   // 40
    StrCol m_astrCompanyAddress1;           // 41
    StrCol m_astrCompanyAddress2;           // 42
    StrCol m_astrCompanyAddress3;           // 43
    StrCol m_astrDepartment;                // 44
    StrCol m_astrPosition;                  // 45
    StrCol m_astrCompanyPhone1;             // 46
    StrCol m_astrCompanyPhone2;             // 47
    StrCol m_astrCompanyFax;                // 48
    StrCol m_astrCompanyEmail;              // 49
    StrCol m_astrCompanyUrl;                // 50
    std::vector<int32_t> m_anPrintReserved; // 51 予約済
    StrCol m_astrHistoryRegNo;              // 52
    StrCol m_astrHistorySubject;            // 53
    StrCol m_astrHistoryDate;               // 54
    StrCol m_astrHistoryNote;               // 55

    static constexpr int kColumnCount = 56;
    static constexpr int kReservedColumn = 51;
    static constexpr int kFirstHistoryColumn = 52;

    // Column k (0..55, not 51) by number.
    StrCol& StringColumn(int k);
    const StrCol& StringColumn(int k) const;
    // The label the program shows for column k; empty for the reserved columns.
    static const char* ColumnLabel(int k);
    // True for the 47 string columns that hold one element per record.
    static bool IsRecordStringColumn(int k);

    int GetRecordCount() const { return static_cast<int>(m_astrRegNo.size()); }
    int GetHistoryCount() const { return static_cast<int>(m_astrHistoryRegNo.size()); }

    // Record operations touch all 48 record columns.
    void AppendEmptyRecord();
    void InsertEmptyRecord(int index);
    void RemoveRecord(int index);
    // Removes the records whose indexes are given (ascending, each once) in one pass over the columns.
    void RemoveRecords(const std::vector<int>& indexes);
    // Appends record index of src (all 48 columns), or inserts it at 'at'.
    void CopyRecordFrom(const CAddressData& src, int index, int at = -1);
    void AppendHistory(const std::string& regNo, const std::string& subject, const std::string& date,
                       const std::string& note);
    void RemoveHistory(int index);
    // Removes every history entry for which doomed(j) is true, in one pass; the rest keep their order.
    template <class Pred> void RemoveHistoryIf(Pred doomed);

    void RemoveAll();
    // Equal lengths in the 48 record columns and in the 4 history columns.
    bool IsConsistent() const;

    // Reads into a scratch group; the live one changes only when the read succeeds and is consistent.
    void Serialize(CArchive& ar);
    // The stream alone, no checks (used by the document, which checks the whole file).
    void SerializeColumns(CArchive& ar);
};

// Keeps the elements that gone does not mark, in order; those past the end of gone stay.
template <class T> void EraseMarked(std::vector<T>& v, const std::vector<char>& gone)
{
    size_t out = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i < gone.size() && gone[i])
            continue;
        if (out != i)
            v[out] = std::move(v[i]);
        ++out;
    }
    v.resize(out);
}

template <class Pred> void CAddressData::RemoveHistoryIf(Pred doomed)
{
    std::vector<char> gone(m_astrHistoryRegNo.size());
    for (size_t j = 0; j < gone.size(); ++j)
        gone[j] = doomed(static_cast<int>(j)) ? 1 : 0;
    for (int k = kFirstHistoryColumn; k < kColumnCount; ++k)
        EraseMarked(StringColumn(k), gone);
}

inline constexpr int kGroupCount = 20; // 19 index groups and the sender group
inline constexpr int kSenderGroup = 19;
