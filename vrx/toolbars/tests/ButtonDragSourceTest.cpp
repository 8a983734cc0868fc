// A dragged button shows the library's own cursors: one for a copy, one
// for a move and one for a drop that would remove the button.

#include "toolbars/CVrxPButtonDragSource.h"

#include <gtest/gtest.h>

#include <set>

TEST(ButtonDragSourceTest, ShowsItsOwnCursorForEachEffect)
{
    CVrxPButtonDragSource source;
    EXPECT_EQ(static_cast<HCURSOR>(NULL), source.CursorFor(DROPEFFECT_MOVE)) << "nothing before the first drag";
    EXPECT_NE(S_OK, source.GiveFeedback(DROPEFFECT_MOVE)) << "the system's cursors until ours are loaded";

    source.LoadCursors();
    std::set<HCURSOR> shown;
    for (DROPEFFECT effect : {DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_NONE})
    {
        const HCURSOR hCursor = source.CursorFor(effect);
        ASSERT_NE(static_cast<HCURSOR>(NULL), hCursor) << "effect " << effect;
        EXPECT_EQ(S_OK, source.GiveFeedback(effect));
        EXPECT_EQ(hCursor, ::GetCursor()) << "effect " << effect;
        shown.insert(hCursor);
    }
    EXPECT_EQ(3u, shown.size()) << "copy, move and remove look different";
    EXPECT_EQ(source.CursorFor(DROPEFFECT_NONE), source.CursorFor(DROPEFFECT_LINK)) << "any other effect removes";
}
