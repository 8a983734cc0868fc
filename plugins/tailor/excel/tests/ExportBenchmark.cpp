// Prints how long the workbook export takes through "Excel.Application" (our
// stand-in under Wine) for script sheets of many fields, and how many cells
// that is. Figures only: nothing here passes or fails on time.
//   tailor_excel_export_benchmark <workbook folder> [fields]
#include "ExcelWorkbookExchange.h"
#include "HiddenProgram.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr unsigned long kDefaultFields = 1000;

// One block of choice fields: name, value, minimum, maximum and
// description, five cells a field.
ScriptSheet choice_sheet(unsigned long fields)
{
  ScriptSheet sheet;
  sheet.columns = {{"Name"}, {"Value"}, {"Min"}, {"Max"}, {"Description"}};
  SheetBlock block;
  block.name = "BENCH";
  block.em = SheetBlock::DescribedFields;
  for (unsigned long i = 0; i < fields; ++i) {
    SheetField field;
    field.name = "field " + std::to_string(i);
    field.type = SheetField::Choice;
    field.minimum = 0;
    field.maximum = 255;
    field.value = i % 256;
    field.description = "choice number " + std::to_string(i);
    block.fields.push_back(field);
  }
  sheet.blocks.push_back(block);
  return sheet;
}

}

int main(int argc, char** argv)
{
  if (argc < 2) {
    std::fprintf(stderr, "usage: tailor_excel_export_benchmark <workbook folder> [fields]\n");
    return 2;
  }
  const unsigned long fields = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : kDefaultFields;
  if (FAILED(CoInitialize(nullptr)))
    return 1;
  std::vector<BlockRecord> records;
  ScriptSheet sheets[kScriptSheetCount] = {choice_sheet(fields), ScriptSheet(), ScriptSheet()};
  PresetPacker packer(argv[1], run_hidden_and_wait);
  ExcelWorkbookExchange exchange(records, sheets, packer, [](const std::string& text, MessageCaption) {
    std::printf("message: %s\n", text.c_str());
  });
  const unsigned long cells = static_cast<unsigned long>(sheets[0].columns.size()) + 1 + fields * 5;
  auto start = std::chrono::steady_clock::now();
  int result = exchange.export_to_excel(argv[1]);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("export of %lu cells (%lu fields), the server's start included: %.2f s, %.3f ms a cell%s\n", cells,
              fields, seconds, seconds * 1000.0 / double(cells), result == 1 ? "" : " (failed)");
  CoUninitialize();
  return result == 1 ? 0 : 1;
}
