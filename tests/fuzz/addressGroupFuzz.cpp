// One address group in its stored form: read whole or not at all, stored again as it was read, in
// memory that follows the input's size.
#include "document/addressData.h"
#include "fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CAddressData group;
    group.AppendEmptyRecord();
    group.m_astrName[0] = "name";
    group.m_anPrintReserved[0] = 1;
    group.AppendHistory("A1", "subject", "2026/12/19", "note");
    if (fuzz::CheckSerializeReader(data, size, group))
        FUZZ_CHECK(group.IsConsistent());
    return 0;
}
