#pragma once
// Searching the index groups: the search dialog's conditions and the scans that collect hits.
#include <array>
#include <string>
#include <vector>

#include "addressbook/calendarDate.h"
#include "document/addressData.h"

// The search dialog's values.
struct CSearchConditions {
    std::array<std::string, 5> m_astrKeyword;
    std::array<int, 5> m_anField{}; // index into FieldItems(); -1 when a row has no field chosen
    int m_nAndOr = 0;               // 0 AND, 1 OR
    std::string m_strRelation;
    std::string m_strSex;
    std::string m_strDateCondition;
    int m_nDateCondition = 0; // 0-5, as DateConditionItems()
    CCalendarDate m_dateBirthday;
    int m_nAge = 0;
    std::string m_strAgeCondition;
    int m_nAgeCondition = 0; // 0-5, as AgeConditionItems()
    std::string m_strReservation;

    static constexpr int kFieldRelation = 22; // not in the list: 関係
    static constexpr int kFieldSex = 23;      // not in the list: 性別

    // The 22 fields of the row boxes.
    static const std::vector<std::string>& FieldItems();
    static const std::vector<std::string>& RelationItems();
    static const std::vector<std::string>& SexItems();
    static const std::vector<std::string>& DateConditionItems();
    static const std::vector<std::string>& AgeConditionItems();
    static const std::vector<std::string>& ReservationItems();
    // "指定なし", the first item of every condition box.
    static const std::string& Unspecified();

    // Every box on its first item, the picker on today.
    void OnInitDialog(const LocalDateTime& now);
    // The checks of the dialog's OK button: false (with the message shown) keeps the dialog open.
    bool Validate() const;
};

// Records of the group that contain any space-separated piece of the keyword in the field's columns,
// appended to hits piece by piece.
void SearchByKeyword(int field, const std::string& keyword, const CAddressData& group, std::vector<int32_t>& hits);
// condition 1-5: after, on or after, on, on or before, before the date.
void SearchByBirthday(const CCalendarDate& date, int condition, const CAddressData& group, std::vector<int32_t>& hits);
// condition 1-5: stored age above, at least, equal, at most, below.
void SearchByAge(int age, int condition, const CAddressData& group, std::vector<int32_t>& hits);
// "未" the unreserved records, "予約済" the reserved ones.
void SearchByReservation(const std::string& condition, const CAddressData& group, std::vector<int32_t>& hits);
// All conditions over one group: AND keeps what every condition found, OR what any found; an index
// found more than once keeps its last place. work is scratch space.
void SearchGroup(const CAddressData& group, std::vector<int32_t>& result, std::vector<int32_t>& work,
                 const CSearchConditions& conditions);
