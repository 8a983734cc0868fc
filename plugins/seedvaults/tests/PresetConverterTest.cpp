/*
 * Checks the converters from the cells of a sheet to the bytes of a preset. Most tests fill a
 * sheet in memory, save it as a temporary .xls, load that into a converter and compare the output
 * of convert with bytes written out by hand, so they pass through the workbook's writer and reader
 * too. Cell rows count from 0, while the last row given to convert counts from 1: a last row of 6
 * ends with cell row 5.
 */
#include "PresetConverterFactory.h"
#include "SatTp52Converter.h"
#include "SatTpProgConverter.h"
#include "TestWorkbooks.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <windows.h>

namespace {

// Writes a workbook whose "Sheet1" fill() fills, and loads it into converter.
void load_sheet(PresetConverter& converter, const std::function<void(XlsSheet&)>& fill)
{
  // The converter loads from a path, so the sheet has to go through a real file. A failed
  // ASSERT_TRUE in this helper leaves the helper alone; the calling test goes on and fails at its
  // own checks.
  XlsWorkbook workbook;
  workbook.reset_to_new(1);
  fill(*workbook.find_worksheet("Sheet1"));
  TemporaryFile file("preset_source.xls");
  file.write(workbook.save_bytes());
  ASSERT_TRUE(converter.load(file.path())) << converter.load_error();
}

void text(XlsSheet& sheet, unsigned row, unsigned column, const std::string& value)
{
  // cell() gives null outside 65,536 rows or 256 columns and is not checked here, so tests must
  // stay within those limits.
  sheet.cell(row, column)->set_narrow_text(value);
}

void number(XlsSheet& sheet, unsigned row, unsigned column, int value)
{
  sheet.cell(row, column)->set_integer(value);
}

// One satellite, a program on a transponder, a "NONE" row on a second
// transponder, and a second program on the first transponder again.
void fill_programs(XlsSheet& sheet)
{
  text(sheet, 0, 0, "Name");
  // Row 1 stays empty: data starts at row 2, below two heading rows.
  text(sheet, 2, 0, "*Astra");
  // Most columns hold their own number, so the expected bytes show which column each field came
  // from.
  for (int column = 1; column <= 8; ++column)
    number(sheet, 2, column, column == 3 ? 192 : column);
  text(sheet, 3, 0, "Das Erste");
  number(sheet, 3, 2, 11);
  number(sheet, 3, 3, 101);
  number(sheet, 3, 4, 12);
  number(sheet, 3, 5, 13);
  number(sheet, 3, 6, 14);
  number(sheet, 3, 7, 11836);
  number(sheet, 3, 8, 27500);
  text(sheet, 3, 9, "H");
  // The 77 appears in none of the expected records, so a converter that took column 11 for a field
  // would fail.
  number(sheet, 3, 11, 77);
  text(sheet, 3, 13, "L");
  number(sheet, 3, 14, 99);
  // The 48-byte program record leaves columns 15 and 16 out, while the 52-byte one stores them.
  // The two different bytes of 0x1234 show the byte order.
  number(sheet, 3, 15, 0x1234);
  number(sheet, 3, 16, 7);
  text(sheet, 4, 0, "NONE");
  number(sheet, 4, 7, 12000);
  number(sheet, 4, 8, 27500);
  text(sheet, 4, 9, "V");
  // Columns 2 to 6 are not placed here, so their fields are expected to be 0.
  text(sheet, 5, 0, "ZDF");
  number(sheet, 5, 7, 11836);
  number(sheet, 5, 8, 27500);
  text(sheet, 5, 9, "H");
  text(sheet, 5, 13, "R");
}

std::vector<uint8_t> name16(const std::string& name)
{
  std::vector<uint8_t> field(name.begin(), name.end());
  // Pads with zeros to the 16 bytes of a name field. A longer name would be cut, but by bytes and
  // not by whole characters.
  field.resize(16, 0);
  return field;
}

std::string message_of(const PresetConverter& converter)
{
  std::string message;
  converter.result_message(message);
  return message;
}

}

TEST(SatTpProg48Converter, WritesTheRecordsOfASmallSheet)
{
  SatTpProg48Converter converter;
  load_sheet(converter, fill_programs);
  std::vector<uint8_t> output;
  // The 196 bytes are the header, one satellite, a transponder and program for "Das Erste", a
  // transponder alone for "NONE", and a transponder and program for "ZDF".
  ASSERT_EQ(4 + 48 + 16 + 48 + 16 + 16 + 48, converter.convert(output, 6));
  // The header counts 1 satellite, 3 transponder records and 2 programs. Numbers are stored low
  // byte first: 11836 is 0x2E3C and becomes 0x3C, 0x2E.
  std::vector<uint8_t> expected = concat({
    {0x01, 0x03, 0x00, 0x02},
    // satellite: kind, columns 3, 2, 1, 7, 6, 5, 4, the name without "*"
    {0, 0, 0, 0, 192, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 6, 0, 0, 0, 5, 0, 0, 0, 4, 0, 0, 0},
    name16("Astra"),
    // transponder: kind 2, "H" 0, 11836, 27500
    {2, 0, 0, 0, 0, 0, 0, 0, 0x3C, 0x2E, 0, 0, 0x6C, 0x6B, 0, 0},
    // program: kind 1, column 3, "L" 1, columns 4, 2, 5, 6, 14, the name
    {1, 0, 0, 0, 101, 0, 0, 0, 1, 0, 0, 0, 12, 0, 0, 0, 11, 0, 0, 0, 13, 0, 0, 0, 14, 0, 0, 0, 99, 0, 0, 0},
    name16("Das Erste"),
    // "NONE": transponder 2, "V" 1, 12000, 27500, and no program
    {2, 0, 0, 0, 1, 0, 0, 0, 0xE0, 0x2E, 0, 0, 0x6C, 0x6B, 0, 0},
    {2, 0, 0, 0, 0, 0, 0, 0, 0x3C, 0x2E, 0, 0, 0x6C, 0x6B, 0, 0},
    {1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    name16("ZDF"),
  });
  EXPECT_EQ(expected, output);
  // The message says 2 Tp although three transponder records are written: columns 7 to 9 of row 5
  // repeat those of row 3.
  EXPECT_EQ("Preset Data generated! 1 Satallite 2 Tp 2 Pro have been generated!", message_of(converter));
}

TEST(SatTpProg52Converter, AddsColumnEightToSatellitesAndColumns15And16ToPrograms)
{
  SatTpProg52Converter converter;
  load_sheet(converter, fill_programs);
  std::vector<uint8_t> output;
  // Last row 4 takes in the satellite and "Das Erste" and leaves out the two rows below.
  ASSERT_EQ(4 + 52 + 16 + 52, converter.convert(output, 4));
  // The four added bytes sit in different places: after the name in a satellite, holding column 8,
  // but before the name in a program, holding columns 15 and 16 as two bytes each.
  std::vector<uint8_t> expected = concat({
    {0x01, 0x01, 0x00, 0x01},
    {0, 0, 0, 0, 192, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 6, 0, 0, 0, 5, 0, 0, 0, 4, 0, 0, 0},
    name16("Astra"),
    {8, 0, 0, 0},
    {2, 0, 0, 0, 0, 0, 0, 0, 0x3C, 0x2E, 0, 0, 0x6C, 0x6B, 0, 0},
    {1, 0, 0, 0, 101, 0, 0, 0, 1, 0, 0, 0, 12, 0, 0, 0, 11, 0, 0, 0, 13, 0, 0, 0, 14, 0, 0, 0, 99, 0, 0, 0},
    {0x34, 0x12, 7, 0},
    name16("Das Erste"),
  });
  EXPECT_EQ(expected, output);
  EXPECT_EQ("Preset Data generated! 1 Satallite 1 Tp 1 Pro have been generated!", message_of(converter));
}

TEST(SatTp52Converter, WritesSatellitesAndTranspondersOnly)
{
  SatTp52Converter converter;
  load_sheet(converter, [](XlsSheet& sheet) {
    text(sheet, 2, 0, "*Hot Bird");
    number(sheet, 2, 3, 130);
    number(sheet, 2, 8, 9);
    text(sheet, 3, 0, "tp");
    // Without programs, the transponder values come from columns 1 to 3 and not from 7 to 9.
    number(sheet, 3, 1, 10719);
    number(sheet, 3, 2, 27500);
    text(sheet, 3, 3, "V");
    text(sheet, 4, 0, "tp");
    number(sheet, 4, 1, 10723);
    number(sheet, 4, 2, 29900);
    text(sheet, 4, 3, "H");
    // The 55 must not show up in the output: column 5 is not part of this transponder record.
    number(sheet, 4, 5, 55);
  });
  std::vector<uint8_t> output;
  ASSERT_EQ(4 + 52 + 16 + 16, converter.convert(output, 5));
  // The header's last two bytes are 0, as there are no programs, and the "tp" text of the rows is
  // not stored.
  std::vector<uint8_t> expected = concat({
    {0x01, 0x02, 0x00, 0x00},
    {0, 0, 0, 0, 130, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    name16("Hot Bird"),
    {9, 0, 0, 0},
    {2, 0, 0, 0, 1, 0, 0, 0, 0xDF, 0x29, 0, 0, 0x6C, 0x6B, 0, 0},
    {2, 0, 0, 0, 0, 0, 0, 0, 0xE3, 0x29, 0, 0, 0xCC, 0x74, 0, 0},
  });
  EXPECT_EQ(expected, output);
  EXPECT_EQ("Preset Data generated! 1 Satallite 2 Tp have been generated!", message_of(converter));
}

TEST(SatTpProg48Converter, ValuesNamesAndCodesFollowTheCells)
{
  SatTpProg48Converter converter;
  load_sheet(converter, [](XlsSheet& sheet) {
    text(sheet, 2, 0, "*ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Fractions are dropped toward zero: 11.9 gives 11 and -2.5 gives -2, stored as FE FF FF FF.
    // Rounding down would give -3.
    sheet.cell(2, 3)->set_float(11.9);
    sheet.cell(2, 2)->set_float(-2.5);
    // Text where a number belongs gives 0, checked at satellite[12], the field of column 1.
    text(sheet, 2, 1, "text in a value column");
    text(sheet, 3, 0, "A program name of twenty-nine");
    number(sheet, 3, 9, 5);
    text(sheet, 3, 13, "Right");
    // No text in column 0: still a transponder row.
    number(sheet, 4, 7, 3);
    // Just the exact text "NONE" suppresses the program record. Lower case "none" and the longer
    // "NONEX" are ordinary names and must each produce one.
    text(sheet, 5, 0, "none");
    sheet.cell(5, 9)->set_wide_text(u"V");
    text(sheet, 6, 0, "NONEX");
  });
  std::vector<uint8_t> output;
  // Four rows below the satellite each give 16 + 48 bytes, 308 in all with the header. Being an
  // ASSERT, it also keeps the fixed offsets below inside the output.
  ASSERT_EQ(4 + 48 + 4 * (16 + 48), converter.convert(output, 7));
  const uint8_t* satellite = &output[4];
  EXPECT_EQ(11, satellite[4]);
  EXPECT_EQ((std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}), std::vector<uint8_t>(satellite + 8, satellite + 12));
  EXPECT_EQ(0, satellite[12]);
  // The asterisk is dropped before the name is cut, so all 16 bytes hold letters, A to P.
  EXPECT_EQ(name16("ABCDEFGHIJKLMNOP"), std::vector<uint8_t>(satellite + 32, satellite + 48));
  const uint8_t* first = &output[4 + 48];
  EXPECT_EQ(5, first[4]) << "a number in the polarisation column is kept";
  EXPECT_EQ(2, first[16 + 8]) << "side code of \"Right\"";
  EXPECT_EQ(name16("A program name o"), std::vector<uint8_t>(first + 16 + 32, first + 16 + 48));
  // A transponder and its program take 64 bytes together, so each row's pair starts 64 bytes after
  // the one before.
  const uint8_t* second = first + 64;
  EXPECT_EQ(3, second[8]);
  EXPECT_EQ(name16(""), std::vector<uint8_t>(second + 16 + 32, second + 16 + 48));
  const uint8_t* third = second + 64;
  EXPECT_EQ(1, third[4]) << "a wide \"V\" is decoded too";
  EXPECT_EQ(name16("none"), std::vector<uint8_t>(third + 16 + 32, third + 16 + 48));
  EXPECT_EQ(name16("NONEX"), std::vector<uint8_t>(third + 64 + 16 + 32, third + 64 + 16 + 48));
}

TEST(SatTpProg48Converter, WideNamesAreStoredInTheAnsiCodePage)
{
  // A satellite name loses its asterisk; a program name is cut to the whole
  // characters that fit its 16 bytes.
  struct Case {
    unsigned code_page;
    std::u16string satellite;
    std::u16string program;
    std::string satellite_bytes;
    std::string program_bytes;
  };
  // The second program name is one byte for "a" and two for each character after it. Seven of
  // those reach byte 15; the eighth would need bytes 16 and 17, so it is left out whole and the
  // last byte stays 0.
  const Case cases[] = {
    {1252, u"*Caf\u00E9", u"\u00C9t\u00E9 \u00E0 la plage du soir", "Caf\xE9", "\xC9t\xE9 \xE0 la plage d"},
    {936, u"*\u4E2D\u6587\u53F0", u"a\u4E2D\u6587\u4E2D\u6587\u4E2D\u6587\u4E2D\u6587\u4E2D",
     "\xD6\xD0\xCE\xC4\xCC\xA8", "a\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4\xD6\xD0"},
  };
  bool any = false;
  for (const Case& test : cases) {
    // The conversion depends on the code page of the running system, so a case can be checked only
    // where its page is in use.
    if (GetACP() != test.code_page)
      continue;
    any = true;
    SatTpProg48Converter converter;
    load_sheet(converter, [&](XlsSheet& sheet) {
      sheet.cell(2, 0)->set_wide_text(test.satellite);
      sheet.cell(3, 0)->set_wide_text(test.program);
    });
    std::vector<uint8_t> output;
    ASSERT_GT(converter.convert(output, 4), 0);
    // The name starts 32 bytes into its record. The satellite follows the 4-byte header; the
    // program follows the 48-byte satellite and a 16-byte transponder.
    EXPECT_EQ(name16(test.satellite_bytes), std::vector<uint8_t>(output.begin() + 4 + 32, output.begin() + 4 + 48));
    EXPECT_EQ(name16(test.program_bytes),
              std::vector<uint8_t>(output.begin() + 4 + 48 + 16 + 32, output.begin() + 4 + 48 + 16 + 48));
  }
  // Without a matching case nothing was compared, so the test reports a skip and not a pass.
  if (!any)
    GTEST_SKIP() << "no expected bytes for code page " << GetACP();
}

TEST(PresetConverter, HeaderHoldsTheLowBitsOfEveryCount)
{
  // Each program row is a transponder record as well, so channel lists of
  // more than 255 programs pass byte 1 and are written all the same.
  struct Case {
    const char* name;
    bool with_programs;
    int satellites;
    int programs;
    std::vector<uint8_t> header;
  };
  // One byte holds the satellites and one the transponders, so 300 leaves 300 - 256 = 44. Programs
  // take two bytes, the high one first: 258 is 0x01, 0x02, while the same 258 transponder records
  // leave 2 in byte 1.
  const Case cases[] = {
    {"255 satellites", true, 255, 0, {0xFF, 0, 0, 0}},
    {"300 satellites", true, 300, 0, {44, 0, 0, 0}},
    {"255 programs", true, 1, 255, {1, 0xFF, 0x00, 0xFF}},
    {"258 programs", true, 1, 258, {1, 2, 0x01, 0x02}},
    {"300 transponders without programs", false, 2, 300, {2, 44, 0, 0}},
  };
  for (const Case& test : cases) {
    std::unique_ptr<PresetConverter> converter;
    if (test.with_programs)
      converter = std::make_unique<SatTpProg48Converter>();
    else
      converter = std::make_unique<SatTp52Converter>();
    load_sheet(*converter, [&](XlsSheet& sheet) {
      unsigned row = kFirstDataRow;
      for (int i = 0; i < test.satellites; ++i)
        text(sheet, row++, 0, "*S");
      for (int i = 0; i < test.programs; ++i) {
        text(sheet, row, 0, "P");
        number(sheet, row++, 7, i);
      }
    });
    std::vector<uint8_t> output;
    int rows = test.satellites + test.programs;
    // The two heading rows come before the data, so one satellite and 255 programs end at last row
    // 258.
    int result = converter->convert(output, rows + 2);
    std::size_t satellite_size = test.with_programs ? 48 : 52;
    // A program row writes a transponder and a program record; without programs it writes the
    // transponder alone.
    std::size_t program_size = test.with_programs ? 16 + 48 : 16;
    // Stops the test on a wrong size, before the first four bytes are read as the header.
    ASSERT_EQ(4 + satellite_size * std::size_t(test.satellites) + program_size * std::size_t(test.programs),
              output.size())
      << test.name;
    EXPECT_EQ(int(output.size()), result) << test.name;
    EXPECT_EQ(test.header, std::vector<uint8_t>(output.begin(), output.begin() + 4)) << test.name;
    EXPECT_EQ(0u, message_of(*converter).find("Preset Data generated!")) << test.name;
  }
}

TEST(PresetConverter, SheetShorterThanTheLastRowGivesNoPreset)
{
  // The sheet has four rows. Last row 2 ends above the first data row and 5 lies one past the end;
  // both must be refused.
  for (int last_row : {2, 5}) {
    SatTp52Converter converter;
    load_sheet(converter, [](XlsSheet& sheet) {
      text(sheet, 2, 0, "*S");
      text(sheet, 3, 0, "tp");
    });
    std::vector<uint8_t> output;
    EXPECT_EQ(kConvertFailed, converter.convert(output, last_row));
    // A refused conversion leaves no partial records behind.
    EXPECT_TRUE(output.empty());
    EXPECT_EQ(0u, message_of(converter).find("Preset Data not generated!"));
  }
}

// A workbook of a satellite and a page of programs, each program's number
// first_program on.
std::vector<uint8_t> programs_workbook(int first_program)
{
  XlsWorkbook workbook;
  workbook.reset_to_new(1);
  XlsSheet& sheet = *workbook.find_worksheet("Sheet1");
  text(sheet, 2, 0, "*Astra");
  for (int column = 1; column <= 8; ++column)
    number(sheet, 2, column, column);
  for (unsigned row = 3; row < 60; ++row) {
    text(sheet, row, 0, "Program " + std::to_string(row));
    // Every number depends on first_program: row 3, column 2 holds 106 for 100 and 206 for 200.
    // The texts stay the same, so two such workbooks differ in their numbers and not in their
    // layout.
    for (unsigned column = 2; column <= 8; ++column)
      number(sheet, row, column, first_program + int(row * column));
    text(sheet, row, 9, "H");
  }
  return workbook.save_bytes();
}

TEST(PresetConverter, AWorkbookRewrittenAfterTheLoadGivesThePresetOfWhatWasLoaded)
{
  const std::vector<uint8_t> loaded = programs_workbook(100);
  const std::vector<uint8_t> rewritten = programs_workbook(200);
  ASSERT_EQ(loaded.size(), rewritten.size()) << "the rewrite must lie over the same bytes";
  ASSERT_GT(loaded.size(), 8192u) << "its workbook stream lies in the file's own sectors";
  // Loads and converts without a pause between, as the reference. A failed load gives an empty
  // preset.
  auto preset_of = [](const std::string& path) {
    SatTpProg48Converter converter;
    std::vector<uint8_t> preset;
    if (converter.load(path))
      converter.convert(preset, 59);
    return preset;
  };
  TemporaryFile first("preset_loaded.xls");
  first.write(loaded);
  const std::vector<uint8_t> expected = preset_of(first.path());
  TemporaryFile second("preset_rewritten.xls");
  second.write(rewritten);
  // If both workbooks gave the same preset, the final comparison could not tell which of them was
  // converted.
  ASSERT_NE(expected, preset_of(second.path())) << "the two workbooks make two presets";

  TemporaryFile file("preset_rewritten_in_place.xls");
  file.write(loaded);
  SatTpProg48Converter converter;
  ASSERT_TRUE(converter.load(file.path())) << converter.load_error();
  // The order matters: the file changes after load and before convert, so a converter still
  // reading cells from the file would pick up the new numbers.
  file.rewrite_in_place(rewritten);
  // Confirms that the new bytes really reached the file; otherwise the test would pass without
  // having tried anything.
  ASSERT_EQ(rewritten, read_file(file.path()));
  std::vector<uint8_t> preset;
  ASSERT_LT(0, converter.convert(preset, 59));
  EXPECT_EQ(expected, preset);
}

TEST(PresetConverter, LoadCountsDataRowsAndFailsOnUnreadableFiles)
{
  PresetConverter converter;
  load_sheet(converter, [](XlsSheet& sheet) {
    for (unsigned row = 2; row < 12; ++row)
      text(sheet, row, 0, "x");
    number(sheet, 14, 0, 5);
    sheet.cell(20, 0)->set_wide_text(u"w");
  });
  // The filled rows have gaps between them, and 13 is not the position of the last one, which is
  // 21. It is also one less than the 12 filled cells plus two heading rows.
  EXPECT_EQ(13, converter.count_data_rows());
  std::vector<uint8_t> output{1, 2};
  // The base converter writes no preset: convert and set_cell give 0, and result_message leaves
  // the caller's text alone.
  EXPECT_EQ(0, converter.convert(output, 5));
  EXPECT_EQ(0, converter.set_cell(3, nullptr, 0, nullptr));
  std::string message = "unchanged";
  converter.result_message(message);
  EXPECT_EQ("unchanged", message);

  EXPECT_FALSE(converter.load("missing.xls"));
  EXPECT_FALSE(converter.load_error().empty());

  TemporaryFile file("without_sheet1.xls");
  // A well-formed workbook whose one sheet has another name, so that the missing "Sheet1" is what
  // makes the load fail.
  StreamBuilder stream = globals_stream({"Sheet2"}, {});
  stream.bof(0x10).dimensions(0, 0).eof();
  file.write(compound_file_with_workbook(stream.bytes()));
  EXPECT_FALSE(converter.load(file.path()));
}

TEST(PresetConverterFactory, EachGroupFactoryMakesItsConverter)
{
  EXPECT_EQ(nullptr, PresetConverterFactory().create());
  // The created converter is a temporary that lives to the end of the statement, long enough to
  // compare the cast pointer with null.
  EXPECT_NE(nullptr, dynamic_cast<SatTpProg48Converter*>(SatTpProg48Factory().create().get()));
  EXPECT_NE(nullptr, dynamic_cast<SatTpProg52Converter*>(SatTpProg52Factory().create().get()));
  EXPECT_NE(nullptr, dynamic_cast<SatTp52Converter*>(SatTp52Factory().create().get()));
}

TEST(PresetConverter, AnyColumnZeroTextWithoutTheStarMakesATransponderRow)
{
  struct Case {
    std::unique_ptr<PresetConverter> converter;
    int transponder_kind;
  };
  Case cases[3] = {{SatTpProg48Factory().create(), kTransponderRow},
                   {SatTpProg52Factory().create(), kTransponderRow},
                   {SatTp52Factory().create(), kTransponderRowWithoutPrograms}};
  // Taken by reference, since a Case owns its converter and cannot be copied.
  for (Case& c : cases) {
    // The satellite text first sets the kind to satellite, so the next call has to change it.
    // Without this step a converter that ignored empty text could go unnoticed.
    ASSERT_EQ(kSatelliteRow, c.converter->set_cell(6, nullptr, 0, "*Astra"));
    EXPECT_EQ(c.transponder_kind, c.converter->set_cell(0, nullptr, 0, "")) << "empty narrow text";
    ASSERT_EQ(kSatelliteRow, c.converter->set_cell(6, u"*Astra", 0, nullptr));
    EXPECT_EQ(c.transponder_kind, c.converter->set_cell(0, u"", 0, nullptr)) << "empty wide text";
    // Null for both texts differs from an empty text: it leaves the kind that the call before it
    // set.
    EXPECT_EQ(c.transponder_kind, c.converter->set_cell(0, nullptr, 0, nullptr)) << "no text keeps the kind";
  }
}
