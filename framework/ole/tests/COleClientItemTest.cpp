// An object embedded in a document and shown in place in one of its views:
// the item is its site, the view's frame stands for the container (no
// border for the object's bars, the object's shared menu shown), the
// document tells which item is active in which view, the frame holds the
// item's hook while the object is active, and the end of the activation,
// closing the item or deleting the document lets the object go.

#include "frames/CCreateContext.h"
#include "frames/CFrameWnd.h"
#include "frames/CView.h"
#include "ole/COleClientItem.h"
#include "ole/COleDocument.h"
#include "ole/COleFrameHook.h"

#include "TestEmbeddedObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
class ContainerView : public CView
{
    DECLARE_DYNCREATE(ContainerView)
protected:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(ContainerView, CView)

class ContainerDoc : public COleDocument
{
public:
    ContainerDoc() { m_bAutoDelete = FALSE; }
};

class OleClientItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(ContainerView);
        context.m_pCurrentDoc = &doc;
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(NULL, "container", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 440, 340),
                                  nullptr, nullptr, 0, &context));
        frame->InitialUpdateFrame(&doc, TRUE);
        view = frame->GetActiveView();
        ASSERT_NE(nullptr, view);
    }
    void TearDown() override
    {
        delete item;
        if (frame != nullptr)
            frame->DestroyWindow();
    }
    // The item in the document, showing the object.
    void MakeItem()
    {
        item = new COleClientItem(&doc);
        ASSERT_TRUE(item->SetObject(&object));
    }

    ContainerDoc doc;
    TestEmbeddedObject object;
    CFrameWnd* frame = nullptr;
    CView* view = nullptr;
    COleClientItem* item = nullptr;
};

TEST_F(OleClientItemTest, TheObjectShowsInTheViewWithItsMenuAndWithoutBorder)
{
    MakeItem();
    CRect rectView;
    view->GetClientRect(&rectView);
    ASSERT_TRUE(item->DoVerb(OLEIVERB_INPLACEACTIVATE, view));

    EXPECT_TRUE(item->IsInPlaceActive());
    EXPECT_EQ(view, item->GetActiveView());
    EXPECT_EQ(frame, item->GetContainerFrame());
    ASSERT_NE(nullptr, item->GetInPlaceWindow());
    EXPECT_EQ(object.window, item->GetInPlaceWindow()->GetSafeHwnd());
    EXPECT_EQ(view->GetSafeHwnd(), ::GetParent(object.window));
    CRect rectObject;
    ::GetWindowRect(object.window, &rectObject);
    view->ScreenToClient(&rectObject);
    EXPECT_EQ(rectView, rectObject) << "the object covers the view as it was when asked";
    EXPECT_EQ(INPLACE_E_NOTOOLSPACE, object.borderAnswer) << "the frame's own bars keep their room";
    EXPECT_EQ(object.sharedMenu, item->GetSharedMenu());
    EXPECT_EQ(object.sharedMenu, ::GetMenu(frame->GetSafeHwnd())) << "the frame shows the shared menu";
    EXPECT_EQ(1, ::GetMenuItemCount(object.sharedMenu)) << "the frame lends no popups of its own";
    EXPECT_EQ((std::vector<std::string>{"SetClientSite", "DoVerb -5", "context SDI"}), object.calls);

    EXPECT_EQ(item, doc.GetInPlaceActiveItem(view));
    EXPECT_EQ(nullptr, doc.GetInPlaceActiveItem(frame));
    EXPECT_EQ(nullptr, doc.GetInPlaceActiveItem(nullptr));
}

// Through the hook the frame has the object size its bars over the frame's
// client area; however the activation ends, the frame lets go of the hook,
// which would otherwise outlive the item.
TEST_F(OleClientItemTest, TheFrameHoldsTheItemsHookWhileTheObjectIsActive)
{
    MakeItem();
    EXPECT_EQ(nullptr, item->GetInPlaceFrame());
    ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view));
    COleFrameHook* pHook = item->GetInPlaceFrame();
    ASSERT_NE(nullptr, pHook);
    EXPECT_EQ(pHook, frame->m_pNotifyHook);
    EXPECT_EQ(item, pHook->GetActiveItem());

    frame->SetWindowPos(nullptr, 0, 0, 360, 280, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pHook->OnRecalcLayout();
    EXPECT_EQ("ResizeBorder", object.calls.back());
    CRect rectClient;
    frame->GetClientRect(&rectClient);
    EXPECT_EQ(rectClient, CRect(object.borderResized));

    const struct
    {
        const char* name;
        std::function<void()> end;
    } endings[] = {
        {"deactivated", [&] { item->Deactivate(); }},
        {"closed", [&] { item->Close(); }},
        {"deleted", [&] {
             delete item;
             item = nullptr;
         }},
    };
    for (const auto& ending : endings)
    {
        delete item;
        MakeItem();
        ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view)) << ending.name;
        ASSERT_NE(nullptr, frame->m_pNotifyHook) << ending.name;
        ending.end();
        EXPECT_EQ(nullptr, frame->m_pNotifyHook) << ending.name;
    }
}

TEST_F(OleClientItemTest, DeactivatingGivesTheViewAndTheMenuBack)
{
    MakeItem();
    ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view));
    item->Deactivate();

    EXPECT_FALSE(item->IsInPlaceActive());
    EXPECT_EQ(nullptr, item->GetActiveView());
    EXPECT_EQ(nullptr, item->GetInPlaceWindow());
    EXPECT_EQ(nullptr, item->GetSharedMenu());
    EXPECT_EQ(nullptr, ::GetMenu(frame->GetSafeHwnd()));
    EXPECT_EQ(nullptr, doc.GetInPlaceActiveItem(view));
    EXPECT_EQ("deactivated", object.calls.back());
    EXPECT_TRUE(object.HasClientSite()) << "the item still holds the object";

    ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view)) << "and shows it again";
    EXPECT_EQ(item, doc.GetInPlaceActiveItem(view));
}

TEST_F(OleClientItemTest, TheViewGoingEndsTheActivation)
{
    MakeItem();
    ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view));
    frame->DestroyWindow();
    frame = nullptr;
    EXPECT_FALSE(item->IsInPlaceActive());
    EXPECT_EQ(nullptr, item->GetActiveView());
    EXPECT_EQ(nullptr, item->GetContainerFrame());
    EXPECT_EQ("deactivated", object.calls.back());
    EXPECT_EQ(nullptr, object.sharedMenu);
}

// An object that does not answer the hide is taken out of the view all the
// same, so that the item never keeps a view that has gone.
TEST_F(OleClientItemTest, AnObjectThatIgnoresTheHideStillLeavesTheView)
{
    MakeItem();
    ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view));
    object.failVerbs = TRUE;
    item->Deactivate();
    EXPECT_EQ("DoVerb -3", object.calls.back()) << "it was asked";
    EXPECT_FALSE(item->IsInPlaceActive());
    EXPECT_EQ(nullptr, item->GetActiveView());
    EXPECT_EQ(nullptr, item->GetSharedMenu());
    EXPECT_EQ(nullptr, ::GetMenu(frame->GetSafeHwnd()));
    EXPECT_EQ(nullptr, frame->m_pNotifyHook);
    EXPECT_EQ(nullptr, doc.GetInPlaceActiveItem(view));

    object.failVerbs = FALSE;
    delete item;
    MakeItem();
    ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view));
    object.failVerbs = TRUE;
    frame->DestroyWindow();
    frame = nullptr;
    EXPECT_FALSE(item->IsInPlaceActive());
    EXPECT_EQ(nullptr, item->GetActiveView());
    EXPECT_EQ(nullptr, item->GetContainerFrame());
    // Closing asks nothing more of the view that went.
    delete item;
    item = nullptr;
    EXPECT_EQ(0, object.References());
}

// Refusals leave the item inactive and the view free.
TEST_F(OleClientItemTest, AVerbNotCarriedOutLeavesNothingActive)
{
    COleClientItem empty(&doc);
    EXPECT_FALSE(empty.DoVerb(OLEIVERB_SHOW, view)) << "no object";
    EXPECT_FALSE(empty.SetObject(nullptr));

    MakeItem();
    EXPECT_FALSE(item->DoVerb(OLEIVERB_SHOW, nullptr)) << "no view";
    object.failVerbs = TRUE;
    EXPECT_FALSE(item->DoVerb(OLEIVERB_SHOW, view));
    EXPECT_FALSE(item->IsInPlaceActive());
    EXPECT_EQ(nullptr, item->GetActiveView());
    EXPECT_EQ(nullptr, doc.GetInPlaceActiveItem(view));
}

TEST_F(OleClientItemTest, ClosingAndDeletingLetTheObjectGo)
{
    MakeItem();
    ASSERT_TRUE(item->DoVerb(OLEIVERB_SHOW, view));
    EXPECT_EQ(1, doc.GetItemCount());
    item->Close();
    EXPECT_FALSE(item->IsInPlaceActive());
    EXPECT_EQ(nullptr, item->GetOleObject());
    EXPECT_FALSE(object.HasClientSite());
    EXPECT_EQ(0, object.References());
    ASSERT_GE(object.calls.size(), 4u);
    EXPECT_EQ((std::vector<std::string>{"DoVerb -3", "deactivated", "Close", "SetClientSite(null)"}),
              std::vector<std::string>(object.calls.end() - 4, object.calls.end()));

    ASSERT_TRUE(item->SetObject(&object));
    delete item;
    item = nullptr;
    EXPECT_EQ(0, doc.GetItemCount());
    EXPECT_EQ(0, object.References());

    // A document going takes its items, and they their objects, along.
    TestEmbeddedObject held;
    {
        ContainerDoc other;
        COleClientItem* pHeld = new COleClientItem(&other);
        ASSERT_TRUE(pHeld->SetObject(&held));
        EXPECT_EQ(1, other.GetItemCount());
        EXPECT_TRUE(held.HasClientSite());
    }
    EXPECT_FALSE(held.HasClientSite());
    EXPECT_EQ(0, held.References());
}
} // namespace
