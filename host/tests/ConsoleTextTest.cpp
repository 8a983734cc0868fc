/*
 * Feeds blocks of received text to a ConsoleText and compares what a console would show.
 * shown_after applies the returned steps to a string, so the tests state visible results rather
 * than step sequences. Tables cover fixed filters and filters changed between blocks; each case
 * starts with a new ConsoleText because line state carries over from one take to the next. The
 * last test checks the trimming arithmetic alone.
 */
#include "ConsoleText.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What the console shows after the blocks, with backspaces applied.
std::string shown_after(ConsoleText& text, const std::vector<std::string>& blocks, int* beeps = nullptr)
{
  std::string shown;
  for (const std::string& block : blocks) {
    for (const ConsoleStep& step : text.take(block.data(), block.size())) {
      if (step.kind == ConsoleStep::kAppend) {
        shown += step.text;
      } else if (step.kind == ConsoleStep::kDeleteLast && !shown.empty()) {
        shown.pop_back();
      } else if (step.kind == ConsoleStep::kBeep && beeps != nullptr) {
        ++*beeps;
      }
    }
  }
  return shown;
}

struct Case {
  const char* name;
  std::string filter;
  std::vector<std::string> blocks;
  std::string shown;
};

class ConsoleTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(ConsoleTextCases, ShowsWhatTheRulesGive)
{
  ConsoleText text;
  text.set_filter(GetParam().filter);
  EXPECT_EQ(GetParam().shown, shown_after(text, GetParam().blocks));
}

// A line feed is shown as CR LF while received CRs are dropped, so a line feed followed by a
// backspace leaves the CR behind. With a filter, the start of a line is held until it can be
// judged: O, then K in the next block, shows OK. The NUL case passes a length of 3, as the literal
// alone would end at the NUL.
const Case kCases[] = {
    {"LineFeedEndsALineCarriageReturnIsDropped", "", {"ab\r\ncd"}, "ab\r\ncd"},
    {"ACarriageReturnAloneIsDropped", "", {"a\rb"}, "ab"},
    {"BackspaceInALaterBlockDeletesTheLastCharacter", "", {"abc", "\b"}, "ab"},
    {"BackspaceAfterALineEndDeletesTheLineFeed", "", {"a\n\b"}, "a\r"},
    {"NulBytesAreSkipped", "", {std::string("a\0b", 3)}, "ab"},
    {"HighBytesAndControlsStay", "", {"\x01\xC8x"}, "\x01\xC8x"},
    {"FilterKeepsLinesThatBeginWithIt", "OK", {"OK 1\r\nNO 2\r\nOK 3"}, "OK 1\r\nOK 3"},
    {"FilterAfterTheFirstCharacterIsNotAMatch", "OK", {"xOK\r\n"}, ""},
    {"ALineSplitAcrossBlocksIsJudgedAsOne", "OK", {"OK fir", "st half\r\nNO", " more\r\n"}, "OK first half\r\n"},
    {"AFilterSplitAcrossBlocksStillMatches", "OK", {"O", "K\r\n"}, "OK\r\n"},
    {"AShortLineThatIsOnlyAFilterPrefixIsDropped", "OK", {"O\r\nOK\r\n"}, "OK\r\n"},
    {"BackspaceInsideAHeldLineEditsIt", "OKAY", {"OKX\bAY\r\n"}, "OKAY\r\n"},
    {"BackspaceInADroppedLineLeavesTheShownText", "OK", {"OK\r\nNO\b\r\n"}, "OK\r\n"},
};

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, ConsoleTextCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ConsoleTextTest, BellBeepsAndAddsNothing)
{
  ConsoleText text;
  int beeps = 0;
  // The literal is a, the bell \a, then b.
  EXPECT_EQ("ab", shown_after(text, {"a\ab"}, &beeps));
  EXPECT_EQ(1, beeps);
}

TEST(ConsoleTextTest, ClearingTheFilterShowsEverythingAgain)
{
  ConsoleText text;
  text.set_filter("OK");
  EXPECT_EQ("", shown_after(text, {"NO\r\n"}));
  text.set_filter("");
  EXPECT_EQ("NO\r\n", shown_after(text, {"NO\r\n"}));
}

struct FilterChange {
  const char* name;
  std::string old_filter;
  std::vector<std::string> before;
  std::string new_filter;
  std::vector<std::string> after;
  std::string shown;
};

// A filter set or cleared in the middle of a line judges from the next line.
TEST(ConsoleTextTest, AFilterChangedMidLineLeavesThatLineAsItBegan)
{
  // Each typed character arrives as a block of its own, the way an echo would deliver it.
  const std::vector<std::string> typed_version = {"v", "e", "r", "s", "i", "o", "n",
                                                  "\r\nstbsim target application 1.0\r\nstb> "};
  // In the first row stb> was already shown, so version follows it although the filter is now stb.
  // In the last row x was dropped, so the first ab ends that dropped line and only the second is
  // shown.
  const FilterChange changes[] = {
      {"prompt shown, then filtered", "", {"1.0\r\nstb> "}, "stb", typed_version,
       "1.0\r\nstb> version\r\nstbsim target application 1.0\r\nstb> "},
      {"filtered at a line start", "", {"x\r\n"}, "OK", {"NO\r\nOK\r\n"}, "x\r\nOK\r\n"},
      {"cleared while a line is held", "OKAY", {"OK"}, "", {"AY\r\n"}, "OKAY\r\n"},
      {"cleared while held, then a backspace", "OKAY", {"OK"}, "", {"\bX\r\n"}, "OX\r\n"},
      {"changed inside a dropped line", "OK", {"x"}, "ab", {"ab\r\nab\r\n"}, "ab\r\n"},
  };
  for (const FilterChange& change : changes) {
    ConsoleText text;
    text.set_filter(change.old_filter);
    std::string shown = shown_after(text, change.before);
    text.set_filter(change.new_filter);
    shown += shown_after(text, change.after);
    EXPECT_EQ(change.shown, shown) << change.name;
  }
}

TEST(ConsoleTextTest, TrimStartsAtFourFifthsOfTheLimitAndTakesFifthsUntilBelow)
{
  // The default limit works out as 300,000: trimming starts at 240,000 and removes 60,000 at a
  // time until less than 240,000 is left.
  EXPECT_EQ(0u, ConsoleText::trim_count(239999));
  EXPECT_EQ(60000u, ConsoleText::trim_count(240000));
  EXPECT_EQ(60000u, ConsoleText::trim_count(299999));
  // More than the edit can hold at once: the newest text stays.
  EXPECT_EQ(120000u, ConsoleText::trim_count(300000));
  // Twelve fifths would leave 280,000, so thirteen go: 13 * 60,000 = 780,000, leaving 220,000.
  EXPECT_EQ(780000u, ConsoleText::trim_count(1000000));
  EXPECT_EQ(20u, ConsoleText::trim_count(80, 100));
  // A fifth of 4 is 0 in whole numbers, so repeated fifths would get nowhere; the entire text is
  // to go instead.
  EXPECT_EQ(4u, ConsoleText::trim_count(4, 4));
}

}  // namespace
