/*
 * Collects typed cells in a grid of VARIANTs that owns its strings, then copies the grid into one
 * SAFEARRAY. The put methods get their slot from place(), which grows the grid on demand, while
 * cell() only looks and never grows it. Rows may differ in length, so columns_ keeps the widest
 * one for to_array().
 */
#include "CellTable.h"

#include "strings/CString.h"

#include <new>

CellTable::~CellTable()
{
  for (std::vector<VARIANT>& row : cells_)
    for (VARIANT& value : row)
      VariantClear(&value);
}

// Row and column must be at least 1, as both are lowered by one to index. The reference holds only
// until the grid next grows.
VARIANT& CellTable::place(unsigned long row, unsigned long column)
{
  if (cells_.size() < row)
    cells_.resize(row);
  std::vector<VARIANT>& cells = cells_[row - 1];
  if (cells.size() < column)
    cells.resize(column, empty_);
  if (columns_ < column)
    columns_ = column;
  VARIANT& value = cells[column - 1];
  VariantClear(&value);
  return value;
}

void CellTable::put_text(unsigned long row, unsigned long column, const std::string& text)
{
  BSTR string = CString(text.c_str()).AllocSysString();
  VARIANT& value = place(row, column);
  value.vt = VT_BSTR;
  value.bstrVal = string;
}

void CellTable::put_wide_text(unsigned long row, unsigned long column, const std::u16string& text)
{
  // Allocated before place() touches the grid, so a failed allocation leaves the old cell as it
  // was.
  BSTR string = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), UINT(text.size()));
  if (!string)
    throw std::bad_alloc();
  VARIANT& value = place(row, column);
  value.vt = VT_BSTR;
  value.bstrVal = string;
}

void CellTable::put_value(unsigned long row, unsigned long column, ULONGLONG number)
{
  VARIANT& value = place(row, column);
  value.vt = VT_UI8;
  value.ullVal = number;
}

void CellTable::put_unsigned(unsigned long row, unsigned long column, unsigned long number)
{
  VARIANT& value = place(row, column);
  value.vt = VT_UI4;
  value.ulVal = number;
}

const VARIANT& CellTable::cell(unsigned long row, unsigned long column) const
{
  if (row == 0 || column == 0 || row > cells_.size() || column > cells_[row - 1].size())
    return empty_;
  return cells_[row - 1][column - 1];
}

VARIANT CellTable::to_array() const
{
  VARIANT result;
  VariantInit(&result);
  if (cells_.empty())
    return result;
  // The widest row sets the width: with cells only at (1,2) and (2,5) the array is 2 by 5, and
  // what row 1 lacks stays VT_EMPTY.
  SAFEARRAYBOUND bounds[2] = {{ULONG(cells_.size()), 1}, {columns_, 1}};
  SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
  if (!array)
    throw std::bad_alloc();
  for (std::size_t row = 0; row < cells_.size(); ++row)
    for (std::size_t column = 0; column < cells_[row].size(); ++column) {
      LONG at[2] = {LONG(row + 1), LONG(column + 1)};
      // SafeArrayPutElement stores a copy, so the grid keeps its own strings and the caller clears
      // the array independently.
      if (FAILED(SafeArrayPutElement(array, at, const_cast<VARIANT*>(&cells_[row][column])))) {
        SafeArrayDestroy(array);
        throw std::bad_alloc();
      }
    }
  result.vt = VT_ARRAY | VT_VARIANT;
  result.parray = array;
  return result;
}
