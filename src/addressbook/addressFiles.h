#pragma once
// The address-book file (.kxa: the 20 groups in their stored form, nothing else) and the CSV text.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "document/addressData.h"

using AddressGroups = std::array<CAddressData, kGroupCount>;

std::vector<uint8_t> StoreAddressBook(const AddressGroups& groups);
// All twenty groups, or false and out untouched when the bytes do not hold them whole.
bool LoadAddressBook(const std::vector<uint8_t>& bytes, AddressGroups& out);

// Written atomically; false with a reason on failure.
bool WriteAddressBookFile(const std::filesystem::path& path, const AddressGroups& groups, std::string* error);
bool ReadAddressBookFile(const std::filesystem::path& path, AddressGroups& out, std::string* error);

// A CSV field as the export writes it: between double quotes when it holds a comma, else unchanged.
std::string CsvField(const std::string& text);
bool WriteTextFileAtomic(const std::filesystem::path& path, const std::string& bytes, std::string* error);
