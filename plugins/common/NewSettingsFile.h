#pragma once

// The sections and keys whose value for a missing settings file differs
// from the one a missing key gives.
constexpr char kConnectionSection[] = "COM connection";
constexpr char kHighSpeedEnableKey[] = "Highspeed_control_enable";
constexpr char kZimSection[] = "ZIM";
constexpr char kFunctionListKey[] = "Function_list";
// zim's list when there is no settings file.
constexpr char kDefaultFunctionList[] = "dump_flash,zim_all,zim_block,";

// Makes the settings file where there is none, holding each plug-in's
// value for a missing file where a missing key would give another: the
// plug-in that makes it at a first start (portlink, the first to load)
// would otherwise take the others' defaults from them, zim's groups
// included. False when the file exists already or cannot be made.
bool create_settings_file(const char* path);
