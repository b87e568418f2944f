// An address-book file (.kxa): all twenty groups or nothing, stored again as it was read, in memory
// that follows the file's size.
#include "addressbook/addressFiles.h"
#include "fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AddressGroups groups;
    groups[3].AppendEmptyRecord();
    groups[3].m_astrName[0] = "name";
    const std::vector<uint8_t> before = StoreAddressBook(groups);
    const std::vector<uint8_t> bytes(data, data + size);
    bool read;
    {
        fuzz::MemoryWatch watch;
        read = LoadAddressBook(bytes, groups);
        fuzz::CheckReaderMemory(watch, size);
    }
    if (!read) {
        FUZZ_CHECK(StoreAddressBook(groups) == before);
        return 0;
    }
    const std::vector<uint8_t> once = StoreAddressBook(groups);
    AddressGroups again;
    FUZZ_CHECK(LoadAddressBook(once, again));
    FUZZ_CHECK(StoreAddressBook(again) == once);
    for (const auto& g : groups)
        FUZZ_CHECK(g.IsConsistent());
    return 0;
}
