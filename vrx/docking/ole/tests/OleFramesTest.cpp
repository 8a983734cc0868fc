// The library's in-place frames in a container of the test's own: the
// server's toolbar docks on the container's frame window through a library
// container frame, takes the border space it needs, gets its idle updates
// from the in-place frame and goes with the activation; the in-place frame
// is the top-level frame toolbars resolve to while it is active.

#include "docking/CVrxPDockingUtils.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/ole/VrxPOleFrames.h"
#include "ole/COleServerDoc.h"

#include "../../../../framework/ole/tests/TestInPlaceContainer.h"
#include "OleTestServer.h"

#include <gtest/gtest.h>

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

    TestInPlaceContainer container;
    COleServerDoc doc;
    EarlierFrame earlier;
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
    const int nEnabled = toolbar.CommandToIndex(kEnabledCommand);
    const int nDisabled = toolbar.CommandToIndex(kDisabledCommand);
    ASSERT_GE(nEnabled, 0);
    ASSERT_GE(nDisabled, 0);
    ASSERT_EQ(0u, toolbar.GetButton(nDisabled)->style & CVrxPToolbarButton::styleDisabled);
    pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_NE(0u, toolbar.GetButton(nDisabled)->style & CVrxPToolbarButton::styleDisabled);
    EXPECT_EQ(0u, toolbar.GetButton(nEnabled)->style & CVrxPToolbarButton::styleDisabled);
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
} // namespace
