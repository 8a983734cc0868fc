#pragma once
#include "NewSettingsFile.h"
#include <string>

// The groups of the upgrade dialog that the settings file shows: its key
// Function_list of section ZIM, kDefaultFunctionList without the file.
// Longer lists are cut to this many characters.
constexpr std::size_t kFunctionListLimit = 49;

struct ZimFunctionList {
  bool dump = false;
  bool whole = false;
  bool block = false;
};

// Words separated by commas, in any case, spaces ignored.
ZimFunctionList parse_function_list(const std::string& list);
