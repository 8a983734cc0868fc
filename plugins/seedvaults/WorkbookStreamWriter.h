#pragma once
#include "WorkbookGlobals.h"
#include "WorksheetStream.h"
#include "XlsSheet.h"
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// Lays a workbook out as a "Workbook" stream: the globals with a shared
// string table made from the sheets' texts, then one worksheet substream per
// sheet whose dimensions, row blocks and index are made from its cells.
class WorkbookStreamWriter {
public:
  WorkbookStreamWriter(const WorkbookGlobals& globals, const std::vector<WorksheetStream>& worksheets,
                       const std::vector<const XlsSheet*>& sheets);
  std::vector<uint8_t> write();

private:
  // How a worksheet's cells go out. A sheet's cells are written straight
  // from it, one record at a time, so that saving a large sheet holds no
  // record per cell; a worksheet without a sheet writes its blocks' own
  // cell records.
  struct CellLayout {
    const XlsSheet* sheet = nullptr;
    // The bytes of each ROW record's cells, in the order of the ROW records.
    std::vector<uint32_t> row_bytes;
    // The bytes of a block's own cells that follow its rows' cells out of order.
    std::size_t unplaced_bytes = 0;
    // The string of each text cell of the sheet, in the order they go out.
    std::vector<uint32_t> text_indexes;
  };

  uint32_t string_index(const XlsCell& cell);
  void make_worksheet(const XlsSheet& sheet, WorksheetStream& worksheet, CellLayout& layout);
  static void lay_out_own_cells(const WorksheetStream& worksheet, CellLayout& layout);
  std::size_t globals_size() const;
  static std::size_t worksheet_size(const WorksheetStream& worksheet, const CellLayout& layout);
  static void place_worksheet(WorksheetStream& worksheet, const CellLayout& layout, uint32_t position);
  static void write_cells(const RowBlock& block, const CellLayout& layout, std::size_t& next_text,
                          std::vector<uint8_t>& out);

  WorkbookGlobals globals_;
  std::vector<WorksheetStream> worksheets_;
  std::vector<const XlsSheet*> sheets_;
  std::unordered_map<std::string, uint32_t> string_indexes_;
};
