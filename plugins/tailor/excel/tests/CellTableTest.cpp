/*
 * Checks that CellTable stores typed values by one-based row and column, grows to the furthest
 * cell put, and copies itself into a two-dimensional SAFEARRAY of VARIANTs.
 */
#include "CellTable.h"

#include <gtest/gtest.h>

namespace {

std::u16string text_at(const CellTable& table, unsigned long row, unsigned long column)
{
  const VARIANT& value = table.cell(row, column);
  // The marker text makes a wrong type fail the comparison instead of reading bstrVal from a
  // VARIANT that holds something else.
  if (value.vt != VT_BSTR)
    return u"(not a text)";
  return std::u16string(reinterpret_cast<const char16_t*>(value.bstrVal), SysStringLen(value.bstrVal));
}

}

TEST(CellTable, CellsLandWhereTheyWerePutAndTheRestStaysEmpty)
{
  CellTable table;
  EXPECT_EQ(VT_EMPTY, table.to_array().vt) << "nothing put, nothing to write";
  table.put_text(1, 1, "Name");
  table.put_wide_text(3, 2, u"\u9891\u9053");
  table.put_value(2, 4, 0x1234567890ULL);
  table.put_unsigned(3, 1, 255);
  // A second put to the same cell must replace the first.
  table.put_text(1, 1, "Renamed");
  EXPECT_EQ(3u, table.rows());
  EXPECT_EQ(4u, table.columns());

  EXPECT_EQ(u"Renamed", text_at(table, 1, 1));
  EXPECT_EQ(u"\u9891\u9053", text_at(table, 3, 2));
  EXPECT_EQ(VT_UI8, table.cell(2, 4).vt);
  EXPECT_EQ(0x1234567890ULL, table.cell(2, 4).ullVal);
  EXPECT_EQ(VT_UI4, table.cell(3, 1).vt);
  EXPECT_EQ(255u, table.cell(3, 1).ulVal);
  // The first three positions lie inside the 3 x 4 table but were never put; the last three lie
  // outside it, at row 0, row 4 and column 5.
  for (auto [row, column] : {std::pair{1ul, 2ul}, {2ul, 1ul}, {3ul, 4ul}, {0ul, 1ul}, {4ul, 1ul}, {1ul, 5ul}})
    EXPECT_EQ(VT_EMPTY, table.cell(row, column).vt) << row << ", " << column;
}

TEST(CellTable, ArrayIsIndexedFromOneRowsFirstWithEveryCellCopied)
{
  CellTable table;
  table.put_text(1, 3, "top right");
  table.put_unsigned(2, 1, 7);
  VARIANT values = table.to_array();
  ASSERT_EQ(VT_ARRAY | VT_VARIANT, values.vt);
  ASSERT_EQ(2u, SafeArrayGetDim(values.parray));
  LONG lower = 0, upper = 0;
  SafeArrayGetLBound(values.parray, 1, &lower);
  SafeArrayGetUBound(values.parray, 1, &upper);
  EXPECT_EQ(1, lower);
  EXPECT_EQ(2, upper);
  SafeArrayGetLBound(values.parray, 2, &lower);
  SafeArrayGetUBound(values.parray, 2, &upper);
  EXPECT_EQ(1, lower);
  EXPECT_EQ(3, upper);

  struct Case {
    LONG row;
    LONG column;
    VARTYPE type;
  };
  // Two cells were put, yet the array must cover the whole 2 x 3 rectangle, with VT_EMPTY in the
  // gaps.
  for (const Case& c : {Case{1, 3, VT_BSTR}, Case{2, 1, VT_UI4}, Case{1, 1, VT_EMPTY}, Case{2, 3, VT_EMPTY}}) {
    LONG at[2] = {c.row, c.column};
    VARIANT value;
    VariantInit(&value);
    ASSERT_EQ(S_OK, SafeArrayGetElement(values.parray, at, &value));
    EXPECT_EQ(c.type, value.vt) << c.row << ", " << c.column;
    if (c.type == VT_BSTR) {
      EXPECT_EQ(std::wstring(L"top right"), std::wstring(value.bstrVal, SysStringLen(value.bstrVal)));
    }
    if (c.type == VT_UI4) {
      EXPECT_EQ(7u, value.ulVal);
    }
    // SafeArrayGetElement hands out a copy, whose string the caller has to free.
    VariantClear(&value);
  }
  // Destroying the array before the last check shows that its strings are not shared with the
  // table.
  VariantClear(&values);
  EXPECT_EQ(u"top right", text_at(table, 1, 3)) << "the table keeps its own cells";
}
