// The library's in-place frames in a container of the test's own: the
// server's toolbar docks on the container's frame window through a library
// container frame, takes the border space it needs, gets its idle updates
// from the in-place frame and goes with the activation; the in-place frame
// is the top-level frame toolbars resolve to while it is active.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/ole/VrxPOleFrames.h"
#include "docking/preview/CVrxPPrintPreviewView.h"
#include "frames/FrameIds.h"
#include "ole/COleServerDoc.h"
#include "printing/CPrintPreviewState.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarCustomize.h"

#include "../../../../framework/ole/tests/TestInPlaceContainer.h"
#include "OleTestServer.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// A library frame that stands for the one active before the server.
class EarlierFrame : public CVrxPFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

template <class Frame>
class OleFramesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(container.Open(CRect(60, 60, 620, 460), "container"));
        doc.m_pInPlaceFrameClass = RUNTIME_CLASS(Frame);
        doc.m_pInPlaceViewClass = RUNTIME_CLASS(InPlaceView);
        ASSERT_TRUE(earlier.Create(nullptr, "earlier", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 150)));
        VrxPTopLevelFrameOverride = nullptr;
    }
    void TearDown() override
    {
        doc.DeactivateInPlace();
        container.Close();
        if (earlier.GetSafeHwnd() != NULL)
            earlier.DestroyWindow();
        VrxPTopLevelFrameOverride = nullptr;
    }
    Frame* InPlaceFrame() { return dynamic_cast<Frame*>(doc.GetInPlaceFrame()); }
    static CRect RectIn(HWND hWnd, HWND hParent)
    {
        CRect rect;
        ::GetWindowRect(hWnd, &rect);
        ::MapWindowPoints(NULL, hParent, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    // A popup with the server's first two commands at the screen point,
    // opened from pParent; null when it did not open.
    static CVrxPPopupMenu* OpenPopup(CWnd* pParent, CPoint point)
    {
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenuA(hMenu, MF_STRING, kEnabledCommand, "Bold");
        ::AppendMenuA(hMenu, MF_STRING, kDisabledCommand, "Italic");
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->noAnimation = TRUE;
        return pPopup->CreatePopup(pParent, point.x, point.y, hMenu) ? pPopup : nullptr;
    }

    TestInPlaceContainer container;
    COleServerDoc doc;
    EarlierFrame earlier;
};

// Records the check an update handler gives.
class CheckProbe : public CCmdUI
{
public:
    int checked = -1;
    void SetCheck(int nCheck) override { checked = nCheck; }
};

using ServerFrames = ::testing::Types<IPServerFrame, DocIPServerFrame>;
TYPED_TEST_SUITE(OleFramesTest, ServerFrames);

TYPED_TEST(OleFramesTest, TheServersToolbarDocksOnTheContainersFrameAndTakesItsBorder)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    CVrxPOleCntrFrameWnd* pContainer = dynamic_cast<CVrxPOleCntrFrameWnd*>(pFrame->GetContainerFrame());
    ASSERT_NE(nullptr, pContainer) << "the framework's container frame was replaced";
    EXPECT_EQ(pContainer, CWnd::FromHandlePermanent(this->container.frameWindow));
    EXPECT_EQ(&pContainer->GetBarManager(), CVrxPDockingUtils::LocateBarManager(pContainer));
    EXPECT_EQ(&pFrame->GetBarManager(), CVrxPDockingUtils::LocateBarManager(pFrame));
    EXPECT_EQ(pContainer, pContainer->GetBarManager().GetOwnerFrame());
    EXPECT_EQ(pFrame, pFrame->GetBarManager().GetOwnerFrame());

    CVrxPToolBar& toolbar = pFrame->toolbar;
    ASSERT_TRUE(::IsWindow(toolbar.GetSafeHwnd()));
    EXPECT_TRUE(toolbar.IsWindowVisible());
    EXPECT_TRUE(::IsChild(this->container.frameWindow, toolbar.GetSafeHwnd()));
    ASSERT_NE(nullptr, toolbar.GetDockSite());
    EXPECT_EQ(pContainer, toolbar.GetDockSite()->GetParent());
    const CRect rectBar = this->RectIn(toolbar.GetSafeHwnd(), this->container.frameWindow);
    EXPECT_EQ(0, rectBar.top) << "docked at the top of the container's frame";
    EXPECT_GT(rectBar.Height(), 0);

    const CRect border(this->container.borderSet);
    EXPECT_EQ(0, border.left);
    EXPECT_EQ(0, border.right);
    EXPECT_EQ(0, border.bottom);
    EXPECT_GE(border.top, rectBar.bottom) << "the border holds the toolbar";
    EXPECT_EQ(border.top, this->RectIn(this->container.siteWindow, this->container.frameWindow).top);

    // The container's own resize renegotiates through the library's layout.
    this->container.ResizeFrame(480, 360);
    CRect client;
    ::GetClientRect(this->container.frameWindow, &client);
    EXPECT_EQ(0, this->RectIn(toolbar.GetSafeHwnd(), this->container.frameWindow).top);
    EXPECT_EQ(border.top, this->container.borderSet.top);
    EXPECT_LE(this->RectIn(toolbar.GetSafeHwnd(), this->container.frameWindow).right, client.right);
}

TYPED_TEST(OleFramesTest, TheInPlaceFramesIdleUpdateReachesTheContainersBars)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    CVrxPToolBar& toolbar = pFrame->toolbar;
    const int nEnabled = toolbar.IndexOfCommand(kEnabledCommand);
    const int nDisabled = toolbar.IndexOfCommand(kDisabledCommand);
    ASSERT_GE(nEnabled, 0);
    ASSERT_GE(nDisabled, 0);
    ASSERT_EQ(0u, toolbar.ButtonAt(nDisabled)->style & CVrxPToolbarButton::styleDisabled);
    pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_NE(0u, toolbar.ButtonAt(nDisabled)->style & CVrxPToolbarButton::styleDisabled);
    EXPECT_EQ(0u, toolbar.ButtonAt(nEnabled)->style & CVrxPToolbarButton::styleDisabled);
}

TYPED_TEST(OleFramesTest, AnAcceleratorsCommandCountsAsUsedAndNoneRunsWhileCustomising)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    const UINT nUsedBefore = CVrxPCommandUsage::Global().GetCount(kEnabledCommand);
    pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(kEnabledCommand, 1), 0);
    EXPECT_EQ(kEnabledCommand, pFrame->lastCommand);
    EXPECT_EQ(nUsedBefore + 1, CVrxPCommandUsage::Global().GetCount(kEnabledCommand));

    pFrame->lastCommand = 0;
    CVrxPToolBar::customizeMode = TRUE;
    pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(kEnabledCommand, 0), 0);
    CVrxPToolBar::customizeMode = FALSE;
    EXPECT_EQ(0u, pFrame->lastCommand);
}

// The customise sheet over the in-place frame makes its floating panes wait,
// as over any other frame, and gives them back when it closes.
TYPED_TEST(OleFramesTest, ItsFloatingPanesWaitWhileTheCustomiseSheetIsOpen)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDockingControlBar pane;
    ASSERT_TRUE(pane.Create("Pane", pFrame, CSize(120, 120), TRUE, 402, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 32,
                            15));
    auto* pMiniFrame = new CVrxPMiniFrameWnd;
    ASSERT_TRUE(pMiniFrame->CreateFor(&pane, pFrame, CRect(100, 300, 300, 450)));
    ASSERT_NE(nullptr, pFrame->GetBarManager().GetMiniFrames().Find(pMiniFrame));

    auto* pSheet = new CVrxPToolbarCustomize(pFrame, FALSE, 0x2F);
    ASSERT_TRUE(pSheet->Create());
    windriver::pump();
    EXPECT_FALSE(pMiniFrame->IsWindowEnabled());
    pSheet->DestroyWindow();
    windriver::pump();
    EXPECT_TRUE(pMiniFrame->IsWindowEnabled());
    pMiniFrame->DestroyWindow();
}

TYPED_TEST(OleFramesTest, TheActiveInPlaceFrameIsTheTopLevelFrameUntilItGoes)
{
    VrxPTopLevelFrameOverride = &this->earlier;
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    EXPECT_EQ(pFrame, VrxPTopLevelFrameOverride);
    EXPECT_EQ(pFrame, ResolveTopLevelFrame(&pFrame->toolbar)) << "the toolbar resolves to the in-place frame";
    EXPECT_EQ(this->earlier.GetSafeHwnd(), pFrame->GetPreviousTopLevelFrame());

    // The container's frame losing and regaining activation.
    this->container.activeObject->OnFrameWindowActivate(FALSE);
    EXPECT_EQ(&this->earlier, VrxPTopLevelFrameOverride);
    this->container.activeObject->OnFrameWindowActivate(TRUE);
    EXPECT_EQ(pFrame, VrxPTopLevelFrameOverride);

    this->doc.DeactivateInPlace();
    EXPECT_EQ(&this->earlier, VrxPTopLevelFrameOverride) << "the earlier frame is back";
    EXPECT_EQ(&this->earlier, ResolveTopLevelFrame(nullptr));
}

TYPED_TEST(OleFramesTest, DestroyingTheInPlaceFrameGivesTheOverrideBack)
{
    VrxPTopLevelFrameOverride = &this->earlier;
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    ASSERT_EQ(this->InPlaceFrame(), VrxPTopLevelFrameOverride);
    ::DestroyWindow(this->container.siteWindow);
    EXPECT_FALSE(this->doc.IsInPlaceActive());
    EXPECT_EQ(&this->earlier, VrxPTopLevelFrameOverride);

    // An earlier frame that is gone meanwhile is not brought back.
    this->container.Close();
    ASSERT_TRUE(this->container.Open(CRect(60, 60, 620, 460), "container"));
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    this->earlier.DestroyWindow();
    this->doc.DeactivateInPlace();
    EXPECT_EQ(nullptr, VrxPTopLevelFrameOverride);
    EXPECT_EQ(nullptr, ResolveTopLevelFrame(nullptr));
}

TYPED_TEST(OleFramesTest, DeactivationTakesTheServersBarsAndLeavesTheContainersWindows)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    const HWND hToolbar = pFrame->toolbar.GetSafeHwnd();
    std::vector<HWND> before;
    for (HWND hChild = ::GetTopWindow(this->container.frameWindow); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        before.push_back(hChild);
    ASSERT_GT(before.size(), 2u) << "dock sites besides the container's two windows";

    this->doc.DeactivateInPlace();
    EXPECT_FALSE(::IsWindow(hToolbar));
    std::vector<HWND> after;
    for (HWND hChild = ::GetTopWindow(this->container.frameWindow); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        after.push_back(hChild);
    EXPECT_EQ(2u, after.size()) << "only the container's own windows are left";
    EXPECT_TRUE(::IsWindow(this->container.siteWindow));
    EXPECT_TRUE(::IsWindow(this->container.statusWindow));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(this->container.frameWindow));
    EXPECT_EQ(0, this->container.SiteReferences());
    EXPECT_EQ(0, this->container.FrameReferences());
}
// A popup opened from the server's toolbar on the container's frame serves
// the in-place frame: it may refuse the popup, hears it close, and gets the
// command chosen in it.
TYPED_TEST(OleFramesTest, PopupsOfTheServersBarsServeTheInPlaceFrame)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    CRect rectBar;
    pFrame->toolbar.GetWindowRect(&rectBar);

    CVrxPPopupMenu* pPopup = this->OpenPopup(&pFrame->toolbar, rectBar.CenterPoint());
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(pPopup, CVrxPPopupMenu::ActivePopup());
    EXPECT_EQ(0, pFrame->popupsClosed);
    pPopup->ExecuteCommand(kEnabledCommand);
    windriver::pump();
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
    EXPECT_EQ(1, pFrame->popupsClosed);
    EXPECT_EQ(kEnabledCommand, pFrame->lastCommand) << "the command reached the in-place frame";

    pFrame->refusePopups = TRUE;
    EXPECT_EQ(nullptr, this->OpenPopup(&pFrame->toolbar, rectBar.CenterPoint()));
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
}

// The in-place frame losing the activation, or going, closes the open popup.
TYPED_TEST(OleFramesTest, DeactivationAndDestructionCloseTheOpenPopup)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    CRect rectBar;
    pFrame->toolbar.GetWindowRect(&rectBar);

    CVrxPPopupMenu* pPopup = this->OpenPopup(&pFrame->toolbar, rectBar.CenterPoint());
    ASSERT_NE(nullptr, pPopup);
    HWND hPopup = pPopup->GetSafeHwnd();
    pFrame->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());

    pPopup = this->OpenPopup(&pFrame->toolbar, rectBar.CenterPoint());
    ASSERT_NE(nullptr, pPopup);
    hPopup = pPopup->GetSafeHwnd();
    this->doc.DeactivateInPlace();
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, CVrxPPopupMenu::ActivePopup());
}

// Presses the in-place frame translates while a popup is open: on the
// shade the popup closes and the press is taken; outside it closes and the
// press goes on; on the items nothing happens.
TYPED_TEST(OleFramesTest, PressesWhileAPopupIsOpenGoThroughTheFrameHelper)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    const BOOL bShadows = CVrxPToolBar::menuShadows;
    CVrxPToolBar::menuShadows = TRUE;
    enum Where
    {
        onItems,
        onShade,
        outside
    };
    struct Case
    {
        UINT message;
        Where where;
        BOOL taken;
        BOOL closed;
    };
    const Case cases[] = {
        {WM_NCLBUTTONDOWN, outside, FALSE, TRUE}, {WM_NCRBUTTONDOWN, onShade, TRUE, TRUE},
        {WM_NCLBUTTONDOWN, onItems, FALSE, FALSE}, {WM_LBUTTONDOWN, outside, FALSE, TRUE},
        {WM_RBUTTONDOWN, onShade, TRUE, TRUE},     {WM_MBUTTONDOWN, onItems, FALSE, FALSE},
    };
    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    for (const Case& c : cases)
    {
        CVrxPPopupMenu* pPopup = this->OpenPopup(pFrame, rectFrame.TopLeft() + CPoint(40, 40));
        ASSERT_NE(nullptr, pPopup);
        const HWND hPopup = pPopup->GetSafeHwnd();
        ASSERT_GT(pPopup->ShadeDepth(), 0);
        CRect rectPopup;
        pPopup->GetWindowRect(&rectPopup);
        CPoint point = c.where == onItems   ? CPoint(rectPopup.left + 8, rectPopup.top + 8)
                       : c.where == onShade ? CPoint(rectPopup.right - 1, rectPopup.CenterPoint().y)
                                            : CPoint(rectPopup.right + 30, rectPopup.bottom + 30);
        MSG msg = {};
        msg.hwnd = pFrame->GetSafeHwnd();
        msg.message = c.message;
        if (c.message == WM_NCLBUTTONDOWN || c.message == WM_NCRBUTTONDOWN)
            msg.wParam = HTCAPTION;
        else
            pFrame->ScreenToClient(&point);
        msg.lParam = MAKELPARAM(point.x, point.y);
        EXPECT_EQ(c.taken, pFrame->PreTranslateMessage(&msg)) << "message " << c.message << ", place " << c.where;
        EXPECT_EQ(c.closed, !::IsWindow(hPopup)) << "message " << c.message << ", place " << c.where;
        if (::IsWindow(hPopup))
            ::SendMessage(hPopup, WM_CLOSE, 0, 0);
    }
    CVrxPToolBar::menuShadows = bShadows;
}

// The View menu's bar items find the frame's own bars by id.
TYPED_TEST(OleFramesTest, TheViewBarItemsShowAndHideTheFramesBars)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    CVrxPToolBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(pFrame, CVrxPFrameHelper::userToolbarStyle,
                                           CVrxPFrameSlots::viewToolbarCommand));
    ASSERT_TRUE(pFrame->RegisterBar(&bar));
    EXPECT_EQ(&bar, pFrame->LookupBarById(CVrxPFrameSlots::viewToolbarCommand));

    CheckProbe probe;
    EXPECT_TRUE(pFrame->OnCmdMsg(CVrxPFrameSlots::viewToolbarCommand, CN_UPDATE_COMMAND_UI, &probe, nullptr));
    EXPECT_EQ(1, probe.checked);
    EXPECT_TRUE(pFrame->OnCmdMsg(CVrxPFrameSlots::viewToolbarCommand, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_TRUE(pFrame->OnCmdMsg(CVrxPFrameSlots::viewToolbarCommand, CN_UPDATE_COMMAND_UI, &probe, nullptr));
    EXPECT_EQ(0, probe.checked);
    EXPECT_TRUE(pFrame->OnCmdMsg(CVrxPFrameSlots::viewToolbarCommand, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(bar.IsWindowVisible());

    // Without a status bar or rebar their items are left to others.
    for (UINT nID : {CVrxPFrameSlots::viewStatusBarCommand, CVrxPFrameSlots::viewReBarCommand})
    {
        CheckProbe none;
        EXPECT_FALSE(pFrame->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &none, nullptr)) << nID;
        EXPECT_EQ(-1, none.checked);
        EXPECT_FALSE(pFrame->OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr)) << nID;
    }
    EXPECT_TRUE(pFrame->UnregisterBar(&bar));
    bar.DestroyWindow();
}

// A bar that counts the whole layouts reaching it and may be one the bar
// manager keeps through a preview.
class MeasuredBar : public CVrxPToolBar
{
public:
    int layouts = 0;
    BOOL keptInPreview = FALSE;
    void AdjustBarLayout() override
    {
        layouts++;
        CVrxPToolBar::AdjustBarLayout();
    }
    BOOL CanHideInPreview() const override { return !keptInPreview; }
};

// The frames' layouts run the bar manager's whole layout, which lets each
// bar take its size before the edges are handed out.
TYPED_TEST(OleFramesTest, TheFramesLayoutsLetTheirBarsTakeTheirSizesFirst)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    CVrxPOleCntrFrameWnd* pContainer = dynamic_cast<CVrxPOleCntrFrameWnd*>(pFrame->GetContainerFrame());
    ASSERT_NE(nullptr, pContainer);
    MeasuredBar inPlaceBar;
    ASSERT_TRUE(inPlaceBar.CreateWithDefaultStyle(pFrame, CVrxPFrameHelper::userToolbarStyle & ~WS_VISIBLE, 0xE8B0));
    ASSERT_TRUE(pFrame->RegisterBar(&inPlaceBar));
    MeasuredBar containerBar;
    ASSERT_TRUE(
        containerBar.CreateWithDefaultStyle(pContainer, CVrxPFrameHelper::userToolbarStyle & ~WS_VISIBLE, 0xE8B1));
    ASSERT_TRUE(pContainer->GetBarManager().AddBar(&containerBar));

    pFrame->RecalcLayout();
    EXPECT_GE(inPlaceBar.layouts, 1) << "the in-place frame's";
    pContainer->RecalcLayout();
    EXPECT_GE(containerBar.layouts, 1) << "the container frame's";
    EXPECT_TRUE(pFrame->UnregisterBar(&inPlaceBar, TRUE));
    EXPECT_TRUE(pContainer->UnregisterBar(&containerBar, TRUE));
}

// The framework hides the windows under its control-bar ids for a preview;
// a library bar that the bar manager keeps through the preview stays.
TYPED_TEST(OleFramesTest, APreviewInTheInPlaceFrameKeepsTheBarsTheBarManagerKeeps)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    MeasuredBar kept;
    kept.keptInPreview = TRUE;
    ASSERT_TRUE(kept.CreateWithDefaultStyle(pFrame, CVrxPFrameHelper::userToolbarStyle, AFX_IDW_CONTROLBAR_FIRST + 5));
    ASSERT_TRUE(pFrame->RegisterBar(&kept));
    CWnd other;
    ASSERT_TRUE(other.Create("STATIC", "other", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pFrame,
                             AFX_IDW_CONTROLBAR_FIRST + 6));
    ASSERT_TRUE(kept.IsWindowVisible());

    CPrintPreviewState state;
    pFrame->OnSetPreviewMode(TRUE, &state);
    EXPECT_TRUE(kept.IsWindowVisible()) << "the bar manager's bar stays";
    EXPECT_FALSE(other.IsWindowVisible()) << "another window steps aside";
    EXPECT_EQ(1u << 6, state.dwStates) << "the framework shows only that one again";
    pFrame->OnSetPreviewMode(FALSE, &state);
    EXPECT_TRUE(kept.IsWindowVisible());
    EXPECT_TRUE(other.IsWindowVisible());
    EXPECT_TRUE(pFrame->UnregisterBar(&kept, TRUE));
}

// The library's preview as the container frame's view takes the room the
// container's bars leave, less the border space, while its bar manager
// previews, and stays where it is otherwise.
TYPED_TEST(OleFramesTest, TheContainerFramePlacesALibraryPreviewInTheRoomItsBarsLeave)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    CVrxPOleCntrFrameWnd* pContainer = dynamic_cast<CVrxPOleCntrFrameWnd*>(pFrame->GetContainerFrame());
    ASSERT_NE(nullptr, pContainer);
    for (const BOOL bPreview : {FALSE, TRUE})
    {
        CPrintPreviewState state;
        if (bPreview)
            pContainer->GetBarManager().SetPrintPreviewMode(TRUE, &state);
        // Not shown: a preview without a print job has nothing to paint.
        auto* pPreview = new CVrxPPrintPreviewView;
        const CRect rectStart(5, 5, 25, 25);
        ASSERT_TRUE(pPreview->Create(nullptr, "preview", WS_CHILD, rectStart, pContainer, AFX_IDW_PANE_FIRST + 1,
                                     nullptr));
        pContainer->SetActiveView(pPreview, FALSE);
        pContainer->RecalcLayout();
        CRect expected = rectStart;
        if (bPreview)
        {
            expected = pContainer->GetBarManager().GetOuterRect();
            const CRect border = pContainer->m_rectBorder;
            expected.DeflateRect(border.left, border.top, border.right, border.bottom);
            EXPECT_GT(expected.Height(), 0);
        }
        EXPECT_EQ(expected, this->RectIn(pPreview->GetSafeHwnd(), this->container.frameWindow))
            << "preview " << bPreview;
        pContainer->SetActiveView(nullptr, FALSE);
        pPreview->DestroyWindow();
        if (bPreview)
            pContainer->GetBarManager().SetPrintPreviewMode(FALSE, &state);
    }
}

// All bars of the container's frame hide with the in-place bars and come
// back, and the border follows them.
TYPED_TEST(OleFramesTest, TheContainerFrameHidesAndShowsAllItsBars)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    CVrxPOleCntrFrameWnd* pContainer = dynamic_cast<CVrxPOleCntrFrameWnd*>(pFrame->GetContainerFrame());
    ASSERT_NE(nullptr, pContainer);
    EXPECT_EQ(pContainer, CVrxPDockingFrameSlots::Of(&pFrame->toolbar));
    const LONG borderTop = this->container.borderSet.top;
    ASSERT_GT(borderTop, 0);

    pContainer->ShowAllBars(FALSE);
    EXPECT_FALSE(pFrame->toolbar.IsWindowVisible());
    EXPECT_EQ(0, this->container.borderSet.top) << "the container has its room back";
    pContainer->ShowAllBars(TRUE);
    EXPECT_TRUE(pFrame->toolbar.IsWindowVisible());
    EXPECT_EQ(borderTop, this->container.borderSet.top);
}

// The server's toolbar floated off the container's frame gives the
// container its room back at once, and its floating frame takes the
// keyboard focus, as a bar that takes the focus when floated does.
TYPED_TEST(OleFramesTest, AToolbarFloatedOffTheContainersFrameGivesItsRoomBack)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    ASSERT_GT(this->container.borderSet.top, 0);
    ::SetFocus(this->container.frameWindow);
    const HWND hFocus = ::GetFocus();
    ASSERT_NE(HWND(NULL), hFocus);

    ASSERT_TRUE(pFrame->toolbar.FloatBar(CRect(300, 300, 400, 330), CVrxPControlBar::dockByWindowMenu, TRUE));
    CVrxPMiniFrameWnd* pMiniFrame = pFrame->toolbar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_EQ(0, this->container.borderSet.top) << "the container has its room back";
    EXPECT_NE(hFocus, ::GetFocus());
    EXPECT_TRUE(::GetFocus() == pMiniFrame->GetSafeHwnd() || ::IsChild(pMiniFrame->GetSafeHwnd(), ::GetFocus()));
}

// The container resizing its window by itself, or the user dragging its
// border, lays the server's bars out again.
TYPED_TEST(OleFramesTest, TheContainersOwnResizeLaysTheServersBarsOut)
{
    ASSERT_TRUE(this->doc.ActivateInPlace(this->container.Site()));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    const HWND hDockBar = pFrame->toolbar.GetDockSite()->GetSafeHwnd();

    this->container.calls.clear();
    ::SetWindowPos(this->container.frameWindow, NULL, 0, 0, 420, 330, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect client;
    ::GetClientRect(this->container.frameWindow, &client);
    EXPECT_EQ(client.Width(), this->RectIn(hDockBar, this->container.frameWindow).Width());
    EXPECT_NE(this->container.calls.end(),
              std::find(this->container.calls.begin(), this->container.calls.end(), "SetBorderSpace"));

    CRect rectWindow;
    ::GetWindowRect(this->container.frameWindow, &rectWindow);
    this->container.calls.clear();
    CRect rectSame = rectWindow;
    ::SendMessage(this->container.frameWindow, WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&rectSame));
    EXPECT_TRUE(this->container.calls.empty()) << "a step that keeps the size leaves the bars";
    CRect rectWider(rectWindow.left, rectWindow.top, rectWindow.right + 40, rectWindow.bottom);
    ::SendMessage(this->container.frameWindow, WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&rectWider));
    EXPECT_NE(this->container.calls.end(),
              std::find(this->container.calls.begin(), this->container.calls.end(), "SetBorderSpace"));
}

// Run as an embedded object's verb, the activation gives the server its
// library bars on the container's frame and the container a shared menu
// whose server part sends its commands to the in-place frame.
TYPED_TEST(OleFramesTest, AVerbShowsTheServersBarsAndTheMergedMenu)
{
    HMENU hServer = ::CreateMenu();
    ::AppendMenuA(hServer, MF_POPUP, reinterpret_cast<UINT_PTR>(::CreatePopupMenu()), "&Table");
    this->doc.m_hMenuInPlace = hServer;
    IOleObject* pObject = this->doc.GetOleObject();
    ASSERT_EQ(S_OK, pObject->DoVerb(OLEIVERB_UIACTIVATE, nullptr, this->container.ClientSite(), 0, NULL, nullptr));
    TypeParam* pFrame = this->InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    EXPECT_EQ(pFrame, VrxPTopLevelFrameOverride);
    EXPECT_TRUE(pFrame->toolbar.IsWindowVisible());
    EXPECT_TRUE(::IsChild(this->container.frameWindow, pFrame->toolbar.GetSafeHwnd()));
    EXPECT_NE(nullptr, dynamic_cast<CVrxPOleCntrFrameWnd*>(pFrame->GetContainerFrame()));
    EXPECT_EQ((std::vector<std::string>{"&File", "&Table", "&Window"}), this->container.shownMenu);
    EXPECT_EQ(pFrame->GetSafeHwnd(), this->container.menuCommandWindow);

    EXPECT_EQ(S_OK, pObject->Close(OLECLOSE_NOSAVE));
    EXPECT_TRUE(this->container.shownMenu.empty());
    EXPECT_EQ(nullptr, VrxPTopLevelFrameOverride);
    this->doc.m_hMenuInPlace = NULL;
    ::DestroyMenu(hServer);
}

// The server's toolbar lives on the container's frame, yet while the
// in-place frame is active it is that frame's user toolbar when its id lies
// in the frame's range.
using InPlaceFrameTest = OleFramesTest<IPServerFrame>;

TEST_F(InPlaceFrameTest, AUserToolbarOnTheContainersFrameBelongsToTheActiveInPlaceFrame)
{
    ASSERT_TRUE(doc.ActivateInPlace(container.Site()));
    IPServerFrame* pFrame = InPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    pFrame->GetFrameHelper().PrepareUserToolbars(nullptr, kToolbarId, kToolbarId);
    ASSERT_EQ(pFrame, VrxPTopLevelFrameOverride);
    ASSERT_NE(pFrame, pFrame->toolbar.GetTopLevelFrame()) << "the bar's own top-level frame is the container's";
    EXPECT_TRUE(pFrame->toolbar.IsUserDefinedToolbar());

    VrxPTopLevelFrameOverride = nullptr;
    EXPECT_FALSE(pFrame->toolbar.IsUserDefinedToolbar()) << "no frame of its own claims it";
}
} // namespace
