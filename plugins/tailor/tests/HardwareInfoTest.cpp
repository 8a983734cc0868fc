/*
 * Feeds short texts to the hardware info parser and checks the fixed-size block that comes out: a
 * panel part and behind it an LED part, each a two-byte count followed by its values. The section
 * builders write a chosen number of values, so that the limit tests can fill a part to its last
 * byte and then add one more. Refusals are told apart by the message of the section that failed.
 */
#include "HardwareInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

FormatResult parse_info(HardwareInfo& info, const std::string& text)
{
  std::istringstream in(text);
  return info.parse_hw_info(in);
}

// Uses EXPECT because an ASSERT macro returns without a value and cannot stand in a function that
// returns one. After a failure the caller still gets the object as the parser left it.
HardwareInfo parsed_info(const std::string& text)
{
  HardwareInfo info;
  FormatResult result = parse_info(info, text);
  EXPECT_TRUE(result.ok()) << result.message() << "\n" << text;
  return info;
}

// The count is stored low byte first: 38 values give the bytes 38, 0.
unsigned count_of(const std::array<uint8_t, kHwPanelPartSize>& part) { return part[0] | part[1] << 8; }
unsigned count_of(const std::array<uint8_t, kHwLedPartSize>& part) { return part[0] | part[1] << 8; }

std::string panel_section(int values)
{
  std::string text = "panel starts\n";
  // The decimal digits land behind 0x and are read as hex: i = 37 is written 0x47. The last value
  // gets its comma too, as a value without one is not stored.
  for (int i = 0; i < values; ++i)
    text += "0x" + std::to_string(10 + i % 80) + ", ";
  return text + "\n##\n";
}

std::string led_section(int pairs)
{
  std::string text = "led starts\n";
  // The letters start again after 'Z', and the digits again read as hex: i = 98 gives 'U' and
  // 0x98.
  for (int i = 0; i < pairs; ++i)
    text += "{'" + std::string(1, static_cast<char>('A' + i % 26)) + "', 0x" + std::to_string(i % 100) + "},\n";
  return text + "##\n";
}

}  // namespace

// Case, leading blanks and text behind the start phrase do not matter, but the single space inside
// it does, and three dashes are too few for a separator.
TEST(HardwareInfo, ClassifiesLinesOutsideSections)
{
  struct Case {
    const char* line;
    HwLineKind kind;
  };
  const Case cases[] = {
    { "// comment", HwComment },        { " \t// indented", HwComment },  { "-----------", HwSeparator },
    { "panel starts", HwPanelStart },   { "PANEL STARTS here", HwPanelStart }, { "\tPanel Starts", HwPanelStart },
    { "LED starts", HwLedStart },       { "led  starts", HwIgnored },     { "", HwIgnored },
    { "   ", HwIgnored },               { "---", HwIgnored },             { "panel", HwIgnored },
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.kind, classify_hw_line(c.line)) << "'" << c.line << "'";
}

TEST(HardwareInfo, BuildsTheBlock)
{
  HardwareInfo info = parsed_info("// front panel of the box\n"
                             "------\n"
                             "Panel Starts\n"
                             "0x01, 0x02,\n"
                             "\t0x40,0xA5 , 0x1FF,\n"
                             "##\n"
                             "led starts\n"
                             "{'0', 0x3F}, {'1', 0x06},\n"
                             "{' ', 0x00}, {'A', 0x77},\n"
                             "##\n");
  // Panel part: the count 5, then each value's low byte; LED part at 40: the
  // count of pairs 4, then character and bitmap bytes; every other byte 0.
  std::vector<uint8_t> expected(kHwInfoBlockSize, 0);
  const uint8_t panel[] = { 5, 0, 0x01, 0x02, 0x40, 0xA5, 0xFF };
  const uint8_t led[] = { 4, 0, '0', 0x3F, '1', 0x06, ' ', 0x00, 'A', 0x77 };
  std::copy(std::begin(panel), std::end(panel), expected.begin());
  std::copy(std::begin(led), std::end(led), expected.begin() + kHwPanelPartSize);
  EXPECT_EQ(expected, info.block());
  EXPECT_TRUE(std::equal(info.panel.begin(), info.panel.end(), expected.begin()));
  EXPECT_TRUE(std::equal(info.led.begin(), info.led.end(), expected.begin() + kHwPanelPartSize));
}

TEST(HardwareInfo, ThirtyEightPanelValuesFit)
{
  HardwareInfo info = parsed_info(panel_section(38));
  EXPECT_EQ(38u, count_of(info.panel));
  // The last value sits at 2 + 37 = 39, the final byte of the 40-byte part, so a 39th value has no
  // room.
  EXPECT_EQ(0x47, info.panel[39]);

  HardwareInfo refused;
  EXPECT_EQ(kPanelParseFailedMessage, parse_info(refused, panel_section(39)).message());
}

TEST(HardwareInfo, NinetyNineLedPairsFit)
{
  HardwareInfo info = parsed_info(led_section(99));
  EXPECT_EQ(99u, count_of(info.led));
  EXPECT_EQ('A' + 98 % 26, info.led[198]);
  EXPECT_EQ(0x98, info.led[199]);

  HardwareInfo refused;
  EXPECT_EQ(kLedParseFailedMessage, parse_info(refused, led_section(100)).message());
}

TEST(HardwareInfo, TokenRules)
{
  // A value that "##" ends without a comma is not stored.
  EXPECT_EQ(1u, count_of(parsed_info("panel starts\n0x01, 0x02 ##\n").panel));
  // Inside a section everything up to "##" counts, also after a line's last comma.
  HardwareInfo across = parsed_info("panel starts\n0x01, 0x\n12, ##\n");
  // The line break inside the token is dropped, so 0x and 12 join to 0x12.
  EXPECT_EQ(2u, count_of(across.panel));
  EXPECT_EQ(0x12, across.panel[3]);
  // A comma after an empty token is part of the token, so its prefix is
  // ",0" and "x7" is no number.
  HardwareInfo comma = parsed_info("panel starts\n0x05,,0x7, ##\n");
  EXPECT_EQ(2u, count_of(comma.panel));
  EXPECT_EQ(0x05, comma.panel[2]);
  EXPECT_EQ(0x00, comma.panel[3]);
  // A single '#' is part of a token.
  EXPECT_EQ(0u, count_of(parsed_info("led starts\n# #\n##\n").led));
}

TEST(HardwareInfo, FileWithoutSectionsGivesEmptyCounts)
{
  HardwareInfo info = parsed_info("// nothing here\n----\nsome text\n");
  std::vector<uint8_t> block = info.block();
  EXPECT_EQ(std::vector<uint8_t>(kHwInfoBlockSize, 0), block);
}

TEST(HardwareInfo, SectionWithoutEndFails)
{
  HardwareInfo panel;
  EXPECT_EQ(kPanelParseFailedMessage, parse_info(panel, "panel starts\n0x01, 0x02,\n").message());
  HardwareInfo led;
  EXPECT_EQ(kLedParseFailedMessage, parse_info(led, "led starts\n{'0', 0x3F},\n").message());
}

TEST(HardwareInfo, EachParseStartsFromZeroedParts)
{
  // Fills both parts first so that leftovers would show: panel[3] holds 0x11 here, and the second
  // text has no LED section to overwrite the old pairs.
  HardwareInfo info = parsed_info(panel_section(38) + led_section(99));
  EXPECT_TRUE(parse_info(info, "panel starts\n0x01,##\n").ok());
  EXPECT_EQ(1u, count_of(info.panel));
  EXPECT_EQ(0, info.panel[3]);
  EXPECT_EQ(0u, count_of(info.led));
}
