// The replacement-rule table in its stored form (the rules work file): read whole or not at all,
// stored again as it was read, in memory that follows the input's size.
#include "document/autoReplaceData.h"
#include "fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CAutoReplaceData rules;
    rules.m_abEnabled = {1};
    rules.m_astrAttr = {"attr"}, rules.m_astrSearch = {"search"}, rules.m_astrMin = {"1"};
    rules.m_astrMax = {"9"}, rules.m_astrReplace = {"replace"}, rules.m_astrNotFound = {""};
    rules.m_aclrText = {0xFF}, rules.m_abKeepText = {0}, rules.m_aclrBack = {0xFFFFFF}, rules.m_abKeepBack = {1};
    rules.m_astrImage = {"image.png"};
    if (fuzz::CheckSerializeReader(data, size, rules))
        FUZZ_CHECK(rules.IsConsistent());
    return 0;
}
