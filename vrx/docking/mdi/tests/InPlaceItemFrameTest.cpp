// An object shown in place in a child's view of an MDI frame: the frame
// finds it as its active in-place item, shows the object's shared menu on
// its window while the menu bar shows the menus (and lets the menu bar be),
// gives its menu back when the object leaves, and ends the activation
// first when it closes.

#include "docking/tests/KorvoLikeMdi.h"
#include "frames/CCreateContext.h"
#include "frames/CView.h"
#include "ole/COleClientItem.h"
#include "ole/COleDocument.h"
#include "toolbars/CVrxPMenuBar.h"

#include "../../../../framework/ole/tests/TestEmbeddedObject.h"

#include <gtest/gtest.h>

#include <algorithm>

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

        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(InPlaceView);
        context.m_pCurrentDoc = &doc;
        context.m_pCurrentFrame = &frame;
        CVrxPMDIChildWnd* pChild = new KorvoLikeChild;
        ASSERT_TRUE(pChild->LoadFrame(0, WS_OVERLAPPEDWINDOW, &frame, &context));
        pChild->InitialUpdateFrame(&doc, TRUE);
        view = pChild->GetActiveView();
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

    InPlaceDoc doc;
    TestEmbeddedObject object;
    KorvoLikeFrame frame;
    CVrxPMenuBar menuBar;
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
} // namespace
