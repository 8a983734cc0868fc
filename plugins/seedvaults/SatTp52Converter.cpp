/*
 * Builds the preset of a worksheet without programs. convert resets the counts and has
 * convert_rows feed the cells to set_cell, which fills one of two record buffers by the current
 * row kind; finish_row then appends that buffer to output and clears both. The counts go into the
 * first two header bytes, and result_message reports them or the kept failure.
 */
#include "SatTp52Converter.h"
#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kMessageGenerated = "Preset Data generated! %d Satallite %d Tp have been generated!";

}

SatTp52Converter::SatTp52Converter()
  : satellite_(kSatTp52SatelliteSize, 0), transponder_(kTransponderRecordSize, 0)
{
}

int SatTp52Converter::set_cell(int value, const char16_t* wide, int column, const char* narrow)
{
  bool has_text = wide || narrow;
  // Column 0 has to come before the row's other columns, since it picks the buffer they go to. A
  // cell without text keeps the kind of the row before.
  if (column == 0) {
    if (has_text)
      row_kind_ =
        first_character(wide, narrow, value) == '*' ? kSatelliteRow : kTransponderRowWithoutPrograms;
    // A transponder row's text only decides the row kind.
    if (row_kind_ == kSatelliteRow)
      put_name(satellite_, kSatelliteNameOffset, name_bytes(value, wide, narrow, true));
    return row_kind_;
  }
  // For a text, value is its length, which must not land in a number field.
  int number = has_text ? 0 : value;
  if (row_kind_ == kSatelliteRow) {
    set_satellite_field(satellite_, column, number, true);
    return row_kind_;
  }
  switch (column) {
  case 1:
    put_i32(transponder_, 8, number);
    break;
  case 2:
    put_i32(transponder_, 12, number);
    break;
  case 3:
    put_i32(transponder_, 4, polarisation(value, wide, narrow));
    break;
  default:
    break;
  }
  return row_kind_;
}

void SatTp52Converter::finish_row(std::vector<uint8_t>& output)
{
  if (row_kind_ == kSatelliteRow) {
    put_i32(satellite_, 0, kSatelliteKind);
    output.insert(output.end(), satellite_.begin(), satellite_.end());
    ++satellites_;
  } else {
    put_i32(transponder_, 0, kTransponderKind);
    output.insert(output.end(), transponder_.begin(), transponder_.end());
    ++transponders_;
  }
  // Columns missing from the next row then read as 0 instead of this row's values.
  std::fill(satellite_.begin(), satellite_.end(), 0);
  std::fill(transponder_.begin(), transponder_.end(), 0);
}

int SatTp52Converter::convert(std::vector<uint8_t>& output, int last_row)
{
  satellites_ = transponders_ = 0;
  row_kind_ = kSatelliteRow;
  if (!convert_rows(output, last_row))
    return refuse(output, std::string());
  // The header holds each count's low bits; its readers expect no more.
  output[0] = uint8_t(satellites_);
  // 300 transponders are stored as 44 (300 - 256), while result_message still shows 300.
  output[1] = uint8_t(transponders_);
  return int(output.size());
}

void SatTp52Converter::result_message(std::string& message) const
{
  if (!failure_.empty()) {
    message = failure_;
    return;
  }
  char text[160];
  std::snprintf(text, sizeof text, kMessageGenerated, satellites_, transponders_);
  message = text;
}
