/*
 * Feeds short sheet scripts, held as strings, to SheetScript and checks the sheets, blocks, fields
 * and values that come out. The tests go through parse(), which supplies a fresh set of two block
 * records and keeps the result code, the message and the parsed script together. A script opens
 * with its header line, then selects a sheet, names a block, sets a byte OFFSET and a block INDEX,
 * and lists fields. The expected values follow from the bytes set in records(), so a change there
 * moves the numbers in several tests.
 */
#include "SheetScript.h"
#include "TailorResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

// The name is copied without its terminator and cut to the entry's array, so a name that fills the
// array has no zero byte after it.
BlockRecord record(uint8_t id, const char* name, std::vector<uint8_t> data)
{
  BlockRecord made;
  made.entry.id = id;
  std::memcpy(made.entry.name, name, std::min(std::strlen(name), sizeof made.entry.name));
  // The size must be read before the move below, after which data can't be relied on to hold its
  // bytes.
  made.entry.length = static_cast<uint32_t>(data.size());
  made.data = std::move(data);
  return made;
}

// Two blocks: "irkey" (id 0x21) and "syscfg" (id 0x30) with known bytes.
std::vector<BlockRecord> records()
{
  std::vector<uint8_t> ir(32, 0);
  ir[4] = 0xB5;   // bits 0-7 of a field at OFFSET 4
  ir[5] = 0x03;
  ir[31] = 0xAB;  // the last byte
  std::vector<uint8_t> sys(64, 0);
  // Byte 10 is bit 80, where the script's "name" field starts.
  std::memcpy(sys.data() + 10, "Box-Name-That-Is-Long-123", 25);
  sys[2] = 0xC0;  // bits 6, 7 of byte 2 and bit 0 of byte 3 make 3 bits
  sys[3] = 0x01;
  return { record(0x21, "irkey", ir), record(0x30, "syscfg", sys) };
}

struct Parsed {
  int result;
  std::string message;
  SheetScript script;
};

// The records are a temporary that ends with the call, so the tests can only look at what the
// script itself still holds afterwards.
Parsed parse(const std::string& text)
{
  Parsed parsed;
  std::istringstream in(text);
  parsed.result = parsed.script.parse(in, records(), parsed.message);
  return parsed;
}

// A field starts with name, type, bit offset and bit length, with the bits counted from byte
// OFFSET. "power" takes bits 0 to 9 from byte 4: 0xB5 plus 0x03 shifted up by 8 gives 0x3B5.
// "menu" takes the two bits at bit 8, the low bits of byte 5, which give 3. INDEX is hexadecimal
// with or without 0x.
const char kScript[] =
    "CFGHEADER=toolcfg\n"
    "// comment\n"
    "SHEETID=2\n"
    "SHEETINFO=[Name][Value][Min][Max][Desc]\n"
    "BLOCKINFO=[irkey]\n"
    "OFFSET=4\n"
    "EM=1\n"
    "INDEX=21\n"
    "##[power][0][0][10][power key code],[menu][2][8][2][0][3][menu key];\n"
    "\n"
    "SHEETID=3\n"
    "SHEETINFO=[Item][Value]\n"
    "BLOCKINFO=[syscfg]\n"
    "OFFSET=0\n"
    "EM=0\n"
    "INDEX=0x30\n"
    "[mode][0][22][3]##\n"
    "[name][1][80][0];\n";

}  // namespace

TEST(SheetScript, ReadsSheetsBlocksFieldsAndTheirCurrentValues)
{
  Parsed parsed = parse(kScript);
  ASSERT_EQ(0, parsed.result) << parsed.message;
  const ScriptSheet& ir = parsed.script.sheets[0];
  EXPECT_EQ("sheet2", ir.name);
  std::vector<std::string> titles;
  for (const SheetColumn& column : ir.columns)
    titles.push_back(column.name);
  EXPECT_EQ((std::vector<std::string>{ "Name", "Value", "Min", "Max", "Desc" }), titles);
  ASSERT_EQ(1u, ir.blocks.size());
  const SheetBlock& irkey = ir.blocks[0];
  EXPECT_EQ("irkey", irkey.name);
  EXPECT_EQ(4u, irkey.offset);
  EXPECT_EQ(0x21, irkey.index);
  ASSERT_EQ(2u, irkey.fields.size());
  EXPECT_EQ("power", irkey.fields[0].name);
  EXPECT_EQ(0x3B5u, irkey.fields[0].value) << "10 bits from byte OFFSET";
  EXPECT_EQ("power key code", irkey.fields[0].description);
  EXPECT_EQ("menu", irkey.fields[1].name);
  EXPECT_EQ(SheetField::Choice, irkey.fields[1].type);
  EXPECT_EQ(3u, irkey.fields[1].value);
  EXPECT_EQ(0u, irkey.fields[1].minimum);
  EXPECT_EQ(3u, irkey.fields[1].maximum);
  EXPECT_EQ("menu key", irkey.fields[1].description);

  // "mode" covers bits 22 to 24: the top two bits of byte 2 (0xC0) and the lowest of byte 3
  // (0x01), all set, so 7.
  const ScriptSheet& sys = parsed.script.sheets[1];
  EXPECT_EQ("sheet3", sys.name);
  ASSERT_EQ(1u, sys.blocks.size());
  ASSERT_EQ(2u, sys.blocks[0].fields.size());
  EXPECT_EQ(7u, sys.blocks[0].fields[0].value) << "3 bits across a byte boundary";
  EXPECT_EQ("Box-Name-That-Is-Lo", sys.blocks[0].fields[1].text_value) << "at most 19 characters";
  EXPECT_TRUE(parsed.script.sheets[2].blocks.empty());
}

// The header's value has to match in full, so "toolcfgx" fails. Only the header line without "="
// brings a message; the other refusals leave it empty. The last case shows that the same SHEETID
// line passes once the header is right.
TEST(SheetScript, RefusesScriptsWithoutTheirHeader)
{
  struct Case {
    const char* text;
    int result;
    const char* message;
  } cases[] = {
    { "SHEETID=2\n", kTailorScriptError, "" },
    { "CFGHEADER=toolcfgx\nSHEETID=2\n", kTailorScriptError, "" },
    { "CFGHEADER\nSHEETID=2\n", kTailorScriptError, kSheetScriptErrorLineMessage },
    { "CFGHEADER=toolcfg\nSHEETID=2\n", 0, "" },
  };
  for (const Case& c : cases) {
    Parsed parsed = parse(c.text);
    EXPECT_EQ(c.result, parsed.result) << c.text;
    EXPECT_EQ(c.message, parsed.message) << c.text;
  }
}

// "02" does not count as 2, so it lands in the third sheet just as 4 does. Both selections add
// their block to that one sheet, and its name comes from the later id.
TEST(SheetScript, SheetIdsOtherThanTwoAndThreeSelectTheThirdSheet)
{
  Parsed parsed = parse("CFGHEADER=toolcfg\nSHEETID=02\nBLOCKINFO=[syscfg]\nSHEETID=3\nSHEETID=4\nBLOCKINFO=[irkey]\n");
  ASSERT_EQ(0, parsed.result);
  EXPECT_EQ("sheet4", parsed.script.sheets[2].name);
  ASSERT_EQ(2u, parsed.script.sheets[2].blocks.size());
  EXPECT_EQ("syscfg", parsed.script.sheets[2].blocks[0].name);
  EXPECT_TRUE(parsed.script.sheets[0].blocks.empty());
}

// The cases are an unknown block id, a line without "=", a field without its length, a choice
// without its maximum, a field before any INDEX, and a line of 1014 characters whose field would
// be complete without the trailing blanks.
TEST(SheetScript, MalformedLinesEndTheParse)
{
  const std::string head = "CFGHEADER=toolcfg\nSHEETID=2\nBLOCKINFO=[irkey]\n";
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
    { head + "INDEX=7F\n", "ERROR!! can not find block id[0x7f]in dmh!" },
    { head + "OFFSET\n", "" },
    { head + "INDEX=21\n##[power][0][0]\n", "" },
    { head + "INDEX=21\n##[menu][2][0][8][1]\n", "" },
    { "CFGHEADER=toolcfg\nSHEETID=2\nBLOCKINFO=[irkey]\n##[power][0][0][8]\n", "" },
    { head + "INDEX=21\n##[x][0][0][8]" + std::string(1000, ' ') + "\n", "" },
  };
  for (const Case& c : cases) {
    Parsed parsed = parse(c.text);
    EXPECT_EQ(kTailorScriptError, parsed.result) << c.text.substr(0, 80);
    EXPECT_EQ(c.message, parsed.message) << c.text.substr(0, 80);
  }
}

TEST(SheetScript, FieldsOfOneLineNeedOneSeparatorAndALoneMarkerAddsNone)
{
  Parsed parsed = parse("CFGHEADER=toolcfg\nSHEETID=2\nBLOCKINFO=[irkey]\nINDEX=21\n##\n##[a][0][0][8],[b][0][8][8]##\n");
  ASSERT_EQ(0, parsed.result);
  const std::vector<SheetField>& fields = parsed.script.sheets[0].blocks[0].fields;
  ASSERT_EQ(2u, fields.size());
  EXPECT_EQ("a", fields[0].name);
  EXPECT_EQ("b", fields[1].name);
  EXPECT_EQ(0u, fields[1].value);
}

// Byte 30 is 0 and byte 31 is 0xAB, so with the lower byte first the value is 0xAB00; the six
// bytes beyond the block count as zero.
TEST(SheetScript, FieldsPastTheBlockDataReadAsZero)
{
  Parsed parsed = parse("CFGHEADER=toolcfg\nSHEETID=2\nBLOCKINFO=[irkey]\nOFFSET=30\nINDEX=21\n##[wide][0][0][64]##\n");
  ASSERT_EQ(0, parsed.result);
  EXPECT_EQ(0xAB00u, parsed.script.sheets[0].blocks[0].fields[0].value) << "bytes 30 and 31, then nothing";
  parsed.script.clear_sheets();
  EXPECT_TRUE(parsed.script.sheets[0].blocks.empty());
  EXPECT_TRUE(parsed.script.sheets[0].name.empty());
}

TEST(SheetScript, FieldsThatStartPastTheBlockDataAreRefused)
{
  // irkey holds 32 bytes; its last byte is 0xAB.
  const std::string head = "CFGHEADER=toolcfg\nSHEETID=2\nBLOCKINFO=[irkey]\nINDEX=21\n";
  // Bit 256 is byte 32, the first one past the block, and OFFSET 31 plus 8 bits gets there too.
  // The two huge numbers guard against 32-bit wrap-around: 4294967288 + 64 would come out as 56,
  // and byte 4294967295 + 1 as byte 0, both inside the block.
  const char* refused[] = {
    "OFFSET=0\n##[end][0][256][8]##\n",
    "OFFSET=31\n##[next][0][8][8]##\n",
    "OFFSET=32\n##[first][0][0][8]##\n",
    "OFFSET=0\n##[far][0][4294967288][64]##\n",
    "OFFSET=4294967295\n##[wrapped][0][8][8]##\n",
    "OFFSET=0\n##[text][1][256][0]##\n",
  };
  for (const char* fields : refused)
    EXPECT_EQ(kTailorScriptError, parse(head + fields).result) << fields;

  // Only the start of a field has to lie inside the block: bit 252 is the upper half of byte 31,
  // so 60 of the 64 bits lie beyond it.
  Parsed last = parse(head + "OFFSET=0\n##[last][0][248][8],[far][0][252][64]##\n");
  ASSERT_EQ(0, last.result);
  ASSERT_EQ(2u, last.script.sheets[0].blocks[0].fields.size());
  EXPECT_EQ(0xABu, last.script.sheets[0].blocks[0].fields[0].value);
  EXPECT_EQ(0xAu, last.script.sheets[0].blocks[0].fields[1].value) << "the last byte's high half, then nothing";
}
