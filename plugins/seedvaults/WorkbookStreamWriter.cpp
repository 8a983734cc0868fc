/*
 * Serializes a workbook in three passes, because INDEX, DBCELL and the bound sheet records hold
 * positions that depend on the sizes of other records. The first pass measures the cells of each
 * row into a CellLayout, and for worksheets backed by a sheet it also collects their texts in the
 * shared string table. The second turns those sizes into stream positions, and the third appends
 * the records to one buffer. The passes agree only while they visit the same records in the same
 * order, so a change to what is written must also be made where it is measured.
 */
#include "WorkbookStreamWriter.h"
#include <algorithm>
#include <string>

namespace {

// Every record built from an XlsCell gets this one XF index, since the cell carries no format of
// its own.
constexpr uint16_t kCellXf = 15;
// An RK integer has 30 bits with its sign, so values from -536870912 to 536870911 fit.
constexpr int32_t kRkIntegerLimit = 1 << 29;
constexpr uint32_t kRkIntegerFlag = 0x02;

std::size_t cell_size(const CellRecord& cell)
{
  return std::visit([](const auto& record) { return record.record_size(); }, cell);
}

bool defined(const XlsCell& cell)
{
  return cell.type() != kCellUndefined;
}

// The record that carries cell at row and column: an integer that fits as
// RK, any other number as NUMBER, a text as LABELSST of string.
CellRecord cell_record(uint16_t row, uint16_t column, const XlsCell& cell, uint32_t string)
{
  CellPlace place;
  place.row = row;
  place.column = column;
  place.xf = kCellXf;
  int value = cell.integer_value();
  if (cell.type() == kCellInteger && value >= -kRkIntegerLimit && value < kRkIntegerLimit) {
    RkRecord rk;
    static_cast<CellPlace&>(rk) = place;
    // The two low bits are flags, so 5 becomes 20 | 2 = 22, and decode_rk() gets 5 back by
    // shifting right by 2. Shifting as unsigned keeps negative values well defined.
    rk.rk = (uint32_t(value) << 2) | kRkIntegerFlag;
    return rk;
  }
  if (cell.type() == kCellInteger || cell.type() == kCellFloat) {
    NumberRecord number;
    static_cast<CellPlace&>(number) = place;
    // A double holds every 32-bit integer exactly, so an integer too large for RK loses nothing
    // here.
    number.value = cell.type() == kCellInteger ? double(value) : cell.float_value();
    return number;
  }
  LabelSstRecord label;
  static_cast<CellPlace&>(label) = place;
  label.string_index = string;
  return label;
}

bool is_text(const XlsCell& cell)
{
  return cell.type() == kCellNarrowText || cell.type() == kCellWideText;
}

}

// Globals and worksheets are copied, so write() changes only the copies. Sheets are held by
// pointer and must stay alive until write() returns.
WorkbookStreamWriter::WorkbookStreamWriter(const WorkbookGlobals& globals,
                                           const std::vector<WorksheetStream>& worksheets,
                                           const std::vector<const XlsSheet*>& sheets)
  : globals_(globals), worksheets_(worksheets), sheets_(sheets)
{
}

// Counts every use but stores a text once: three cells with the same narrow text raise total_count
// by 3 and add at most one string.
uint32_t WorkbookStreamWriter::string_index(const XlsCell& cell)
{
  SstString string;
  string.text = cell.type() == kCellWideText ? wide_text(cell.wide_text()) : narrow_text(cell.narrow_text());
  // The key tells the widths apart: the same characters in two widths are two strings.
  std::string key(1, string.text.wide ? 'w' : 'n');
  std::vector<uint8_t> characters;
  string.text.append_characters(characters);
  key.append(characters.begin(), characters.end());
  ++globals_.sst.total_count;
  auto known = string_indexes_.find(key);
  if (known != string_indexes_.end())
    return known->second;
  globals_.sst.strings.push_back(string);
  uint32_t index = uint32_t(globals_.sst.strings.size() - 1);
  string_indexes_.emplace(std::move(key), index);
  return index;
}

void WorkbookStreamWriter::make_worksheet(const XlsSheet& sheet, WorksheetStream& worksheet, CellLayout& layout)
{
  worksheet.dimensions = DimensionsRecord();
  worksheet.dimensions.last_row_plus_one = sheet.row_count();
  worksheet.dimensions.last_column_plus_one = uint16_t(sheet.column_count());
  worksheet.row_blocks.clear();
  worksheet.index.dbcell_positions.clear();
  layout.sheet = &sheet;
  bool any_row = false;
  // Rows that a loaded sheet still keeps as stream offsets are decoded by this call, so the stream
  // they came from must still be in place.
  const XlsSheet::Rows& rows = sheet.placed_rows();
  for (uint32_t row = 0; row < rows.size(); ++row) {
    const XlsSheet::Row& cells = rows[row];
    auto first = std::find_if(cells.begin(), cells.end(), defined);
    // A row without a defined cell gets no ROW record and no entry in row_bytes.
    if (first == cells.end())
      continue;
    auto last = std::find_if(cells.rbegin(), cells.rend(), defined);
    // Blocks follow fixed groups of 32 row numbers, not 32 records: rows 31 and 32 fall into
    // different blocks even when they are the only rows, and a group without cells gets no block.
    if (!any_row || worksheet.row_blocks.back().rows.back().row / kRowsPerBlock != row / kRowsPerBlock)
      worksheet.row_blocks.emplace_back();
    if (!any_row)
      worksheet.index.first_row = row;
    any_row = true;
    worksheet.index.last_row_plus_one = row + 1;
    RowBlock& block = worksheet.row_blocks.back();
    RowRecord record;
    record.row = uint16_t(row);
    record.first_column = uint16_t(first - cells.begin());
    // Counting from the reverse iterator to rend() gives the last defined column plus one: with 8
    // cells of which 2 and 5 are defined, first_column is 2 and this is 6.
    record.last_column_plus_one = uint16_t(cells.rend() - last);
    block.rows.push_back(record);
    std::size_t bytes = 0;
    for (std::size_t column = 0; column < cells.size(); ++column) {
      if (!defined(cells[column]))
        continue;
      uint32_t string = 0;
      if (is_text(cells[column])) {
        string = string_index(cells[column]);
        // write_cells() takes these indexes back one by one, so they must be stored row by row and
        // column by column, as it walks the sheet.
        layout.text_indexes.push_back(string);
      }
      // The record is built only for its size and dropped; write_cells() builds it again from the
      // same cell.
      bytes += cell_size(cell_record(uint16_t(row), uint16_t(column), cells[column], string));
    }
    layout.row_bytes.push_back(uint32_t(bytes));
  }
}

// Fills row_bytes for a worksheet that has no XlsSheet. One cursor runs through the block's cells,
// and each ROW record takes the run of cells that carries its row number.
void WorkbookStreamWriter::lay_out_own_cells(const WorksheetStream& worksheet, CellLayout& layout)
{
  for (const RowBlock& block : worksheet.row_blocks) {
    std::size_t cell = 0;
    for (const RowRecord& row : block.rows) {
      std::size_t bytes = 0;
      for (; cell < block.cells.size() &&
             std::visit([](const auto& record) { return record.row; }, block.cells[cell]) == row.row;
           ++cell)
        bytes += cell_size(block.cells[cell]);
      layout.row_bytes.push_back(uint32_t(bytes));
    }
    // The cursor stops at a cell that matches no following ROW record. With rows 4 and 5 and cells
    // in rows 4, 6, 5, row 5 gets 0 bytes and the last two cells are counted here.
    for (; cell < block.cells.size(); ++cell)
      layout.unplaced_bytes += cell_size(block.cells[cell]);
  }
}

std::size_t WorkbookStreamWriter::globals_size() const
{
  std::size_t size = globals_.bof.record_size() + globals_.window1.record_size();
  for (const FontRecord& font : globals_.fonts)
    size += font.record_size();
  for (const XfRecord& xf : globals_.xfs)
    size += xf.record_size();
  for (const StyleRecord& style : globals_.styles)
    size += style.record_size();
  for (const BoundSheetRecord& bound_sheet : globals_.bound_sheets)
    size += bound_sheet.record_size();
  return size + globals_.sst.record_size() + globals_.extsst.record_size() + globals_.eof.record_size();
}

std::size_t WorkbookStreamWriter::worksheet_size(const WorksheetStream& worksheet, const CellLayout& layout)
{
  std::size_t size = worksheet.bof.record_size() + worksheet.index.record_size() +
                     worksheet.dimensions.record_size() + worksheet.window2.record_size() +
                     worksheet.eof.record_size();
  for (const RowBlock& block : worksheet.row_blocks) {
    for (const RowRecord& row : block.rows)
      size += row.record_size();
    size += block.dbcell.record_size();
  }
  for (uint32_t bytes : layout.row_bytes)
    size += bytes;
  return size + layout.unplaced_bytes;
}

void WorkbookStreamWriter::place_worksheet(WorksheetStream& worksheet, const CellLayout& layout, uint32_t position)
{
  // The INDEX size is read before its positions are cleared below, while the list still has one
  // entry per block; an emptied list would put the first block too early.
  std::size_t at = position + worksheet.bof.record_size() + worksheet.index.record_size() +
                   worksheet.dimensions.record_size();
  worksheet.index.dbcell_positions.clear();
  std::size_t row_index = 0;
  for (RowBlock& block : worksheet.row_blocks) {
    std::size_t rows_size = 0;
    for (const RowRecord& row : block.rows)
      rows_size += row.record_size();
    // Each row's first cell, counted from the second ROW record, then from the previous row's first cell.
    block.dbcell.cell_offsets.clear();
    // front() needs a ROW record in the block; make_worksheet() starts a block only when it has
    // one to add.
    std::size_t previous = block.rows.front().record_size();
    std::size_t offset = rows_size;
    for (std::size_t i = 0; i < block.rows.size(); ++i) {
      // With two 20-byte ROW records and rows of 14 and 10 cell bytes, the offsets are 40 - 20 =
      // 20 and 54 - 40 = 14, and first_row_offset below becomes 64.
      block.dbcell.cell_offsets.push_back(uint16_t(offset - previous));
      previous = offset;
      // row_bytes runs on across the blocks of the worksheet, so row_index is not reset for each
      // block.
      offset += layout.row_bytes[row_index++];
    }
    block.dbcell.first_row_offset = uint32_t(offset);
    at += offset;
    worksheet.index.dbcell_positions.push_back(uint32_t(at));
    at += block.dbcell.record_size();
  }
}

void WorkbookStreamWriter::write_cells(const RowBlock& block, const CellLayout& layout, std::size_t& next_text,
                                       std::vector<uint8_t>& out)
{
  auto write = [&out](const CellRecord& cell) { std::visit([&out](const auto& record) { record.write(out); }, cell); };
  // Without a sheet the block's own records go out in their stored order, including those that lie
  // outside their row's run.
  if (!layout.sheet) {
    for (const CellRecord& cell : block.cells)
      write(cell);
    return;
  }
  const XlsSheet::Rows& rows = layout.sheet->placed_rows();
  for (const RowRecord& row : block.rows) {
    const XlsSheet::Row& cells = rows[row.row];
    for (std::size_t column = 0; column < cells.size(); ++column) {
      if (!defined(cells[column]))
        continue;
      // next_text belongs to the caller and moves on from block to block; it must advance for text
      // cells only, because only they have an entry.
      uint32_t string = is_text(cells[column]) ? layout.text_indexes[next_text++] : 0;
      write(cell_record(row.row, uint16_t(column), cells[column], string));
    }
  }
}

std::vector<uint8_t> WorkbookStreamWriter::write()
{
  globals_.sst.strings.clear();
  globals_.sst.total_count = 0;
  // The string buckets of a loaded file point into its old layout.
  globals_.extsst = ExtSstRecord();
  std::vector<CellLayout> layouts(worksheets_.size());
  for (std::size_t i = 0; i < worksheets_.size(); ++i) {
    // Sheets pair with worksheets by position. Worksheets beyond the last sheet keep their own
    // cell records.
    if (i < sheets_.size())
      make_worksheet(*sheets_[i], worksheets_[i], layouts[i]);
    else
      lay_out_own_cells(worksheets_[i], layouts[i]);
  }
  // Gives each INDEX one slot per block, so that its size is final before positions are computed;
  // place_worksheet() swaps the zeros for as many real positions.
  for (WorksheetStream& worksheet : worksheets_)
    worksheet.index.dbcell_positions.assign(worksheet.row_blocks.size(), 0);

  // Measured only now, because the loop over the worksheets adds texts to the shared string table,
  // which is part of this size.
  std::size_t position = globals_size();
  for (std::size_t i = 0; i < worksheets_.size(); ++i) {
    if (i < globals_.bound_sheets.size())
      globals_.bound_sheets[i].stream_position = uint32_t(position);
    // Placing comes before sizing: it fills the cell offsets of the DBCELL records that
    // worksheet_size() counts.
    place_worksheet(worksheets_[i], layouts[i], uint32_t(position));
    position += worksheet_size(worksheets_[i], layouts[i]);
  }

  std::vector<uint8_t> out;
  // After the loop position is the end of the last worksheet, which serves as the size of the
  // whole stream.
  out.reserve(position);
  globals_.bof.write(out);
  globals_.window1.write(out);
  for (const FontRecord& font : globals_.fonts)
    font.write(out);
  for (const XfRecord& xf : globals_.xfs)
    xf.write(out);
  for (const StyleRecord& style : globals_.styles)
    style.write(out);
  for (const BoundSheetRecord& bound_sheet : globals_.bound_sheets)
    bound_sheet.write(out);
  globals_.sst.write(out);
  globals_.extsst.write(out);
  globals_.eof.write(out);
  for (std::size_t i = 0; i < worksheets_.size(); ++i) {
    const WorksheetStream& worksheet = worksheets_[i];
    worksheet.bof.write(out);
    worksheet.index.write(out);
    worksheet.dimensions.write(out);
    std::size_t next_text = 0;
    for (const RowBlock& block : worksheet.row_blocks) {
      for (const RowRecord& row : block.rows)
        row.write(out);
      write_cells(block, layouts[i], next_text, out);
      block.dbcell.write(out);
    }
    worksheet.window2.write(out);
    worksheet.eof.write(out);
  }
  return out;
}
