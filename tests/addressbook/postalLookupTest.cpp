// Postal codes to addresses from the zip-code dictionary, and the record dialog's use of them.
#include <gtest/gtest.h>

#include "addressBookFixtures.h"
#include "addressbook/skkPostalLookup.h"
#include "platform/cp932Literal.h"

namespace {

// The tests below rely on this sample holding an entry for 1000001, 0028089, 1600023 and 9999999;
// the last two bring an annotation and a character that cp932 cannot encode.
const std::filesystem::path kSample = std::filesystem::path(PENWICK_TEST_DATA) / "addressbook" / "zipcode-sample.dic";

} // namespace

TEST(PostalLookup, FirstCandidateAsCp932)
{
    CSkkPostalLookup lookup(kSample);
    EXPECT_FALSE(lookup.IsLoaded()); // read on the first lookup only
    EXPECT_EQ(lookup.Lookup("1000001"), "東京都千代田区千代田"_cp932);
    EXPECT_TRUE(lookup.IsLoaded());
    EXPECT_EQ(lookup.Lookup("0028089"), "北海道石狩郡当別町ビトエ"_cp932);
    EXPECT_EQ(lookup.Lookup("1600023"), "東京都新宿区西新宿"_cp932); // the annotation is no part of it
    EXPECT_EQ(lookup.Lookup("9999999"), std::nullopt);               // a character cp932 lacks: nothing
    // The lookup wants seven bare digits. 100-0001 finds nothing here, though the form below
    // accepts it, so the hyphen has to be dropped before the lookup is called.
    for (const char* code : {"123456", "0000000", "100-0001", ""})
        EXPECT_EQ(lookup.Lookup(code), std::nullopt) << code;

    // A file that cannot be opened gives the same empty result as an unknown code.
    CSkkPostalLookup missing("/nonexistent/zipcode");
    EXPECT_EQ(missing.Lookup("1000001"), std::nullopt);
}

TEST(PostalLookup, ThePostalCodeFillsOnlyAnEmptyAddress)
{
    ScopedFakes fakes;
    CSkkPostalLookup lookup(kSample);
    Services().postal = &lookup;
    CAddressRecordForm form;
    form.m_astrColumn[1] = "100-000";
    EXPECT_FALSE(form.OnChangePostalCode());
    form.m_astrColumn[1] = "100-0001";
    EXPECT_TRUE(form.OnChangePostalCode());
    EXPECT_EQ(form.m_astrColumn[2], "東京都千代田区千代田"_cp932);

    // The code is still 100-0001, which found an address above, so the false comes from the filled
    // address alone.
    form.m_astrColumn[2] = "入力済み"_cp932;
    EXPECT_FALSE(form.OnChangePostalCode());
    EXPECT_EQ(form.m_astrColumn[2], "入力済み"_cp932);

    // A trailing space, a code that yields no address and a hyphen in the wrong place all leave
    // the company address unfilled.
    for (const char* code : {"1000001 ", "100-0002", "1000-001"}) {
        form.m_astrColumn[29] = code;
        EXPECT_FALSE(form.OnChangeCompanyPostalCode()) << code;
    }
    form.m_astrColumn[29] = "160-0023";
    EXPECT_TRUE(form.OnChangeCompanyPostalCode());
    EXPECT_EQ(form.m_astrColumn[41], "東京都新宿区西新宿"_cp932);
}

TEST(PostalLookup, TheInstalledDictionary)
{
    if (!std::filesystem::exists(CSkkPostalLookup::DefaultPath()))
        GTEST_SKIP() << "skkdic-extra is not installed";
    CSkkPostalLookup lookup;
    EXPECT_EQ(lookup.Lookup("1000001"), "東京都千代田区千代田"_cp932);
}
