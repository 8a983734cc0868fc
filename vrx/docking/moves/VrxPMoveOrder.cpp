/*
 * Treats the moves as nodes of a graph with an edge from each move to those that must come after
 * it. The edges are built first, then moves that wait for each other in a ring are collapsed into
 * groups, and the groups are sorted topologically. All steps pass indexes into the caller's
 * vector, and each index comes out exactly once, even when the waits contradict each other.
 */
#include "docking/moves/VrxPMoveOrder.h"

#include <algorithm>
#include <functional>
#include <queue>

namespace
{
bool PlacesMeet(const CRect& rectFirst, const CRect& rectSecond)
{
    // Rectangles that only share an edge do not meet: 0..100 and 100..200 intersect in zero width.
    // An empty rectangle meets nothing, so a hidden window makes no one wait on that side.
    return !(rectFirst & rectSecond).IsRectEmpty();
}

// waiting[i]: the moves that must wait for move i.
std::vector<std::vector<size_t>> FindWhatMustWait(const std::vector<VrxPPlannedMove>& moves)
{
    std::vector<std::vector<size_t>> waiting(moves.size());
    // Each ordered pair is tried, since i may block j without the reverse. With a slider at
    // 100..104 and a left pane growing to 0..106, the pane waits for the slider. A window
    // overlapping its own old place is no wait, hence i != j.
    for (size_t i = 0; i < moves.size(); i++)
        for (size_t j = 0; j < moves.size(); j++)
            if (i != j && PlacesMeet(moves[i].rectBefore, moves[j].rectAfter))
                waiting[i].push_back(j);
    size_t previous = moves.size();
    for (size_t i = 0; i < moves.size(); i++)
    {
        if (!moves[i].bKeepsTurn)
            continue;
        // Linking neighbours is enough, as the chain orders the rest. If a place wait runs against
        // the chain, the two form a cycle and fall back to given order.
        if (previous != moves.size())
            waiting[previous].push_back(i);
        previous = i;
    }
    return waiting;
}

// The strongly connected groups of the waiting graph (each group's moves in
// their given order), and each move's group.
struct MoveGroups
{
    std::vector<std::vector<size_t>> members;
    std::vector<size_t> groupOf;
};

// Tarjan's algorithm. n can stand for "unseen" because move indexes, visit numbers and group
// numbers all stay below it.
MoveGroups FindMoveCycles(const std::vector<std::vector<size_t>>& waiting)
{
    const size_t n = waiting.size();
    const size_t unseen = n;
    MoveGroups groups;
    groups.groupOf.assign(n, unseen);
    std::vector<size_t> index(n, unseen);
    std::vector<size_t> lowest(n, 0);
    std::vector<bool> onStack(n, false);
    std::vector<size_t> stack;
    size_t nextIndex = 0;
    std::function<void(size_t)> visit = [&](size_t v) {
        index[v] = lowest[v] = nextIndex++;
        stack.push_back(v);
        onStack[v] = true;
        for (size_t w : waiting[v])
        {
            if (index[w] == unseen)
            {
                visit(w);
                lowest[v] = std::min(lowest[v], lowest[w]);
            }
            else if (onStack[w])
                lowest[v] = std::min(lowest[v], index[w]);
        }
        // A lower value means v reaches an earlier move still on the stack; v stays there for that
        // move to collect.
        if (lowest[v] != index[v])
            return;
        std::vector<size_t> group;
        size_t w = unseen;
        do
        {
            w = stack.back();
            stack.pop_back();
            onStack[w] = false;
            groups.groupOf[w] = groups.members.size();
            group.push_back(w);
        } while (w != v);
        // Moves are popped in stack order; sorting restores the given order and makes front() the
        // group's earliest move, which the caller uses as its priority.
        std::sort(group.begin(), group.end());
        groups.members.push_back(group);
    };
    for (size_t v = 0; v < n; v++)
        if (index[v] == unseen)
            visit(v);
    return groups;
}
} // namespace

std::vector<size_t> VrxPOrderMoves(const std::vector<VrxPPlannedMove>& moves)
{
    const std::vector<std::vector<size_t>> waiting = FindWhatMustWait(moves);
    const MoveGroups groups = FindMoveCycles(waiting);
    const size_t nGroups = groups.members.size();
    std::vector<std::vector<size_t>> groupsWaiting(nGroups);
    std::vector<size_t> nAwaited(nGroups, 0);
    for (size_t v = 0; v < moves.size(); v++)
        for (size_t w : waiting[v])
            if (groups.groupOf[v] != groups.groupOf[w])
            {
                // The same pair of groups can be entered several times; the list and the count
                // grow together, so the countdown below still ends at zero.
                groupsWaiting[groups.groupOf[v]].push_back(groups.groupOf[w]);
                nAwaited[groups.groupOf[w]]++;
            }
    // Of the groups free to move, the one given first goes first.
    using Ready = std::pair<size_t, size_t>; // first given move, group
    std::priority_queue<Ready, std::vector<Ready>, std::greater<Ready>> ready;
    for (size_t g = 0; g < nGroups; g++)
        if (nAwaited[g] == 0)
            ready.push({groups.members[g].front(), g});
    std::vector<size_t> order;
    order.reserve(moves.size());
    // Groups cannot wait for each other in a ring, so every count reaches zero and no move is left
    // out.
    while (!ready.empty())
    {
        const size_t g = ready.top().second;
        ready.pop();
        order.insert(order.end(), groups.members[g].begin(), groups.members[g].end());
        for (size_t next : groupsWaiting[g])
            if (--nAwaited[next] == 0)
                ready.push({groups.members[next].front(), next});
    }
    return order;
}
