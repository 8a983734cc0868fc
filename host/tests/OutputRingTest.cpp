#include "OutputRing.h"
#include <gtest/gtest.h>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(OutputRingTest, BlocksFollowEachOther)
{
  OutputRing ring;
  EXPECT_EQ(0, ring.place("abc", 3));
  EXPECT_EQ(3, ring.place("de", 2));
  EXPECT_EQ(std::string("abcde"), std::string(ring.data(), 5));
  EXPECT_EQ(5u, ring.unshown());
}

TEST(OutputRingTest, ABlockThatWouldPassTheEndGoesToTheStart)
{
  OutputRing ring;
  std::vector<char> filler(1048570, 'x');
  ASSERT_EQ(0, ring.place(filler.data(), filler.size()));
  ring.shown(0, filler.size());
  EXPECT_EQ(0, ring.place("0123456789", 10));
  EXPECT_EQ(std::string("0123456789"), std::string(ring.data(), 10));
  EXPECT_EQ(10u, ring.write_offset());
}

TEST(OutputRingTest, AWholeRingBlockGoesToTheStart)
{
  OutputRing ring;
  ring.place("abc", 3);
  ring.shown(0, 3);
  std::vector<char> block(kOutputRingSize, 'y');
  EXPECT_EQ(0, ring.place(block.data(), block.size()));
}

TEST(OutputRingTest, ALongerBlockIsCutToTheRing)
{
  OutputRing ring;
  std::vector<char> block(kOutputRingSize + 100, 'z');
  EXPECT_EQ(0, ring.place(block.data(), block.size()));
  EXPECT_EQ(kOutputRingSize, ring.unshown());
}

TEST(OutputRingTest, TextNotYetShownIsNotOverwritten)
{
  OutputRing ring;
  std::vector<char> first(1048570, 'a');
  ASSERT_EQ(0, ring.place(first.data(), first.size()));
  // Wrapping to the start would overwrite the first block, still unshown.
  EXPECT_EQ(-1, ring.place("0123456789", 10));
  EXPECT_EQ('a', ring.data()[0]);
  ring.shown(0, first.size());
  EXPECT_EQ(0, ring.place("0123456789", 10));
}

TEST(OutputRingTest, AfterAWrapOnlyTheShownPartIsReused)
{
  OutputRing ring;
  std::vector<char> half(kOutputRingSize / 2, 'h');
  ASSERT_EQ(0, ring.place(half.data(), half.size()));
  ASSERT_EQ(static_cast<long>(half.size()), ring.place(half.data(), half.size() - 10));
  ring.shown(0, half.size());
  // The first half is free again, the second still waits to be shown.
  EXPECT_EQ(0, ring.place(half.data(), 100));
  std::vector<char> big(kOutputRingSize / 2, 'b');
  EXPECT_EQ(-1, ring.place(big.data(), big.size()));
}

// A block not yet shown keeps its text while a block that would wrap over
// it waits: after a wrap that reaches past the end shown last, and when a
// block posted out of turn by another thread is shown before an older one.
TEST(OutputRingTest, TextNotYetShownStaysUntilItIsShown)
{
  const std::size_t kilobyte = 1024;
  // Steps in turn: a block of so many kilobytes placed, or (negative) the
  // block placed at that step shown, counting from 1.
  struct Case {
    const char* name;
    std::vector<long> steps;
    std::size_t held;
  };
  const Case cases[] = {
      {"a wrapped block past the shown end", {500, -1, 600}, 2},
      {"a newer block shown first", {512, 256, -2}, 0},
  };
  for (const Case& c : cases) {
    OutputRing ring;
    std::vector<std::string> blocks(c.steps.size());
    std::vector<long> offsets(c.steps.size(), -1);
    for (std::size_t step = 0; step < c.steps.size(); ++step) {
      if (c.steps[step] < 0) {
        const std::size_t index = static_cast<std::size_t>(-c.steps[step] - 1);
        ring.shown(static_cast<std::size_t>(offsets[index]), blocks[index].size());
        continue;
      }
      blocks[step] = std::string(static_cast<std::size_t>(c.steps[step]) * kilobyte, static_cast<char>('a' + step));
      offsets[step] = ring.place(blocks[step].data(), blocks[step].size());
      ASSERT_GE(offsets[step], 0) << c.name;
    }
    const std::string next(500 * kilobyte, 'z');
    EXPECT_EQ(-1, ring.place(next.data(), next.size())) << c.name;
    const std::string& held = blocks[c.held];
    EXPECT_TRUE(held == std::string(ring.data() + offsets[c.held], held.size())) << c.name;
    EXPECT_EQ(held.size(), ring.unshown()) << c.name;
    ring.shown(static_cast<std::size_t>(offsets[c.held]), held.size());
    EXPECT_EQ(0, ring.place(next.data(), next.size())) << c.name;
  }
}

// Random blocks placed and shown in turn, the console's way: every byte
// placed is shown intact; a refused block is placed again later.
TEST(OutputRingTest, RandomBlocksAreAllShownIntact)
{
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    std::mt19937 random(seed);
    OutputRing ring;
    struct Placed {
      long offset;
      std::string text;
    };
    std::deque<Placed> unshown;
    std::size_t placed_bytes = 0;
    std::size_t held = 0;
    std::string waiting;
    for (int step = 0; step < 400; ++step) {
      if (waiting.empty()) {
        const std::size_t scale = std::uniform_int_distribution<std::size_t>(0, 2)(random);
        const std::size_t most = scale == 0 ? 64 : scale == 1 ? 64 * 1024 : kOutputRingSize;
        waiting.resize(std::uniform_int_distribution<std::size_t>(1, most)(random));
        // Each byte tells its place in the stream, so text copied over
        // another block's shows.
        for (std::size_t i = 0; i < waiting.size(); ++i) {
          waiting[i] = static_cast<char>(((placed_bytes + i) * 2654435761u) >> 13);
        }
      }
      const bool show = !unshown.empty() && std::uniform_int_distribution<int>(0, 1)(random) == 0;
      if (show) {
        const Placed& oldest = unshown.front();
        ASSERT_TRUE(oldest.text == std::string(ring.data() + oldest.offset, oldest.text.size()))
            << "seed " << seed << " step " << step;
        ring.shown(static_cast<std::size_t>(oldest.offset), oldest.text.size());
        held -= oldest.text.size();
        unshown.pop_front();
        continue;
      }
      const long offset = ring.place(waiting.data(), waiting.size());
      if (offset < 0) {
        ASSERT_FALSE(unshown.empty()) << "an empty ring refused a block, seed " << seed;
        continue;
      }
      unshown.push_back({offset, waiting});
      placed_bytes += waiting.size();
      held += waiting.size();
      waiting.clear();
      ASSERT_EQ(held, ring.unshown()) << "seed " << seed << " step " << step;
    }
    for (const Placed& block : unshown) {
      EXPECT_TRUE(block.text == std::string(ring.data() + block.offset, block.text.size())) << "seed " << seed;
    }
  }
}

TEST(OutputRingTest, HoldsTellsRingPointersFromOthers)
{
  OutputRing ring;
  char outside = 0;
  EXPECT_TRUE(ring.holds(ring.data() + 5));
  EXPECT_FALSE(ring.holds(&outside));
}

}  // namespace
