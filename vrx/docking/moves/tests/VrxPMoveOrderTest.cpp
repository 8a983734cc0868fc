// The order of a batch of moves: each window leaves the place another takes
// before that other moves in; cycles and restacking moves keep their turn.

#include "docking/moves/VrxPMoveOrder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
VrxPPlannedMove Move(const CRect& rectBefore, const CRect& rectAfter, bool bKeepsTurn = false)
{
    return VrxPPlannedMove{rectBefore, rectAfter, bKeepsTurn};
}

std::string Spell(const std::vector<size_t>& order)
{
    std::string text;
    for (size_t i : order)
        text += std::to_string(i) + " ";
    return text;
}

TEST(VrxPMoveOrderTest, AWindowLeavesAPlaceBeforeAnotherMovesIn)
{
    const CRect hidden;
    const struct
    {
        const char* name;
        std::vector<VrxPPlannedMove> moves;
        std::vector<size_t> order;
    } cases[] = {
        {"nothing to move", {}, {}},
        // Left pane, slider, right pane.
        {"a split moving right",
         {Move(CRect(0, 0, 100, 100), CRect(0, 0, 106, 100)), Move(CRect(100, 0, 104, 100), CRect(106, 0, 110, 100)),
          Move(CRect(104, 0, 200, 100), CRect(110, 0, 200, 100))},
         {2, 1, 0}},
        // Right pane, slider, left pane.
        {"a split moving left",
         {Move(CRect(104, 0, 200, 100), CRect(98, 0, 200, 100)), Move(CRect(100, 0, 104, 100), CRect(94, 0, 98, 100)),
          Move(CRect(0, 0, 100, 100), CRect(0, 0, 94, 100))},
         {2, 1, 0}},
        {"three panes, the middle one shrinks",
         {Move(CRect(0, 0, 100, 50), CRect(0, 0, 110, 50)), Move(CRect(100, 0, 200, 50), CRect(110, 0, 190, 50)),
          Move(CRect(200, 0, 300, 50), CRect(190, 0, 300, 50))},
         {1, 0, 2}},
        // A bar across the top, a pane in the middle, a pane at the right.
        {"a frame grown",
         {Move(CRect(0, 0, 400, 20), CRect(0, 0, 500, 20)), Move(CRect(100, 20, 300, 300), CRect(100, 20, 400, 300)),
          Move(CRect(300, 20, 400, 300), CRect(400, 20, 500, 300))},
         {0, 2, 1}},
        {"a frame shrunk",
         {Move(CRect(0, 0, 500, 20), CRect(0, 0, 400, 20)), Move(CRect(100, 20, 400, 300), CRect(100, 20, 300, 300)),
          Move(CRect(400, 20, 500, 300), CRect(300, 20, 400, 300))},
         {0, 1, 2}},
        {"windows apart keep their given order",
         {Move(CRect(0, 0, 10, 10), CRect(0, 0, 20, 10)), Move(CRect(50, 0, 60, 10), CRect(40, 0, 60, 10)),
          Move(CRect(0, 50, 10, 60), CRect(0, 50, 10, 70))},
         {0, 1, 2}},
        // The first two swap places; the third stands where the first goes.
        {"a cycle keeps its given order, after what it waits for",
         {Move(CRect(0, 0, 100, 10), CRect(100, 0, 200, 15)), Move(CRect(100, 0, 200, 10), CRect(0, 0, 100, 10)),
          Move(CRect(100, 10, 200, 20), CRect(100, 20, 200, 30))},
         {2, 0, 1}},
        {"a window hidden leaves its place first",
         {Move(CRect(200, 0, 300, 10), CRect(0, 0, 100, 10)), Move(CRect(0, 0, 100, 10), hidden)},
         {1, 0}},
        {"a hidden window shown takes a place last",
         {Move(hidden, CRect(0, 0, 100, 10)), Move(CRect(0, 0, 100, 10), CRect(200, 0, 300, 10))},
         {1, 0}},
        {"restacking moves keep their turn",
         {Move(CRect(0, 0, 100, 10), CRect(0, 0, 150, 10), true),
          Move(CRect(100, 0, 200, 10), CRect(150, 0, 200, 10), true)},
         {0, 1}},
        {"the same moves without restacking",
         {Move(CRect(0, 0, 100, 10), CRect(0, 0, 150, 10)), Move(CRect(100, 0, 200, 10), CRect(150, 0, 200, 10))},
         {1, 0}},
        // Only the second and fourth restack; the third goes first.
        {"a move that does not restack goes where its places allow",
         {Move(CRect(0, 0, 10, 10), CRect(0, 0, 10, 10)), Move(CRect(0, 20, 100, 30), CRect(0, 20, 150, 30), true),
          Move(CRect(100, 20, 200, 30), CRect(150, 20, 200, 30)),
          Move(CRect(0, 40, 10, 50), CRect(0, 50, 10, 60), true)},
         {0, 2, 1, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Spell(c.order), Spell(VrxPOrderMoves(c.moves))) << c.name;
}

// Twenty panes side by side, each growing by 2 px into its right
// neighbour's room (the rightmost shrinks): a chain the order must undo.
TEST(VrxPMoveOrderTest, AChainOfGrowingPanesMovesFromItsFarEnd)
{
    std::vector<VrxPPlannedMove> moves;
    const int nPanes = 20;
    for (int i = 0; i < nPanes; i++)
        moves.push_back(Move(CRect(i * 40, 0, i * 40 + 40, 100),
                             CRect(i * 42, 0, i == nPanes - 1 ? nPanes * 40 : i * 42 + 42, 100)));
    std::vector<size_t> expected;
    for (int i = nPanes - 1; i >= 0; i--)
        expected.push_back(size_t(i));
    EXPECT_EQ(Spell(expected), Spell(VrxPOrderMoves(moves)));
}
} // namespace
