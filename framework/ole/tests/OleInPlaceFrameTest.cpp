// A server document shown in place in a container of the test's own: the
// in-place frame sits in the site window, the server's bar on the
// container's frame window takes the border space the container grants,
// and the end of the activation (asked for, or the site window gone) takes
// the server's windows away, leaves the container's, and releases every
// interface it was given.

#include "frames/CView.h"
#include "gdi/CDC.h"
#include "ole/COleCntrFrameWnd.h"
#include "ole/COleIPFrameWnd.h"
#include "ole/COleServerDoc.h"
#include "printing/CPreviewBar.h"

#include "TestInPlaceContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const UINT kBarId = AFX_IDW_CONTROLBAR_FIRST + 5;
const int kBarHeight = 26;

class ServerView : public CView
{
    DECLARE_DYNCREATE(ServerView)
protected:
    void OnDraw(CDC* pDC) override
    {
        CRect rect;
        GetClientRect(&rect);
        ::DrawTextA(pDC->GetSafeHdc(), "in place", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};
IMPLEMENT_DYNCREATE(ServerView, CView)

// One strip across the top of the container's frame window.
class BarServerFrame : public COleIPFrameWnd
{
    DECLARE_DYNCREATE(BarServerFrame)
public:
    static HWND lastBar;
    static CFrameWnd* barParent;

    BOOL OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc) override
    {
        if (!COleIPFrameWnd::OnCreateControlBars(pWndFrame, pWndDoc))
            return FALSE;
        CPreviewBar* pBar = new CPreviewBar;
        if (!pBar->Create(pWndFrame, kBarId))
            return FALSE;
        pBar->m_sizeDefault.cy = kBarHeight;
        lastBar = pBar->GetSafeHwnd();
        barParent = pWndFrame;
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(BarServerFrame, COleIPFrameWnd)
HWND BarServerFrame::lastBar = NULL;
CFrameWnd* BarServerFrame::barParent = nullptr;

// Its bars cannot be made.
class RefusingServerFrame : public COleIPFrameWnd
{
    DECLARE_DYNCREATE(RefusingServerFrame)
public:
    BOOL OnCreateControlBars(CFrameWnd*, CFrameWnd*) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(RefusingServerFrame, COleIPFrameWnd)

class OleInPlaceFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(container.Open(CRect(40, 40, 560, 420), "container"));
        doc.m_pInPlaceFrameClass = RUNTIME_CLASS(BarServerFrame);
        doc.m_pInPlaceViewClass = RUNTIME_CLASS(ServerView);
        BarServerFrame::lastBar = NULL;
    }
    void TearDown() override
    {
        doc.DeactivateInPlace();
        container.Close();
    }
    static CRect WindowRectIn(HWND hWnd, HWND hParent)
    {
        CRect rect;
        ::GetWindowRect(hWnd, &rect);
        ::MapWindowPoints(NULL, hParent, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    static CRect ClientRect(HWND hWnd)
    {
        CRect rect;
        ::GetClientRect(hWnd, &rect);
        return rect;
    }
    // The container's interfaces are held by nobody but the container.
    void ExpectAllReleased()
    {
        EXPECT_EQ(0, container.SiteReferences());
        EXPECT_EQ(0, container.FrameReferences());
        EXPECT_EQ(nullptr, container.activeObject);
        EXPECT_EQ(0, doc.ActiveObjectReferences());
    }

    TestInPlaceContainer container;
    COleServerDoc doc;
};

TEST_F(OleInPlaceFrameTest, TheFrameSitsInTheSiteAndItsBarTakesTheGrantedBorder)
{
    ASSERT_TRUE(doc.ActivateInPlace(container.Site()));
    EXPECT_EQ((std::vector<std::string>{"CanInPlaceActivate", "OnInPlaceActivate", "GetWindowContext", "OnUIActivate",
                                        "SetActiveObject", "RequestBorderSpace", "SetBorderSpace"}),
              container.calls);

    COleIPFrameWnd* pFrame = doc.GetInPlaceFrame();
    ASSERT_NE(nullptr, pFrame);
    EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(BarServerFrame)));
    EXPECT_EQ(container.siteWindow, ::GetParent(pFrame->GetSafeHwnd()));
    EXPECT_EQ(CRect(container.positionRect), WindowRectIn(pFrame->GetSafeHwnd(), container.siteWindow));
    EXPECT_TRUE(pFrame->IsWindowVisible());
    CView* pView = pFrame->GetActiveView();
    ASSERT_NE(nullptr, pView);
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(ServerView)));
    EXPECT_EQ(ClientRect(pFrame->GetSafeHwnd()), WindowRectIn(pView->GetSafeHwnd(), pFrame->GetSafeHwnd()));

    COleCntrFrameWnd* pContainerFrame = pFrame->GetContainerFrame();
    ASSERT_NE(nullptr, pContainerFrame);
    EXPECT_EQ(container.frameWindow, pContainerFrame->GetSafeHwnd());
    EXPECT_EQ(pContainerFrame, CWnd::FromHandlePermanent(container.frameWindow));
    EXPECT_EQ(pFrame, pContainerFrame->GetInPlaceFrame());
    EXPECT_EQ(pContainerFrame, BarServerFrame::barParent) << "the bars are made on the container frame";

    ASSERT_TRUE(::IsWindow(BarServerFrame::lastBar));
    const CRect client = ClientRect(container.frameWindow);
    EXPECT_EQ(CRect(0, 0, client.right, kBarHeight), WindowRectIn(BarServerFrame::lastBar, container.frameWindow));
    EXPECT_EQ(CRect(0, kBarHeight, 0, 0), CRect(container.borderSet));
    EXPECT_EQ(kBarHeight, WindowRectIn(container.siteWindow, container.frameWindow).top)
        << "the container gave the strip its room";

    ASSERT_NE(nullptr, container.activeObject);
    HWND hActive = NULL;
    EXPECT_EQ(S_OK, container.activeObject->GetWindow(&hActive));
    EXPECT_EQ(pFrame->GetSafeHwnd(), hActive);
}

TEST_F(OleInPlaceFrameTest, TheActiveObjectRenegotiatesWhenTheContainerResizes)
{
    ASSERT_TRUE(doc.ActivateInPlace(container.Site()));
    container.calls.clear();
    container.ResizeFrame(420, 300);
    EXPECT_EQ((std::vector<std::string>{"RequestBorderSpace", "SetBorderSpace"}), container.calls);
    const CRect client = ClientRect(container.frameWindow);
    EXPECT_EQ(CRect(0, 0, client.right, kBarHeight), WindowRectIn(BarServerFrame::lastBar, container.frameWindow));

    container.calls.clear();
    doc.GetInPlaceFrame()->GetContainerFrame()->RecalcLayout();
    EXPECT_EQ((std::vector<std::string>{"RequestBorderSpace", "SetBorderSpace"}), container.calls)
        << "the container frame's layout is the negotiation";
}

// The container's own resize is the container's to tell: the container
// frame does not negotiate a second time.
TEST_F(OleInPlaceFrameTest, TheContainersOwnResizeIsLeftToTheContainer)
{
    ASSERT_TRUE(doc.ActivateInPlace(container.Site()));
    container.calls.clear();
    ::SetWindowPos(container.frameWindow, NULL, 0, 0, 380, 280, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(container.calls.empty());
}

// The container's window keeps its own procedure for everything but the
// size changes, and has it back alone once the activation ends.
TEST_F(OleInPlaceFrameTest, TheContainersWindowGetsItsOwnProcedureBack)
{
    const LONG_PTR procBefore = ::GetWindowLongPtr(container.frameWindow, GWLP_WNDPROC);
    ASSERT_TRUE(doc.ActivateInPlace(container.Site()));
    EXPECT_NE(procBefore, ::GetWindowLongPtr(container.frameWindow, GWLP_WNDPROC));
    ::SetWindowTextA(container.frameWindow, "renamed");
    char text[32] = "";
    ::GetWindowTextA(container.frameWindow, text, sizeof(text));
    EXPECT_STREQ("renamed", text) << "the container's own procedure still answers";
    doc.DeactivateInPlace();
    EXPECT_EQ(procBefore, ::GetWindowLongPtr(container.frameWindow, GWLP_WNDPROC));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(container.frameWindow));
}

TEST_F(OleInPlaceFrameTest, ARefusedBorderLeavesTheContainerAsItWas)
{
    container.grantBorder = FALSE;
    ASSERT_TRUE(doc.ActivateInPlace(container.Site()));
    EXPECT_FALSE(container.borderSetNull);
    EXPECT_EQ(CRect(0, 0, 0, 0), CRect(container.borderSet));
    EXPECT_EQ(0, WindowRectIn(container.siteWindow, container.frameWindow).top);
    EXPECT_TRUE(::IsWindow(BarServerFrame::lastBar));
}

TEST_F(OleInPlaceFrameTest, DeactivationTakesTheServersWindowsAndLeavesTheContainers)
{
    ASSERT_TRUE(doc.ActivateInPlace(container.Site()));
    const HWND hFrame = doc.GetInPlaceFrame()->GetSafeHwnd();
    const HWND hBar = BarServerFrame::lastBar;
    container.calls.clear();
    doc.DeactivateInPlace();
    EXPECT_EQ((std::vector<std::string>{"SetActiveObject(null)", "OnUIDeactivate", "OnInPlaceDeactivate"}),
              container.calls);
    EXPECT_FALSE(doc.IsInPlaceActive());
    EXPECT_FALSE(::IsWindow(hFrame));
    EXPECT_FALSE(::IsWindow(hBar)) << "the server's bar left the container's window";
    EXPECT_TRUE(::IsWindow(container.frameWindow));
    EXPECT_TRUE(::IsWindow(container.siteWindow));
    EXPECT_TRUE(::IsWindow(container.statusWindow));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(container.frameWindow));
    ExpectAllReleased();

    // A second activation starts afresh.
    ASSERT_TRUE(doc.ActivateInPlace(container.Site()));
    EXPECT_TRUE(::IsWindow(BarServerFrame::lastBar));
}

TEST_F(OleInPlaceFrameTest, TheSiteWindowGoingEndsTheActivation)
{
    ASSERT_TRUE(doc.ActivateInPlace(container.Site()));
    const HWND hBar = BarServerFrame::lastBar;
    container.calls.clear();
    ::DestroyWindow(container.siteWindow);
    EXPECT_FALSE(doc.IsInPlaceActive());
    EXPECT_EQ((std::vector<std::string>{"SetActiveObject(null)", "OnUIDeactivate", "OnInPlaceDeactivate"}),
              container.calls);
    EXPECT_FALSE(::IsWindow(hBar));
    EXPECT_TRUE(::IsWindow(container.statusWindow));
    ExpectAllReleased();
}

TEST_F(OleInPlaceFrameTest, ASiteThatRefusesGetsNothingMore)
{
    container.canActivate = FALSE;
    EXPECT_FALSE(doc.ActivateInPlace(container.Site()));
    EXPECT_EQ((std::vector<std::string>{"CanInPlaceActivate"}), container.calls);
    EXPECT_EQ(NULL, ::GetWindow(container.siteWindow, GW_CHILD));
    EXPECT_EQ(nullptr, doc.GetInPlaceFrame());
    ExpectAllReleased();
}
TEST_F(OleInPlaceFrameTest, AServerWhoseBarsCannotBeMadeEndsTheActivationEvenly)
{
    doc.m_pInPlaceFrameClass = RUNTIME_CLASS(RefusingServerFrame);
    EXPECT_FALSE(doc.ActivateInPlace(container.Site()));
    EXPECT_EQ((std::vector<std::string>{"CanInPlaceActivate", "OnInPlaceActivate", "GetWindowContext", "OnUIActivate",
                                        "SetActiveObject(null)", "OnUIDeactivate", "OnInPlaceDeactivate"}),
              container.calls);
    EXPECT_FALSE(doc.IsInPlaceActive());
    EXPECT_EQ(NULL, ::GetWindow(container.siteWindow, GW_CHILD)) << "no frame is left in the site";
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(container.frameWindow));
    ExpectAllReleased();
}

// The container embeds the document as an object: a verb that shows it
// activates it in place through the client site; the open verb (no window
// of its own) and unknown verbs do nothing.
struct VerbCase
{
    LONG verb;
    HRESULT result;
    BOOL active;
};

class OleObjectVerbTest : public OleInPlaceFrameTest, public ::testing::WithParamInterface<VerbCase>
{
};

TEST_P(OleObjectVerbTest, AVerbActivatesInPlaceThroughTheClientSite)
{
    const VerbCase& c = GetParam();
    IOleObject* pObject = doc.GetOleObject();
    ASSERT_EQ(S_OK, pObject->SetClientSite(container.ClientSite()));
    EXPECT_EQ(c.result, pObject->DoVerb(c.verb, nullptr, nullptr, 0, container.siteWindow, &container.positionRect));
    EXPECT_EQ(c.active, doc.IsInPlaceActive());
    if (c.active)
    {
        EXPECT_TRUE(::IsWindow(BarServerFrame::lastBar)) << "the server's bar is on the container's frame";
        EXPECT_EQ(container.siteWindow, ::GetParent(doc.GetInPlaceFrame()->GetSafeHwnd()));
    }
    ASSERT_EQ(S_OK, pObject->SetClientSite(nullptr));
    doc.DeactivateInPlace();
    EXPECT_EQ(0, container.SiteReferences()) << "the site found through the client site was let go";
}

INSTANTIATE_TEST_SUITE_P(Verbs, OleObjectVerbTest,
                         ::testing::Values(VerbCase{OLEIVERB_PRIMARY, S_OK, TRUE}, VerbCase{OLEIVERB_SHOW, S_OK, TRUE},
                                           VerbCase{OLEIVERB_INPLACEACTIVATE, S_OK, TRUE},
                                           VerbCase{OLEIVERB_UIACTIVATE, S_OK, TRUE},
                                           VerbCase{OLEIVERB_OPEN, E_NOTIMPL, FALSE},
                                           VerbCase{7, OLEOBJ_S_INVALIDVERB, FALSE}));

TEST_F(OleInPlaceFrameTest, HideAndCloseEndTheActivationAVerbWithoutASiteFails)
{
    IOleObject* pObject = doc.GetOleObject();
    EXPECT_EQ(E_UNEXPECTED, pObject->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, NULL, nullptr));
    EXPECT_FALSE(doc.IsInPlaceActive());

    ASSERT_EQ(S_OK, pObject->DoVerb(OLEIVERB_SHOW, nullptr, container.ClientSite(), 0, NULL, nullptr));
    EXPECT_TRUE(doc.IsInPlaceActive()) << "the active site given with the verb serves";
    EXPECT_EQ(S_OK, pObject->DoVerb(OLEIVERB_HIDE, nullptr, nullptr, 0, NULL, nullptr));
    EXPECT_FALSE(doc.IsInPlaceActive());
    ExpectAllReleased();

    container.canActivate = FALSE;
    EXPECT_EQ(E_FAIL, pObject->DoVerb(OLEIVERB_SHOW, nullptr, container.ClientSite(), 0, NULL, nullptr))
        << "a refused activation is no success";
    container.canActivate = TRUE;
    ASSERT_EQ(S_OK, pObject->DoVerb(OLEIVERB_UIACTIVATE, nullptr, container.ClientSite(), 0, NULL, nullptr));
    EXPECT_EQ(S_OK, pObject->Close(OLECLOSE_NOSAVE));
    EXPECT_FALSE(doc.IsInPlaceActive());
    ExpectAllReleased();
}

// While active the container shows a shared menu: its own groups with the
// server's popups between them, commands going to the in-place frame; at
// the end it takes its own back and the server's popups stay the server's.
TEST_F(OleInPlaceFrameTest, TheServersMenusJoinTheContainersWhileActive)
{
    HMENU hServer = ::CreateMenu();
    ::AppendMenuA(hServer, MF_POPUP, reinterpret_cast<UINT_PTR>(::CreatePopupMenu()), "&Edit");
    ::AppendMenuA(hServer, MF_POPUP, reinterpret_cast<UINT_PTR>(::CreatePopupMenu()), "&Table");
    HMENU hEdit = ::GetSubMenu(hServer, 0);
    doc.m_hMenuInPlace = hServer;

    ASSERT_TRUE(doc.ActivateInPlace(container.Site()));
    EXPECT_EQ((std::vector<std::string>{"&File", "&Edit", "&Table", "&Window"}), container.shownMenu);
    EXPECT_EQ(doc.GetInPlaceFrame()->GetSafeHwnd(), container.menuCommandWindow);
    EXPECT_TRUE(container.menuDescriptorGiven);
    ASSERT_NE(nullptr, doc.GetSharedMenu());
    EXPECT_EQ(hEdit, ::GetSubMenu(doc.GetSharedMenu(), 1));

    container.calls.clear();
    doc.DeactivateInPlace();
    ASSERT_GE(container.calls.size(), 2u);
    EXPECT_EQ("SetMenu(null)", container.calls[0]);
    EXPECT_EQ("RemoveMenus", container.calls[1]);
    EXPECT_TRUE(container.shownMenu.empty()) << "the container's own menu is back";
    EXPECT_EQ(nullptr, doc.GetSharedMenu());
    EXPECT_TRUE(::IsMenu(hEdit)) << "the server's popup was not destroyed with the shared menu";
    EXPECT_EQ(2, ::GetMenuItemCount(hServer));
    ExpectAllReleased();
    doc.m_hMenuInPlace = NULL;
    ::DestroyMenu(hServer);
}
} // namespace
