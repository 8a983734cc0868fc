// An object shown in place in a child's view of an MDI frame: the frame
// finds it as its active in-place item, shows the object's shared menu on
// its window while the menu bar shows the menus (and lets the menu bar be),
// gives its menu back when the object leaves, and ends the activation
// first when it closes. While the object is active, the frames' layouts
// tell it to size its bars, the child's view takes the whole child, a
// change of child lays the main frame out again, and a child restored from
// maximised gets its whole frame back.

#include "docking/CVrxPDockBar.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "docking/tests/SentMessageCounter.h"
#include "frames/CCreateContext.h"
#include "frames/CView.h"
#include "ole/COleClientItem.h"
#include "ole/COleDocument.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/tests/TestMdiFrame.h"

#include "../../../../framework/ole/tests/TestEmbeddedObject.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Notes whether an item was still active in it as its window went.
class InPlaceView : public CView
{
    DECLARE_DYNCREATE(InPlaceView)
public:
    static COleClientItem* watched;
    static int activeAtDestroy;

protected:
    void OnDraw(CDC*) override {}
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_DESTROY && watched != nullptr)
            activeAtDestroy = watched->IsInPlaceActive();
        return CView::OnWndMsg(message, wParam, lParam, pResult);
    }
};
IMPLEMENT_DYNCREATE(InPlaceView, CView)
COleClientItem* InPlaceView::watched = nullptr;
int InPlaceView::activeAtDestroy = -1;

class InPlaceDoc : public COleDocument
{
public:
    InPlaceDoc() { m_bAutoDelete = FALSE; }
};

class InPlaceItemFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "in place", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 630, 470)));
        ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
        menuBar.AllowDocking(CBRS_ALIGN_ANY);
        frame.GetBarManager().AddBar(&menuBar);
        frame.GetBarManager().DockControlBar(&menuBar, 0, nullptr);
        ASSERT_TRUE(menuBar.IsWindowVisible());

        child = OpenChild(new KorvoLikeChild);
        ASSERT_NE(nullptr, child);
        view = child->GetActiveView();
        ASSERT_NE(nullptr, view);

        item = new COleClientItem(&doc);
        ASSERT_TRUE(item->SetObject(&object));
        InPlaceView::watched = item;
        InPlaceView::activeAtDestroy = -1;
    }
    void TearDown() override
    {
        InPlaceView::watched = nullptr;
        delete item;
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // The child, made on a view of the document; null when it cannot be.
    CVrxPMDIChildWnd* OpenChild(CVrxPMDIChildWnd* pChild)
    {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(InPlaceView);
        context.m_pCurrentDoc = &doc;
        context.m_pCurrentFrame = &frame;
        if (!pChild->LoadFrame(0, WS_OVERLAPPEDWINDOW, &frame, &context))
            return nullptr;
        pChild->InitialUpdateFrame(&doc, TRUE);
        return pChild;
    }
    int ResizeBorderCalls() const
    {
        return static_cast<int>(std::count(object.calls.begin(), object.calls.end(), "ResizeBorder"));
    }

    // Outlives the frame, as the frame's own bars do.
    CVrxPToolBar toolBar;
    InPlaceDoc doc;
    TestEmbeddedObject object;
    KorvoLikeFrame frame;
    CVrxPMenuBar menuBar;
    CVrxPMDIChildWnd* child = nullptr;
    CView* view = nullptr;
    COleClientItem* item = nullptr;
};

TEST_F(InPlaceItemFrameTest, TheActiveObjectsMenuTakesTheWindowWhileTheMenuBarShowsTheMenus)
{
    EXPECT_EQ(nullptr, frame.ActiveInPlaceItem());
    ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view));
    EXPECT_NE(object.calls.end(), std::find(object.calls.begin(), object.calls.end(), "context MDI"));

    EXPECT_EQ(item, frame.ActiveInPlaceItem());
    EXPECT_EQ(object.sharedMenu, ::GetMenu(frame.GetSafeHwnd()));
    frame.OnUpdateFrameMenu(NULL);
    EXPECT_EQ(object.sharedMenu, ::GetMenu(frame.GetSafeHwnd())) << "and keeps it at a menu update";
    EXPECT_FALSE(frame.ApplyMenuToMenuBar(NULL)) << "the menu bar is left as it is";

    item->Deactivate();
    EXPECT_EQ(nullptr, frame.ActiveInPlaceItem());
    EXPECT_EQ(nullptr, ::GetMenu(frame.GetSafeHwnd()));
    EXPECT_TRUE(frame.ApplyMenuToMenuBar(NULL));
}

TEST_F(InPlaceItemFrameTest, ClosingTheFrameEndsTheActivationBeforeTheViewsGo)
{
    ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view));
    frame.SendMessage(WM_CLOSE);
    EXPECT_EQ(FALSE, ::IsWindow(frame.GetSafeHwnd()));
    EXPECT_EQ(FALSE, InPlaceView::activeAtDestroy);
    EXPECT_FALSE(item->IsInPlaceActive());
}

// Both the main frame and the child whose view shows the object hold its
// hook, and only while it is active.
TEST_F(InPlaceItemFrameTest, TheFramesHoldTheObjectsHookWhileItIsActive)
{
    EXPECT_EQ(nullptr, frame.m_pNotifyHook);
    EXPECT_EQ(nullptr, child->m_pNotifyHook);
    ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view));
    ASSERT_NE(nullptr, item->GetInPlaceFrame());
    EXPECT_EQ(item->GetInPlaceFrame(), frame.m_pNotifyHook);
    EXPECT_EQ(item->GetInPlaceFrame(), child->m_pNotifyHook);
    item->Deactivate();
    EXPECT_EQ(nullptr, frame.m_pNotifyHook);
    EXPECT_EQ(nullptr, child->m_pNotifyHook);
}

// The frames' layouts that the object's bars depend on tell it, over the
// main frame's client area; none does once it has left.
TEST_F(InPlaceItemFrameTest, TheFramesLayoutsTellTheActiveObjectToSizeItsBars)
{
    const struct
    {
        const char* name;
        std::function<void()> layOut;
        int whileActive;
    } cases[] = {
        {"main frame, notifying", [&] { frame.RecalcLayout(TRUE); }, 1},
        {"main frame, not notifying", [&] { frame.RecalcLayout(FALSE); }, 0},
        {"main frame's docked bars", [&] { frame.ArrangeDockedBars(NULL); }, 1},
        {"child, notifying", [&] { child->RecalcLayout(TRUE); }, 1},
        {"child, not notifying", [&] { child->RecalcLayout(FALSE); }, 0},
    };
    ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view));
    CRect rectFrame;
    frame.GetClientRect(&rectFrame);
    for (const auto& c : cases)
    {
        const int nBefore = ResizeBorderCalls();
        object.borderResized = RECT{};
        c.layOut();
        EXPECT_EQ(c.whileActive, ResizeBorderCalls() - nBefore) << c.name;
        if (c.whileActive != 0)
        {
            EXPECT_EQ(rectFrame, CRect(object.borderResized)) << c.name;
        }
    }
    item->Deactivate();
    for (const auto& c : cases)
    {
        const int nBefore = ResizeBorderCalls();
        c.layOut();
        EXPECT_EQ(0, ResizeBorderCalls() - nBefore) << c.name << ", object gone";
    }
}

// The child's own bars step aside while the object is active in its view.
TEST_F(InPlaceItemFrameTest, TheChildsViewTakesTheWholeChildWhileTheObjectIsActive)
{
    ASSERT_TRUE(child->AllowDockingSides(CBRS_ALIGN_ANY));
    ASSERT_TRUE(toolBar.CreateWithDefaultStyle(child, CVrxPFrameHelper::userToolbarStyle, 0xE820));
    toolBar.InsertButtonCopy(CVrxPToolbarButton(0x8100, -1, "Open"));
    child->PlaceBarDocked(&toolBar, CVrxPDockBar::idTop);
    child->RecalcLayout();
    const auto viewRect = [&] {
        CRect rect;
        view->GetWindowRect(&rect);
        child->ScreenToClient(&rect);
        return rect;
    };
    ASSERT_GT(viewRect().top, 0) << "the toolbar takes the child's top";

    ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view));
    child->RecalcLayout();
    // The shared menu on the main frame may have made the child smaller.
    CRect rectClient;
    child->GetClientRect(&rectClient);
    EXPECT_EQ(rectClient, viewRect());

    item->Deactivate();
    child->RecalcLayout();
    EXPECT_GT(viewRect().top, 0) << "and gives it back after";
}

// The object may be in another child's view: the main frame's bars are
// its frame's all the same.
TEST_F(InPlaceItemFrameTest, ActivatingAChildLaysTheMainFrameOutAgainWhileAnObjectIsActive)
{
    CVrxPMDIChildWnd* pOther = OpenChild(new KorvoLikeChild);
    ASSERT_NE(nullptr, pOther);
    windriver::pump();
    for (const BOOL bActive : {TRUE, FALSE})
    {
        child->MDIActivate();
        windriver::pump();
        if (bActive)
            ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view));
        else
            item->Deactivate();
        // The frame is sized a pixel larger and back with its redraw off.
        SentMessageCounter redraws(frame.GetSafeHwnd(), WM_SETREDRAW);
        pOther->MDIActivate();
        EXPECT_EQ(pOther, frame.MDIGetActive());
        if (bActive)
        {
            EXPECT_GE(redraws.Count(), 2) << "object active";
        }
        else
        {
            EXPECT_EQ(0, redraws.Count()) << "no object";
        }
    }
}

// A restored child gets the caption and borders that showing the object
// may have cost it, except where the tabs stand for them.
TEST_F(InPlaceItemFrameTest, ARestoredChildHostingTheObjectGetsItsWholeFrameBack)
{
    const DWORD dwTaken = WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    for (const BOOL bTabs : {FALSE, TRUE})
    {
        frame.SetMDITabsOptions(bTabs, TRUE, 1, TRUE, 5, FALSE);
        CVrxPMDIChildWnd* pChild = OpenChild(new CVrxPMDIChildWnd);
        ASSERT_NE(nullptr, pChild);
        ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, pChild->GetActiveView()));
        ASSERT_EQ(item->GetInPlaceFrame(), pChild->m_pNotifyHook);
        pChild->MDIMaximize();
        windriver::pump();
        pChild->ModifyStyle(dwTaken, 0);
        pChild->MDIRestore();
        windriver::pump();
        const DWORD dwStyle = pChild->GetStyle();
        EXPECT_EQ(bTabs ? 0u : dwTaken, dwStyle & dwTaken) << (bTabs ? "MDI tabs" : "no tabs");
        item->Deactivate();
        pChild->DestroyWindow();
    }
}

// A single-document frame: its notifying layouts, a resize among them,
// tell the object.
TEST(InPlaceItemSdiFrameTest, TheFramesLayoutTellsTheActiveObjectToSizeItsBars)
{
    InPlaceDoc doc;
    TestEmbeddedObject object;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(InPlaceView);
    context.m_pCurrentDoc = &doc;
    CVrxPFrameWnd* pFrame = new CVrxPFrameWnd;
    ASSERT_TRUE(pFrame->Create(nullptr, "single", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 540, 440), nullptr,
                               nullptr, 0, &context));
    pFrame->InitialUpdateFrame(&doc, TRUE);
    CView* pView = pFrame->GetActiveView();
    ASSERT_NE(nullptr, pView);
    COleClientItem* pItem = new COleClientItem(&doc);
    ASSERT_TRUE(pItem->SetObject(&object));
    ASSERT_TRUE(pItem->DoVerb(OLEIVERB_SHOW, pView));
    ASSERT_EQ(pItem->GetInPlaceFrame(), pFrame->m_pNotifyHook);

    const auto resizes = [&] { return std::count(object.calls.begin(), object.calls.end(), "ResizeBorder"); };
    const auto nStart = resizes();
    pFrame->RecalcLayout(FALSE);
    EXPECT_EQ(nStart, resizes()) << "not notifying";
    pFrame->RecalcLayout(TRUE);
    EXPECT_EQ(nStart + 1, resizes()) << "notifying";
    pFrame->SetWindowPos(nullptr, 0, 0, 420, 360, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_GT(resizes(), nStart + 1) << "a resize of the frame lays it out";
    CRect rectClient;
    pFrame->GetClientRect(&rectClient);
    EXPECT_EQ(rectClient, CRect(object.borderResized)) << "over its new client area";

    pItem->Deactivate();
    EXPECT_EQ(nullptr, pFrame->m_pNotifyHook);
    const auto nAfter = resizes();
    pFrame->RecalcLayout(TRUE);
    EXPECT_EQ(nAfter, resizes()) << "object gone";
    delete pItem;
    pFrame->DestroyWindow();
}
} // namespace
