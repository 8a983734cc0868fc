/*
 * Creates, loads, changes and saves a workbook kept as three lists that share one index: the bound
 * sheet records in globals_, worksheets_ and sheets_. Both load functions open a StorageFile and
 * meet in load_storage, which reads into locals and moves them into the members once the reader
 * has succeeded. Loaded sheets point into the copied stream and the string table, so both must
 * outlive them. Saving hands the three lists to WorkbookStreamWriter and wraps its bytes in a
 * compound file.
 */
#include "XlsWorkbook.h"
#include "StorageFile.h"
#include "StorageWriter.h"
#include "WorkbookStreamReader.h"
#include "WorkbookStreamWriter.h"
#include <cstdio>

namespace {

constexpr int kNewFonts = 4;
constexpr int kNewXfs = 21;
constexpr int kNewStyles = 6;
constexpr std::size_t kMaxSheetName = 255;
const char16_t* const kWorkbookStream = u"Workbook";

// Turns a lambda into a CellRecordSink. The template argument is deduced from the constructor, so
// load_storage need not name the closure's type.
template <typename Take> class CellRecordSinkOf : public CellRecordSink {
public:
  explicit CellRecordSinkOf(Take take) : take_(take) {}
  bool take_cell(std::size_t worksheet, std::size_t offset, const CellRecord& record, std::string& error) override
  {
    return take_(worksheet, offset, record, error);
  }

private:
  Take take_;
};

}

void XlsWorkbook::reset_to_new(int sheet_count)
{
  sheets_.clear();
  globals_ = WorkbookGlobals();
  worksheets_.clear();
  globals_.fonts.resize(kNewFonts);
  globals_.xfs.resize(kNewXfs);
  globals_.styles.resize(kNewStyles);
  // The first sheet is made from default records, not by add_worksheet. The loop below therefore
  // starts at 1: a sheet_count of 3 adds two sheets, trying their numbers from 2 on.
  globals_.bound_sheets.resize(1);
  worksheets_.resize(1);
  add_sheet_fronts(worksheets_, worksheets_.size(), sheets_);
  for (int i = 1; i < sheet_count; ++i)
    add_numbered_worksheet(-1);
}

bool XlsWorkbook::load_file(const std::string& path)
{
  auto storage = std::make_unique<StorageFile>();
  if (!storage->open(path)) {
    error_ = storage->error();
    return false;
  }
  return load_storage(std::move(storage));
}

bool XlsWorkbook::load_bytes(std::vector<uint8_t> bytes)
{
  auto storage = std::make_unique<StorageFile>();
  if (!storage->open_bytes(std::move(bytes))) {
    error_ = storage->error();
    return false;
  }
  return load_storage(std::move(storage));
}

bool XlsWorkbook::load_storage(std::unique_ptr<StorageFile> storage)
{
  StreamBytes stream;
  // A damaged stream ends the load here, before a member other than error_ has changed.
  if (storage->view_stream(kWorkbookStream, stream) == kStorageStreamDamaged) {
    error_ = storage->error();
    return false;
  }
  // The sheets read a row from the stream when it is asked for, so the
  // stream is copied out of the file: another program may write the file
  // (it is shared for writing), and the cells stay what it held at the load.
  if (stream.gathered.empty()) {
    // An empty gathered means that data points at bytes held elsewhere. A stream that was gathered
    // already has its own copy and is not copied twice.
    stream.gathered.assign(stream.data, stream.data + stream.size);
    stream.data = stream.gathered.data();
  }
  WorkbookGlobals globals;
  std::vector<WorksheetStream> worksheets;
  std::vector<std::unique_ptr<XlsSheet>> sheets;
  // Cells go to their sheets as they are read, their texts staying in the
  // string table: the row blocks keep no cell records.
  CellRecordSinkOf place([&](std::size_t worksheet, std::size_t offset, const CellRecord& record, std::string& error) {
    // A record can be the first of its worksheet, so the sheets are made up to it: a record of
    // worksheet 2 with no sheet yet makes sheets 0, 1 and 2.
    add_sheet_fronts(worksheets, worksheet + 1, sheets);
    return sheets[worksheet]->take_record(stream.data, stream.size, offset, record, globals.sst, error);
  });
  WorkbookStreamReader reader(stream.data, stream.size, globals, worksheets, &place);
  if (!reader.read()) {
    error_ = reader.error();
    return false;
  }
  add_sheet_fronts(worksheets, worksheets.size(), sheets);
  // Sheets made during the read saw the dimensions known at that moment, so they take them again
  // now that the reader is done.
  for (std::size_t i = 0; i < sheets.size(); ++i)
    sheets[i]->take_dimensions(worksheets[i].dimensions);
  // The old sheets go first, because they point at the stream and string table that are replaced
  // next.
  sheets_.clear();
  // Moving the globals keeps the strings where they are, and the cells point
  // at them; moving the stream's gathered bytes keeps them where they are.
  globals_ = std::move(globals);
  worksheets_ = std::move(worksheets);
  storage_ = std::move(storage);
  stream_ = std::move(stream);
  // The string table object now lives in globals_, while the sheets still point at the one in the
  // local globals, which ends with this function.
  for (std::unique_ptr<XlsSheet>& sheet : sheets)
    sheet->show_strings_of(globals_.sst);
  sheets_ = std::move(sheets);
  error_.clear();
  return true;
}

void XlsWorkbook::add_sheet_fronts(const std::vector<WorksheetStream>& worksheets, std::size_t count,
                                   std::vector<std::unique_ptr<XlsSheet>>& sheets)
{
  // Sheets that exist are left alone, so calling this for each cell record is cheap. The count
  // must not exceed worksheets.size(), since worksheets[index] is read unchecked.
  while (sheets.size() < count) {
    std::size_t index = sheets.size();
    sheets.push_back(std::make_unique<XlsSheet>(this, int(index)));
    sheets.back()->take_dimensions(worksheets[index].dimensions);
  }
}

XlsSheet* XlsWorkbook::find_worksheet(const std::string& name)
{
  // Both lengths are checked because a loaded file may name more or fewer sheets than it holds.
  // Wide names never match.
  for (std::size_t i = 0; i < sheets_.size() && i < globals_.bound_sheets.size(); ++i) {
    const BiffText& sheet_name = globals_.bound_sheets[i].name;
    if (!sheet_name.wide && sheet_name.narrow == name)
      return sheets_[i].get();
  }
  return nullptr;
}

XlsSheet* XlsWorkbook::add_worksheet(const std::string& name, int index)
{
  // An index equal to the number of sheets is allowed and appends, as -1 does. The three lists
  // must be equally long, or one position would mean different sheets in them.
  if (name.size() > kMaxSheetName || index < -1 || index > int(sheets_.size()) ||
      sheets_.size() != globals_.bound_sheets.size() || sheets_.size() != worksheets_.size())
    return nullptr;
  for (const BoundSheetRecord& bound_sheet : globals_.bound_sheets)
    if (!bound_sheet.name.wide && bound_sheet.name.narrow == name)
      return nullptr;
  std::size_t at = index < 0 ? sheets_.size() : std::size_t(index);
  BoundSheetRecord bound_sheet;
  bound_sheet.name = narrow_text(name);
  WorksheetStream worksheet;
  worksheet.window2.flags &= uint16_t(~kWindow2Selected);
  globals_.bound_sheets.insert(globals_.bound_sheets.begin() + at, bound_sheet);
  worksheets_.insert(worksheets_.begin() + at, worksheet);
  sheets_.insert(sheets_.begin() + at, std::make_unique<XlsSheet>(this, int(at)));
  // The sheets behind the new one have moved up: adding at 1 among three sheets renumbers the old
  // 1 and 2 to 2 and 3.
  for (std::size_t i = at + 1; i < sheets_.size(); ++i)
    sheets_[i]->index_ = int(i);
  return sheets_[at].get();
}

XlsSheet* XlsWorkbook::add_numbered_worksheet(int index)
{
  // Every taken name belongs to a sheet, so one of the next names is free.
  int first = sheet_count() + 1;
  // This tries one number more than there are names. With two sheets called Sheet3 and Sheet4, 3
  // and 4 are refused and 5 is taken.
  int last = first + int(globals_.bound_sheets.size());
  for (int number = first; number <= last; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "Sheet%d", number);
    if (XlsSheet* sheet = add_worksheet(name, index))
      return sheet;
  }
  return nullptr;
}

std::vector<uint8_t> XlsWorkbook::save_bytes() const
{
  std::vector<const XlsSheet*> sheets;
  for (const std::unique_ptr<XlsSheet>& sheet : sheets_)
    sheets.push_back(sheet.get());
  StorageWriter storage;
  storage.add_stream(kWorkbookStream, WorkbookStreamWriter(globals_, worksheets_, sheets).write());
  return storage.build();
}

bool XlsWorkbook::save_file(const std::string& path) const
{
  std::vector<uint8_t> bytes = save_bytes();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file)
    return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first in the condition so that the file is closed after a short write too. It
  // also flushes buffered bytes, so its failure counts as a failed save.
  return std::fclose(file) == 0 && written;
}
