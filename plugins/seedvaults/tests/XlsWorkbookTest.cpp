/*
 * Checks that cells survive reading, writing and editing, and that input which cannot be read is
 * refused without harm to the workbook already there. Input comes from three sources: workbooks
 * filled through the setters and saved to bytes, record streams put together by hand and wrapped
 * in a compound file, and files made by other programs. It is loaded into an XlsWorkbook, whose
 * cells are then compared with the expected types and values. The remaining tests work on new
 * workbooks or single cells and check growth, naming, copying and memory use. No test relies on
 * what another has left behind.
 */
#include "StorageFile.h"
#include "StorageWriter.h"
#include "TestWorkbooks.h"
#include "XlsWorkbook.h"
#include <gtest/gtest.h>
#include <climits>
#include <functional>
#include <memory_resource>
#include <windows.h>

namespace {

// A cell without wide text gives an empty string, so a cell of the wrong kind fails the comparison
// instead of building a string from a null pointer. The text is taken up to its first zero unit.
std::u16string wide_of(const XlsCell& cell)
{
  return cell.wide_text() ? std::u16string(cell.wide_text()) : std::u16string();
}

std::string narrow_of(const XlsCell& cell)
{
  return cell.narrow_text() ? std::string(cell.narrow_text()) : std::string();
}

// A one-sheet workbook whose Sheet1 holds the given worksheet records between ROW and DBCELL.
XlsWorkbook& load_sheet(XlsWorkbook& workbook, const std::vector<std::string>& strings,
                        const std::function<void(StreamBuilder&)>& cells, uint32_t rows = 4, uint16_t columns = 4)
{
  StreamBuilder stream = globals_stream({"Sheet1"}, strings);
  // The dimensions are only what the sheet declares: callers pass sizes that disagree with their
  // cells. One ROW record is written, for row 0, even when the cells lie in other rows.
  stream.bof(0x10).dimensions(rows, columns).row(0);
  cells(stream);
  stream.dbcell().eof();
  // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
  // that returns one. After a failed load the caller therefore goes on.
  EXPECT_TRUE(workbook.load_bytes(compound_file_with_workbook(stream.bytes()))) << workbook.error();
  return workbook;
}

}

TEST(XlsWorkbook, WorkbookWrittenByUsIsReadBackCellForCell)
{
  XlsWorkbook written;
  written.reset_to_new(2);
  XlsSheet* first = written.find_worksheet("Sheet1");
  ASSERT_NE(nullptr, first);
  first->cell(0, 0)->set_narrow_text("*Astra");
  first->cell(0, 3)->set_integer(192);
  first->cell(2, 1)->set_integer(-7);
  // Beyond the largest RK integer, 2^29 - 1 = 536870911, so this cell comes back as a float below,
  // with its integer value unchanged.
  first->cell(2, 2)->set_integer(1 << 30);
  first->cell(2, 3)->set_float(11.9);
  first->cell(3, 0)->set_wide_text(u"\u4E2D\u6587");
  first->cell(40, 5)->set_narrow_text("*Astra");
  // The farthest cell sets the size of the sheet: row 70 gives 71 rows and column 255 gives 256
  // columns.
  first->cell(70, 255)->set_float(-2.5);
  written.find_worksheet("Sheet2")->cell(1, 1)->set_narrow_text("second");

  XlsWorkbook read;
  ASSERT_TRUE(read.load_bytes(written.save_bytes())) << read.error();
  ASSERT_EQ(2, read.sheet_count());
  const XlsSheet* sheet = read.find_worksheet("Sheet1");
  ASSERT_NE(nullptr, sheet);
  EXPECT_EQ(71u, sheet->row_count());
  EXPECT_EQ(256u, sheet->column_count());
  EXPECT_EQ("*Astra", narrow_of(sheet->find_cell(0, 0)));
  EXPECT_EQ(kCellInteger, sheet->find_cell(0, 3).type());
  EXPECT_EQ(192, sheet->find_cell(0, 3).integer_value());
  EXPECT_EQ(-7, sheet->find_cell(2, 1).integer_value());
  EXPECT_EQ(kCellFloat, sheet->find_cell(2, 2).type());
  EXPECT_EQ(1 << 30, sheet->find_cell(2, 2).integer_value());
  EXPECT_DOUBLE_EQ(11.9, sheet->find_cell(2, 3).float_value());
  // A float is cut towards zero when read as an integer: 11.9 gives 11, and -2.5 further down
  // gives -2, not -3.
  EXPECT_EQ(11, sheet->find_cell(2, 3).integer_value());
  EXPECT_EQ(kCellWideText, sheet->find_cell(3, 0).type());
  EXPECT_TRUE(wide_of(sheet->find_cell(3, 0)) == u"\u4E2D\u6587");
  EXPECT_EQ("*Astra", narrow_of(sheet->find_cell(40, 5)));
  EXPECT_EQ(-2, sheet->find_cell(70, 255).integer_value());
  EXPECT_EQ(kCellUndefined, sheet->find_cell(1, 0).type());
  EXPECT_EQ("second", narrow_of(read.find_worksheet("Sheet2")->find_cell(1, 1)));
  // One string table entry per distinct text, counting every use.
  EXPECT_EQ(3u, read.globals().sst.strings.size());
  // The four uses are "*Astra" twice, the wide text, and "second" on the other sheet, so both
  // sheets share one table.
  EXPECT_EQ(4u, read.globals().sst.total_count);
}

TEST(XlsWorkbook, CellValuesFollowTheirRecords)
{
  XlsWorkbook workbook;
  // A FORMULA record is the row, the column, the format index, eight result bytes, two bytes of
  // flags, four reserved bytes and the length of the expression, here zero. Only the result bytes
  // differ in kind among the four records.
  std::vector<uint8_t> formula_number = concat({le16(1), le16(0), le16(15)});
  put_f64(formula_number, 42.5);
  formula_number = concat({formula_number, le16(0), le32(0), le16(0)});
  // A first result byte of 0 with 0xFFFF at the end announces a text, which follows in the STRING
  // record added below.
  std::vector<uint8_t> formula_text = concat({le16(1), le16(1), le16(15), {0, 0, 0, 0, 0, 0, 0xFF, 0xFF}, le16(0),
                                              le32(0), le16(0)});
  // Kind 1 is a boolean with its value in the third byte, here true. The next record uses kind 2,
  // an error, with code 7 in the same place.
  std::vector<uint8_t> formula_bool = concat({le16(1), le16(2), le16(15), {1, 0, 1, 0, 0, 0, 0xFF, 0xFF}, le16(0),
                                              le32(0), le16(0)});
  std::vector<uint8_t> formula_error = concat({le16(1), le16(3), le16(15), {2, 0, 7, 0, 0, 0, 0xFF, 0xFF}, le16(0),
                                               le32(0), le16(0)});
  load_sheet(workbook, {"", "text"}, [&](StreamBuilder& stream) {
    // The low two bits of an RK value are flags: bit 1 marks an integer and bit 0 a division by
    // 100. So (5 << 2) | 2 is 5, and (1234 << 2) | 3 is 12.34.
    stream.number(0, 0, 3.75).number(0, 1, -3.75).rk(0, 2, (5u << 2) | 2).rk(0, 3, (1234u << 2) | 3);
    stream.record(kCodeFormula, formula_number).record(kCodeFormula, formula_text);
    // Has to come straight after the formula whose text it holds. It carries a length of 2, a zero
    // flag byte for narrow characters, and "ok".
    stream.record(kCodeString, concat({le16(2), {0}, {'o', 'k'}}));
    stream.record(kCodeFormula, formula_bool).record(kCodeFormula, formula_error);
    stream.label_sst(2, 0, 0).label_sst(2, 1, 1);
    // The last byte of a BOOLERR record tells a boolean, 0, from an error, 1. The boolean here
    // reads as the integer 1, the error in the next record as undefined.
    stream.record(kCodeBoolErr, concat({le16(2), le16(2), le16(15), {1, 0}}));
    stream.record(kCodeBoolErr, concat({le16(2), le16(3), le16(15), {7, 1}}));
    // 1.5 as an RK double, and 150 scaled by 0.01.
    stream.record(kCodeMulRk, concat({le16(3), le16(0), le16(15), le32(0x3FF80000), le16(15), le32(0x3FF80001),
                                      le16(15), le32((150u << 2) | 3), le16(2)}));
    stream.record(kCodeBlank, concat({le16(3), le16(3), le16(15)}));
  });
  const XlsSheet* sheet = workbook.find_worksheet("Sheet1");
  ASSERT_NE(nullptr, sheet);
  struct Expect {
    unsigned row, column;
    int type, integer;
  };
  // An RK value marked as an integer gives an integer cell even when scaled, so 12.34 is expected
  // as 12 and 150 / 100 as 1. An RK double keeps its fraction and gives a float cell.
  const Expect expected[] = {
    {0, 0, kCellFloat, 3}, {0, 1, kCellFloat, -3}, {0, 2, kCellInteger, 5}, {0, 3, kCellInteger, 12},
    // Formulas read as undefined whatever their cached results: number, text, boolean, error.
    {1, 0, kCellUndefined, 0}, {1, 1, kCellUndefined, 0}, {1, 2, kCellUndefined, 0}, {1, 3, kCellUndefined, 0},
    {2, 0, kCellUndefined, 0}, {2, 1, kCellNarrowText, 0}, {2, 2, kCellInteger, 1}, {2, 3, kCellUndefined, 0},
    {3, 0, kCellFloat, 1}, {3, 1, kCellFloat, 0}, {3, 2, kCellInteger, 1}, {3, 3, kCellUndefined, 0},
  };
  for (const Expect& cell : expected) {
    EXPECT_EQ(cell.type, sheet->find_cell(cell.row, cell.column).type()) << cell.row << "," << cell.column;
    EXPECT_EQ(cell.integer, sheet->find_cell(cell.row, cell.column).integer_value()) << cell.row << "," << cell.column;
  }
  // The cached text "ok" must not show through the undefined cell.
  EXPECT_EQ(nullptr, sheet->find_cell(1, 1).narrow_text());
  EXPECT_EQ("text", narrow_of(sheet->find_cell(2, 1)));
  EXPECT_EQ(4, sheet->find_cell(2, 1).text_length());
  // -1 stands for a cell without text, which keeps it apart from any real length.
  EXPECT_EQ(-1, sheet->find_cell(0, 0).text_length());
  EXPECT_DOUBLE_EQ(0.015, sheet->find_cell(3, 1).float_value());
}

TEST(XlsWorkbook, CellsReadOnDemandAgreeWithCellsPlacedAtOnce)
{
  // Rows whose records follow each other are read only when asked for; a
  // row met again after another, and a record with a CONTINUE piece, are
  // placed while loading. Either way the later record of a place wins.
  std::vector<uint8_t> split_number = concat({le16(3), le16(0), le16(15)});
  // The record is cut after its first six bytes. The whole double lies in the CONTINUE piece, so
  // the cell at row 3, column 0 can be read only by joining the two.
  std::vector<uint8_t> split_value;
  put_f64(split_value, 2.25);
  XlsWorkbook workbook;
  load_sheet(workbook, {"text", "later"}, [&](StreamBuilder& stream) {
    // Row 0 is written here and met again after row 1, where 7 replaces the 1 in column 0. The
    // cells in columns 1 and 2 must survive that second visit.
    stream.number(0, 0, 1).rk(0, 1, (4u << 2) | 2).label_sst(0, 2, 0);
    stream.number(1, 0, 5);
    stream.number(0, 0, 7);
    stream.record(kCodeMulRk, concat({le16(2), le16(0), le16(15), le32((10u << 2) | 2), le16(15),
                                      le32((11u << 2) | 2), le16(15), le32((12u << 2) | 2), le16(2)}));
    // The MULRK record has just given row 2 the values 10, 11 and 12. This 9 replaces the 11, and
    // the text in column 4 lies past the four declared columns, so the sheet has to count five.
    stream.number(2, 1, 9).label_sst(2, 4, 1);
    stream.record(kCodeNumber, split_number).record(kCodeContinue, split_value);
    stream.number(3, 1, 6);
  });
  XlsSheet* sheet = workbook.find_worksheet("Sheet1");
  ASSERT_NE(nullptr, sheet);
  EXPECT_EQ(4u, sheet->row_count());
  EXPECT_EQ(5u, sheet->column_count());
  struct Expect {
    unsigned row, column;
    int type, integer;
  };
  const Expect expected[] = {
    {0, 0, kCellFloat, 7},   {0, 1, kCellInteger, 4}, {0, 2, kCellNarrowText, 0}, {0, 3, kCellUndefined, 0},
    {1, 0, kCellFloat, 5},   {1, 1, kCellUndefined, 0}, {2, 0, kCellInteger, 10},  {2, 1, kCellFloat, 9},
    {2, 2, kCellInteger, 12}, {2, 3, kCellUndefined, 0}, {2, 4, kCellNarrowText, 0}, {3, 0, kCellFloat, 2},
    {3, 1, kCellFloat, 6},
  };
  // Holds the sheet pointer by reference, so the same table can be checked again after the pointer
  // is moved to the reloaded workbook.
  auto check = [&](const char* when) {
    for (const Expect& cell : expected) {
      XlsCell found = sheet->find_cell(cell.row, cell.column);
      EXPECT_EQ(cell.type, found.type()) << when << " " << cell.row << "," << cell.column;
      EXPECT_EQ(cell.integer, found.integer_value()) << when << " " << cell.row << "," << cell.column;
    }
    EXPECT_EQ("text", narrow_of(sheet->find_cell(0, 2))) << when;
    EXPECT_EQ("later", narrow_of(sheet->find_cell(2, 4))) << when;
    EXPECT_DOUBLE_EQ(2.25, sheet->find_cell(3, 0).float_value()) << when;
  };
  // Read out of row order, so that each row is read again.
  for (unsigned row : {2u, 0u, 2u, 1u})
    EXPECT_NE(kCellUndefined, sheet->find_cell(row, 0).type());
  check("read on demand");

  // Changing one cell of a row makes the whole row the sheet's own.
  sheet->cell(2, 3)->set_integer(-1);
  EXPECT_EQ(-1, sheet->find_cell(2, 3).integer_value());
  EXPECT_EQ(5u, sheet->placed_rows()[2].size());
  // Puts the cell back to what the table expects, since an empty text makes a cell undefined
  // again.
  sheet->cell(2, 3)->set_integer(0);
  sheet->cell(2, 3)->set_narrow_text("");
  check("after a change");

  const XlsSheet::Rows& rows = sheet->placed_rows();
  ASSERT_EQ(4u, rows.size());
  // A placed row reaches as far as its own cells, not as far as the sheet's five columns: row 0
  // ends at column 2 and row 1 at column 0.
  EXPECT_EQ(3u, rows[0].size());
  EXPECT_EQ(1u, rows[1].size());
  EXPECT_EQ(7, rows[0][0].integer_value());
  EXPECT_EQ("later", narrow_of(rows[2][4]));
  check("placed");

  // A load that fails keeps the loaded file open under the sheets.
  EXPECT_FALSE(workbook.load_bytes(std::vector<uint8_t>(2048, 0)));
  // Saving after the failed load shows that the rows can still be had in full, and a fresh
  // workbook then reads them with no help from the first one.
  XlsWorkbook saved_and_read;
  ASSERT_TRUE(saved_and_read.load_bytes(workbook.save_bytes())) << saved_and_read.error();
  sheet = saved_and_read.find_worksheet("Sheet1");
  ASSERT_NE(nullptr, sheet);
  check("saved and read again");
}

TEST(XlsWorkbook, HugeDimensionsTakeNoMemoryUpFront)
{
  XlsWorkbook workbook;
  load_sheet(workbook, {}, [](StreamBuilder& stream) { stream.number(0, 0, 1); }, 0xFFFFFFFF, 0x7FFF);
  const XlsSheet* sheet = workbook.find_worksheet("Sheet1");
  ASSERT_NE(nullptr, sheet);
  // The declared sizes are cut to the limits of the format, 65536 rows and 256 columns. Just one
  // row is placed, the one that holds a cell, and a look at the far corner finds an undefined
  // cell.
  EXPECT_EQ(65536u, sheet->row_count());
  EXPECT_EQ(256u, sheet->column_count());
  EXPECT_EQ(1u, sheet->placed_rows().size());
  EXPECT_EQ(kCellUndefined, sheet->find_cell(65535, 255).type());

  XlsWorkbook negative;
  // As a signed 16-bit number 0xFFFF is -1, which counts as no columns, whereas 0x7FFF above is
  // positive and is cut to 256.
  load_sheet(negative, {}, [](StreamBuilder&) {}, 3, 0xFFFF);
  EXPECT_EQ(0u, negative.find_worksheet("Sheet1")->column_count());
}

TEST(XlsWorkbook, CellsBeyondTheDimensionsGrowTheSheet)
{
  XlsWorkbook workbook;
  // The sheet declares two rows and two columns, but its cell lies at row 9, column 6. The counts
  // must become 10 and 7, one past each index, or the cell would be out of reach.
  load_sheet(workbook, {}, [](StreamBuilder& stream) { stream.number(9, 6, 2); }, 2, 2);
  const XlsSheet* sheet = workbook.find_worksheet("Sheet1");
  EXPECT_EQ(10u, sheet->row_count());
  EXPECT_EQ(7u, sheet->column_count());
  EXPECT_EQ(2, sheet->find_cell(9, 6).integer_value());
}

TEST(XlsWorkbook, TextIndexPastTheStringTableIsRefusedAndLeavesTheWorkbook)
{
  XlsWorkbook workbook;
  workbook.reset_to_new(1);
  StreamBuilder stream = globals_stream({"Data"}, {"only"});
  // The table holds one string, so 0 is the only valid index and 1 is the first one past its end.
  stream.bof(0x10).dimensions(1, 1).row(0).label_sst(0, 0, 1).dbcell().eof();
  EXPECT_FALSE(workbook.load_bytes(compound_file_with_workbook(stream.bytes())));
  EXPECT_NE(std::string::npos, workbook.error().find("string table"));
  // The old sheet is still found and the new one is not, so nothing of the refused file has been
  // taken over.
  EXPECT_NE(nullptr, workbook.find_worksheet("Sheet1"));
  EXPECT_EQ(nullptr, workbook.find_worksheet("Data"));
}

TEST(XlsWorkbook, SecondGlobalsSubstreamIsRefusedAndLeavesTheWorkbook)
{
  // The first sheet's text cell shows a string of the first globals' table;
  // the second globals substream would put another table in its place.
  StreamBuilder stream = globals_stream({"First", "Second"}, {"kept"});
  stream.bof(0x10).dimensions(1, 1).row(0).label_sst(0, 0, 0).dbcell().eof();
  const StreamBuilder second = globals_stream({"Other"}, {"replaced", "strings"});
  std::vector<uint8_t> bytes = stream.bytes();
  bytes.insert(bytes.end(), second.bytes().begin(), second.bytes().end());
  StreamBuilder after;
  // Index 1 exists only in the second table, since the first one holds just "kept".
  after.bof(0x10).dimensions(1, 1).row(0).label_sst(0, 0, 1).dbcell().eof();
  bytes.insert(bytes.end(), after.bytes().begin(), after.bytes().end());

  XlsWorkbook workbook;
  workbook.reset_to_new(1);
  EXPECT_FALSE(workbook.load_bytes(compound_file_with_workbook(bytes)));
  // The message matters here: index 1 is also past the end of the first table, so a bare refusal
  // could have come from that check instead.
  EXPECT_NE(std::string::npos, workbook.error().find("second globals substream")) << workbook.error();
  EXPECT_NE(nullptr, workbook.find_worksheet("Sheet1"));
  EXPECT_EQ(nullptr, workbook.find_worksheet("First"));
}

TEST(XlsWorkbook, FilesThatCannotBeLoadedLeaveTheWorkbookAsItWas)
{
  XlsWorkbook workbook;
  workbook.reset_to_new(1);
  workbook.find_worksheet("Sheet1")->cell(0, 0)->set_integer(7);
  // The three loads fail at different depths: there is no file, then there are bytes without a
  // compound file signature, then a sound compound file whose workbook stream breaks off.
  EXPECT_FALSE(workbook.load_file("no such file.xls"));
  EXPECT_FALSE(workbook.load_bytes(std::vector<uint8_t>(2048, 0)));
  // Names a sheet but has neither the EOF record of the globals nor the sheet's own records.
  std::vector<uint8_t> truncated = StreamBuilder().bof(0x05).bound_sheet("Other").bytes();
  EXPECT_FALSE(workbook.load_bytes(compound_file_with_workbook(truncated)));
  ASSERT_EQ(1, workbook.sheet_count());
  EXPECT_EQ(7, workbook.find_worksheet("Sheet1")->find_cell(0, 0).integer_value());
}

TEST(XlsWorkbook, FileWithoutWorkbookStreamLoadsWithoutSheets)
{
  StorageWriter writer;
  // The compound file is valid but its only stream is not called "Workbook". That counts as a
  // successful load of an empty workbook, so unlike after a failed load the earlier Sheet1 is
  // gone.
  writer.add_stream(u"Book", StreamBuilder().bof(0x05).eof().bytes());
  XlsWorkbook workbook;
  workbook.reset_to_new(1);
  EXPECT_TRUE(workbook.load_bytes(writer.build()));
  EXPECT_EQ(0, workbook.sheet_count());
  EXPECT_EQ(nullptr, workbook.find_worksheet("Sheet1"));
}

TEST(XlsWorkbook, NewWorkbooksAndAddedSheetsAreNamedInOrder)
{
  XlsWorkbook workbook;
  workbook.reset_to_new(3);
  ASSERT_EQ(3, workbook.sheet_count());
  EXPECT_EQ(workbook.sheet(0), workbook.find_worksheet("Sheet1"));
  EXPECT_EQ(workbook.sheet(1), workbook.find_worksheet("Sheet2"));
  EXPECT_EQ(workbook.sheet(2), workbook.find_worksheet("Sheet3"));
  EXPECT_EQ(4u, workbook.globals().fonts.size());
  EXPECT_EQ(21u, workbook.globals().xfs.size());
  EXPECT_EQ(6u, workbook.globals().styles.size());
  // Just the first sheet of a new workbook carries the selected flag; the second is checked for
  // not having it.
  EXPECT_EQ(kWindow2Selected, workbook.worksheets()[0].window2.flags & kWindow2Selected);
  EXPECT_EQ(0, workbook.worksheets()[1].window2.flags & kWindow2Selected);

  // A name already in use gives null instead of a second sheet.
  EXPECT_EQ(nullptr, workbook.add_worksheet("Sheet2", -1));
  XlsSheet* inserted = workbook.add_worksheet("Sheet5", 0);
  ASSERT_NE(nullptr, inserted);
  EXPECT_EQ(0, inserted->index());
  EXPECT_EQ(&workbook, inserted->workbook());
  // Sheet5 went in at position 0, so each sheet behind it moved up by one and Sheet3 went from
  // index 2 to 3.
  EXPECT_EQ(3, workbook.find_worksheet("Sheet3")->index());
  // Sheet5 is taken: the next number is tried.
  XlsSheet* numbered = workbook.add_numbered_worksheet(-1);
  ASSERT_NE(nullptr, numbered);
  // Sheet4 is free at this point and still not chosen: with four sheets in the workbook the first
  // number tried is 5.
  EXPECT_EQ(numbered, workbook.find_worksheet("Sheet6"));
  // Position 40 lies far beyond the five sheets and is refused, not moved to the end. The name in
  // the next line has 256 characters, one more than the single length byte of a sheet's record can
  // express.
  EXPECT_EQ(nullptr, workbook.add_worksheet("Far", 40));
  EXPECT_EQ(nullptr, workbook.add_worksheet(std::string(256, 'x'), -1));
}

TEST(XlsSheet, CellGrowsTheSheetAndStopsAtTheFormatLimits)
{
  XlsWorkbook workbook;
  workbook.reset_to_new(1);
  XlsSheet* sheet = workbook.find_worksheet("Sheet1");
  // Asking for a cell is enough to grow the sheet, even if no value is ever set: row 9 gives ten
  // rows.
  sheet->cell(9, 0);
  EXPECT_EQ(10u, sheet->row_count());
  XlsCell* distant = sheet->cell(100, 2);
  ASSERT_NE(nullptr, distant);
  EXPECT_EQ(kCellUndefined, distant->type());
  EXPECT_EQ(101u, sheet->row_count());
  EXPECT_EQ(3u, sheet->column_count());
  // The last valid indexes are 65535 and 255. One step further gives null, so a caller that
  // computes its indexes has to check the pointer.
  EXPECT_EQ(nullptr, sheet->cell(65536, 0));
  EXPECT_EQ(nullptr, sheet->cell(0, 256));
  // Looking up a cell outside the sheet, unlike asking for it with cell(), leaves the row count at
  // 101.
  EXPECT_EQ(kCellUndefined, sheet->find_cell(5000, 5).type());
  EXPECT_EQ(101u, sheet->row_count());
}

TEST(XlsCell, TextsAndNumbersReplaceEachOther)
{
  XlsCell cell;
  cell.set_narrow_text("abc");
  EXPECT_EQ(kCellNarrowText, cell.type());
  EXPECT_EQ(nullptr, cell.wide_text());
  cell.set_wide_text(u"xy");
  EXPECT_EQ(kCellWideText, cell.type());
  EXPECT_EQ(nullptr, cell.narrow_text());
  EXPECT_EQ(2, cell.text_length());
  // An empty text is stored as no text at all, hence the undefined type and the length of -1.
  cell.set_narrow_text("");
  EXPECT_EQ(kCellUndefined, cell.type());
  EXPECT_EQ(-1, cell.text_length());
  // Converting a double that does not fit into an int is undefined in C++, so the value has to be
  // held at the nearest limit before the cast.
  cell.set_float(1e300);
  EXPECT_EQ(INT_MAX, cell.integer_value());
  cell.set_float(-1e300);
  EXPECT_EQ(INT_MIN, cell.integer_value());
}

TEST(XlsCell, ACopyOwnsItsTextAndAMoveLeavesTheSourceUndefined)
{
  XlsCell original;
  original.set_narrow_text("first");
  XlsCell copy = original;
  // Changed after the copy was made: if the two shared one text, the copy would no longer read
  // "first".
  original.set_wide_text(u"second");
  EXPECT_EQ("first", narrow_of(copy));
  XlsCell moved = std::move(original);
  EXPECT_TRUE(wide_of(moved) == u"second");
  EXPECT_EQ(kCellUndefined, original.type());
  copy = moved;
  EXPECT_TRUE(wide_of(copy) == u"second");
  copy.set_float(-2.5);
  EXPECT_EQ(-2, copy.integer_value());
  // The copy assigned from this cell has since become a number, which must not touch the text
  // here.
  EXPECT_TRUE(wide_of(moved) == u"second");
}

TEST(XlsSheet, RowsTakeRoomByWhatIsPlacedInThemNotByOneWideRow)
{
  XlsWorkbook workbook;
  workbook.reset_to_new(1);
  XlsSheet* sheet = workbook.find_worksheet("Sheet1");
  // Row 0 ends up with 15 cells, so row 1 is made 15 wide although it gets a single value. Row 2
  // starts with one cell, after the reach of row 1, and grows to 256.
  for (unsigned column = 0; column < 15; ++column)
    sheet->cell(0, column)->set_integer(int(column));
  sheet->cell(1, 0)->set_integer(1);
  sheet->cell(2, 255)->set_integer(2);
  for (unsigned row = 3; row < 1000; ++row)
    sheet->cell(row, 0)->set_integer(int(row));
  const XlsSheet::Rows& rows = sheet->placed_rows();
  // A new row is made as wide as the row before reached, so the row after
  // the wide one is wide and the rest are narrow again.
  EXPECT_EQ(15u, rows[1].size());
  EXPECT_EQ(256u, rows[2].size());
  // Row 3 is as wide as row 2 reached, but only its first cell was asked for, so row 4 starts with
  // one cell again. The width follows the reach of the row before, not its size; otherwise one
  // wide row would widen all that follow.
  EXPECT_EQ(256u, rows[3].size());
  EXPECT_EQ(1u, rows[4].size());
  EXPECT_EQ(1u, rows[999].size());
  EXPECT_EQ(256u, sheet->column_count());
  EXPECT_EQ(999, sheet->find_cell(999, 0).integer_value());
  EXPECT_EQ(kCellUndefined, sheet->find_cell(3, 255).type());
}

namespace {

// Counts what a sheet's row arena asks of the memory behind it.
class CountingResource : public std::pmr::memory_resource {
public:
  // Only ever grows: freed blocks are not taken off, so blocks dropped while a container grows
  // count as well.
  std::size_t bytes = 0;

private:
  void* do_allocate(std::size_t size, std::size_t alignment) override
  {
    bytes += size;
    return std::pmr::new_delete_resource()->allocate(size, alignment);
  }
  void do_deallocate(void* block, std::size_t size, std::size_t alignment) override
  {
    std::pmr::new_delete_resource()->deallocate(block, size, alignment);
  }
  // Two of these are equal only if they are the same object, so containers on different resources
  // do not hand blocks to each other.
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

}

TEST(XlsSheet, FillingRowByRowTakesMemoryByTheCellsNotByTheRowsSquared)
{
  CountingResource counting;
  // Containers take the default resource when they are constructed, so it has to be in place
  // before the workbook is. It is put back right after, to keep later allocations by others out of
  // the count. The resource is declared before the workbook and so outlives it, as the blocks are
  // given back through it.
  std::pmr::memory_resource* previous = std::pmr::set_default_resource(&counting);
  XlsWorkbook workbook;
  workbook.reset_to_new(1);
  std::pmr::set_default_resource(previous);
  XlsSheet* sheet = workbook.find_worksheet("Sheet1");
  const unsigned rows = 5000;
  const unsigned columns = 15;
  for (unsigned row = 0; row < rows; ++row)
    for (unsigned column = 0; column < columns; ++column)
      sheet->cell(row, column)->set_integer(int(row * column));
  EXPECT_EQ(int((rows - 1) * (columns - 1)), sheet->find_cell(rows - 1, columns - 1).integer_value());
  // What the rows hold: their cells and the list of rows itself.
  std::size_t held = rows * (columns * sizeof(XlsCell) + sizeof(XlsSheet::Row));
  // The factor of 4 leaves room for containers that grow in steps. Copying the list of rows for
  // each new row would add up to about 12.5 million entries for 5000 rows, far above the limit.
  EXPECT_LT(counting.bytes, 4 * held);
}

TEST(XlsWorkbook, FileOfAnIndependentWriterIsRead)
{
  XlsWorkbook workbook;
  // The bytes come from a writer that shares no code with ours, so a mistake made alike in our
  // writer and reader would show here, though not in a round trip.
  ASSERT_TRUE(workbook.load_file(SEEDVAULTS_TEST_DATA "xlwt_fixture.xls")) << workbook.error();
  ASSERT_EQ(2, workbook.sheet_count());
  const XlsSheet* sheet = workbook.find_worksheet("Sheet1");
  ASSERT_NE(nullptr, sheet);
  EXPECT_EQ(6u, sheet->row_count());
  EXPECT_EQ("Name", narrow_of(sheet->find_cell(0, 0)));
  EXPECT_EQ("*Astra 19.2E", narrow_of(sheet->find_cell(2, 0)));
  EXPECT_EQ(192, sheet->find_cell(2, 3).integer_value());
  EXPECT_EQ("Das Erste", narrow_of(sheet->find_cell(3, 0)));
  EXPECT_EQ(11836, sheet->find_cell(3, 7).integer_value());
  EXPECT_EQ(27500, sheet->find_cell(3, 8).integer_value());
  EXPECT_EQ("H", narrow_of(sheet->find_cell(3, 9)));
  EXPECT_TRUE(wide_of(sheet->find_cell(4, 0)) == u"\u4E2D\u6587\u53F0");
  // The writer stores 3.75 as the RK integer 375 scaled by 0.01, which reads as the integer 3.
  EXPECT_EQ(3, sheet->find_cell(4, 2).integer_value());
  // Negative values are cut towards zero too, should the file hold a fraction here.
  EXPECT_EQ(-3, sheet->find_cell(4, 3).integer_value());
  EXPECT_EQ(123456789, sheet->find_cell(4, 4).integer_value());
  EXPECT_EQ(1, sheet->find_cell(4, 5).integer_value());
  EXPECT_EQ("second sheet", narrow_of(workbook.find_worksheet("Other")->find_cell(1, 1)));
}

TEST(XlsWorkbook, StreamsJustBelowAndAtTheMiniStreamCutoffAreRead)
{
  // Written by another program, padded to these sizes: 4095 bytes lie in the
  // mini stream, 4096 in sectors of their own.
  for (uint32_t size : {4095u, 4096u}) {
    SCOPED_TRACE(size);
    const std::string path = SEEDVAULTS_TEST_DATA "libreoffice_stream_" + std::to_string(size) + ".xls";
    // The stream is first looked at by itself, to make sure that the file really lies on the
    // intended side of the border. Streams under 4096 bytes belong in the mini stream, so 4095 is
    // the last size there.
    StorageFile storage;
    ASSERT_TRUE(storage.open(path)) << storage.error();
    StreamBytes stream;
    ASSERT_EQ(kStorageDone, storage.view_stream(u"Workbook", stream));
    EXPECT_EQ(size, stream.size);

    XlsWorkbook workbook;
    ASSERT_TRUE(workbook.load_file(path)) << workbook.error();
    const XlsSheet* sheet = workbook.find_worksheet("Sized");
    ASSERT_NE(nullptr, sheet);
    EXPECT_EQ("Stream size", narrow_of(sheet->find_cell(0, 0)));
    // Each file states its own stream size in this cell, which shows that the right file was read.
    // The long run of "p" after it must come back unbroken, though it spans many sectors.
    EXPECT_EQ(int(size), sheet->find_cell(0, 1).integer_value());
    const std::string padding = narrow_of(sheet->find_cell(1, 0));
    EXPECT_GT(padding.size(), 2000u);
    EXPECT_EQ(std::string::npos, padding.find_first_not_of('p'));
  }
}

TEST(XlsWorkbook, FileHeldOpenForWritingOrReadOnlyIsStillRead)
{
  TemporaryFile file("held_open.xls");
  XlsWorkbook written;
  written.reset_to_new(1);
  written.find_worksheet("Sheet1")->cell(0, 0)->set_integer(31);
  file.write(written.save_bytes());

  // The holder has write access, so Windows lets a second open succeed only if that one also
  // allows others to write. A reader that shared the file for reading alone would be turned away
  // here.
  HANDLE holder = CreateFileA(file.path().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, holder);
  XlsWorkbook read;
  // An EXPECT, so that the handle is closed even if the load fails.
  EXPECT_TRUE(read.load_file(file.path())) << read.error();
  CloseHandle(holder);
  EXPECT_EQ(31, read.find_worksheet("Sheet1")->find_cell(0, 0).integer_value());

  // With this attribute set, an open that asks for write access fails, so the load has to ask for
  // reading only.
  ASSERT_TRUE(SetFileAttributesA(file.path().c_str(), FILE_ATTRIBUTE_READONLY));
  XlsWorkbook read_only;
  EXPECT_TRUE(read_only.load_file(file.path())) << read_only.error();
  // Taken off again because Windows does not delete a file marked read-only, and this one is
  // temporary.
  SetFileAttributesA(file.path().c_str(), FILE_ATTRIBUTE_NORMAL);
}
