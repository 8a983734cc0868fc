/*
 * Drives Excel through OLE automation to move the preset table and the script sheets into a
 * workbook and back into the block records. Export writes cell by cell into a new workbook, then
 * leaves the running program to the user. Reading opens a workbook in a separate instance, fetches
 * each sheet's values as one block, turns them into a PresetTable and applies that to the records.
 * Automation errors arrive as CException pointers, which both directions show through the message
 * sink, delete and turn into a return code.
 */
#include "ExcelWorkbookExchange.h"
#include "CellName.h"
#include "ExchangeMessage.h"
#include "PresetBlock.h"
#include "SheetApplier.h"
#include "TailorResult.h"

#include "ole/COleDispatchDriver.h"
#include "ole/COleDispatchException.h"

#include <cstdio>

namespace {

// A field's row in a script sheet holds its name in A, its value in B, the bounds of a Choice in C
// and D, and its description in E.
const long kFirstRow = 1;
const long kFirstColumn = 1;
const long kValueColumn = 2;
const long kMinimumColumn = 3;
const long kMaximumColumn = 4;
const long kDescriptionColumn = 5;
// A field of another type has no value cell, so its description moves left.
const long kUntypedDescriptionColumn = 4;
const long kAccessModeUnchanged = 0;
const char kFirstCell[] = "A1";

// The VTS_ codes are character literals, while InvokeHelper takes its parameter list as bytes.
const BYTE* parameters(const char* codes)
{
  return reinterpret_cast<const BYTE*>(codes);
}

// The format must hold exactly one %s. A longer result is cut to 1099 characters and its
// terminating zero.
std::string formatted(const char* format, const std::string& text)
{
  char message[kMessageLength];
  std::snprintf(message, sizeof message, format, text.c_str());
  return message;
}

// The property hands out a counted reference, which the returned driver takes over and releases
// when it is destroyed.
COleDispatchDriver object_of(COleDispatchDriver& owner, DISPID id)
{
  LPDISPATCH object = nullptr;
  owner.GetProperty(id, VT_DISPATCH, &object);
  return COleDispatchDriver(object);
}

long count_of(COleDispatchDriver& range)
{
  long count = 0;
  range.GetProperty(kDispidCount, VT_I4, &count);
  return count;
}

COleDispatchDriver sheet_named(COleDispatchDriver& worksheets, const char* name)
{
  LPDISPATCH sheet = nullptr;
  worksheets.InvokeHelper(kDispidItem, DISPATCH_PROPERTYGET, VT_DISPATCH, &sheet, parameters(VTS_BSTR), name);
  return COleDispatchDriver(sheet);
}

std::string name_of(COleDispatchDriver& worksheet)
{
  CString name;
  worksheet.GetProperty(kDispidName, VT_BSTR, &name);
  return name.GetString();
}

COleDispatchDriver range_of(COleDispatchDriver& worksheet, const std::string& first, const std::string& last)
{
  LPDISPATCH range = nullptr;
  worksheet.InvokeHelper(kDispidRange, DISPATCH_PROPERTYGET, VT_DISPATCH, &range, parameters(VTS_BSTR VTS_BSTR),
                         first.c_str(), last.c_str());
  return COleDispatchDriver(range);
}

void put_text(COleDispatchDriver& cells, unsigned long row, unsigned long column, const std::string& text)
{
  cells.InvokeHelper(kDispidItem, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters(VTS_UI4 VTS_UI4 VTS_BSTR), row,
                     column, text.c_str());
}

// The text goes out as UTF-16 without passing through the ANSI code page, unlike put_text().
void put_wide_text(COleDispatchDriver& cells, unsigned long row, unsigned long column, const std::u16string& text)
{
  cells.InvokeHelper(kDispidItem, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters(VTS_UI4 VTS_UI4 VTS_WBSTR), row,
                     column, reinterpret_cast<LPCOLESTR>(text.c_str()));
}

void put_value(COleDispatchDriver& cells, unsigned long row, unsigned long column, ULONGLONG value)
{
  cells.InvokeHelper(kDispidItem, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters(VTS_UI4 VTS_UI4 VTS_UI8), row,
                     column, value);
}

void put_unsigned(COleDispatchDriver& cells, unsigned long row, unsigned long column, unsigned long value)
{
  cells.InvokeHelper(kDispidItem, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters(VTS_UI4 VTS_UI4 VTS_UI4), row,
                     column, value);
}

// The program's windows go to the user, who then owns the instance.
void hand_to_user(COleDispatchDriver& application)
{
  application.SetProperty(kDispidVisible, VT_BOOL, TRUE);
  application.SetProperty(kDispidUserControl, VT_BOOL, TRUE);
}

// Sorts a cell's value into the kinds a PresetTable knows: empty, text, number or Other. Whatever
// has no case of its own goes through a conversion to double, so an integer 7 becomes 7.0, and a
// value that can't be converted becomes Other.
PresetCell cell_of(VARIANT& value)
{
  switch (value.vt) {
  case VT_EMPTY:
  case VT_NULL:
    return PresetCell();
  case VT_BSTR:
    return PresetCell::of_text(std::u16string(reinterpret_cast<const char16_t*>(value.bstrVal ? value.bstrVal : L""),
                                              SysStringLen(value.bstrVal)));
  // Caught before the default case because VariantChangeType would turn TRUE into the number -1.
  case VT_BOOL:
  case VT_ERROR: {
    PresetCell other;
    other.kind = PresetCell::Other;
    return other;
  }
  default: {
    VARIANT number;
    VariantInit(&number);
    if (FAILED(VariantChangeType(&number, &value, 0, VT_R8))) {
      PresetCell other;
      other.kind = PresetCell::Other;
      return other;
    }
    return PresetCell::of_number(number.dblVal);
  }
  }
}

// Value2 of a block of cells: a 2-D array indexed from 1, rows first.
bool table_of(const VARIANT& values, PresetTable& table)
{
  // Value2 of a single cell is the bare value and not an array, so it is refused here;
  // read_workbook() skips such sheets beforehand.
  if (values.vt != (VT_ARRAY | VT_VARIANT) || SafeArrayGetDim(values.parray) != 2)
    return false;
  LONG first_row = 0, last_row = 0, first_column = 0, last_column = 0;
  SafeArrayGetLBound(values.parray, 1, &first_row);
  SafeArrayGetUBound(values.parray, 1, &last_row);
  SafeArrayGetLBound(values.parray, 2, &first_column);
  SafeArrayGetUBound(values.parray, 2, &last_column);
  // Both bounds are inclusive: rows 1 to 20 give 20 - 1 + 1 = 20. The table counts from 0, so the
  // lower bounds are added back for each element.
  table = PresetTable(std::size_t(last_row - first_row + 1), std::size_t(last_column - first_column + 1));
  for (std::size_t row = 0; row < table.rows; ++row) {
    for (std::size_t column = 0; column < table.columns; ++column) {
      LONG place[2] = {first_row + LONG(row), first_column + LONG(column)};
      VARIANT value;
      VariantInit(&value);
      if (FAILED(SafeArrayGetElement(values.parray, place, &value)))
        return false;
      table.at(row, column) = cell_of(value);
      // SafeArrayGetElement returned a copy, which is freed once cell_of() has taken its content.
      VariantClear(&value);
    }
  }
  return true;
}

// Prefers the description the called program sent with its error, as it says more than the general
// text of the exception. The buffer starts zeroed, so a message that can't be fetched gives an
// empty reason.
std::string reason_of(CException* failure)
{
  if (COleDispatchException* raised = dynamic_cast<COleDispatchException*>(failure))
    if (!raised->m_strDescription.IsEmpty())
      return raised->m_strDescription.GetString();
  TCHAR text[kMessageLength] = {};
  failure->GetErrorMessage(text, kMessageLength);
  return text;
}

}

bool start_excel(COleDispatchDriver& application)
{
  return application.CreateDispatch(kExcelProgId) != FALSE;
}

// The records, the sheets and the packer are kept by reference or pointer and must outlive this
// object. An error VARIANT with DISP_E_PARAMNOTFOUND is how automation marks an omitted optional
// argument, so missing_ fills each position left to its default.
ExcelWorkbookExchange::ExcelWorkbookExchange(std::vector<BlockRecord>& records, ScriptSheet* sheets,
                                             PresetPacker& packer, ExchangeMessageSink show, ApplicationStarter start)
  : records_(records), sheets_(sheets), packer_(packer), show_(std::move(show)), start_(std::move(start))
{
  VariantInit(&missing_);
  missing_.vt = VT_ERROR;
  missing_.scode = DISP_E_PARAMNOTFOUND;
}

// The Program sheet is written first because its column count sets how far the block rows of the
// script sheets are coloured.
int ExcelWorkbookExchange::export_to_excel(const std::string& folder)
{
  workbook_path_ = folder + "\\" + kWorkbookFileName;
  // A workbook left by an earlier run would make the program ask the user
  // before it is replaced.
  SetFileAttributesA(workbook_path_.c_str(), FILE_ATTRIBUTE_NORMAL);
  // DeleteFileA refuses a read-only file, hence the attributes are reset first. When no workbook
  // is there, both calls fail without effect on the export.
  DeleteFileA(workbook_path_.c_str());

  COleDispatchDriver application;
  if (!start_(application)) {
    show_(kExcelStartFailedMessage, MessageCaption::Program);
    return 0;
  }
  try {
    COleDispatchDriver workbooks = object_of(application, kDispidWorkbooks);
    LPDISPATCH added = nullptr;
    workbooks.InvokeHelper(kDispidAdd, DISPATCH_METHOD, VT_DISPATCH, &added, parameters(VTS_VARIANT), &missing_);
    COleDispatchDriver workbook(added);
    COleDispatchDriver worksheets = object_of(workbook, kDispidWorksheets);
    LPDISPATCH new_sheet = nullptr;
    worksheets.InvokeHelper(kDispidAdd, DISPATCH_METHOD, VT_DISPATCH, &new_sheet,
                            parameters(VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT), &missing_, &missing_, &missing_,
                            &missing_);
    // Only the reference is dropped here; the sheet stays in the workbook and is fetched again by
    // its name.
    COleDispatchDriver(new_sheet).ReleaseDispatch();

    // The lookups by name need the new workbook to hold sheet1 to sheet3 and the added sheet to be
    // sheet4. A lookup that fails throws and ends in the catch below.
    COleDispatchDriver program = sheet_named(worksheets, kAddedSheetName);
    program.SetProperty(kDispidName, VT_BSTR, kWorkbookSheetNames[0]);
    long program_columns = 0;
    // The reason, where there is one, has already been shown. The program is still handed over,
    // since it would otherwise stay invisible with an unsaved workbook.
    if (!write_program_sheet(program, program_columns)) {
      hand_to_user(application);
      return 0;
    }
    for (std::size_t i = 0; i < kScriptSheetCount; ++i) {
      COleDispatchDriver worksheet = sheet_named(worksheets, kNewWorkbookSheetNames[i]);
      // Name 0 belongs to the Program sheet, so the script sheets are shifted by one: sheet1
      // becomes IR_FP_Key and sheet3 becomes File_Path.
      worksheet.SetProperty(kDispidName, VT_BSTR, kWorkbookSheetNames[i + 1]);
      write_script_sheet(worksheet, sheets_[i], program_columns);
    }

    // Done before SaveAs, so the user can see and answer a question raised by saving, and keeps
    // the filled workbook if saving fails.
    hand_to_user(application);
    workbook.InvokeHelper(kDispidSaveAs, DISPATCH_METHOD, VT_EMPTY, nullptr,
                          parameters(VTS_BSTR VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_I4
                                       VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT),
                          workbook_path_.c_str(), &missing_, &missing_, &missing_, &missing_, &missing_,
                          kAccessModeUnchanged, &missing_, &missing_, &missing_, &missing_);
  } catch (CException* failure) {
    show_failure(reason_of(failure));
    failure->Delete();
    // The program itself may be what failed, so handing it over can throw again. That second error
    // is dropped, as the first reason was already shown.
    try {
      hand_to_user(application);
    } catch (CException* again) {
      again->Delete();
    }
    return 0;
  }
  // UserControl was set to TRUE, so Excel keeps running after this last reference to it goes.
  application.ReleaseDispatch();
  SetFileAttributesA(workbook_path_.c_str(), FILE_ATTRIBUTE_HIDDEN);
  return 1;
}

// An image without a preset record is no failure: the sheet stays empty, columns stays 0 and the
// result is true. The caller passes that 0 on to write_script_sheet(), which then picks a width of
// its own.
bool ExcelWorkbookExchange::write_program_sheet(COleDispatchDriver& worksheet, long& columns)
{
  columns = 0;
  const BlockRecord* record = find_preset_record(records_);
  if (!record)
    return true;
  PresetSheet sheet;
  FormatResult read = read_preset_block(*record, packer_, sheet);
  if (!read.ok()) {
    if (!read.message().empty())
      show_(read.message(), MessageCaption::Program);
    return false;
  }
  columns = long(sheet.columns);
  COleDispatchDriver cells = object_of(worksheet, kDispidCells);
  for (const PresetSheetCell& cell : sheet.cells)
    put_wide_text(cells, static_cast<unsigned long>(cell.row), static_cast<unsigned long>(cell.column), cell.text);
  // Marked rows are sheet rows counted from 1, as they go into the cell name unchanged.
  for (std::size_t row : sheet.marked_rows)
    colour_row(long(row), columns, kMarkedRowColourIndex, worksheet);
  return true;
}

void ExcelWorkbookExchange::write_script_sheet(COleDispatchDriver& worksheet, const ScriptSheet& sheet,
                                               long colour_columns)
{
  // Without a preset table the block rows are coloured across the titles.
  if (colour_columns <= 0)
    colour_columns = std::max<long>(kFirstColumn, long(sheet.columns.size()));
  COleDispatchDriver cells = object_of(worksheet, kDispidCells);
  for (std::size_t i = 0; i < sheet.columns.size(); ++i)
    put_text(cells, kFirstRow, static_cast<unsigned long>(kFirstColumn + i), sheet.columns[i].name);
  // Row 1 holds the titles, and row is raised before each write. A first block with two fields
  // takes rows 2 to 4, and the next block starts at row 5.
  unsigned long row = kFirstRow;
  for (const SheetBlock& block : sheet.blocks) {
    ++row;
    // The asterisk sets a block's row apart from the field rows, which carry the plain name in the
    // same column.
    put_text(cells, row, kFirstColumn, "*" + block.name);
    // The File_Path sheet gets no colour. The test asks the worksheet for its current name, so the
    // sheet must have been renamed before this method runs.
    if (name_of(worksheet) != kWorkbookSheetNames[3])
      colour_row(long(row), colour_columns, kMarkedRowColourIndex, worksheet);
    for (const SheetField& field : block.fields) {
      ++row;
      put_text(cells, row, kFirstColumn, field.name);
      long description_column = kDescriptionColumn;
      switch (field.type) {
      case SheetField::Number:
        put_value(cells, row, kValueColumn, field.value);
        break;
      case SheetField::Text:
        put_text(cells, row, kValueColumn, field.text_value);
        break;
      // Only a Choice fills the two bound columns. Number and Text leave them empty, and their
      // description still goes to column 5.
      case SheetField::Choice:
        put_value(cells, row, kValueColumn, field.value);
        put_unsigned(cells, row, kMinimumColumn, field.minimum);
        put_unsigned(cells, row, kMaximumColumn, field.maximum);
        break;
      default:
        description_column = kUntypedDescriptionColumn;
        break;
      }
      if (block.em == SheetBlock::DescribedFields)
        put_text(cells, row, description_column, field.description);
    }
  }
}

// Applies the sheets in the order of kWorkbookSheetNames and stops at the first failure. Nothing
// here undoes the sheets applied before it, so after -1 the records may already be partly changed.
int ExcelWorkbookExchange::read_workbook(const std::string& path)
{
  COleDispatchDriver application;
  if (!start_(application)) {
    show_(kExcelStartFailedMessage, MessageCaption::Program);
    return -1;
  }
  int result = 0;
  // Declared outside the try block so that the closing steps can still reach it after a failure.
  COleDispatchDriver workbook;
  try {
    COleDispatchDriver workbooks = object_of(application, kDispidWorkbooks);
    LPDISPATCH opened = nullptr;
    workbooks.InvokeHelper(kDispidOpen, DISPATCH_METHOD, VT_DISPATCH, &opened,
                           parameters(VTS_BSTR VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT
                                        VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT VTS_VARIANT
                                          VTS_VARIANT VTS_VARIANT),
                           path.c_str(), &missing_, &missing_, &missing_, &missing_, &missing_, &missing_, &missing_,
                           &missing_, &missing_, &missing_, &missing_, &missing_, &missing_, &missing_);
    workbook.AttachDispatch(opened);
    COleDispatchDriver worksheets = object_of(workbook, kDispidWorksheets);
    for (std::size_t which = 0; which < kWorkbookSheetCount && result == 0; ++which) {
      COleDispatchDriver worksheet;
      // Looks through the sheets by position, so the user may have reordered them. There is no
      // count to stop at: Item throws for the place after the last sheet, which ends the search
      // with worksheet still empty. The name must match exactly, including case.
      for (short place = 1; !worksheet.m_lpDispatch; ++place) {
        LPDISPATCH sheet = nullptr;
        try {
          worksheets.InvokeHelper(kDispidItem, DISPATCH_PROPERTYGET, VT_DISPATCH, &sheet, parameters(VTS_I2), place);
        } catch (CException* past_the_last) {
          past_the_last->Delete();
          break;
        }
        COleDispatchDriver candidate(sheet);
        if (name_of(candidate) == kWorkbookSheetNames[which])
          worksheet = candidate;
      }
      if (!worksheet.m_lpDispatch) {
        show_(formatted(kSheetMissingMessage, kWorkbookSheetNames[which]), MessageCaption::Program);
        result = -1;
        break;
      }
      long rows = 0, columns = 0;
      get_used_range(worksheet, rows, columns);
      // An untouched sheet reports a used range of one cell. It is passed over without an error
      // and its records stay as they are, which also covers a Program sheet exported without a
      // preset table.
      if (rows <= 1 && columns <= 1)
        continue;
      VARIANT values;
      VariantInit(&values);
      // The counts serve as the bottom right corner, so 20 rows and 5 columns read A1 to E20. One
      // call brings the whole block over.
      range_of(worksheet, kFirstCell, cell_name(unsigned(columns), unsigned(rows)))
        .GetProperty(kDispidValue2, VT_VARIANT, &values);
      PresetTable table;
      bool read = table_of(values, table);
      // The table holds its own copies, so the array is freed before the check and neither outcome
      // leaks it.
      VariantClear(&values);
      if (!read) {
        show_failure("the values of sheet " + std::string(kWorkbookSheetNames[which]) + " are not a table");
        result = -1;
        break;
      }
      // Reduced to 0 or -1 because the loop goes on only while result is 0; a positive result from
      // an applier must not stop it.
      result = apply_sheet(which, table) < 0 ? -1 : 0;
    }
  } catch (CException* failure) {
    show_failure(reason_of(failure));
    failure->Delete();
    result = -1;
  }
  // Runs after success and failure alike, so that the private instance does not stay behind. An
  // error while closing also gives -1, even if every sheet was applied.
  try {
    if (workbook.m_lpDispatch)
      workbook.InvokeHelper(kDispidClose, DISPATCH_METHOD, VT_EMPTY, nullptr,
                            parameters(VTS_BOOL VTS_VARIANT VTS_VARIANT), FALSE, &missing_, &missing_);
    workbook.ReleaseDispatch();
    application.InvokeHelper(kDispidQuit, DISPATCH_METHOD, VT_EMPTY, nullptr, parameters(VTS_EMPTY));
  } catch (CException* failure) {
    show_failure(reason_of(failure));
    failure->Delete();
    result = -1;
  }
  return result;
}

// Sheet 0 is the preset table and is rebuilt into its block. Sheets 1 to 3 belong to sheets_[0] to
// sheets_[2], of which the last, File_Path, is applied as a file sheet and the others as field
// sheets.
int ExcelWorkbookExchange::apply_sheet(std::size_t which, const PresetTable& values)
{
  if (which == 0) {
    std::size_t packed_length = 0;
    FormatResult built = build_preset_block(records_, values, packer_, packed_length);
    if (built.ok())
      return 0;
    // The old block would stay silently in the new image otherwise.
    show_(built.message().empty() ? kPresetBuildFailedMessage : built.message(), MessageCaption::Program);
    return -1;
  }
  SheetApplier applier(records_, show_);
  if (which == kWorkbookSheetCount - 1)
    return applier.apply_file_sheet(values, sheets_[which - 1]);
  return applier.apply_field_sheet(values, sheets_[which - 1]);
}

// Gives the size of the used range and not its position.
void ExcelWorkbookExchange::get_used_range(COleDispatchDriver& worksheet, long& rows, long& columns)
{
  COleDispatchDriver used = object_of(worksheet, kDispidUsedRange);
  COleDispatchDriver used_rows = object_of(used, kDispidRows);
  COleDispatchDriver used_columns = object_of(used, kDispidColumns);
  rows = count_of(used_rows);
  columns = count_of(used_columns);
}

// Colours from column A to last_column, both included: row 5 with 28 columns is A5 to AB5. Both
// numbers must be at least 1, as cell_name() returns an empty name for 0.
void ExcelWorkbookExchange::colour_row(long row, long last_column, long colour_index, COleDispatchDriver& worksheet)
{
  COleDispatchDriver range =
    range_of(worksheet, cell_name(kFirstColumn, unsigned(row)), cell_name(unsigned(last_column), unsigned(row)));
  COleDispatchDriver interior = object_of(range, kDispidInterior);
  interior.SetProperty(kDispidColorIndex, VT_I4, colour_index);
}

void ExcelWorkbookExchange::show_failure(const std::string& reason)
{
  show_(formatted(kExcelCallFailedMessage, reason), MessageCaption::Program);
}
