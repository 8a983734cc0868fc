// The calls the export makes, as the spreadsheet program receives them.
#include "ExcelWorkbookExchange.h"
#include "ExchangeFixture.h"
#include "PresetBlock.h"
#include "RecordedObject.h"

#include "ole/COleDispatchDriver.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Stands in for lzma.exe's command line by copying its input to its output:
// the packed block is the plain one.
bool copy_through(const std::string& command_line)
{
  // Collects whatever stands between pairs of double quotes; everything else on the command line
  // is ignored.
  std::vector<std::string> quoted;
  for (std::size_t open = command_line.find('"'); open != std::string::npos;) {
    std::size_t close = command_line.find('"', open + 1);
    quoted.push_back(command_line.substr(open + 1, close - open - 1));
    open = command_line.find('"', close + 1);
  }
  // Exactly two quoted paths are expected, input first and output second. FALSE lets the copy
  // overwrite an output file left by an earlier export.
  return quoted.size() == 2 && CopyFileA(quoted[0].c_str(), quoted[1].c_str(), FALSE);
}

// One call per line lets a failed comparison show a line-by-line difference, and lets a search
// cover two calls that must follow each other directly.
std::string lines_of(const std::vector<std::string>& calls)
{
  return std::accumulate(calls.begin(), calls.end(), std::string(),
                         [](const std::string& text, const std::string& call) { return text + call + "\n"; });
}

std::string value_of(const SheetField& field)
{
  // The suffix is the one RecordedObject gives a VT_UI8, so the expected line also fixes the type
  // in which the value is sent.
  return std::to_string(field.value) + "ull";
}

// A folder of this process's own for lzma.exe's working files.
std::string work_folder()
{
  char temporary[MAX_PATH];
  GetTempPathA(MAX_PATH, temporary);
  // The process id keeps test programs running at the same time out of each other's files.
  std::string folder = std::string(temporary) + "tailor-export-calls-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

// Runs the real export on the fixture's data, with a recorded object in place of the spreadsheet
// program and a plain file copy in place of the packer. Each test sets up the preset record, calls
// export_calls and then looks at the returned calls, result_ and messages_.
class ExportCalls : public ::testing::Test {
protected:
  void SetUp() override
  {
    records_ = ExchangeFixture::records();
    ExchangeFixture::fill_sheets(sheets_, records_);
  }

  void TearDown() override
  {
    // The files go first, because RemoveDirectory only removes an empty folder.
    for (const char* name : {kPresetPlainFile, kPresetPackedFile})
      DeleteFileA((folder_ + "\\" + name).c_str());
    RemoveDirectoryA(folder_.c_str());
  }

  // The preset record holds the block, stored as it is.
  void use_preset_block(const std::vector<uint8_t>& block)
  {
    // The result is used untested: the fixture's records include one named "preset".
    BlockRecord& preset = *find_preset_record(records_);
    preset.data = BlockData(block);
    preset.entry.length = uint32_t(block.size());
  }

  std::vector<std::string> export_calls()
  {
    // Shared, because the log is held by the root object and by each object it hands out. Every
    // export starts a new one.
    auto calls = std::make_shared<std::vector<std::string>>();
    ExcelWorkbookExchange exchange(records_, sheets_, packer_,
                                   [this](const std::string& text, MessageCaption) { messages_.push_back(text); },
                                   [calls](COleDispatchDriver& application) {
                                     application.AttachDispatch(new RecordedObject("Application", calls));
                                     return true;
                                   });
    result_ = exchange.export_to_excel(folder_);
    return *calls;
  }

  // Must stay declared before packer_: members are initialised in declaration order, and packer_
  // is built from this folder.
  std::string folder_ = work_folder();
  PresetPacker packer_{folder_, copy_through};
  std::vector<BlockRecord> records_;
  ScriptSheet sheets_[kScriptSheetCount];
  std::vector<std::string> messages_;
  // Starts at a value other than the 1 of a successful export, so a result that was never set
  // cannot pass.
  int result_ = -1;
};

}

TEST_F(ExportCalls, EveryCellIsPutThroughCellsItemInTheOrderOfItsSheet)
{
  std::vector<uint8_t> block;
  ASSERT_TRUE(build_preset_data(ExchangeFixture::preset_table(), block));
  use_preset_block(block);
  // A field of no known type has no value, and its description moves left.
  SheetField spare;
  spare.name = "spare";
  // 7 is meant to match none of the known types. The field lands in row 6, where its description
  // is expected in column 4 instead of 5.
  spare.type = 7;
  spare.description = "not used";
  sheets_[0].blocks[0].fields.push_back(spare);
  const std::vector<SheetField>& keys = sheets_[0].blocks[0].fields;
  const std::vector<SheetField>& config = sheets_[1].blocks[0].fields;

  // Empty preset cells, such as row 1 column 2, make no call at all. Minimum and maximum appear
  // just for choice fields: volume has 1u and 6u, power has neither. Coloured ranges end in column
  // C because the preset table has three columns, and the block rows of File_Path are not
  // coloured. A "-" is an argument left out, and a Name without "=" is a read.
  const std::vector<std::string> expected = {
    "Application.Workbooks",
    "Workbooks.Add(-)",
    "Workbook.Worksheets",
    "Worksheets.Add(-, -, -, -)",
    "Worksheets.Item(\"sheet4\")",
    "sheet4.Name = \"Program\"",
    "sheet4.Cells",
    "Cells.Item(1u, 1u) = \"*Astra 19.2E\"",
    "Cells.Item(1u, 3u) = \"H\"",
    "Cells.Item(2u, 1u) = \"BBC One\"",
    "Cells.Item(2u, 2u) = \"11836\"",
    "Cells.Item(2u, 3u) = \"27500\"",
    "Cells.Item(3u, 1u) = \"Caf\\u00E9 TV\"",
    "Cells.Item(3u, 2u) = \"12000\"",
    "sheet4.Range(\"A1\", \"C1\")",
    "Range.Interior",
    "Interior.ColorIndex = 6",
    "Worksheets.Item(\"sheet1\")",
    "sheet1.Name = \"IR_FP_Key\"",
    "sheet1.Cells",
    "Cells.Item(1u, 1u) = \"Name\"",
    "Cells.Item(1u, 2u) = \"Value\"",
    "Cells.Item(1u, 3u) = \"Min\"",
    "Cells.Item(1u, 4u) = \"Max\"",
    "Cells.Item(1u, 5u) = \"Description\"",
    "Cells.Item(2u, 1u) = \"*irkey\"",
    "sheet1.Name",
    "sheet1.Range(\"A2\", \"C2\")",
    "Range.Interior",
    "Interior.ColorIndex = 6",
    "Cells.Item(3u, 1u) = \"power\"",
    "Cells.Item(3u, 2u) = " + value_of(keys[0]),
    "Cells.Item(3u, 5u) = \"power key\"",
    "Cells.Item(4u, 1u) = \"volume\"",
    "Cells.Item(4u, 2u) = " + value_of(keys[1]),
    "Cells.Item(4u, 3u) = 1u",
    "Cells.Item(4u, 4u) = 6u",
    "Cells.Item(4u, 5u) = \"volume step\"",
    "Cells.Item(5u, 1u) = \"label\"",
    "Cells.Item(5u, 2u) = \"IR\"",
    "Cells.Item(5u, 5u) = \"remote name\"",
    "Cells.Item(6u, 1u) = \"spare\"",
    "Cells.Item(6u, 4u) = \"not used\"",
    "Worksheets.Item(\"sheet2\")",
    "sheet2.Name = \"Sys_Config\"",
    "sheet2.Cells",
    "Cells.Item(1u, 1u) = \"Name\"",
    "Cells.Item(1u, 2u) = \"Value\"",
    "Cells.Item(1u, 3u) = \"Min\"",
    "Cells.Item(1u, 4u) = \"Max\"",
    "Cells.Item(2u, 1u) = \"*syscfg\"",
    "sheet2.Name",
    "sheet2.Range(\"A2\", \"C2\")",
    "Range.Interior",
    "Interior.ColorIndex = 6",
    "Cells.Item(3u, 1u) = \"baud\"",
    "Cells.Item(3u, 2u) = " + value_of(config[0]),
    "Cells.Item(4u, 1u) = \"mode\"",
    "Cells.Item(4u, 2u) = " + value_of(config[1]),
    "Cells.Item(4u, 3u) = 0u",
    "Cells.Item(4u, 4u) = 9u",
    "Cells.Item(5u, 1u) = \"flags\"",
    "Cells.Item(5u, 2u) = " + value_of(config[2]),
    "Worksheets.Item(\"sheet3\")",
    "sheet3.Name = \"File_Path\"",
    "sheet3.Cells",
    "Cells.Item(1u, 1u) = \"Name\"",
    "Cells.Item(1u, 2u) = \"Path\"",
    "Cells.Item(2u, 1u) = \"*hwinfo\"",
    "sheet3.Name",
    "Cells.Item(3u, 1u) = \"panel\"",
    "Cells.Item(3u, 2u) = \"\"",
    "Cells.Item(4u, 1u) = \"*logo\"",
    "sheet3.Name",
    "Cells.Item(5u, 1u) = \"image\"",
    "Cells.Item(5u, 2u) = \"\"",
    "Application.Visible = TRUE",
    "Application.UserControl = TRUE",
    "Workbook.SaveAs(\"" + folder_ + "\\preset.xls\", -, -, -, -, -, 0, -, -, -, -)",
  };
  EXPECT_EQ(lines_of(expected), lines_of(export_calls()));
  EXPECT_EQ(1, result_);
  EXPECT_TRUE(messages_.empty());
}

// The preset block's own column count sets how far marked and block rows are
// coloured, whatever it is.
TEST_F(ExportCalls, RowsAreColouredAcrossTheProgramSheetsColumnsPastZZ)
{
  // last is the column's letters: 800 = 1 * 676 + 4 * 26 + 20 gives A, D, T, and 65535 = 3 * 17576
  // + 18 * 676 + 24 * 26 + 15 gives C, R, X, O.
  struct Case {
    uint16_t columns;
    const char* last;
  };
  for (const Case& c : {Case{702, "ZZ"}, Case{703, "AAA"}, Case{800, "ADT"}, Case{0xFFFF, "CRXO"}}) {
    // One marked row: its cell in column 128, the rightmost a cell can name.
    std::vector<uint8_t> block(kPresetMagic, kPresetMagic + kPresetMagicSize);
    // The column count goes in with its high byte first: 703 is 0x02BF and becomes 0x02, 0xBF.
    block.insert(block.end(), {0, 1, uint8_t(c.columns >> 8), uint8_t(c.columns), 0xFF, '*', 0, 0, 0});
    use_preset_block(block);
    // messages_ collects over all exports of a test, so it is emptied for each case.
    messages_.clear();
    const std::string calls = lines_of(export_calls());
    EXPECT_EQ(1, result_) << c.columns;
    EXPECT_TRUE(messages_.empty()) << c.columns;
    // The line break in the searched text demands that the colouring follows directly after the
    // put of the marked cell.
    EXPECT_NE(std::string::npos, calls.find("Cells.Item(1u, 128u) = \"*\"\nsheet4.Range(\"A1\", \"" +
                                            std::string(c.last) + "1\")\n"))
        << calls;
    // The script sheet has five columns of its own, yet its block row is coloured as far as the
    // preset's count says.
    EXPECT_NE(std::string::npos, calls.find("sheet1.Range(\"A2\", \"" + std::string(c.last) + "2\")")) << calls;
  }
}
