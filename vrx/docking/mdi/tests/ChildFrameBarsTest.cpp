// An MDI child as a frame of its own: its bars dock in it and never float,
// its document takes what they leave, a change of look reaches it, and a
// preview of the main frame ends before a child comes or goes.

#include "docking/CVrxPDockBar.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/preview/CVrxPPrintPreviewView.h"
#include "docking/preview/tests/PreviewTestFrame.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "printing/CPrintPreviewState.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

// A look that draws the frames' caption and borders itself.
class FrameOwningLook : public CVrxPVisualManager
{
    DECLARE_DYNCREATE(FrameOwningLook)
public:
    // The one override, so a difference seen after selecting this look comes from this answer.
    BOOL OwnsFrameNonClient() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(FrameOwningLook, CVrxPVisualManager)

namespace
{
const UINT kBarId = 0xE820;

class ChildFrameBarsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "child bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 730, 560)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        child = OpenChild("pages");
        ASSERT_NE(nullptr, child);
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp failed, so there may be no window to destroy.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        // The look is shared by the whole process; without this the next test would start in the
        // one selected here.
        CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    }
    // A normal child (with a system menu) on a view of pages.
    CVrxPMDIChildWnd* OpenChild(LPCTSTR lpszTitle)
    {
        CCreateContext context;
        // LoadFrame makes the view from this class. There is no document, which is why
        // InitialUpdateFrame gets null.
        context.m_pNewViewClass = RUNTIME_CLASS(PreviewPagesView);
        context.m_pCurrentFrame = &frame;
        CVrxPMDIChildWnd* pChild = new CVrxPMDIChildWnd;
        if (!pChild->LoadFrame(0, WS_OVERLAPPEDWINDOW, &frame, &context))
            return nullptr;
        pChild->SetWindowText(lpszTitle);
        pChild->InitialUpdateFrame(nullptr, TRUE);
        // A child opened while another is maximised may come up maximised too; restoring it first
        // makes the size below apply to a normal window.
        pChild->MDIRestore();
        pChild->SetWindowPos(nullptr, 10, 10, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
        return pChild;
    }
    BOOL MakeBar(CVrxPToolBar& bar, CWnd* pParent)
    {
        if (!bar.CreateWithDefaultStyle(pParent, CVrxPFrameHelper::userToolbarStyle, kBarId))
            return FALSE;
        const char* const texts[] = {"Open", "Save", "Find"};
        for (UINT i = 0; i < 3; i++)
            bar.InsertButtonCopy(CVrxPToolbarButton(0x8100 + i, -1, texts[i]));
        return TRUE;
    }
    static CRect RectIn(CWnd* pOwner, HWND hWnd)
    {
        CRect rect;
        ::GetWindowRect(hWnd, &rect);
        pOwner->ScreenToClient(&rect);
        return rect;
    }
    // Find compares pointer values without following them, so this may be asked about a child that
    // has already been destroyed.
    static BOOL IsRegistered(CWnd* pWnd)
    {
        const CPtrList& frames = CVrxPFrameHelper::AllFrames();
        return frames.Find(pWnd) != NULL;
    }

    // Outlives the frame, as the frame's own bars do.
    CVrxPToolBar bar;
    KorvoLikeFrame frame;
    // Not deleted by the fixture: it goes with its window, and the pointer must not be used after
    // MDIDestroy.
    CVrxPMDIChildWnd* child = nullptr;
};

TEST_F(ChildFrameBarsTest, AToolbarDocksInTheChildAndTheViewTakesTheRest)
{
    ASSERT_TRUE(child->AllowDockingSides(CBRS_ALIGN_ANY));
    ASSERT_TRUE(MakeBar(bar, child));
    // Taken before docking, so that the opposite answer further down is known to come from placing
    // the bar in the child.
    ASSERT_TRUE(bar.CanFloat()) << "a toolbar floats where it may";
    child->PlaceBarDocked(&bar, CVrxPDockBar::idTop);
    child->RecalcLayout();

    EXPECT_FALSE(bar.CanFloat()) << "a bar in a child does not float";
    ASSERT_NE(nullptr, bar.GetDockSite());
    EXPECT_EQ(child->GetBarManager().FindDockBar(CBRS_ALIGN_TOP, TRUE), bar.GetDockSite());
    EXPECT_EQ(nullptr, frame.GetBarManager().FindDockBarOfBar(&bar)) << "the main frame does not hold it";
    EXPECT_TRUE(::IsChild(child->GetSafeHwnd(), bar.GetSafeHwnd()));

    // Measures everything afresh in the child's client coordinates, so it can run after each
    // change of size. With a client area of 390 by 260 and a row 28 high, the view must be (0, 28,
    // 390, 260).
    const auto checkLayout = [&](const char* what) {
        CRect rectClient;
        child->GetClientRect(&rectClient);
        const CRect rectSite = RectIn(child, bar.GetDockSite()->GetSafeHwnd());
        const CRect rectBar = RectIn(child, bar.GetSafeHwnd());
        EXPECT_EQ(CPoint(0, 0), rectSite.TopLeft()) << what;
        EXPECT_EQ(rectClient.Width(), rectSite.Width()) << what;
        EXPECT_GT(rectBar.Height(), 0) << what;
        EXPECT_TRUE(rectSite.PtInRect(rectBar.TopLeft())) << what;
        const CRect rectView = RectIn(child, child->GetActiveView()->GetSafeHwnd());
        EXPECT_EQ(CRect(0, rectSite.bottom, rectClient.right, rectClient.bottom), rectView) << what;
    };
    checkLayout("docked");
    // No RecalcLayout follows: the resize itself has to lay the bar and the view out again. The
    // zero position is ignored because of SWP_NOMOVE.
    child->SetWindowPos(nullptr, 0, 0, 480, 360, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    checkLayout("the child grew");
    child->MDIMaximize();
    windriver::pump();
    checkLayout("maximised");
}

TEST_F(ChildFrameBarsTest, ABarThatCanNeitherDockNorFloatIsOnlyListed)
{
    ASSERT_TRUE(child->AllowDockingSides(CBRS_ALIGN_ANY));
    // The dockable flag alone decides whether the bar gets a site; the float flag changes nothing
    // in a child, as the first two cases show.
    const struct
    {
        DWORD flags;
        BOOL docked;
    } cases[] = {
        {CVrxPBaseControlBar::flagFloat | CVrxPBaseControlBar::flagDockable, TRUE},
        {CVrxPBaseControlBar::flagDockable, TRUE},
        {CVrxPBaseControlBar::flagFloat, FALSE},
        {0, FALSE},
    };
    for (const auto& c : cases)
    {
        CVrxPToolBar caseBar;
        ASSERT_TRUE(MakeBar(caseBar, child));
        caseBar.SetBarFlags(c.flags);
        child->PlaceBarDocked(&caseBar, CVrxPDockBar::idTop);
        EXPECT_FALSE(caseBar.CanFloat()) << c.flags;
        EXPECT_EQ(c.docked, caseBar.GetDockSite() != nullptr) << c.flags;
        // The bar is in the child's own list exactly when it has no dock site, so each case finds
        // it in one place and not the other.
        EXPECT_EQ(!c.docked, child->GetBarManager().GetBarList().Find(&caseBar) != NULL) << c.flags;
        EXPECT_EQ(&caseBar, child->GetBarManager().FindBarByID(kBarId)) << "the child knows it either way: " << c.flags;
        // The bar is a local of the loop: it leaves its site and the child's records before it is
        // destroyed, so that no pointer to it remains and the next case finds its own bar under
        // the same ID.
        caseBar.DetachFromSite(TRUE);
        child->UnregisterBar(&caseBar);
        caseBar.DestroyWindow();
    }
}

TEST_F(ChildFrameBarsTest, AChangeOfLookReachesTheOpenChildren)
{
    EXPECT_TRUE(IsRegistered(child));
    // A second child shows that the change reaches more than one open child, not just the active
    // one.
    CVrxPMDIChildWnd* pSecond = OpenChild("second");
    ASSERT_NE(nullptr, pSecond);
    windriver::pump();
    // The starting point: without a border here, its absence under the other look would prove
    // nothing. WS_BORDER is one of the two bits of WS_CAPTION.
    ASSERT_NE(0u, child->GetStyle() & WS_BORDER) << "Windows draws the frame of the plain look";

    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(FrameOwningLook));
    // Read with no message loop in between, so the styles must have changed before SelectClass
    // returned.
    EXPECT_EQ(0u, child->GetStyle() & WS_BORDER) << "the look draws the caption now";
    EXPECT_EQ(0u, pSecond->GetStyle() & WS_BORDER);
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    EXPECT_NE(0u, child->GetStyle() & WS_BORDER) << "Windows' caption is back";
    EXPECT_NE(0u, pSecond->GetStyle() & WS_BORDER);

    // Kept only as an address to look up once the child is gone.
    CWnd* pGone = pSecond;
    pSecond->MDIDestroy();
    EXPECT_FALSE(IsRegistered(pGone)) << "a closed child leaves the list";
}

TEST_F(ChildFrameBarsTest, ClosingThePreviewedChildEndsThePreview)
{
    CView* pView = child->GetActiveView();
    // The state is made on the heap because the preview goes on after DoPrintPreview has returned,
    // longer than a local would be sure to last.
    ASSERT_TRUE(pView->DoPrintPreview(pView, RUNTIME_CLASS(CVrxPPrintPreviewView), new CPrintPreviewState));
    ASSERT_NE(nullptr, CVrxPPrintPreviewView::ActivePreview());

    child->MDIDestroy();
    // Checked without pumping messages: the preview has to end within MDIDestroy, not at some
    // later message.
    EXPECT_EQ(nullptr, CVrxPPrintPreviewView::ActivePreview());
    EXPECT_FALSE(frame.GetBarManager().IsPrintPreview());
    EXPECT_TRUE(::IsWindow(frame.GetSafeHwnd())) << "the frame stays";
    EXPECT_TRUE(::IsWindowVisible(frame.m_hWndMDIClient));
    // Paints any invalid area at once, so that the frame has to draw itself with the previewed
    // child already gone.
    frame.UpdateWindow();
}

TEST_F(ChildFrameBarsTest, OpeningAChildDuringThePreviewEndsIt)
{
    CView* pView = child->GetActiveView();
    ASSERT_TRUE(pView->DoPrintPreview(pView, RUNTIME_CLASS(CVrxPPrintPreviewView), new CPrintPreviewState));
    ASSERT_NE(nullptr, CVrxPPrintPreviewView::ActivePreview());

    CVrxPMDIChildWnd* pSecond = OpenChild("second");
    // The new child must open as usual; ending the preview may not cost the caller its window.
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(nullptr, CVrxPPrintPreviewView::ActivePreview());
    EXPECT_FALSE(frame.GetBarManager().IsPrintPreview());
    EXPECT_TRUE(::IsWindowVisible(frame.m_hWndMDIClient));
}
} // namespace
