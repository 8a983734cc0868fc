#pragma once

// The order in which a batch of window moves is applied. The window system
// applies a batch one window at a time: a window already placed is erased
// and framed again when a later move uncovers the area it now covers (the
// later window still stood there). So a window leaves the place another
// takes before that other moves in.

#include "strings/CRect.h"

#include <cstddef>
#include <vector>

// One window's move as the order sees it: where the window stands and where
// it goes, in one coordinate space (empty where it is hidden), and whether it
// must keep its turn among the moves that restack or activate windows.
struct VrxPPlannedMove
{
    CRect rectBefore;
    CRect rectAfter;
    bool bKeepsTurn = false;
};

// The indexes of moves in the order to apply them. Where one window's old
// place meets another's new one, the first moves first; windows that need
// each other's places first (a cycle) keep their given order, as do the
// moves that keep their turn; otherwise the given order stands.
std::vector<size_t> VrxPOrderMoves(const std::vector<VrxPPlannedMove>& moves);
