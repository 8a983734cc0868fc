// The slots the library's single-document and MDI frames offer their bars
// and menus: all bars hide and come back with the client taking their room,
// a popup opened in the frame may be refused by it and is heard closing,
// the bar-list item of a popup becomes the list of the frame's bars, and
// the frame may keep a pane or a floating frame from closing, give a
// toolbar button's tooltip and draw a menu item's missing image.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/tests/SentMessageCounter.h"
#include "frames/FrameIds.h"
#include "gdi/CClientDC.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const UINT toolbarId = 0xE820;
const UINT barListItem = 0x8310;
const UINT otherCommand = 0x8311;
const UINT paneId = 0x8312;

// Works over either library frame, so the same switches and records serve both kinds. With the
// fields as they start, the frame refuses nothing, gives no tooltip and draws no image; a test
// changes just the field it is about.
template <class Base>
class SlotFrame : public Base
{
public:
    BOOL refusePopups = FALSE;
    BOOL refuseClosing = FALSE;
    int popupsClosed = 0;

    CString suppliedTooltip;
    BOOL drawImages = FALSE;
    std::vector<UINT> imagesDrawn;
    CRect lastImageRect;

    // One switch answers for docked panes here and for floating frames in ConfirmMiniFrameClose,
    // so a test can set refuseClosing once for both ways of closing.
    BOOL ConfirmBarClose(CVrxPBaseControlBar*) override { return !refuseClosing; }
    BOOL SupplyButtonTooltip(CVrxPToolbarButton*, CString& text) override
    {
        // An empty suppliedTooltip still overwrites the text but returns FALSE, and the button's
        // own text is then expected to be used.
        text = suppliedTooltip;
        return !suppliedTooltip.IsEmpty();
    }
    BOOL DrawMenuItemImage(CDC* pDC, const CVrxPToolbarMenuButton* pItem, const CRect& rect) override
    {
        // Returns before recording, so imagesDrawn holds just the items the frame really painted.
        if (!drawImages)
            return FALSE;
        imagesDrawn.push_back(pItem->commandId);
        lastImageRect = rect;
        // The whole rectangle gets one colour, so its centre pixel is enough to tell that the
        // image reached the window.
        pDC->FillSolidRect(&rect, imageColour);
        return TRUE;
    }
    static constexpr COLORREF imageColour = RGB(255, 0, 255);
    BOOL ConfirmMiniFrameClose(CVrxPMiniFrameWnd*) override { return !refuseClosing; }

    BOOL OnPopupMenuShown(CVrxPPopupMenu*) override { return !refusePopups; }
    void OnPopupMenuClosed(CVrxPPopupMenu* pPopup) override
    {
        popupsClosed++;
        // The base still gets the call, so counting does not take away the library's own handling
        // of a closed popup.
        Base::OnPopupMenuClosed(pPopup);
    }

protected:
    // MFC's frame deletes itself here. This one is a member of the fixture, so that delete would
    // free memory that was not allocated on its own.
    void PostNcDestroy() override {}
};

class SdiFrame : public SlotFrame<CVrxPFrameWnd>
{
public:
    CWnd view;

    BOOL MakeClient()
    {
        // AFX_IDW_PANE_FIRST is the id MFC's frame layout gives the room left over by the bars.
        // With another id the view would keep its 10 by 10 size and ClientTop would not follow the
        // bars.
        return view.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, AFX_IDW_PANE_FIRST);
    }
    HWND ClientWindow() { return view.GetSafeHwnd(); }
};

class MdiFrame : public SlotFrame<CVrxPMDIFrameWnd>
{
public:
    // Nothing to create: the MDI client window comes with the frame, so this only checks that it
    // is there.
    BOOL MakeClient() { return GetClientArea().GetSafeHwnd() != NULL; }
    HWND ClientWindow() { return GetClientArea().GetSafeHwnd(); }
};

// Sets up one frame with one docked toolbar, "Standard", holding one button, "Open". The tests
// lean on those two texts, on command 100 and on the bar being docked when they start.
template <class Frame>
class FrameSlotsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "slots", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 530, 430)));
        ASSERT_TRUE(frame.MakeClient());
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, CVrxPFrameHelper::userToolbarStyle, toolbarId));
        bar.SetWindowText("Standard");
        // No handler exists here for command 100, which is why an idle update disables the button.
        bar.InsertButtonCopy(CVrxPToolbarButton(100, -1, "Open"));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.GetBarManager().AddBar(&bar);
        frame.GetBarManager().DockControlBar(&bar, 0, nullptr);
        // Laid out before the test body runs, so the client already starts below the bar when a
        // test first measures it.
        frame.RecalcLayout();
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test before its own WM_CLOSE, so a popup still open is closed
        // here while its frame exists.
        if (CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup())
            pPopup->SendMessage(WM_CLOSE);
        frame.DestroyWindow();
    }
    // The client's top edge in the frame's client coordinates: 0 when nothing is docked above it,
    // otherwise the height the bars take there.
    int ClientTop()
    {
        CRect rect;
        ::GetWindowRect(frame.ClientWindow(), &rect);
        frame.ScreenToClient(&rect);
        return rect.top;
    }
    CVrxPPopupMenu* OpenPopup(HMENU hMenu)
    {
        CRect rectFrame;
        frame.GetWindowRect(&rectFrame);
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        // Without animation the popup does not depend on timed steps before a test reads or paints
        // it.
        pPopup->noAnimation = TRUE;
        return pPopup->CreatePopup(&frame, rectFrame.left + 60, rectFrame.top + 60, hMenu) ? pPopup : nullptr;
    }

    Frame frame;
    CVrxPToolBar bar;
};

using Frames = ::testing::Types<SdiFrame, MdiFrame>;
// Each test below is built twice, once per frame type. The bodies are templates, so the fixture's
// members need this-> to be found.
TYPED_TEST_SUITE(FrameSlotsTest, Frames);

// A floating toolbar goes while another application is active and comes
// back with this one, and its buttons are updated with the frame's.
TYPED_TEST(FrameSlotsTest, AFloatingToolbarFollowsTheApplicationAndTheIdleUpdates)
{
    ASSERT_TRUE(this->bar.FloatBar(CRect(300, 300, 0, 0), CVrxPControlBar::dockByWindowMenu, TRUE));
    CVrxPMiniFrameWnd* pMiniFrame = this->bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();
    ASSERT_TRUE(::IsWindowVisible(hMiniFrame));
    // Hidden first, then shown: the second step starts from a hidden window, so its result is a
    // real change and not the state the test began with.
    const struct
    {
        BOOL active;
        BOOL shown;
    } steps[] = {{FALSE, FALSE}, {TRUE, TRUE}};
    for (const auto& step : steps)
    {
        // Only the message is sent; the real active application does not change, so the result
        // does not hang on what else runs on the desktop.
        this->frame.SendMessage(WM_ACTIVATEAPP, static_cast<WPARAM>(step.active), 0);
        EXPECT_EQ(step.shown, ::IsWindowVisible(hMiniFrame)) << "application active: " << step.active;
    }
    // The frame's idle update reaches the floating frame, which passes it on
    // to its bar: the button no one handles goes disabled.
    ASSERT_EQ(0u, this->bar.ButtonAt(0)->style & CVrxPToolbarButton::styleDisabled);
    int nIdleUpdates = 0;
    {
        const SentMessageCounter counter(hMiniFrame, WM_IDLEUPDATECMDUI);
        this->frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        nIdleUpdates = counter.Count();
    }
    EXPECT_GE(nIdleUpdates, 1);
    EXPECT_NE(0u, this->bar.ButtonAt(0)->style & CVrxPToolbarButton::styleDisabled);
    // The bar is the test's: the floating frame lets go of it before it goes.
    this->bar.SetParent(&this->frame);
    // Windows destroys child windows with their parent, so the bar has to be the main frame's
    // child again before this call.
    pMiniFrame->ReleaseHostedBar();
}

TYPED_TEST(FrameSlotsTest, AllBarsHideAndComeBackWithTheClientFollowing)
{
    ASSERT_TRUE(this->bar.IsWindowVisible());
    const int nTopWithBar = this->ClientTop();
    // Guards the later check for 0: if the bar took no room to begin with, that check would pass
    // without anything having moved.
    ASSERT_GT(nTopWithBar, 0);

    this->frame.ShowAllBars(FALSE);
    EXPECT_FALSE(this->bar.IsWindowVisible());
    EXPECT_EQ(0, this->ClientTop()) << "the client took the bar's room";
    this->frame.ShowAllBars(TRUE);
    EXPECT_TRUE(this->bar.IsWindowVisible());
    EXPECT_EQ(nTopWithBar, this->ClientTop());
}

// The frame's bars leave its list as the bar manager's callers ask: in
// another's place, and destroyed.
TYPED_TEST(FrameSlotsTest, ABarLeavesTheFramesBarsWithWhatItsCallerAsks)
{
    CWnd other;
    ASSERT_TRUE(other.Create("STATIC", "other", WS_CHILD, CRect(0, 0, 10, 10), &this->frame, 0xE8A0));
    // A reference to the manager's own list, so the lookups after each call see the changed list.
    const CObList& bars = this->frame.GetBarManager().GetBarList();
    POSITION posBar = bars.Find(&this->bar);
    ASSERT_NE(nullptr, posBar);
    // GetNext moves posBar on to the entry after the bar, or to NULL when the bar is last. The
    // neighbour itself is remembered, because positions are not relied on once the list changes.
    bars.GetNext(posBar);
    const CObject* pAfter = posBar != NULL ? bars.GetAt(posBar) : nullptr;

    // The first TRUE asks for the bar's window to be destroyed, and the last argument takes its
    // place: a list of bar, X becomes other, X.
    EXPECT_TRUE(this->frame.UnregisterBar(&this->bar, TRUE, FALSE, FALSE, &other));
    EXPECT_EQ(nullptr, bars.Find(&this->bar));
    POSITION posOther = bars.Find(&other);
    ASSERT_NE(nullptr, posOther) << "the replacement is listed";
    bars.GetNext(posOther);
    EXPECT_EQ(pAfter, posOther != NULL ? bars.GetAt(posOther) : nullptr) << "where the bar was";
    EXPECT_EQ(NULL, this->bar.GetSafeHwnd()) << "destroyed";
    EXPECT_TRUE(this->frame.UnregisterBar(&other));
    EXPECT_FALSE(this->frame.UnregisterBar(&other)) << "listed no more";
}

TYPED_TEST(FrameSlotsTest, APopupInTheFrameMayBeRefusedAndIsHeardClosing)
{
    EXPECT_EQ(&this->frame, CVrxPFrameSlots::Of(&this->bar));
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, otherCommand, "Other");
    CVrxPPopupMenu* pPopup = this->OpenPopup(hMenu);
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(0, this->frame.popupsClosed);
    // Sent, not posted, so the frame has heard the closing by the time the count is read on the
    // next line.
    pPopup->SendMessage(WM_CLOSE);
    EXPECT_EQ(1, this->frame.popupsClosed);

    this->frame.refusePopups = TRUE;
    hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, otherCommand, "Other");
    EXPECT_EQ(nullptr, this->OpenPopup(hMenu));
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
}

TYPED_TEST(FrameSlotsTest, TheBarListItemBecomesTheListOfTheFramesBars)
{
    this->frame.GetBarManager().SetBarContextMenu(TRUE, 0, "", FALSE);
    // The item is known by this command id, not by its text; 0x8311 in the same kind of menu is
    // left alone.
    this->frame.GetFrameHelper().barListItem = barListItem;
    struct Case
    {
        UINT command;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {barListItem, {"Standard"}},
        {otherCommand, {"Other"}},
    };
    for (const Case& c : cases)
    {
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuA(hMenu, MF_STRING, c.command, c.command == barListItem ? "Bars" : "Other");
        CVrxPPopupMenu* pPopup = this->OpenPopup(hMenu);
        ASSERT_NE(nullptr, pPopup);
        std::vector<std::string> items;
        // The texts are compared as a whole list, so a "Bars" item left beside "Standard" would
        // fail as well as a missing bar.
        for (int i = 0; i < pPopup->MenuBar()->ButtonCount(); i++)
            items.push_back(static_cast<LPCTSTR>(pPopup->MenuBar()->ButtonAt(i)->text));
        EXPECT_EQ(c.items, items) << c.command;
        pPopup->SendMessage(WM_CLOSE);
    }

    // While customising the list cannot be shown.
    const BOOL bCustomize = CVrxPToolBar::customizeMode;
    CVrxPToolBar::customizeMode = TRUE;
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuA(hMenu, MF_STRING, barListItem, "Bars");
    // EXPECT and not ASSERT: a failure must still reach the line that restores the mode.
    EXPECT_EQ(nullptr, this->OpenPopup(hMenu));
    CVrxPToolBar::customizeMode = bCustomize;
}
TYPED_TEST(FrameSlotsTest, TheFrameMayKeepAPaneOrAFloatingFrameOpen)
{
    CVrxPDockingControlBar pane;
    ASSERT_TRUE(pane.Create("Output", &this->frame, CSize(120, 120), TRUE, paneId,
                            WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, 32, 15));
    this->frame.GetBarManager().AddBar(&pane);
    this->frame.GetBarManager().DockControlBar(&pane, 0, nullptr);
    this->frame.RecalcLayout();
    // Presses and releases the pane's close button as the mouse would. The button's rectangle
    // counts from the window's corner, so with the window at (200, 300) a centre of (100, 4) is
    // (300, 304) on the screen. The press is a non-client message and takes that screen point; the
    // release is a client message, so the point is converted first.
    auto pressClose = [&pane]() {
        CRect rectWindow;
        pane.GetWindowRect(&rectWindow);
        CRect rect = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitPaneClose)->GetRect();
        rect.OffsetRect(rectWindow.TopLeft());
        CPoint point = rect.CenterPoint();
        pane.SendMessage(WM_NCLBUTTONDOWN, CVrxPMiniFrameTitleButton::hitPaneClose, MAKELPARAM(point.x, point.y));
        pane.ScreenToClient(&point);
        pane.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    };
    for (const BOOL bRefuse : {TRUE, FALSE})
    {
        this->frame.refuseClosing = bRefuse;
        // Shown anew in each round, so neither round depends on how the one before ended.
        pane.ShowPane(TRUE);
        ASSERT_TRUE(pane.IsPaneVisible());
        pressClose();
        EXPECT_EQ(bRefuse, pane.IsPaneVisible()) << "refused " << bRefuse;
    }

    // The last round closed the pane, so it is shown again before it floats.
    pane.ShowPane(TRUE);
    CRect rectFrame;
    this->frame.GetWindowRect(&rectFrame);
    ASSERT_TRUE(pane.FloatPane(CRect(rectFrame.left + 80, rectFrame.top + 80, rectFrame.left + 280, rectFrame.top + 240)));
    CVrxPMiniFrameWnd* pMiniFrame = pane.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_EQ(&this->frame, CVrxPFrameSlots::OwnerOf(pMiniFrame));
    // The refusal has to come first: nothing shows the pane again in this loop, and the second
    // round closes it for good.
    for (const BOOL bRefuse : {TRUE, FALSE})
    {
        this->frame.refuseClosing = bRefuse;
        pMiniFrame->SendMessage(WM_CLOSE);
        EXPECT_EQ(bRefuse, pane.IsPaneVisible()) << "refused " << bRefuse;
    }
    // The pane is local and goes before TearDown destroys the frame, so its window is destroyed
    // here while the object is still whole.
    pane.DestroyWindow();
}

// Docked or floating, a toolbar's button takes its tooltip from the frame
// when the frame gives one.
TYPED_TEST(FrameSlotsTest, TheFrameMayGiveAToolbarButtonsTooltip)
{
    // Docked comes first because the bar is not docked again; it leaves the loop floating, which
    // the clean-up after it counts on.
    for (const BOOL bFloating : {FALSE, TRUE})
    {
        const char* const what = bFloating ? "floating" : "docked";
        if (bFloating)
        {
            ASSERT_TRUE(this->bar.FloatBar(CRect(300, 300, 0, 0), CVrxPControlBar::dockByWindowMenu, TRUE));
            ASSERT_NE(nullptr, this->bar.FindMiniFrameParent());
        }
        // Read after floating, since the bar may lay out its buttons differently there.
        const CPoint point = this->bar.ButtonAt(0)->rect.CenterPoint();
        for (const char* supplied : {"From the frame", ""})
        {
            this->frame.suppliedTooltip = supplied;
            TOOLINFO info = {};
            info.cbSize = TTTOOLINFOA_V2_SIZE;
            EXPECT_EQ(100, this->bar.OnToolHitTest(point, &info)) << what;
            EXPECT_STREQ(*supplied != '\0' ? supplied : "Open", info.lpszText) << what;
            // The hit test hands over a malloc'd text, as MFC's tooltips expect, and the caller
            // frees it in each round.
            free(info.lpszText);
        }
    }
    // The bar is the test's: the floating frame lets go of it before it goes.
    CVrxPMiniFrameWnd* pMiniFrame = this->bar.FindMiniFrameParent();
    this->bar.SetParent(&this->frame);
    pMiniFrame->ReleaseHostedBar();
}

TYPED_TEST(FrameSlotsTest, TheFrameMayDrawTheImageOfAMenuItemWithoutOne)
{
    for (const BOOL bDraw : {FALSE, TRUE})
    {
        this->frame.drawImages = bDraw;
        // Both rounds share the frame, so what an earlier round recorded must not count for this
        // one.
        this->frame.imagesDrawn.clear();
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuA(hMenu, MF_STRING, otherCommand, "Other");
        CVrxPPopupMenu* pPopup = this->OpenPopup(hMenu);
        ASSERT_NE(nullptr, pPopup);
        CVrxPPopupMenuBar* pItems = pPopup->MenuBar();
        // RDW_UPDATENOW paints before the call returns, so imagesDrawn is complete when it is
        // checked.
        pItems->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        if (bDraw)
        {
            ASSERT_FALSE(this->frame.imagesDrawn.empty());
            EXPECT_EQ(otherCommand, this->frame.imagesDrawn.front());
            CClientDC dc(pItems);
            // The rectangle was recorded while the menu bar painted itself, so it fits a client DC
            // of that same window.
            EXPECT_EQ(this->frame.imageColour, dc.GetPixel(this->frame.lastImageRect.CenterPoint()));
        }
        else
        {
            EXPECT_TRUE(this->frame.imagesDrawn.empty());
        }
        pPopup->SendMessage(WM_CLOSE);
    }
}
} // namespace
