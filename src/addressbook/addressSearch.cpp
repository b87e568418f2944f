/*
 * Finds the records that meet the search dialog's conditions, group by group. OnRecordSearch sets
 * the dialog's start values, runs it and calls SearchGroup for each index group, which runs one
 * scan per condition in use and merges the hits by AND or OR. The scans only append record indexes
 * to the list they are given, and a keyword scan may add the same index more than once; clearing
 * and removing duplicates is left to SearchGroup. Hits are plain indexes, so they hold only as
 * long as the group's records keep their order.
 */
#include "addressbook/addressSearch.h"

#include "platform/cp932.h"
#include "platform/cp932Literal.h"
#include "platform/numbers.h"
#include "platform/services.h"

namespace {

// Record columns a keyword field searches; joined fields concatenate their columns first.
struct SearchField {
    int columns[5];
    int count;
    // When set, a piece may match across a column border: columns holding ab and cd match bc.
    // Otherwise each column is searched alone and one match is enough.
    bool joined;
};

// clang-format off
const SearchField kSearchFields[24] = {
    {{0}, 1, false},       {{5}, 1, false},       {{7}, 1, false},           {{1}, 1, false},
    {{2, 3, 4}, 3, true},  {{19, 20}, 2, false},  {{21, 22}, 2, false},      {{23}, 1, false},
    {{24, 25}, 2, false},  {{26, 27}, 2, false},  {{28}, 1, false},          {{40}, 1, false},
    {{29}, 1, false},      {{41, 42, 43}, 3, true}, {{44}, 1, false},        {{45}, 1, false},
    {{46, 47}, 2, false},  {{48}, 1, false},      {{49}, 1, false},          {{50}, 1, false},
    {{9, 11, 13, 15, 17}, 5, false}, {{34, 35, 36}, 3, false}, {{8}, 1, false}, {{30}, 1, false},
};
// clang-format on

bool Matches(const SearchField& f, const CAddressData& group, int i, const std::string& piece, std::string& joined)
{
    if (f.joined) {
        joined.clear();
        for (int c = 0; c < f.count; ++c)
            joined += group.StringColumn(f.columns[c])[i];
        return cp932::Contains(joined, piece);
    }
    for (int c = 0; c < f.count; ++c)
        if (cp932::Contains(group.StringColumn(f.columns[c])[i], piece))
            return true;
    return false;
}

// Keeps the last occurrence of every index, in order.
void RemoveDuplicatesKeepingLast(std::vector<int32_t>& r, size_t records)
{
    std::vector<char> seen(records, 0);
    std::vector<int32_t> kept;
    kept.reserve(r.size());
    // Walking from the back meets the last occurrence first, and the reversed copy below restores
    // the forward order. {0, 2, 0, 1} is collected as 1, 0, 2 and ends as {2, 0, 1}.
    for (size_t i = r.size(); i-- > 0;) {
        int32_t v = r[i];
        if (v < 0 || static_cast<size_t>(v) >= records || seen[v])
            continue;
        seen[v] = 1;
        kept.push_back(v);
    }
    r.assign(kept.rbegin(), kept.rend());
}

} // namespace

// An item's position is the field number that SearchByKeyword looks up in kSearchFields, so both
// must keep the same order. The last item, number 21, searches record columns 34, 35 and 36.
const std::vector<std::string>& CSearchConditions::FieldItems()
{
    // clang-format off
    static const std::vector<std::string> items = {
        "登録番号"_cp932, "氏名"_cp932, "フリガナ"_cp932, "郵便番号"_cp932, "住所"_cp932, "電話番号"_cp932, "携帯電話"_cp932, "FAX",
        "E-メール"_cp932, "携帯電話メール"_cp932, "URL", "会社"_cp932, "会社郵便番号"_cp932, "会社住所"_cp932, "部署"_cp932, "役職"_cp932,
        "会社電話"_cp932, "会社FAX"_cp932, "会社E-メール"_cp932, "会社URL"_cp932, "連名"_cp932, "備考"_cp932,
    };
    // clang-format on
    return items;
}

const std::string& CSearchConditions::Unspecified()
{
    static const std::string text = "指定なし"_cp932;
    return text;
}

const std::vector<std::string>& CSearchConditions::RelationItems()
{
    static const std::vector<std::string> items = {Unspecified(), "その他"_cp932};
    return items;
}

const std::vector<std::string>& CSearchConditions::SexItems()
{
    static const std::vector<std::string> items = {Unspecified(), "男性"_cp932, "女性"_cp932};
    return items;
}

const std::vector<std::string>& CSearchConditions::DateConditionItems()
{
    // clang-format off
    static const std::vector<std::string> items = {
        Unspecified(), "以後"_cp932, "以後（この日付も含む）"_cp932, "この日付のみ"_cp932, "以前（この日付も含む）"_cp932, "以前"_cp932,
    };
    // clang-format on
    return items;
}

const std::vector<std::string>& CSearchConditions::AgeConditionItems()
{
    static const std::vector<std::string> items = {Unspecified(),    "より上"_cp932, "以上"_cp932,
                                                   "同じ年齢"_cp932, "以下"_cp932,   "未満"_cp932};
    return items;
}

const std::vector<std::string>& CSearchConditions::ReservationItems()
{
    static const std::vector<std::string> items = {Unspecified(), "未"_cp932, "予約済"_cp932};
    return items;
}

void CSearchConditions::OnInitDialog(const LocalDateTime& now)
{
    // Keywords, the AND/OR choice and the age are not reset here; OnRecordSearch passes a fresh
    // object, where they are empty, AND and 0.
    m_anField.fill(0);
    m_strRelation = m_strSex = m_strDateCondition = m_strAgeCondition = m_strReservation = Unspecified();
    m_nDateCondition = m_nAgeCondition = 0;
    m_dateBirthday = CCalendarDate::FromLocal(now);
}

bool CSearchConditions::Validate() const
{
    if (m_nAge < 0 || m_nAge > 120) {
        AfxMessageBox("0 から 120 までの整数を入力してください。"_cp932, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // All five rows are checked, even those without a keyword, so a row left at -1 is refused.
    for (int f : m_anField)
        if (f < 0 || f >= static_cast<int>(FieldItems().size())) {
            AfxMessageBox("検索条件を選択してください。"_cp932, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    bool noKeyword = true;
    for (const auto& k : m_astrKeyword)
        noKeyword = noKeyword && k.empty();
    // One keyword is enough to pass. Without one, some box must differ from the unspecified text;
    // an empty relation is turned away first with its own message.
    if (noKeyword) {
        if (m_strRelation.empty()) {
            AfxMessageBox("キーワードを入力してください。"_cp932, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        const std::string& none = Unspecified();
        if (m_strRelation == none && m_strSex == none && m_strDateCondition == none && m_strAgeCondition == none &&
            m_strReservation == none) {
            AfxMessageBox("検索条件を指定してください。"_cp932, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}

void SearchByKeyword(int field, const std::string& keyword, const CAddressData& group, std::vector<int32_t>& hits)
{
    // The bound is the size of kSearchFields, not of FieldItems, because relation and sex use
    // numbers 22 and 23.
    if (field < 0 || field >= 24)
        return;
    const SearchField& f = kSearchFields[field];
    std::string joined;
    // Pieces are alternatives: for the keyword "a b" the records with a come first, then those
    // with b, and a record with both is listed twice. An empty piece matches every record.
    int n = group.GetRecordCount();
    // Only the half-width space separates pieces; it is never a trail byte, so a plain split is safe.
    for (const auto& piece : cp932::Split(keyword, " "))
        for (int i = 0; i < n; ++i)
            if (piece.empty() || Matches(f, group, i, piece, joined))
                hits.push_back(i);
}

void SearchByBirthday(const CCalendarDate& date, int condition, const CAddressData& group, std::vector<int32_t>& hits)
{
    int n = group.GetRecordCount();
    for (int i = 0; i < n; ++i) {
        // A record whose birthday cannot be read is left out under every condition.
        auto d = ReadDateFields(group.m_astrBirthday[i], 10);
        if (!d)
            continue;
        bool hit = false;
        switch (condition) {
        case 1: hit = *d > date; break;
        case 2: hit = *d >= date; break;
        case 3: hit = *d == date; break;
        case 4: hit = *d <= date; break;
        case 5: hit = *d < date; break;
        default: break;
        }
        if (hit)
            hits.push_back(i);
    }
}

void SearchByAge(int age, int condition, const CAddressData& group, std::vector<int32_t>& hits)
{
    int n = group.GetRecordCount();
    for (int i = 0; i < n; ++i) {
        int v = CrtAtoi(group.m_astrAge[i]);
        bool hit = false;
        switch (condition) {
        case 1: hit = v > age; break;
        case 2: hit = v >= age; break;
        case 3: hit = v == age; break;
        case 4: hit = v <= age; break;
        case 5: hit = v < age; break;
        default: break;
        }
        if (hit)
            hits.push_back(i);
    }
}

void SearchByReservation(const std::string& condition, const CAddressData& group, std::vector<int32_t>& hits)
{
    // The condition is compared by its text, so these literals must match ReservationItems. Other
    // text adds no hits, which in an AND search empties the result.
    bool wantReserved;
    if (condition == "未"_cp932)
        wantReserved = false;
    else if (condition == "予約済"_cp932)
        wantReserved = true;
    else
        return;
    int n = group.GetRecordCount();
    for (int i = 0; i < n; ++i)
        if ((group.m_anPrintReserved[i] != 0) == wantReserved)
            hits.push_back(i);
}

void SearchGroup(const CAddressData& group, std::vector<int32_t>& result, std::vector<int32_t>& work,
                 const CSearchConditions& d)
{
    result.clear();
    work.clear();
    const size_t records = static_cast<size_t>(group.GetRecordCount());
    const bool useOr = d.m_nAndOr == 1;
    bool first = true;
    std::vector<char> inWork;

    // One condition has run and left its hits in work.
    auto combine = [&]() {
        // In OR mode work keeps growing from one condition to the next and is copied to result at
        // the end.
        if (useOr)
            return;
        // The flag separates "no condition yet" from "nothing found so far"; without it, an AND
        // search whose first condition found nothing would be refilled by the next one.
        if (first) {
            result = work;
            first = false;
        } else if (!result.empty()) {
            inWork.assign(records, 0);
            for (int32_t v : work)
                if (v >= 0 && static_cast<size_t>(v) < records)
                    inWork[v] = 1;
            // Erasing from result keeps the first condition's order. Its indexes came from a scan
            // of this group, so they lie within inWork.
            std::erase_if(result, [&](int32_t v) { return !inWork[v]; });
        }
        work.clear();
    };

    const std::string& none = CSearchConditions::Unspecified();
    for (int i = 0; i < 5; ++i)
        if (!d.m_astrKeyword[i].empty()) {
            SearchByKeyword(d.m_anField[i], d.m_astrKeyword[i], group, work);
            combine();
        }
    // Unlike the boxes below, relation may also be empty, which counts as not set.
    if (!d.m_strRelation.empty() && d.m_strRelation != none) {
        SearchByKeyword(CSearchConditions::kFieldRelation, d.m_strRelation, group, work);
        combine();
    }
    if (d.m_strSex != none) {
        SearchByKeyword(CSearchConditions::kFieldSex, d.m_strSex, group, work);
        combine();
    }
    if (d.m_strDateCondition != none) {
        SearchByBirthday(d.m_dateBirthday, d.m_nDateCondition, group, work);
        combine();
    }
    if (d.m_strAgeCondition != none) {
        SearchByAge(d.m_nAge, d.m_nAgeCondition, group, work);
        combine();
    }
    if (d.m_strReservation != none) {
        SearchByReservation(d.m_strReservation, group, work);
        combine();
    }
    if (useOr)
        result = work;
    RemoveDuplicatesKeepingLast(result, records);
    work.clear();
}

// ---- the window's search command ----

#include "addressbook/addressBookModel.h"
#include "document/penwickDoc.h"

void CAddressBookModel::OnRecordSearch()
{
    m_doc.SaveUndoSnapshot();
    CSearchConditions conditions;
    conditions.OnInitDialog(CurrentTime());
    if (!m_ui.RunSearchDialog(conditions))
        return;
    // The sender group's hit list serves as scratch space: the loop never uses it as a result, and
    // SearchGroup leaves it empty.
    for (int g = 0; g < kIndexGroupCount; ++g)
        SearchGroup(m_doc.m_groups[g], m_doc.m_anSearchHit[g], m_doc.m_anSearchHit[kSenderGroup], conditions);
    m_nTab = kTabSearchHits;
    RefreshList();
}
