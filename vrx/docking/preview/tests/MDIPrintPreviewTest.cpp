// The library's print preview in the library's MDI frame: the frame's bars
// and MDI tabs step aside while the preview takes what the preview strip
// leaves, and closing (the preview's command or the frame's close box) puts
// the bars, the tabs and the MDI client back where they were.

#include "docking/CVrxPDockBar.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/preview/CVrxPPrintPreviewView.h"
#include "printing/CPreviewBar.h"
#include "printing/CPrintPreviewState.h"

#include "PreviewTestFrame.h"

#include "app/CWinApp.h"
#include "printing/CPreviewView.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
class PreviewMdiFrame : public CVrxPMDIFrameWnd
{
protected:
    // The framework's version deletes the frame object, which must not happen here: the frame is a
    // member of the fixture.
    void PostNcDestroy() override {}
};

// Each test starts from a visible frame with one toolbar docked at the top and one MDI child whose
// view can be previewed. The parameter says whether the frame also shows MDI tabs.
class MDIPrintPreviewTest : public ::testing::TestWithParam<BOOL>
{
protected:
    void SetUp() override
    {
        // The frame is 700 by 530 (730 - 30 and 560 - 30), the size the first test goes back to
        // after its resize.
        ASSERT_TRUE(frame.Create(nullptr, "mdi preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 730, 560)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        if (GetParam())
            frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, CVrxPFrameHelper::userToolbarStyle, 0xE820));
        const char* const texts[] = {"Open", "Save", "Preview"};
        for (UINT i = 0; i < 3; i++)
            bar.InsertButtonCopy(CVrxPToolbarButton(0x8100 + i, -1, texts[i]));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);

        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(PreviewPagesView);
        context.m_pCurrentFrame = &frame;
        // Made with new and not deleted by the fixture: an MDI child frame deletes itself when its
        // window is destroyed.
        child = new CVrxPMDIChildWnd;
        ASSERT_TRUE(child->LoadFrame(0, WS_OVERLAPPEDWINDOW, &frame, &context));
        child->SetWindowText("pages");
        // This makes the new view the child's active one, so it has to come before GetActiveView.
        child->InitialUpdateFrame(nullptr, TRUE);
        view = dynamic_cast<PreviewPagesView*>(child->GetActiveView());
        ASSERT_NE(nullptr, view);
        // The layout is settled here, since the tests record rectangles as soon as they start.
        frame.RecalcLayout();
    }
    void TearDown() override
    {
        // Destroying the frame takes the windows of the bar and the child along while the
        // fixture's members still exist.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    CRect RectInFrame(HWND hWnd)
    {
        CRect rect;
        ::GetWindowRect(hWnd, &rect);
        // Client coordinates of the frame let rectangles taken before and after a preview be
        // compared directly.
        frame.ScreenToClient(&rect);
        return rect;
    }
    CVrxPTabWnd& Tabs() { return frame.GetClientArea().MainTabs(); }

    PreviewMdiFrame frame;
    CVrxPToolBar bar;
    CVrxPMDIChildWnd* child = nullptr;
    PreviewPagesView* view = nullptr;
};

TEST_P(MDIPrintPreviewTest, TheBarsAndTheClientStepAsideAndComeBack)
{
    // The places are recorded before the preview starts; the same rectangles are expected once it
    // has closed.
    const CRect barBefore = RectInFrame(bar.GetSafeHwnd());
    const CRect clientBefore = RectInFrame(frame.m_hWndMDIClient);
    const BOOL bTabs = GetParam();
    const CRect tabsBefore = bTabs ? RectInFrame(Tabs().GetSafeHwnd()) : CRect();
    ASSERT_TRUE(bar.IsBarVisible());
    ASSERT_EQ(0, barBefore.top) << "the toolbar shows at the top of its dock bar";
    ASSERT_TRUE(::IsWindowVisible(frame.m_hWndMDIClient));
    ASSERT_EQ(bTabs, Tabs().GetSafeHwnd() != NULL && Tabs().IsWindowVisible());

    // The state is made with new because the preview outlives this call; the framework deletes it
    // when the preview ends.
    ASSERT_TRUE(view->DoPrintPreview(view, RUNTIME_CLASS(CVrxPPrintPreviewView), new CPrintPreviewState));
    CVrxPPrintPreviewView* pPreview = CVrxPPrintPreviewView::ActivePreview();
    ASSERT_NE(nullptr, pPreview);
    EXPECT_EQ(&frame, pPreview->GetParent()) << "the preview belongs to the main frame";
    EXPECT_EQ(pPreview, frame.GetActiveView());
    CVrxPPrintPreviewToolBar& toolbar = pPreview->GetToolBar();
    ASSERT_TRUE(::IsWindow(toolbar.GetSafeHwnd()));
    ASSERT_FALSE(frame.GetBarManager().GetBarList().IsEmpty());
    EXPECT_EQ(&toolbar, frame.GetBarManager().GetBarList().GetHead()) << "at the head of the bar list";
    EXPECT_TRUE(frame.GetBarManager().IsPrintPreview());
    EXPECT_FALSE(::IsWindowVisible(bar.GetSafeHwnd())) << "the frame's toolbar steps aside";
    EXPECT_FALSE(::IsWindowVisible(frame.m_hWndMDIClient)) << "the MDI client steps aside";
    if (bTabs)
    {
        EXPECT_FALSE(Tabs().IsWindowVisible()) << "the MDI tabs step aside";
    }

    CRect rectClient;
    frame.GetClientRect(&rectClient);
    const CRect strip = RectInFrame(pPreview->GetPreviewBar()->GetSafeHwnd());
    EXPECT_GT(strip.Height(), 0);
    EXPECT_EQ(CRect(0, 0, rectClient.Width(), strip.Height()), strip) << "the strip spans the frame's top";
    // Strip and preview must meet without gap or overlap: with a client of 684 by 490 and a strip
    // 28 high, they are (0, 0, 684, 28) and (0, 28, 684, 490).
    EXPECT_EQ(CRect(0, strip.bottom, rectClient.right, rectClient.bottom), RectInFrame(pPreview->GetSafeHwnd()))
        << "the preview takes what the strip leaves";

    // A change of the frame's size keeps the preview under the strip.
    frame.SetWindowPos(nullptr, 0, 0, 640, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The client rectangle is read again, as the frame is now 640 by 500 and the old one no longer
    // holds.
    frame.GetClientRect(&rectClient);
    const CRect stripResized = RectInFrame(pPreview->GetPreviewBar()->GetSafeHwnd());
    EXPECT_EQ(rectClient.Width(), stripResized.Width());
    EXPECT_EQ(CRect(0, stripResized.bottom, rectClient.right, rectClient.bottom), RectInFrame(pPreview->GetSafeHwnd()));
    // Back to the size from SetUp; otherwise the rectangles recorded at the start could not match
    // after the close.
    frame.SetWindowPos(nullptr, 0, 0, 700, 530, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The handle is taken now because pPreview must not be used once the close command has run.
    const HWND hStrip = pPreview->GetPreviewBar()->GetSafeHwnd();
    frame.SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    // Only the view's destructor sets the pointer to null, so null means that the view object is
    // gone and not merely hidden.
    EXPECT_EQ(nullptr, CVrxPPrintPreviewView::ActivePreview());
    EXPECT_FALSE(::IsWindow(hStrip));
    EXPECT_FALSE(frame.GetBarManager().IsPrintPreview());
    // Only the address is looked up, since the toolbar was a member of the preview and ended with
    // it.
    EXPECT_EQ(nullptr, frame.GetBarManager().GetBarList().Find(&toolbar)) << "the preview toolbar left the list";
    EXPECT_TRUE(::IsWindowVisible(bar.GetSafeHwnd())) << "the frame's toolbar is back";
    EXPECT_EQ(barBefore, RectInFrame(bar.GetSafeHwnd()));
    EXPECT_TRUE(::IsWindowVisible(frame.m_hWndMDIClient));
    // The frame's layout finds its main pane by this id, so without it the client would no longer
    // be sized.
    EXPECT_EQ(AFX_IDW_PANE_FIRST, ::GetDlgCtrlID(frame.m_hWndMDIClient)) << "the client has its id back";
    EXPECT_EQ(clientBefore, RectInFrame(frame.m_hWndMDIClient));
    if (bTabs)
    {
        EXPECT_TRUE(Tabs().IsWindowVisible()) << "the MDI tabs are back";
        EXPECT_EQ(tabsBefore, RectInFrame(Tabs().GetSafeHwnd()));
    }
    EXPECT_EQ(child, frame.MDIGetActive());
}

TEST_P(MDIPrintPreviewTest, ClosingTheFrameDuringThePreviewClosesOnlyThePreview)
{
    const CRect clientBefore = RectInFrame(frame.m_hWndMDIClient);
    ASSERT_TRUE(view->DoPrintPreview(view, RUNTIME_CLASS(CVrxPPrintPreviewView), new CPrintPreviewState));
    ASSERT_NE(nullptr, CVrxPPrintPreviewView::ActivePreview());
    frame.SendMessage(WM_CLOSE);
    // An assertion that stops the test, because the checks below all need the frame or its parts.
    ASSERT_TRUE(::IsWindow(frame.GetSafeHwnd()));
    EXPECT_EQ(nullptr, CVrxPPrintPreviewView::ActivePreview());
    EXPECT_FALSE(frame.GetBarManager().IsPrintPreview());
    EXPECT_TRUE(::IsWindowVisible(bar.GetSafeHwnd()));
    EXPECT_TRUE(::IsWindowVisible(frame.m_hWndMDIClient));
    EXPECT_EQ(clientBefore, RectInFrame(frame.m_hWndMDIClient));
    EXPECT_TRUE(::IsWindow(child->GetSafeHwnd())) << "the document stays open";
}

// The framework's own preview view, as a view's default preview command
// shows it: the frame's close and a child opened meanwhile end the preview
// and keep the frame.
TEST_P(MDIPrintPreviewTest, TheFrameworksPreviewEndsWhenTheFrameClosesOrAChildOpens)
{
    struct Case
    {
        const char* what;
        std::function<void()> act;
    };
    // Declared outside the table because the second action fills it by reference and it is checked
    // after the loop.
    CMDIChildWnd* pOpened = nullptr;
    const std::vector<Case> cases = {
        {"the frame closes", [&] { frame.SendMessage(WM_CLOSE); }},
        {"a child opens", [&] { pOpened = frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0); }},
    };
    // The second round previews the same view again, so it also needs the first round to have
    // ended its preview completely.
    for (const Case& one : cases)
    {
        ASSERT_TRUE(view->DoPrintPreview(view, RUNTIME_CLASS(CPreviewView), new CPrintPreviewState)) << one.what;
        // ActivePreview is of no use here, as only the library's view sets it; the bar manager's
        // state is asked instead.
        ASSERT_TRUE(frame.GetBarManager().IsPrintPreview()) << one.what;
        one.act();
        ASSERT_TRUE(::IsWindow(frame.GetSafeHwnd())) << one.what << ": the frame stays";
        EXPECT_FALSE(frame.GetBarManager().IsPrintPreview()) << one.what;
        // The library's preview derives from CPreviewView, so this cast rules out either kind as
        // the active view.
        EXPECT_EQ(nullptr, dynamic_cast<CPreviewView*>(frame.GetActiveView())) << one.what;
        EXPECT_TRUE(::IsWindowVisible(frame.m_hWndMDIClient)) << one.what;
        EXPECT_TRUE(::IsWindow(child->GetSafeHwnd())) << one.what << ": the document stays open";
    }
    ASSERT_NE(nullptr, pOpened);
    EXPECT_TRUE(::IsWindow(pOpened->GetSafeHwnd())) << "the new child is there";
}

// A child that shows a preview of its own is the main frame's previewing
// child: the frame's close goes to that child alone, once.
TEST_P(MDIPrintPreviewTest, ClosingTheFrameWhileAChildPreviewsClosesThatChildOnly)
{
    // The frame is the program's main window meanwhile.
    struct MainWindow
    {
        CWinApp app{"korvo vrx previewing child test"};
        explicit MainWindow(CWnd* pMain) { app.m_pMainWnd = pMain; }
        // The pointer is cleared before the app member ends, so the application object never ends
        // while still naming the fixture's frame.
        ~MainWindow() { app.m_pMainWnd = nullptr; }
    } main(&frame);
    CMDIChildWnd* pOther = frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0);
    ASSERT_NE(nullptr, pOther);
    // The child object goes with its window, so only the handle can be asked about after the
    // close.
    const HWND hPreviewing = child->GetSafeHwnd();
    // A local state is enough: OnSetPreviewMode is called directly, and no preview view is made
    // that would take the state over.
    CPrintPreviewState state;
    child->OnSetPreviewMode(TRUE, &state);
    EXPECT_EQ(child, frame.PreviewingChild());
    frame.SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(frame.GetSafeHwnd())) << "the frame stays";
    EXPECT_FALSE(::IsWindow(hPreviewing)) << "the child showing no preview view closed";
    EXPECT_TRUE(::IsWindow(pOther->GetSafeHwnd()));
    EXPECT_EQ(nullptr, frame.PreviewingChild());

    // A previewing child destroyed without a close leaves nothing behind.
    static_cast<CVrxPMDIChildWnd*>(pOther)->OnSetPreviewMode(TRUE, &state);
    // DestroyWindow sends no WM_CLOSE, so the frame has to forget the child on a path other than
    // the one tested above.
    pOther->DestroyWindow();
    EXPECT_EQ(nullptr, frame.PreviewingChild());
}

// Each of the four tests runs twice, first without MDI tabs and then with them.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutTabs, MDIPrintPreviewTest, ::testing::Values(FALSE, TRUE),
                         [](const ::testing::TestParamInfo<BOOL>& info) {
                             // The names become part of the test names, where only letters, digits
                             // and underscores are accepted.
                             return info.param ? std::string("MDITabs") : std::string("PlainMDI");
                         });
} // namespace
