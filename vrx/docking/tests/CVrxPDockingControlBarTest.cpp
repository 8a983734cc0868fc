/*
 * Exercises a docking pane both without a window (caption layout, copied state, loading from an
 * archive) and with real windows inside an MDI frame. Most window tests build on a fixture that
 * makes the frame, puts one pane at a side and compares rectangles in the frame's client
 * coordinates. From there a pane is floated, hidden on an auto-hide strip, slid in, closed or
 * deleted, and the tests check that the frame, slider, strip and bar list agree about it. Mouse
 * and idle handling is driven by messages sent straight to the window, so message pumping is
 * needed only where a menu closes or a strip's timed check must run. Auto-hide strips have to be
 * created before the pane that is to hide on them, and library-wide settings that a test changes
 * are put back for the tests that follow.
 */
#include "docking/CVrxPDockingControlBar.h"

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/tests/DockingTestBars.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPInplaceToolTipCtrl.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "windows/FrameworkMessages.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <memory>

// An auto-hide button class an application put in place of the library's.
class MarkedAutoHideButton : public CVrxPAutoHideButton
{
    // Gives the class its own runtime class record, which lets it be created from a CRuntimeClass
    // pointer and told apart by IsKindOf.
    DECLARE_DYNCREATE(MarkedAutoHideButton)
};
// Naming the library's button as the base makes IsKindOf answer TRUE for both classes on a marked
// button, while a plain button is not of the marked class.
IMPLEMENT_DYNCREATE(MarkedAutoHideButton, CVrxPAutoHideButton)

namespace
{
using Layout = CVrxPDockingControlBar::NonClientLayout;
const int sliderThickness = CVrxPSlider::defaultThickness;

// A 200 x 100 window: the caption tops it, the client area takes the rest;
// a caption taller than the window is cut, none leaves it all client.
TEST(PaneLayoutTest, TheCaptionTopsTheWindow)
{
    // The second row is the cut one: a caption of 20 in a window 10 high ends at 10, and the
    // client area starts and ends there, empty but not of negative height.
    const struct
    {
        int nCaption;
        CSize size;
        CRect caption;
        CRect client;
    } cases[] = {{20, CSize(200, 100), CRect(0, 0, 200, 20), CRect(0, 20, 200, 100)},
                 {20, CSize(200, 10), CRect(0, 0, 200, 10), CRect(0, 10, 200, 10)},
                 {0, CSize(200, 100), CRect(0, 0, 200, 0), CRect(0, 0, 200, 100)}};
    for (const auto& c : cases)
    {
        // Called on the class, not on an object, so the arithmetic is checked without creating a
        // window.
        const Layout layout = CVrxPDockingControlBar::ComputeLayout(c.size, c.nCaption);
        EXPECT_EQ(c.caption, layout.caption) << c.nCaption << " in " << c.size.cy;
        EXPECT_EQ(c.client, layout.client) << c.nCaption << " in " << c.size.cy;
    }
}

// A pane answers its own slot TRUE, a tab group of either kind FALSE.
TEST(PaneLayoutTest, APaneAnswersItsReservedQueryATabGroupDoesNot)
{
    // None of the three gets a window; the query has to work on a bare object.
    CVrxPDockingControlBar pane;
    CVrxPTabbedControlBar tabbed;
    CVrxPOutlookBar outlook;
    const struct
    {
        const char* name;
        // The base pointer makes the loop call the same way for each row, so the answer must come
        // from the object and not from the type it is called through.
        const CVrxPDockingControlBar* pPane;
        BOOL bAnswer;
    } cases[] = {{"pane", &pane, TRUE}, {"tabbed", &tabbed, FALSE}, {"outlook", &outlook, FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(c.bAnswer, c.pPane->ReservedPaneQuery()) << c.name;
}

// A pane that takes another's state takes its share of the container and
// its auto-hide-all choice with what every control bar copies.
TEST(PaneLayoutTest, ACopiedStateCarriesTheShareAndTheAutoHideAllChoice)
{
    CVrxPDockingControlBar source;
    source.SetContainerPercent(37);
    source.SetAllowsAutoHideAll(FALSE);
    source.SetMinimumSize(CSize(44, 55));
    CVrxPDockingControlBar copy;
    // The two asserts pin down the defaults. As 100 and TRUE differ from the source's 37 and
    // FALSE, the later checks can only pass if the values were really copied.
    ASSERT_EQ(100, copy.GetContainerPercent());
    ASSERT_TRUE(copy.AllowsAutoHideAll());
    copy.CopyStateFrom(source);
    EXPECT_EQ(37, copy.GetContainerPercent());
    EXPECT_FALSE(copy.AllowsAutoHideAll());
    EXPECT_EQ(CSize(44, 55), copy.GetMinimumSize()) << "the control bar's part";
}

class OwnedFrame : public CVrxPMDIFrameWnd
{
protected:
    // The frame is a member of the fixture, not a heap object. A framework frame usually deletes
    // itself in PostNcDestroy, which would free memory that was never allocated on its own.
    void PostNcDestroy() override {}
};

// Holds one frame and one pane, both as plain members. The frame's window is destroyed in TearDown
// while the two objects still live; after that the members are destructed in reverse order, the
// pane before the frame.
class PaneInFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "panes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 520)));
        // Done before a pane is placed, so that a test may pick whichever side it needs.
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
    }
    void TearDown() override { frame.DestroyWindow(); }

    // The size is used for both directions, so nSize is the pane's extent across its side
    // whichever side is asked for. A failed assert in here leaves only this helper; the calling
    // test goes on.
    void AddPane(DWORD dwSide, int nSize)
    {
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(nSize, nSize), TRUE, 32804, WS_CHILD | WS_VISIBLE | dwSide, 32,
                                15));
        // Create only makes the window as the frame's child; this call gives it its place at the
        // side.
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
    }
    // Client coordinates of the frame, so the expected values do not depend on where the frame
    // stands on the screen or on the size of its borders.
    CRect PaneRect() { return RectInClient(pane.GetSafeHwnd(), frame); }
    CRect MdiRect() { return RectInClient(frame.m_hWndMDIClient, frame); }

    OwnedFrame frame;
    CVrxPDockingControlBar pane;
};

TEST_F(PaneInFrameTest, DocksAtTheLeftSide)
{
    AddPane(CBRS_ALIGN_LEFT, 130);
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    // Only the width of the requested 130 x 130 counts at the left side; the height is stretched
    // to the frame's whole client area.
    EXPECT_EQ(CRect(0, 0, 130, rectClient.bottom), PaneRect());
    ASSERT_NE(nullptr, pane.GetDefaultSlider());
    EXPECT_EQ(CRect(130, 0, 130 + sliderThickness, rectClient.bottom),
              RectInClient(pane.GetDefaultSlider()->GetSafeHwnd(), frame))
        << "the slider lies along the pane's inner edge";
    // The MDI client area begins after both pane and slider, so the frame has to leave room for
    // the two together.
    EXPECT_EQ(130 + sliderThickness, MdiRect().left);
}

TEST_F(PaneInFrameTest, FloatsAndDocksAgain)
{
    AddPane(CBRS_ALIGN_BOTTOM, 120);
    ASSERT_TRUE(pane.FloatPane(CRect(100, 100, 500, 300)));
    ASSERT_TRUE(pane.IsFloating());
    CVrxPMiniFrameWnd* pMiniFrame = pane.GetMiniFrame();
    // Floating changes the window's parent from the frame to the mini frame, while the mini frame
    // remembers the main frame as its owner. Docking has to undo the parent change, which is
    // checked again further down.
    EXPECT_EQ(pMiniFrame->GetSafeHwnd(), ::GetParent(pane.GetSafeHwnd()));
    EXPECT_EQ(&pane, pMiniFrame->HostedBar());
    EXPECT_EQ(frame.GetSafeHwnd(), pMiniFrame->ownerFrame);
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    EXPECT_EQ(rectClient.bottom, MdiRect().bottom) << "the floating pane leaves the frame's side";
    EXPECT_TRUE(pane.IsPaneVisible());

    // Called without a side: the pane has to return to the place it held before it floated, 120
    // high at the bottom.
    pane.DockPane();
    EXPECT_FALSE(pane.IsFloating());
    EXPECT_EQ(frame.GetSafeHwnd(), ::GetParent(pane.GetSafeHwnd()));
    EXPECT_EQ(rectClient.bottom - 120, PaneRect().top);
    EXPECT_EQ(CRect(100, 100, 500, 300), pane.GetRecentFloatRect()) << "the next float goes back there";
}

// The rectangle forms of creation: the pane stands where it is asked, and
// the tabbed style picks the class of the tab groups it makes.
TEST_F(PaneInFrameTest, TheRectangleFormsPlaceThePaneAndPickItsTabGroups)
{
    // The first row sets both style bits and expects the outlook class, so the outlook bit has to
    // win over the plain tabbed one. The last row expects the null set beforehand to be left
    // alone.
    const struct
    {
        DWORD dwTabbedStyle;
        CRuntimeClass* pClass;
    } cases[] = {{CVrxPDockingControlBar::tabbedOutlook | CVrxPDockingControlBar::tabbedControlBar,
                  RUNTIME_CLASS(CVrxPOutlookBar)},
                 {CVrxPDockingControlBar::tabbedControlBar, RUNTIME_CLASS(CVrxPTabbedControlBar)},
                 {0, nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.dwTabbedStyle);
        CVrxPDockingControlBar made;
        // Without a tabbed style the class stays the one the pane had.
        made.SetTabbedBarClass(nullptr);
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT;
        ASSERT_TRUE(made.CreateEx(WS_EX_CLIENTEDGE, "Tools", &frame, CRect(10, 20, 210, 170), FALSE, 411, dwStyle,
                                  c.dwTabbedStyle, 15));
        // The left alignment in the style does not move or stretch the pane: made from a rectangle
        // and not yet docked, it stays 200 x 150 at (10, 20).
        EXPECT_EQ(CRect(10, 20, 210, 170), RectInClient(made.GetSafeHwnd(), frame));
        EXPECT_NE(0u, made.GetExStyle() & WS_EX_CLIENTEDGE);
        EXPECT_FALSE(made.IsCaptionShown()) << "made without a gripper";
        EXPECT_EQ(c.pClass, made.GetTabbedBarClass());
        CString text;
        made.GetWindowText(text);
        EXPECT_EQ(CString("Tools"), text);
    }
    CVrxPDockingControlBar captioned;
    // The gripper argument is FALSE here as in the loop above, so the caption can only come from
    // WS_CAPTION.
    ASSERT_TRUE(captioned.Create("Calls", &frame, CRect(0, 0, 120, 90), FALSE, 412,
                                 WS_CHILD | WS_CAPTION | CBRS_ALIGN_TOP, 0, 15));
    EXPECT_TRUE(captioned.IsCaptionShown()) << "WS_CAPTION gives it a caption";
    EXPECT_EQ(0u, captioned.GetStyle() & WS_CAPTION) << "which the pane draws itself";
}

// A pane's archive holds the base bar's state, then its recent floating and
// docked rectangles and the restored floating state; a stored pane's places
// are where it stands.
TEST_F(PaneInFrameTest, TheArchiveHoldsTheRecentPlaces)
{
    AddPane(CBRS_ALIGN_LEFT, 130);
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    const CRect rectDocked(0, 0, 130, rectClient.bottom);
    const CRect rectFloating(100, 110, 400, 310);
    // Set by hand because the pane has not floated yet; the docked pass needs a known rectangle to
    // find in the archive.
    pane.GetDockHistory().recentFloatRect = rectFloating;
    // The docked pass comes first because the pane is left floating after the second one.
    for (const BOOL bFloating : {FALSE, TRUE})
    {
        SCOPED_TRACE(bFloating ? "floating" : "docked");
        if (bFloating)
        {
            ASSERT_TRUE(pane.FloatPane(rectFloating));
        }
        CMemFile file;
        {
            // The archive lives only in this block. It buffers what it is given and writes the
            // rest out when it is destroyed, so the file's length and content may be looked at
            // only after the block.
            CArchive ar(&file, CArchive::store);
            pane.Serialize(ar);
        }
        // Two ints of base state, two rectangles of four ints each and one int for the floating
        // state: 44 bytes, the 11 ints read below.
        ASSERT_EQ(8u + 16u + 16u + 4u, file.GetLength());
        int values[11] = {};
        file.SeekToBegin();
        file.Read(values, sizeof(values));
        CRect rectFrame = rectFloating;
        // While the pane floats, the stored rectangle is the mini frame's window as it stands now,
        // not the remembered one.
        if (bFloating)
            pane.GetMiniFrame()->GetWindowRect(&rectFrame);
        EXPECT_EQ(static_cast<int>(CBRS_ALIGN_LEFT), values[0]);
        EXPECT_EQ(1, values[1]) << "shown";
        EXPECT_EQ(rectFrame, CRect(values[2], values[3], values[4], values[5]));
        // Expected in both passes: a floating pane still stores the place it last had at the
        // frame's side.
        EXPECT_EQ(rectDocked, CRect(values[6], values[7], values[8], values[9]));
        // Zero in the floating pass too. This field is the state restored from an earlier load,
        // not whether the pane floats at the moment.
        EXPECT_EQ(0, values[10]);

        // Never given a window, so loading must only fill in the remembered places and not try to
        // move anything.
        CVrxPDockingControlBar loaded;
        // Reading moved the file position to the end; without going back the second archive would
        // find no data.
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
        EXPECT_EQ(rectFrame, loaded.GetRecentFloatRect());
        EXPECT_EQ(rectDocked, loaded.GetDockHistory().recentDockedRect);
        EXPECT_EQ(rectDocked, loaded.GetRestoredDockedRect());
        EXPECT_FALSE(loaded.GetRestoredFloating());
    }
}

// A cut archive changes nothing of the pane's places.
TEST(PaneArchiveTest, ACutArchiveLeavesThePlaces)
{
    // Ten ints where eleven are needed: two of base state, the floating rectangle 1 to 4 and the
    // docked rectangle 5 to 8. Only the final floating state is missing, so both rectangles have
    // been read by the time the load fails, yet neither may reach the pane.
    const int values[] = {CBRS_ALIGN_TOP, 1, 1, 2, 3, 4, 5, 6, 7, 8};
    CVrxPDockingControlBar pane;
    pane.GetDockHistory().recentFloatRect = CRect(10, 10, 20, 20);
    // The file works directly on the array instead of a copy. Casting the const away is acceptable
    // because the archive only loads from it.
    CMemFile file(reinterpret_cast<BYTE*>(const_cast<int*>(values)), sizeof(values));
    CArchive ar(&file, CArchive::load);
    BOOL bThrown = FALSE;
    try
    {
        pane.Serialize(ar);
    }
    catch (CException* e)
    {
        // Framework exceptions are thrown as pointers, and whoever catches one has to release it
        // through Delete.
        e->Delete();
        bThrown = TRUE;
    }
    EXPECT_TRUE(bThrown);
    // The value set before the load, not the 1, 2, 3, 4 of the archive.
    EXPECT_EQ(CRect(10, 10, 20, 20), pane.GetRecentFloatRect());
    EXPECT_EQ(CRect(), pane.GetRestoredDockedRect());
}

// The buttons sit at the caption's right end, 2 pixels apart, in the order
// close, pin, menu; a button the pane may not use leaves its place to the
// next one.
struct ButtonLayoutCase
{
    // Passed on as the last argument of the pane's creation, where it decides which buttons the
    // pane may use.
    DWORD flags;
    // Copied into the class-wide menu button setting before the pane is made.
    int menuButton;
    // Left edges from the caption's right end (0: hidden).
    int closeFromRight;
    // Each shown button takes 15 pixels and a gap of 2, so the possible distances are 17, 34 and
    // 51, counted over the shown buttons only.
    int pinFromRight;
    int menuFromRight;
};

// Runs the pane fixture once for each row of the table, with the menu button setting as extra
// state to clean up.
class CaptionButtonLayoutTest : public PaneInFrameTest, public ::testing::WithParamInterface<ButtonLayoutCase>
{
protected:
    void TearDown() override
    {
        // The setting is static and would outlive the test. Other tests here count on the menu
        // button being hidden, so it goes back to 0 before the base takes the frame down.
        CVrxPDockingControlBar::paneCaptionMenuButton = 0;
        PaneInFrameTest::TearDown();
    }
};

TEST_P(CaptionButtonLayoutTest, PlacesTheButtonsFromTheRight)
{
    const ButtonLayoutCase& c = GetParam();
    CVrxPDockingControlBar::paneCaptionMenuButton = c.menuButton;
    // A strip at the bottom: only the flags decide whether the pin shows.
    frame.CreateAutoHideSites(CBRS_ALIGN_BOTTOM);
    ASSERT_TRUE(pane.Create("Output", &frame, CSize(300, 120), TRUE, 32804, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                            32, c.flags));
    frame.PlaceBarDocked(&pane);
    ASSERT_TRUE(pane.IsDocked());
    // Starts at 10 instead of 0 so that a layout that ignored the caption's own top would show up.
    const CRect caption(0, 10, 300, 31);
    pane.ArrangeCaptionButtons(caption);
    const int fromRight[3] = {c.closeFromRight, c.pinFromRight, c.menuFromRight};
    const int hits[3] = {CVrxPMiniFrameTitleButton::hitPaneClose, CVrxPMiniFrameTitleButton::hitPin,
                         CVrxPMiniFrameTitleButton::hitMenu};
    // The array keeps its three buttons in fixed order whichever are shown; an unusable one is
    // marked hidden, not removed.
    ASSERT_EQ(3, pane.GetCaptionButtonCount());
    for (int i = 0; i < 3; i++)
    {
        const CVrxPMiniFrameTitleButton* pButton = pane.GetCaptionButton(i);
        ASSERT_EQ(hits[i], pButton->HitCode());
        EXPECT_EQ(fromRight[i] == 0, pButton->hidden) << "hit " << hits[i];
        if (fromRight[i] == 0)
            continue;
        // With a distance of 17 the button spans 283 to 298, which leaves 2 pixels to the
        // caption's right end at 300. From 12 to 29 it is 17 high, with 2 pixels free above and
        // below in the caption from 10 to 31.
        EXPECT_EQ(CRect(300 - fromRight[i], 12, 315 - fromRight[i], 29), pButton->GetRect())
            << "hit " << hits[i] << ": 2 pixels below a 21-pixel caption's top";
    }
}

// Compared with 15, the value 7 lacks bit 8 and loses the close button, so the pin moves up to 17.
// The value 13 lacks bit 2 and loses the pin, so the menu takes 34 instead of 51. The value 5
// lacks both and, with the menu off, shows nothing.
INSTANTIATE_TEST_SUITE_P(Flags, CaptionButtonLayoutTest,
                         ::testing::Values(ButtonLayoutCase{15, 0, 17, 34, 0}, ButtonLayoutCase{15, 1, 17, 34, 51},
                                           ButtonLayoutCase{7, 0, 0, 17, 0}, ButtonLayoutCase{13, 1, 17, 0, 34},
                                           ButtonLayoutCase{5, 0, 0, 0, 0}));

// A pane never sized again after it was made, as a tab group that takes
// its first pane's place: the buttons are placed at once, not left at the
// caption's left end hiding its text.
TEST_F(PaneInFrameTest, ButtonsArePlacedWhenThePaneIsMade)
{
    // Created only, neither placed at a side nor laid out by the frame, so creation itself has to
    // arrange the buttons.
    ASSERT_TRUE(pane.Create("Output", &frame, CSize(300, 120), TRUE, 32804, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                            32, 15));
    CRect rectWindow;
    pane.GetWindowRect(&rectWindow);
    // The positions below are counted from this width, so they mean nothing unless it holds.
    ASSERT_EQ(300, rectWindow.Width());
    EXPECT_EQ(300 - 17, pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitPaneClose)->GetRect().left);
    EXPECT_EQ(300 - 34, pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitPin)->GetRect().left);
}

// Button rectangles are relative to the window's top left corner, so adding that corner gives the
// screen point the non-client messages carry. The hit code must be one the pane has a button for,
// as the search result is used unchecked.
CPoint ButtonCenter(const CVrxPDockingControlBar& pane, int nHit)
{
    CRect rectWindow;
    pane.GetWindowRect(&rectWindow);
    CRect rect = pane.FindCaptionButton(nHit)->GetRect();
    rect.OffsetRect(rectWindow.TopLeft());
    return rect.CenterPoint();
}

TEST_F(PaneInFrameTest, TheButtonsAnswerTheirHitCodes)
{
    // A strip at the bottom: the pin shows.
    frame.CreateAutoHideSites(CBRS_ALIGN_BOTTOM);
    AddPane(CBRS_ALIGN_BOTTOM, 120);
    // Taken after the pane is docked, because the screen points hold only for the place where the
    // pane now stands.
    const CPoint close = ButtonCenter(pane, CVrxPMiniFrameTitleButton::hitPaneClose);
    const CPoint pin = ButtonCenter(pane, CVrxPMiniFrameTitleButton::hitPin);
    const CPoint menu = ButtonCenter(pane, CVrxPMiniFrameTitleButton::hitMenu);
    EXPECT_EQ(CVrxPMiniFrameTitleButton::hitPaneClose, pane.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(close.x, close.y)));
    EXPECT_EQ(CVrxPMiniFrameTitleButton::hitPin, pane.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pin.x, pin.y)));
    EXPECT_EQ(HTCLIENT, pane.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(menu.x, menu.y)))
        << "the hidden menu button's place is caption, which the pane's own drag handles";
    CRect rectWindow;
    pane.GetWindowRect(&rectWindow);
    // One pixel below the top edge is still above the buttons, in the bare caption, and answers
    // the same as the client area near the bottom.
    EXPECT_EQ(HTCLIENT, pane.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rectWindow.left + 50, rectWindow.top + 1)));
    EXPECT_EQ(HTCLIENT, pane.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rectWindow.left + 50, rectWindow.bottom - 5)));
    EXPECT_EQ(HTNOWHERE, pane.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rectWindow.left + 50, rectWindow.top - 2)))
        << "the slider above is no part of the pane";

    // Asked for the caption as such (a drop on it joins tabs), the caption
    // answers HTCAPTION, the buttons still their codes.
    const CPoint caption(rectWindow.left + 50, rectWindow.top + 3);
    EXPECT_EQ(HTCAPTION, pane.HitTestPane(caption, TRUE));
    EXPECT_EQ(HTCLIENT, pane.HitTestPane(caption, FALSE));
    EXPECT_EQ(CVrxPMiniFrameTitleButton::hitPin, pane.HitTestPane(pin, TRUE));
    // While the frame's updates are locked no button answers.
    frame.GetBarManager().LockUpdate(TRUE);
    // The answer is taken under the lock and compared after it is lifted, so the frame stays
    // locked for this one call only. The last check shows that the pin answers again.
    const int nLockedPin = pane.HitTestPane(pin, FALSE);
    frame.GetBarManager().LockUpdate(FALSE);
    EXPECT_EQ(HTCLIENT, nLockedPin);
    EXPECT_EQ(CVrxPMiniFrameTitleButton::hitPin, pane.HitTestPane(pin, FALSE));
}

// A pane's own code greys a caption button and brings it back by its hit
// code; a code the pane has no button for changes nothing.
TEST_F(PaneInFrameTest, ShowCaptionButtonSetsTheButtonsEnabledFlag)
{
    AddPane(CBRS_ALIGN_LEFT, 120);
    // Greying comes first, so the second round really has something to bring back and the buttons
    // end up enabled.
    for (const BOOL bEnabled : {FALSE, TRUE})
        for (const int nHit : {CVrxPMiniFrameTitleButton::hitPaneClose, CVrxPMiniFrameTitleButton::hitPin,
                               CVrxPMiniFrameTitleButton::hitMenu})
        {
            CVrxPMiniFrameTitleButton* pButton = pane.ShowCaptionButton(nHit, bEnabled);
            ASSERT_EQ(pane.FindCaptionButton(nHit), pButton) << nHit;
            EXPECT_EQ(bEnabled, pButton->enabled) << nHit;
        }
    // The pane has no back button; the null result tells the caller that nothing was changed.
    EXPECT_EQ(nullptr, pane.ShowCaptionButton(CVrxPMiniFrameTitleButton::hitBack, FALSE));
    EXPECT_TRUE(pane.IsTabAreaAtBottom()) << "a pane without tabs";
}

// The caption shows as the active one while the focus is in the pane, as
// the idle update finds it.
TEST_F(PaneInFrameTest, TheCaptionFollowsTheFocus)
{
    AddPane(CBRS_ALIGN_LEFT, 120);
    CWnd edit;
    // A child of the pane, to show that focus in a window inside the pane counts as focus in the
    // pane.
    ASSERT_TRUE(edit.CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 20), &pane, 1));
    const CVrxPGlobals& colors = VrxPGlobals();
    // Reads the screen instead of the pane's state. The window's DC has its origin at the window's
    // corner, so (3, 3) lies in the caption, near its top left end.
    const auto captionColor = [this]() {
        HDC hDC = ::GetWindowDC(pane.GetSafeHwnd());
        const COLORREF color = ::GetPixel(hDC, 3, 3);
        ::ReleaseDC(pane.GetSafeHwnd(), hDC);
        return color;
    };
    // The rows alternate between active and inactive, so each step has to change the caption's
    // colour and a stale one is noticed.
    const struct
    {
        CWnd* focus;
        BOOL focused;
        COLORREF caption;
    } cases[] = {{&edit, TRUE, colors.colorActiveCaption},
                 {&frame, FALSE, colors.colorInactiveCaption},
                 {&pane, TRUE, colors.colorActiveCaption}};
    for (const auto& c : cases)
    {
        c.focus->SetFocus();
        // Sent by hand because no message loop goes idle here. The pixel is read with no message
        // pumped in between, so the new colour has to be painted by the time this call returns.
        pane.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        EXPECT_EQ(c.focused, pane.IsCaptionFocused());
        EXPECT_EQ(c.caption, captionColor()) << std::hex << captionColor();
    }
}

// Hover, press, leave and come back: only a release on the pressed button
// acts.
TEST_F(PaneInFrameTest, ButtonStatesFollowTheMouse)
{
    // A strip at the bottom: the pin shows.
    frame.CreateAutoHideSites(CBRS_ALIGN_BOTTOM);
    AddPane(CBRS_ALIGN_BOTTOM, 120);
    CVrxPMiniFrameTitleButton* pClose = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitPaneClose);
    CVrxPMiniFrameTitleButton* pPin = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitPin);
    const CPoint close = ButtonCenter(pane, CVrxPMiniFrameTitleButton::hitPaneClose);
    const CPoint pin = ButtonCenter(pane, CVrxPMiniFrameTitleButton::hitPin);
    // The non-client messages carry screen coordinates, but WM_MOUSEMOVE and WM_LBUTTONUP carry
    // client ones. The point is taken by value, so the caller's screen point stays usable.
    auto clientPoint = [this](CPoint screen) {
        pane.ScreenToClient(&screen);
        return MAKELPARAM(screen.x, screen.y);
    };

    pane.SendMessage(WM_NCMOUSEMOVE, CVrxPMiniFrameTitleButton::hitPaneClose, MAKELPARAM(close.x, close.y));
    EXPECT_TRUE(pClose->highlighted);
    EXPECT_FALSE(pPin->highlighted);
    pane.SendMessage(WM_NCMOUSEMOVE, CVrxPMiniFrameTitleButton::hitPin, MAKELPARAM(pin.x, pin.y));
    EXPECT_FALSE(pClose->highlighted);
    EXPECT_TRUE(pPin->highlighted);

    // The press takes the mouse capture, which is why the moves and the release that follow arrive
    // as ordinary client messages even away from the button.
    pane.SendMessage(WM_NCLBUTTONDOWN, CVrxPMiniFrameTitleButton::hitPaneClose, MAKELPARAM(close.x, close.y));
    EXPECT_TRUE(pClose->pushed);
    EXPECT_TRUE(pClose->highlighted);
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetCapture());
    pane.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, clientPoint(pin));
    EXPECT_TRUE(pClose->pushed);
    EXPECT_FALSE(pClose->highlighted) << "pressed but away";
    EXPECT_FALSE(pPin->highlighted) << "another button does not light while one is held";
    // The release comes over the pin while close was pressed. Neither may act: the pane stays
    // shown and does not go to the strip.
    pane.SendMessage(WM_LBUTTONUP, 0, clientPoint(pin));
    EXPECT_FALSE(pClose->pushed);
    EXPECT_NE(pane.GetSafeHwnd(), ::GetCapture());
    EXPECT_TRUE(pane.IsPaneVisible()) << "released elsewhere: nothing happens";
    EXPECT_FALSE(pane.IsAutoHideMode());

    // Same press again, but the mouse returns before the release. Leaving the button must not
    // cancel the press, so this time the pane closes.
    pane.SendMessage(WM_NCLBUTTONDOWN, CVrxPMiniFrameTitleButton::hitPaneClose, MAKELPARAM(close.x, close.y));
    pane.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, clientPoint(pin));
    pane.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, clientPoint(close));
    EXPECT_TRUE(pClose->highlighted) << "back over the pressed button";
    pane.SendMessage(WM_LBUTTONUP, 0, clientPoint(close));
    EXPECT_FALSE(pane.IsPaneVisible());
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    // The MDI client area reaches the bottom again, so closing the pane also gave its room back.
    EXPECT_EQ(rectClient.bottom, MdiRect().bottom);
}

// While a menu of the library is open a caption button does not light
// under the cursor, nor does the pane take the mouse.
TEST_F(PaneInFrameTest, NoButtonLightsWhileAMenuIsOpen)
{
    AddPane(CBRS_ALIGN_LEFT, 120);
    CVrxPMiniFrameTitleButton* pClose = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitPaneClose);
    const CPoint close = ButtonCenter(pane, CVrxPMiniFrameTitleButton::hitPaneClose);
    const HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 1000, "Item");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    // The test destroys the menu handle itself further down; letting the popup do it as well would
    // destroy it twice.
    pPopup->destroyMenuHandle = FALSE;
    // Opened 200 pixels away from the button in both directions, so it is the open menu, not a
    // window covering the button, that keeps it dark.
    ASSERT_TRUE(pPopup->CreatePopup(&frame, close.x + 200, close.y + 200, hMenu, FALSE, TRUE));
    ASSERT_NE(nullptr, CVrxPPopupMenu::ActivePopup());

    pane.SendMessage(WM_NCMOUSEMOVE, CVrxPMiniFrameTitleButton::hitPaneClose, MAKELPARAM(close.x, close.y));
    EXPECT_FALSE(pClose->highlighted);
    EXPECT_NE(pane.GetSafeHwnd(), ::GetCapture());

    pPopup->CloseChain();
    // The popup goes away through messages, so they have to be pumped until none is active; the
    // assert below then makes sure it is really gone.
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    ::DestroyMenu(hMenu);
    ASSERT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    pane.SendMessage(WM_NCMOUSEMOVE, CVrxPMiniFrameTitleButton::hitPaneClose, MAKELPARAM(close.x, close.y));
    EXPECT_TRUE(pClose->highlighted) << "with the menu closed it lights";
    // Moves the mouse off the button with a code that names none, so the pane can let go of the
    // highlight before the frame is destroyed.
    pane.SendMessage(WM_NCMOUSEMOVE, HTCLIENT, MAKELPARAM(close.x - 100, close.y + 100));
}

TEST_F(PaneInFrameTest, HidesAtItsSideAndSlidesInFromTheStrip)
{
    // Made before the pane is docked, since a pane can hide only at a side that has a strip.
    frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
    AddPane(CBRS_ALIGN_BOTTOM, 120);
    ASSERT_TRUE(pane.SwitchAutoHide(TRUE));
    EXPECT_TRUE(pane.IsAutoHideMode());
    EXPECT_FALSE(pane.IsWindowVisible());
    EXPECT_TRUE(pane.IsPaneVisible()) << "an auto-hidden pane counts as shown";
    CVrxPAutoHideDockBar* pStrip = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_BOTTOM);
    ASSERT_NE(nullptr, pStrip);
    ASSERT_EQ(1, pStrip->GetButtonCount());
    CRect rectClient, rectStrip;
    frame.GetClientRect(&rectClient);
    pStrip->GetWindowRect(&rectStrip);
    frame.ScreenToClient(&rectStrip);
    EXPECT_EQ(rectClient.bottom, rectStrip.bottom);
    EXPECT_EQ(pStrip->GetThickness(), rectStrip.Height());
    // The MDI client area ends at the strip's top, so the 120 pixels of the hidden pane and its
    // slider have been given back.
    EXPECT_EQ(rectStrip.top, MdiRect().bottom) << "only the strip keeps room at the side";

    // In from the strip as the mouse resting on its button brings it; the
    // click then gives it the focus.
    pStrip->ShowPane(&pane, TRUE);
    CVrxPAutoHideButton* pButton = pStrip->GetButton(0);
    const CPoint button = pButton->rect.CenterPoint();
    // The button is not a window of its own, so the click goes to the toolbar that holds it, at
    // the centre of the button's rectangle.
    pButton->GetToolBar()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.x, button.y));
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_EQ(&pane, pStrip->GetShownPane());
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetFocus());
    // The pane keeps its height of 120 and ends where the strip begins, spanning the strip's whole
    // width.
    EXPECT_EQ(CRect(rectStrip.left, rectStrip.top - 120, rectStrip.right, rectStrip.top), PaneRect())
        << "the pane lies over the frame's middle, next to the strip";
    pButton->GetToolBar()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.x, button.y));
    EXPECT_TRUE(pane.IsWindowVisible()) << "a second click keeps it in";
    EXPECT_EQ(&pane, pStrip->GetShownPane());

    ASSERT_TRUE(pane.SwitchAutoHide(FALSE));
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_FALSE(pStrip->IsWindowVisible()) << "an empty strip goes";
    EXPECT_EQ(rectClient.bottom - 120, PaneRect().top);
}

// A pane object deleted while its frame lives: docked beside another pane
// or hidden on the strip, the frame forgets it and lays out without it.
TEST_F(PaneInFrameTest, APaneDeletedBeforeItsFrameIsForgotten)
{
    frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
    AddPane(CBRS_ALIGN_LEFT, 130);
    // The pane is deleted at the end of each pass, which is why both passes can use the same
    // control ID.
    for (const BOOL bAutoHidden : {FALSE, TRUE})
    {
        SCOPED_TRACE(bAutoHidden ? "auto-hidden" : "docked");
        auto* pGone = new CVrxPDockingControlBar;
        ASSERT_TRUE(pGone->Create("Gone", &frame, CSize(100, 100), TRUE, 32805,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
        // Docked below the fixture's pane in the same column, so both hang on one slider and the
        // left side has to be shared out again once this one goes.
        ASSERT_TRUE(pGone->DockBesidePane(&pane, CBRS_ALIGN_BOTTOM, nullptr));
        CVrxPSlider* pSlider = pane.GetDefaultSlider();
        ASSERT_EQ(pSlider, pGone->GetDefaultSlider());
        if (bAutoHidden)
        {
            ASSERT_TRUE(pGone->SwitchAutoHide(TRUE));
        }
        // The window is still alive here, so deleting the object has to take it out of the bar
        // list, the slider's containers and the strip.
        delete pGone;

        EXPECT_EQ(nullptr, frame.GetBarManager().FindBarByID(32805));
        BOOL bFirst = FALSE;
        // From here on pGone is only an address to search for and must not be followed.
        EXPECT_EQ(nullptr, pSlider->FindContainer(pGone, bFirst)) << "the container tree let it go";
        CVrxPAutoHideDockBar* pStrip = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_LEFT);
        // Either outcome will do, since a side without hidden panes may have no strip object at
        // all.
        EXPECT_TRUE(pStrip == nullptr || pStrip->GetButtonCount() == 0) << "no button left for it";
        frame.RecalcLayout();
        CRect rectClient;
        frame.GetClientRect(&rectClient);
        EXPECT_EQ(CRect(0, 0, 130, rectClient.bottom), PaneRect()) << "the other pane takes the side again";
    }
}

// A floating pane is in the frame's bar list too: deleted, or its window
// destroyed, it leaves the list, so no later walk of the list meets it.
TEST_F(PaneInFrameTest, AFloatingPaneThatGoesLeavesTheBarList)
{
    AddPane(CBRS_ALIGN_LEFT, 130);
    for (const BOOL bDeleted : {TRUE, FALSE})
    {
        SCOPED_TRACE(bDeleted ? "deleted" : "window destroyed");
        // A smart pointer, because one pass deletes the object and the other keeps it alive past
        // its window until the pass ends.
        auto pGone = std::make_unique<CVrxPDockingControlBar>();
        ASSERT_TRUE(pGone->Create("Gone", &frame, CSize(100, 100), TRUE, 32806,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
        ASSERT_TRUE(pGone->FloatPane(CRect(200, 200, 400, 320)));
        // A reference to the manager's own list, so the search after the pane has gone sees the
        // list as it is then.
        const CObList& bars = frame.GetBarManager().GetBarList();
        ASSERT_NE(nullptr, bars.Find(pGone.get())) << "listed while it floats";
        // The address is saved first, as the smart pointer is null after reset. It only serves for
        // comparing with the list's entries.
        CObject* const pAddress = pGone.get();
        if (bDeleted)
            pGone.reset();
        else
            pGone->DestroyWindow();
        EXPECT_EQ(nullptr, bars.Find(pAddress));
        EXPECT_EQ(nullptr, frame.GetBarManager().FindBarByID(32806));
        // Makes the frame go through its bars once more, where an entry left behind would be met.
        frame.RecalcLayout();
        EXPECT_EQ(130, PaneRect().Width()) << "the docked pane is laid out as before";
    }
}

// Without an auto-hide strip at its side the pane cannot hide there and
// shows no pin; docked at a side that has one, it shows the pin again.
TEST_F(PaneInFrameTest, NoAutoHideWithoutASiteAtItsSide)
{
    frame.CreateAutoHideSites(CBRS_ALIGN_LEFT);
    AddPane(CBRS_ALIGN_BOTTOM, 120);
    // Fetched once and used on both sides of the move: docking elsewhere changes the button's
    // hidden flag, not the button.
    const CVrxPMiniFrameTitleButton* pPin = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitPin);
    ASSERT_NE(nullptr, pPin);
    EXPECT_FALSE(pane.CanAutoHide());
    EXPECT_TRUE(pPin->hidden) << "no pin without a strip at the bottom";
    // Toggling does nothing where the pane cannot hide, while SwitchAutoHide below reports the
    // refusal with FALSE.
    pane.ToggleAutoHide();
    EXPECT_FALSE(pane.IsAutoHideMode());
    EXPECT_FALSE(pane.SwitchAutoHide(TRUE));
    EXPECT_FALSE(pane.IsAutoHideMode());
    EXPECT_TRUE(pane.IsWindowVisible());

    // The same pane moves from the bottom to the left side, so the side alone accounts for the pin
    // coming back.
    ASSERT_TRUE(pane.DockAtFrameSide(CBRS_ALIGN_LEFT, nullptr, 1, 0, -1, FALSE));
    EXPECT_TRUE(pane.CanAutoHide());
    EXPECT_FALSE(pPin->hidden) << "the left side has a strip";
    pane.ToggleAutoHide();
    EXPECT_TRUE(pane.IsAutoHideMode());
    EXPECT_TRUE(pane.CanAutoHide()) << "the pin of a pane on the strip brings it back";
    pane.ToggleAutoHide();
    EXPECT_FALSE(pane.IsAutoHideMode());
    EXPECT_TRUE(pane.IsWindowVisible());
}

// Starts each test with the pane already hidden on the bottom strip and offers the way to slide it
// in.
class SlidInPaneTest : public PaneInFrameTest
{
protected:
    void SetUp() override
    {
        // First, because the strips and the pane need the frame that the base creates.
        PaneInFrameTest::SetUp();
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        AddPane(CBRS_ALIGN_BOTTOM, 120);
        ASSERT_TRUE(pane.SwitchAutoHide(TRUE));
        // Looked up only after the pane has been hidden, when the bottom strip is sure to be in
        // use.
        pStrip = frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_BOTTOM);
        ASSERT_NE(nullptr, pStrip);
    }
    // In as the mouse resting on the button brings it, then clicked.
    void SlideIn()
    {
        // Shows the pane before the click, so the click meets a pane already in and adds the
        // focus.
        pStrip->ShowPane(&pane, TRUE);
        CVrxPAutoHideButton* pButton = pStrip->GetButton(0);
        const CPoint button = pButton->rect.CenterPoint();
        pButton->GetToolBar()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.x, button.y));
        ASSERT_TRUE(pane.IsWindowVisible());
    }

    // Owned by the frame's side of things; the fixture only looks at it and never deletes it.
    CVrxPAutoHideDockBar* pStrip = nullptr;
};

// A tip shown over the frame's top, away from the pane and its strip, with
// the cursor resting on it: the pane stays; once the tip goes, it slides out.
TEST_F(SlidInPaneTest, AnInPlaceTipUnderTheCursorKeepsThePaneOpen)
{
    SlideIn();
    // The click gave the pane the focus, which alone would keep it in.
    EXPECT_EQ(pane.GetSafeHwnd(), ::GetFocus());
    // Takes the focus away from the pane, so the tip under the cursor is the only reason left for
    // it to stay.
    frame.SetFocus();
    CRect rectTip(0, 0, 80, 20);
    frame.ClientToScreen(&rectTip);
    // The tip covers 40 to 120 across and 40 to 60 down from the client area's corner, far above
    // the pane at the bottom; the cursor goes to its centre at (80, 50).
    rectTip.OffsetRect(40, 40);
    CVrxPInplaceToolTipCtrl tip;
    ASSERT_TRUE(tip.CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, VrxPMakeWindowClass("VrxPTest"), "clipped text",
                             WS_POPUP | WS_VISIBLE, rectTip, &frame, 0));
    ::SetCursorPos(rectTip.CenterPoint().x, rectTip.CenterPoint().y);
    // Without this, a window of another program lying over the tip would make the rest of the test
    // meaningless.
    ASSERT_EQ(tip.GetSafeHwnd(), ::WindowFromPoint(rectTip.CenterPoint()));

    // Three intervals give the strip's regular check several chances to slide the pane out
    // wrongly.
    windriver::pump_for(3 * CVrxPAutoHideDockBar::checkInterval);
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_EQ(&pane, pStrip->GetShownPane());

    tip.DestroyWindow();
    // Sliding out needs the strip's next check and so pumped messages; the condition ends the wait
    // as soon as the pane is hidden.
    windriver::pump_until([this] { return !pane.IsWindowVisible(); });
    EXPECT_FALSE(pane.IsWindowVisible());
}

TEST_F(SlidInPaneTest, TheStripMakesItsButtonsOfTheReplaceableClass)
{
    EXPECT_TRUE(pStrip->GetButton(0)->IsKindOf(RUNTIME_CLASS(CVrxPAutoHideButton)));
    EXPECT_FALSE(pStrip->GetButton(0)->IsKindOf(RUNTIME_CLASS(MarkedAutoHideButton)));
    // Takes the pane off the strip, so that hiding it again has to make a new button.
    ASSERT_TRUE(pane.SwitchAutoHide(FALSE));

    CRuntimeClass* pDefault = VrxPAutoHideButtonClass;
    // The strip looks at this library-wide pointer when it makes a button; the ones that exist
    // already keep their class.
    VrxPAutoHideButtonClass = RUNTIME_CLASS(MarkedAutoHideButton);
    ASSERT_TRUE(pane.SwitchAutoHide(TRUE));
    // The button was made during the call above, so the library's class can return at once and the
    // checks below still see the marked button.
    VrxPAutoHideButtonClass = pDefault;
    ASSERT_EQ(1, pStrip->GetButtonCount());
    EXPECT_TRUE(pStrip->GetButton(0)->IsKindOf(RUNTIME_CLASS(MarkedAutoHideButton)));
    EXPECT_EQ(&pane, pStrip->GetButton(0)->GetPane());
    // The replaced button has to work as well, so it is clicked to bring the pane in.
    SlideIn();
}
} // namespace
