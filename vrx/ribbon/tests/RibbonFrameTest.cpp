// The ribbon docked in a library frame: it spans the frame's top at the
// height its rows need, follows the frame's width, gives the frame back
// the room of its panels when minimised, and takes its elements' states
// from the frame's update handlers at idle time.

#include "RibbonTestFixtures.h"

#include "app/CCmdUI.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "foundation/VrxPLibrary.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonQuickAccessCustomizeButton.h"
#include "windows/FrameworkMessages.h"

#include <gtest/gtest.h>

namespace
{
// The frame below answers update questions for the first id only; the second shows what happens to
// a command without a handler.
const UINT kHandledId = 801;
const UINT kUnhandledId = 802;

// Disables and checks the one command it has an update handler for.
class UpdatingFrame : public CVrxPFrameWnd
{
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override
    {
        // Answers for one id and passes the rest to the base class, so the second button gets the
        // library's usual treatment.
        if (nCode == CN_UPDATE_COMMAND_UI && nID == kHandledId)
        {
            CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
            pCmdUI->Enable(FALSE);
            pCmdUI->SetCheck(1);
            return TRUE;
        }
        return CVrxPFrameWnd::OnCmdMsg(nID, nCode, pExtra, pInfo);
    }

protected:
    // The base class would delete the frame here. This one is a member of the fixture and not made
    // with new, so it must not delete itself.
    void PostNcDestroy() override {}
};

class RibbonFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, _T("ribbon frame"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 720, 420)));
        ASSERT_TRUE(bar.CreateBar(&frame, AFX_IDW_CONTROLBAR_FIRST + 30));
        CVrxPRibbonCategory* pHome = bar.AddCategory(new CVrxPRibbonCategory(_T("Home")));
        FillImages(*pHome);
        CVrxPRibbonPanel* pPanel = pHome->AddPanel(new CVrxPRibbonPanel(_T("Edit")));
        pHandled = new CVrxPRibbonButton(kHandledId, _T("Handled"), 0, 0);
        pUnhandled = new CVrxPRibbonButton(kUnhandledId, _T("Unhandled"), 1);
        pPanel->AppendElement(pHandled);
        pPanel->AppendElement(pUnhandled);
        CList<UINT, UINT> ids;
        ids.AddTail(kHandledId);
        // The quick access toolbar makes its own element for the id, so the same command is now
        // shown twice in the bar.
        ASSERT_TRUE(bar.QuickAccessToolbar().LoadCommandList(&bar, ids, new CVrxPRibbonQuickAccessCustomizeButton));
        // The bar joins the frame's layout only after it has been filled, so that the first
        // RecalcLayout already finds the rows it needs room for.
        frame.GetBarManager().AddBar(&bar);
        frame.RecalcLayout();
        frame.UpdateWindow();
    }
    // Destroys the windows while both the frame and the bar objects still exist; the members are
    // destroyed only after this.
    void TearDown() override { frame.DestroyWindow(); }

    CRect BarRectInFrame()
    {
        // In the frame's client coordinates, so that a bar docked at the top starts at (0, 0).
        CRect rect;
        bar.GetWindowRect(rect);
        frame.ScreenToClient(rect);
        return rect;
    }

    UpdatingFrame frame;
    CVrxPRibbonBar bar;
    CVrxPRibbonButton* pHandled = nullptr;
    CVrxPRibbonButton* pUnhandled = nullptr;
};

TEST_F(RibbonFrameTest, TheBarSpansTheFramesTopAndFollowsItsWidth)
{
    // One width to start with, then a narrower and a wider one, so the bar has to follow in both
    // directions.
    for (int nWidth : {700, 460, 900})
    {
        SCOPED_TRACE(nWidth);
        frame.SetWindowPos(nullptr, 0, 0, nWidth, 400, SWP_NOMOVE | SWP_NOZORDER);
        frame.RecalcLayout();
        CRect rectClient;
        frame.GetClientRect(rectClient);
        // Compared with the client width, which is smaller than nWidth by the frame's borders.
        EXPECT_EQ(CRect(0, 0, rectClient.right, bar.CalcHeight()), BarRectInFrame());
        // A height above the tab row plus 40 shows that the panels have room too, and not just the
        // tabs.
        EXPECT_GT(bar.CalcHeight(), CVrxPRibbonBar::tabRowHeight + 40);
        EXPECT_FALSE(bar.GetActiveCategory()->GetPanel(0)->GetRect().IsRectEmpty());
    }
}

TEST_F(RibbonFrameTest, AMinimisedRibbonGivesTheFrameBackThePanelsRoom)
{
    const int nExpanded = BarRectInFrame().Height();
    // The test does not call RecalcLayout here: changing the state must itself make the frame lay
    // out again.
    bar.GetActiveCategory()->SetRibbonExpanded(FALSE);
    const int nQuickAccess = bar.QuickAccessToolbar().GetElementRect().Height();
    EXPECT_GT(nQuickAccess, 0);
    // What remains is the tab row and the quick access toolbar's row, with nothing for the panels.
    EXPECT_EQ(CVrxPRibbonBar::tabRowHeight + nQuickAccess, BarRectInFrame().Height());
    bar.GetActiveCategory()->SetRibbonExpanded(TRUE);
    EXPECT_EQ(nExpanded, BarRectInFrame().Height());
}

TEST_F(RibbonFrameTest, IdleTimeUpdatesTakeTheFramesHandlersForEveryShownElement)
{
    CVrxPBaseRibbonElement* pCopy = bar.QuickAccessToolbar().GetElement(0);
    ASSERT_EQ(kHandledId, pCopy->CommandId());
    // Sent directly, so the test need not wait for idle time. The parameter FALSE means that
    // commands without a handler are left as they are, which is why the second button stays
    // enabled.
    bar.SendMessage(WM_IDLEUPDATECMDUI, FALSE);
    EXPECT_TRUE(pHandled->DisabledFlag());
    EXPECT_TRUE(pHandled->CheckedFlag());
    // The element on the quick access toolbar gets the same answer as the button in the panel.
    EXPECT_TRUE(pCopy->DisabledFlag());
    EXPECT_TRUE(pCopy->CheckedFlag());
    EXPECT_FALSE(pUnhandled->DisabledFlag());

    // With TRUE, a command for which no handler is found is disabled.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(pUnhandled->DisabledFlag());
}
}
