// A popup as a drop-down list and as a resizable, height-limited menu,
// driven with real keys and a real mouse: the list stops at its ends, pages
// by its visible rows and hands its choice to its own hook; a height limit
// shows whole rows and scrolls; the gripper resizes within the minimum; a
// logo strip widens the popup and is painted by the frame.

#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CBrush.h"
#include "ribbon/popups/CVrxPDropDownList.h"
#include "themes/CVrxPVisualManager.h"
#include "ScreenPicture.h"

#include "MenuTestFrame.h"
#include "MessagePump.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Row i of a menu built below has id 500 + i, so a test can turn a hot index into the command it
// expects: index 28 becomes 528.
const UINT firstItemId = 500;

// Items "Item 0" ... with ids from firstItemId.
HMENU MakeLongMenu(int nItems)
{
    // The handle goes to the caller; nothing here destroys it.
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < nItems; i++)
        ::AppendMenu(hMenu, MF_STRING, firstItemId + static_cast<UINT>(i), ("Item " + std::to_string(i)).c_str());
    return hMenu;
}

// The items accessibility heard take the focus, by window.
struct FocusEvent
{
    HWND window;
    // The zero-based index of the item within the bar: Home on a list is expected to report child
    // 0, End on thirty items child 29.
    LONG child;
    bool operator==(const FocusEvent& other) const { return window == other.window && child == other.child; }
};
// Kept outside the fixture because RecordFocus is a plain function with no argument that could
// lead back to a test. It outlives each test, so whoever listens clears it first.
std::vector<FocusEvent> focusEvents;

int RecordFocus(DWORD dwEvent, HWND hWnd, LONG idObject, LONG idChild)
{
    // Other events, and focus on other parts of a window, are dropped, so the number of records
    // equals the number of moves a step is checked for.
    if (dwEvent == EVENT_OBJECT_FOCUS && idObject == OBJID_CLIENT)
        focusEvents.push_back({hWnd, idChild});
    return 0;
}

// A drop-down list that keeps what was chosen in it, and whether its chain
// had a command in progress meanwhile.
class ChoiceList : public CVrxPPopupMenu
{
public:
    // The test reads the results after the list has closed, so they go into vectors the test owns.
    // This one must be set before anything is chosen, as the hook uses it unchecked; inProgress
    // may stay null.
    std::vector<UINT>* chosen = nullptr;
    std::vector<BOOL>* inProgress = nullptr;
    void OnListItemChosen(UINT nID) override
    {
        chosen->push_back(nID);
        // The state is asked for inside the hook, because what matters is whether a command is in
        // progress during the call, not after it.
        if (inProgress != nullptr)
            inProgress->push_back(MenuBarResult());
    }
};

// A drop-down list whose rows are colour swatches of a size of their own.
class SwatchList : public CVrxPDropDownList
{
public:
    static constexpr COLORREF swatchColour = RGB(20, 160, 60);
    static constexpr int rowWidth = 180;
    static constexpr int rowHeight = 30;
    // A row painted again is entered again, so a test may look an id up here but not compare the
    // whole vector.
    std::vector<UINT> painted;

    // The swatch of a row: its left part, the rest left to the highlight.
    static CRect SwatchOf(const CRect& rect) { return CRect(rect.left + 2, rect.top + 2, rect.left + 24, rect.bottom - 2); }
    void DrawListItem(CDC* pDC, CVrxPToolbarMenuButton& item, const CRect& rect, BOOL) override
    {
        painted.push_back(item.commandId);
        CBrush brush(swatchColour);
        // A row of (0, 0, 180, 30) gets the swatch (2, 2, 24, 28). Its centre (13, 15) is sure to
        // be swatch colour, while a point 20 in from the right edge, at x = 160, still shows what
        // the look painted.
        CRect rectSwatch = SwatchOf(rect);
        pDC->FillRect(&rectSwatch, &brush);
    }
    // The size offered by the caller is ignored, so a row height of 30 in the laid-out bar can
    // only have come from this hook.
    CSize MeasureListItem(CDC*, const CVrxPToolbarMenuButton&, CSize) override { return CSize(rowWidth, rowHeight); }
};

// A frame that paints popup logo strips in one colour and notes where.
class LogoFrame : public TestMdiFrame
{
public:
    static constexpr COLORREF logoColour = RGB(200, 30, 90);
    // One entry for each paint, in the popup's client coordinates; the logo test looks at the
    // latest.
    std::vector<CRect> logos;

    void DrawPopupMenuLogo(CDC* pDC, CVrxPPopupMenu*, const CRect& rect) override
    {
        logos.push_back(rect);
        CBrush brush(logoColour);
        pDC->FillRect(&rect, &brush);
    }
};

// All tests of this fixture run on a LogoFrame, though only the logo test reads what it noted.
class PopupMenuListModeTest : public MenuFrameTest<LogoFrame>
{
protected:
    // The content height: the window less its drop shade.
    static int ContentHeight(CVrxPPopupMenu& popup)
    {
        CRect rect;
        popup.GetWindowRect(&rect);
        // The shade is part of the window rectangle, so it is taken off before a height is
        // compared with maxHeight or with the gripper's minimum.
        return rect.Height() - popup.ShadeDepth();
    }
    static int ContentWidth(CVrxPPopupMenu& popup)
    {
        CRect rect;
        popup.GetWindowRect(&rect);
        return rect.Width() - popup.ShadeDepth();
    }

    // A press on the gripper, moved by (dx, dy) in steps, then released.
    static void DragGripper(CVrxPPopupMenu& popup, CPoint start, int dx, int dy)
    {
        // The watch is set up before any input is sent, so the wait at the end covers the whole
        // press.
        const windriver::PressWatch press(VK_LBUTTON);
        windriver::send_mouse(0, start);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, start);
        // Whole-number division may round the steps between, but the fourth lands on the full
        // offset: a dx of 50 gives 12, 25, 37 and 50. The release then happens where the last move
        // ended and adds no movement of its own.
        for (int step = 1; step <= 4; step++)
            windriver::send_mouse(0, CPoint(start.x + dx * step / 4, start.y + dy * step / 4));
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, CPoint(start.x + dx, start.y + dy));
        // Messages are run before returning, so a caller can measure the popup's new size at once.
        windriver::pump_until_pressed(press);
    }
    static CPoint GripperCornerOnScreen(CVrxPPopupMenu& popup)
    {
        CRect rect = popup.Gripper();
        popup.ClientToScreen(&rect);
        // Half the gripper's height in from its right end, at mid height: a gripper 12 high that
        // ends at x = 200 is taken at x = 194. That keeps the point in the corner, where a drag
        // changes the width as well.
        return CPoint(rect.right - rect.Height() / 2, rect.CenterPoint().y);
    }
};

TEST_F(PopupMenuListModeTest, AListStopsAtItsEndsPagesByItsRowsAndKeepsItsChoice)
{
    std::vector<UINT> chosen;
    std::vector<BOOL> inProgress;
    ChoiceList* pList = new ChoiceList;
    pList->chosen = &chosen;
    pList->inProgress = &inProgress;
    // Mode and limit are set before the popup opens, so that its first layout already has them;
    // thirty rows do not fit in 200 pixels.
    pList->listMode = TRUE;
    pList->maxHeight = 200;
    ASSERT_NE(nullptr, OpenPopup(pList, MakeLongMenu(30)));
    CVrxPPopupMenuBar* pBar = pList->MenuBar();
    ASSERT_TRUE(pList->IsScrolling());
    EXPECT_TRUE(pList->ScrollUpButton().IsRectEmpty()) << "a list scrolls by its scroll bar";
    EXPECT_TRUE(pList->ScrollDownButton().IsRectEmpty());
    CRect rectBar;
    pBar->GetClientRect(&rectBar);
    // The division drops a row that is only partly visible: a bar 190 high with rows of 22 has a
    // page of 8.
    const int nPage = rectBar.Height() / pBar->RowHeight();
    EXPECT_EQ(nPage, pBar->rowsPerPage);
    // With a page of one row, Page Down could not be told from Down.
    ASSERT_GT(nPage, 1);

    TypeKey(VK_HOME);
    ASSERT_EQ(0, pBar->GetHotIndex());
    TypeKey(VK_UP);
    EXPECT_EQ(0, pBar->GetHotIndex()) << "Up on the first item stays";
    // From item 0 the move goes to index nPage, one past the last row that was fully shown, so the
    // list has to scroll. The check of the item's bottom edge proves that it did.
    TypeKey(VK_NEXT);
    EXPECT_EQ(nPage, pBar->GetHotIndex()) << "Page Down moves by the rows shown";
    EXPECT_LE(pBar->ButtonAt(nPage)->rect.bottom, rectBar.bottom) << "and shows the item";
    TypeKey(VK_PRIOR);
    EXPECT_EQ(0, pBar->GetHotIndex());
    TypeKey(VK_END);
    ASSERT_EQ(29, pBar->GetHotIndex());
    TypeKey(VK_DOWN);
    EXPECT_EQ(29, pBar->GetHotIndex()) << "Down on the last item stays";
    EXPECT_LE(pBar->ButtonAt(29)->rect.bottom, rectBar.bottom);
    // Fewer rows than a page remain, here none, so the move is cut off at the last index instead
    // of wrapping.
    TypeKey(VK_NEXT);
    EXPECT_EQ(29, pBar->GetHotIndex());

    // One step up makes the choice item 28, so the expected id 528 differs from that of either end
    // of the list.
    TypeKey(VK_UP);
    TypeKey(VK_RETURN);
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 2000));
    // A second wait, since the hook may run only after the popup has gone. Comparing whole vectors
    // below also catches a choice reported twice.
    windriver::pump_until([&] { return !chosen.empty(); });
    EXPECT_EQ((std::vector<UINT>{firstItemId + 28}), chosen) << "the list's hook takes the choice";
    EXPECT_EQ((std::vector<BOOL>{TRUE}), inProgress) << "while a command is in progress in the chain";
    EXPECT_TRUE(frame.commands.empty()) << "and no command is sent";
}

// Accessibility hears of each item the keys move to; a page moved by Page
// Down is one move, and a key that moves nothing tells nothing.
TEST_F(PopupMenuListModeTest, TheKeysTellAccessibilityEachItemTheyMoveTo)
{
    ChoiceList* pList = new ChoiceList;
    std::vector<UINT> chosen;
    pList->chosen = &chosen;
    pList->listMode = TRUE;
    pList->maxHeight = 200;
    ASSERT_NE(nullptr, OpenPopup(pList, MakeLongMenu(30)));
    CVrxPPopupMenuBar* pBar = pList->MenuBar();
    // The events are expected from the bar that holds the items, not from the popup window around
    // it.
    const HWND hBar = pBar->GetSafeHwnd();
    const int nPage = pBar->rowsPerPage;
    ASSERT_GT(nPage, 1);
    focusEvents.clear();
    // This pointer is global and must be put back at the end. Between here and there only EXPECT
    // is used: a failing ASSERT would leave the test early with the recorder still installed.
    VrxPGlobals().pfnOptional4 = &RecordFocus;
    // The steps depend on their order, as each starts from the item the one before left hot. With
    // a page of 8 the hot index runs 0, 0, 1, 9, 29, 29, and the two keys that leave it unchanged
    // must be heard as nothing.
    const struct
    {
        WORD key;
        std::vector<FocusEvent> heard;
    } steps[] = {
        {VK_HOME, {{hBar, 0}}},
        {VK_UP, {}},
        {VK_DOWN, {{hBar, 1}}},
        {VK_NEXT, {{hBar, 1 + nPage}}},
        {VK_END, {{hBar, 29}}},
        {VK_DOWN, {}},
    };
    for (const auto& step : steps)
    {
        // Cleared before each key, so a surplus event is blamed on the key that caused it.
        focusEvents.clear();
        TypeKey(step.key);
        windriver::pump();
        EXPECT_EQ(step.heard.size(), focusEvents.size()) << "key " << step.key;
        EXPECT_TRUE(focusEvents == step.heard) << "key " << step.key << ": first heard "
                                               << (focusEvents.empty() ? -1 : focusEvents[0].child);
    }
    VrxPGlobals().pfnOptional4 = nullptr;
}

// A drop-down list's rows are the list's: measured by its size hook and
// painted by its painter over the look's highlight, not as menu items.
TEST_F(PopupMenuListModeTest, ADropDownListMeasuresAndPaintsItsOwnRows)
{
    SwatchList* pList = new SwatchList;
    ASSERT_NE(nullptr, OpenPopup(pList, MakeLongMenu(3)));
    CVrxPPopupMenuBar* pBar = pList->MenuBar();
    ASSERT_EQ(3, pBar->ButtonCount());
    CRect rectBar;
    pBar->GetClientRect(&rectBar);
    // Only a lower bound, since the popup may be wider than its rows ask for; the row heights
    // below are exact.
    EXPECT_GE(rectBar.Width(), SwatchList::rowWidth);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(SwatchList::rowHeight, pBar->ButtonAt(i)->rect.Height()) << i;
    // Row 0 becomes the hot one and row 1 stays plain, which gives the pair compared at the end.
    TypeKey(VK_HOME);
    ASSERT_EQ(0, pBar->GetHotIndex());
    // Both the painted ids and the screen pixels exist only once the list has been drawn, so this
    // wait comes before either is read.
    WaitUntilShown(pList);
    for (UINT nID : {firstItemId, firstItemId + 1, firstItemId + 2})
        EXPECT_NE(pList->painted.end(), std::find(pList->painted.begin(), pList->painted.end(), nID)) << nID;
    // Reads a single pixel at a point given in the bar's client coordinates. The mask drops the
    // top byte, leaving red, green and blue from high to low.
    const auto screenAt = [&](CPoint point) {
        pBar->ClientToScreen(&point);
        return windriver::screen_pixels(CRect(point, CSize(1, 1))).front() & 0xFFFFFF;
    };
    const COLORREF swatch = SwatchList::swatchColour;
    // A COLORREF holds red in its lowest byte, the pixels read here in their third, so the bytes
    // are turned round: RGB(20, 160, 60) becomes 0x14A03C.
    const DWORD swatchOnScreen = (GetRValue(swatch) << 16) | (GetGValue(swatch) << 8) | GetBValue(swatch);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(swatchOnScreen, screenAt(SwatchList::SwatchOf(pBar->ButtonAt(i)->rect).CenterPoint())) << i;
    const CRect& rectHot = pBar->ButtonAt(0)->rect;
    const CRect& rectPlain = pBar->ButtonAt(1)->rect;
    EXPECT_NE(screenAt(CPoint(rectPlain.right - 20, rectPlain.CenterPoint().y)),
              screenAt(CPoint(rectHot.right - 20, rectHot.CenterPoint().y)))
        << "the hot row shows the look's highlight beside its swatch";
}

// The counterpart of the list test: without listMode, Down goes from index 4 of five items to 0,
// and Page Down has no effect.
TEST_F(PopupMenuListModeTest, AMenuInAMenuWrapsAndIgnoresThePageKeys)
{
    CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, MakeLongMenu(5));
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    TypeKey(VK_END);
    TypeKey(VK_DOWN);
    EXPECT_EQ(0, pBar->GetHotIndex()) << "Down on the last item wraps to the first";
    TypeKey(VK_NEXT);
    EXPECT_EQ(0, pBar->GetHotIndex());
    EXPECT_NE(nullptr, CVrxPPopupMenu::ActivePopup()) << "Page Down neither moves nor closes a menu";
}

TEST_F(PopupMenuListModeTest, AHeightLimitShowsWholeRowsAndScrollsToTheLastItem)
{
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->maxHeight = 200;
    ASSERT_NE(nullptr, OpenPopup(pPopup, MakeLongMenu(40)));
    CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
    const int nBorder = CVrxPVisualManager::Instance()->QueryMenuBorderSize();
    const int nRow = pBar->RowHeight();
    ASSERT_GT(nRow, 0);
    EXPECT_TRUE(pPopup->IsScrolling());
    EXPECT_LE(ContentHeight(*pPopup), 200);
    // The part of a row that would be left over inside the borders is cut from the limit. With a
    // border of 2 and rows of 22, 196 % 22 is 20, so the height is 200 - 20 + 2 = 182.
    EXPECT_EQ(200 - (200 - 2 * nBorder) % nRow + 2, ContentHeight(*pPopup));

    TypeKey(VK_END);
    ASSERT_EQ(39, pBar->GetHotIndex());
    CRect rectBar;
    pBar->GetClientRect(&rectBar);
    EXPECT_LE(pBar->ButtonAt(39)->rect.bottom, rectBar.bottom) << "End scrolls the last item into view";
    // A menu scrolls by buttons where a list has a scroll bar. At the last item there are rows
    // above, so the upper button takes up room.
    EXPECT_FALSE(pPopup->ScrollUpButton().IsRectEmpty());

    TypeKey(VK_ESCAPE);
    // The first popup has to be gone before its menu is destroyed and the next one is opened.
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 2000));
    ::DestroyMenu(m_hMenu);
    CVrxPPopupMenu* pShort = new CVrxPPopupMenu;
    pShort->maxHeight = 2000;
    ASSERT_NE(nullptr, OpenPopup(pShort, MakeLongMenu(3)));
    EXPECT_FALSE(pShort->IsScrolling()) << "a limit above the menu changes nothing";
}

TEST_F(PopupMenuListModeTest, TheGripperResizesDownToTheMinimum)
{
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    // A minimum width of 0 leaves the width fixed and gives the lower gripper height; with both
    // values set, as in the next test, the corner resizes both ways.
    pPopup->EnableResizeGripper(0, 60);
    ASSERT_NE(nullptr, OpenPopup(pPopup, MakeLongMenu(12)));
    ASSERT_FALSE(pPopup->Gripper().IsRectEmpty());
    EXPECT_EQ(CVrxPPopupMenu::gripperHeightDown, pPopup->Gripper().Height());
    const int nWidth = ContentWidth(*pPopup);
    const int nHeight = ContentHeight(*pPopup);
    // Gripper() answers in the popup's client coordinates, while the mouse is driven in screen
    // coordinates.
    CRect rectGripper = pPopup->Gripper();
    pPopup->ClientToScreen(&rectGripper);

    DragGripper(*pPopup, rectGripper.CenterPoint(), 0, -80);
    EXPECT_EQ(nHeight - 80, ContentHeight(*pPopup)) << "the height follows the pointer";
    EXPECT_EQ(nWidth, ContentWidth(*pPopup)) << "a gripper for the height only keeps the width";
    EXPECT_TRUE(pPopup->IsScrolling()) << "the rows that no longer fit scroll";
    EXPECT_NE(nullptr, CVrxPPopupMenu::ActivePopup()) << "resizing leaves the popup open";

    // The gripper has moved up with the lower edge, so its place is asked for again before the
    // second drag.
    rectGripper = pPopup->Gripper();
    pPopup->ClientToScreen(&rectGripper);
    // The 40 pixels sideways must be ignored, and 400 upwards is more than the popup has, so the
    // height stops at 60.
    DragGripper(*pPopup, rectGripper.CenterPoint(), 40, -400);
    EXPECT_EQ(60, ContentHeight(*pPopup)) << "never below the minimum, gripper included";
    EXPECT_EQ(nWidth, ContentWidth(*pPopup));
    // Neither release of the button may count as a click on an item.
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(PopupMenuListModeTest, AGripperForBothWaysTakesTheCornerAndKeepsTheMinimumWidth)
{
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->EnableResizeGripper(120, 60);
    ASSERT_NE(nullptr, OpenPopup(pPopup, MakeLongMenu(6)));
    ASSERT_EQ(CVrxPPopupMenu::gripperHeightBothWays, pPopup->Gripper().Height());
    const int nWidth = ContentWidth(*pPopup);
    const int nHeight = ContentHeight(*pPopup);

    DragGripper(*pPopup, GripperCornerOnScreen(*pPopup), 50, 30);
    EXPECT_EQ(nWidth + 50, ContentWidth(*pPopup));
    EXPECT_EQ(nHeight + 30, ContentHeight(*pPopup));
    // The corner is looked up anew because the first drag moved it by (50, 30). Going 400 to the
    // left would pass the minimum, so the width is held at 120.
    DragGripper(*pPopup, GripperCornerOnScreen(*pPopup), -400, 0);
    EXPECT_EQ(120, ContentWidth(*pPopup)) << "never narrower than the minimum";
}

TEST_F(PopupMenuListModeTest, ALogoStripWidensThePopupAndTheFramePaintsIt)
{
    // A popup with the same six items but no strip is measured first, as the base for the widths
    // compared below.
    CVrxPPopupMenu* pPlain = OpenPopup(new CVrxPPopupMenu, MakeLongMenu(6));
    ASSERT_NE(nullptr, pPlain);
    const int nPlainWidth = ContentWidth(*pPlain);
    CRect rectPlainBar;
    pPlain->MenuBar()->GetWindowRect(&rectPlainBar);
    pPlain->CloseChain();
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 2000));
    EXPECT_TRUE(frame.logos.empty()) << "no strip, nothing to paint";
    ::DestroyMenu(m_hMenu);

    CVrxPPopupMenu* pLogo = new CVrxPPopupMenu;
    pLogo->SetLogoStrip(24, CVrxPPopupMenu::logoLeft);
    ASSERT_NE(nullptr, OpenPopup(pLogo, MakeLongMenu(6)));
    // Painting is forced now, so that the frame has noted the strip before the checks read it.
    pLogo->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_EQ(nPlainWidth + 24, ContentWidth(*pLogo));
    const int nBorder = CVrxPVisualManager::Instance()->QueryMenuBorderSize();
    ASSERT_FALSE(frame.logos.empty());
    const CRect rectLogo = frame.logos.back();
    EXPECT_EQ(pLogo->LogoStrip(), rectLogo);
    // With a border of 2 the strip spans x from 0 to 26. The popup still grows by only 24, because
    // the border is already in the plain width.
    EXPECT_EQ(CRect(0, 0, 24 + nBorder, rectLogo.bottom), rectLogo) << "the left strip, border included";
    CRect rectBar;
    pLogo->MenuBar()->GetWindowRect(&rectBar);
    EXPECT_EQ(rectPlainBar.Width(), rectBar.Width()) << "the items keep their width";
    CRect rectOnScreen = rectLogo;
    pLogo->ClientToScreen(&rectOnScreen);
    EXPECT_LE(rectOnScreen.right, rectBar.left) << "and stand right of the strip";
    HDC hScreen = ::GetDC(NULL);
    // Read from the screen, so a strip painted and then covered by something else would fail.
    // GetPixel returns a COLORREF, which can be compared with the logo colour as it is.
    const COLORREF colour = ::GetPixel(hScreen, rectOnScreen.CenterPoint().x, rectOnScreen.CenterPoint().y);
    ::ReleaseDC(NULL, hScreen);
    EXPECT_EQ(LogoFrame::logoColour, colour) << "the frame's paint shows";
}

} // namespace

namespace
{
// A frame that notes the status prompts the menus send it.
class PromptFrame : public TestMdiFrame
{
public:
    std::vector<UINT> prompts;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The id is noted and the message still goes on to the base frame, so its usual handling
        // is unchanged.
        if (message == WM_SETMESSAGESTRING)
            prompts.push_back(static_cast<UINT>(wParam));
        return TestMdiFrame::WindowProc(message, wParam, lParam);
    }
};

using PopupMenuPromptTest = MenuFrameTest<PromptFrame>;
} // namespace

// The item the keys or the pointer make hot names its command in the
// status bar; a drop-down list's rows are values, so it shows the idle
// prompt instead.
TEST_F(PopupMenuPromptTest, AHotItemPromptsItsCommandAndAListItemTheIdlePrompt)
{
    for (const BOOL bList : {FALSE, TRUE})
    {
        SCOPED_TRACE(bList ? "list" : "menu");
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->listMode = bList;
        ASSERT_NE(nullptr, OpenPopup(pPopup, MakeLongMenu(5)));
        CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
        // Whatever was prompted while the popup opened is dropped; only the three moves below
        // count.
        frame.prompts.clear();
        // The first Down makes item 0 hot and the second item 1, which is why the expected ids
        // begin with 500 and 501.
        TypeKey(VK_DOWN);
        TypeKey(VK_DOWN);
        ASSERT_EQ(1, pBar->GetHotIndex());
        // A popup lets the first pointer move pass: it may be the one that
        // opened it.
        const CPoint item3 = ItemOnScreen(*pBar, 3).CenterPoint();
        MoveMouseTo(item3 - CPoint(1, 0));
        // The two moves are kept apart by running messages between them, since Windows may merge
        // waiting mouse moves into one. Then the popup would have only a first move to let pass,
        // and item 3 would not become hot.
        windriver::pump_for(windriver::kInputArrival);
        MoveMouseTo(item3);
        ASSERT_TRUE(windriver::pump_until([&] { return pBar->GetHotIndex() == 3; }, 5000));
        const UINT idle = CVrxPToolBar::idleMessageId;
        // Three prompts in both modes, one for each item made hot. The comparison is exact, so a
        // prompt repeated for the same item would fail too.
        const std::vector<UINT> expected =
            bList ? std::vector<UINT>{idle, idle, idle}
                  : std::vector<UINT>{firstItemId, firstItemId + 1, firstItemId + 3};
        EXPECT_EQ(expected, frame.prompts);
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
        ::DestroyMenu(m_hMenu);
        // The handle is cleared with its menu, so that nothing uses it again before the next round
        // opens its own.
        m_hMenu = NULL;
    }
}
