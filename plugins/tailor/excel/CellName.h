#pragma once
#include <string>

// The A1 form of a cell, columns and rows counted from 1: "A" to "Z", "AA"
// to "ZZ", then three letters. Empty for a column or row 0.
std::string cell_name(unsigned column, unsigned row);
