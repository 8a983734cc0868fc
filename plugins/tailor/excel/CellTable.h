#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The cells of a sheet gathered by row and column (both from 1), to be put
// into the sheet in one call as a block through Value2: every call into the
// spreadsheet program crosses to its process, so a cell a call would make a
// large export take seconds. A cell never set stays empty.
class CellTable {
public:
  CellTable() = default;
  CellTable(const CellTable&) = delete;
  CellTable& operator=(const CellTable&) = delete;
  ~CellTable();

  // A text in the ANSI code page, as a narrow argument of a call goes.
  void put_text(unsigned long row, unsigned long column, const std::string& text);
  void put_wide_text(unsigned long row, unsigned long column, const std::u16string& text);
  void put_value(unsigned long row, unsigned long column, ULONGLONG value);
  void put_unsigned(unsigned long row, unsigned long column, unsigned long value);

  // The block from A1 to the last row and column any cell was put in.
  unsigned long rows() const { return static_cast<unsigned long>(cells_.size()); }
  unsigned long columns() const { return columns_; }
  // The cell at row and column (from 1); an empty one outside the block.
  const VARIANT& cell(unsigned long row, unsigned long column) const;

  // The block as Value2 takes it: a 2-D array of VARIANTs indexed from 1,
  // rows first, which the caller clears. VT_EMPTY when no cell was put.
  VARIANT to_array() const;

private:
  // The cell at row and column, the block grown to take it and its old value cleared.
  VARIANT& place(unsigned long row, unsigned long column);

  std::vector<std::vector<VARIANT>> cells_;
  unsigned long columns_ = 0;
  VARIANT empty_ = {};
};
