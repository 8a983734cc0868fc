/*
 * Supplies the windows, document and application that the frames tests drive, and one shared log
 * of what reached them. A command in the routed range carries a bit mask in its id. Each class's
 * OnRouted hands the id and its own bit to TakeRoutedCommand, which logs the target and stops the
 * routing, or declines so that the next target is asked. Other handlers log accelerators and
 * window destruction, and counters record view updates and object destruction. Loading the program
 * also starts the framework, before any test runs.
 */
#include "FramesTestWindows.h"

#include "app/CCmdUI.h"

namespace
{
// The answer goes back through ON_COMMAND_EX_RANGE, where FALSE means not handled and lets the
// command travel on.
BOOL TakeRoutedCommand(UINT nID, UINT nBit, const char* pszTarget)
{
    // Id 41010 has the mask 10, which is 8 + 2: the view (1) declines, the document (2) takes it,
    // and the frame (8) would take it if the document were not on the route. Id 41000 has no bits,
    // so every target declines it.
    if (((nID - ID_ROUTE_FIRST) & nBit) == 0)
        return FALSE;
    TestLog().push_back(pszTarget);
    return TRUE;
}

// The program's application object, and its start as AfxWinMain would.
TestApp theApp;
// Must stay below theApp: objects in one source file are built in order of declaration, and
// AfxWinInit needs the application object to exist.
const BOOL bAppInitialised = AfxWinInit(::GetModuleHandle(NULL), NULL, const_cast<LPTSTR>(""), SW_SHOWNORMAL);
} // namespace

std::vector<std::string>& TestLog()
{
    // Built on first use, so code that logs during static initialisation finds it ready.
    static std::vector<std::string> log;
    return log;
}

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
    ON_COMMAND_EX_RANGE(ID_ROUTE_FIRST, ID_ROUTE_LAST, OnRouted)
END_MESSAGE_MAP()

BOOL TestApp::OnRouted(UINT nID)
{
    return TakeRoutedCommand(nID, kRouteApp, "app");
}

IMPLEMENT_DYNCREATE(TestDocument, CDocument)

int TestDocument::s_nDestroyed = 0;

BEGIN_MESSAGE_MAP(TestDocument, CDocument)
    ON_COMMAND_EX_RANGE(ID_ROUTE_FIRST, ID_ROUTE_LAST, OnRouted)
END_MESSAGE_MAP()

TestDocument::~TestDocument()
{
    ++s_nDestroyed;
}

BOOL TestDocument::OnRouted(UINT nID)
{
    return TakeRoutedCommand(nID, kRouteDocument, "document");
}

IMPLEMENT_DYNCREATE(TestView, CView)

BEGIN_MESSAGE_MAP(TestView, CView)
    ON_COMMAND_EX_RANGE(ID_ROUTE_FIRST, ID_ROUTE_LAST, OnRouted)
END_MESSAGE_MAP()

void TestView::OnInitialUpdate()
{
    ++m_nInitialUpdates;
    CView::OnInitialUpdate();
}

void TestView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    ++m_nUpdates;
    CView::OnUpdate(pSender, lHint, pHint);
}

BOOL TestView::OnRouted(UINT nID)
{
    return TakeRoutedCommand(nID, kRouteView, "view");
}

IMPLEMENT_DYNCREATE(TestFrame, CFrameWnd)

int TestFrame::s_nDestroyed = 0;
BOOL TestFrame::s_bFailCreate = FALSE;

BEGIN_MESSAGE_MAP(TestFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND_EX_RANGE(ID_ROUTE_FIRST, ID_ROUTE_LAST, OnRouted)
    ON_COMMAND(ID_TEST_HANDLED, OnHandled)
    ON_COMMAND(ID_TEST_ACCEL, OnAccelerator)
    ON_UPDATE_COMMAND_UI(ID_TEST_CHECKED, OnUpdateChecked)
    ON_UPDATE_COMMAND_UI(ID_TEST_DISABLED, OnUpdateDisabled)
END_MESSAGE_MAP()

TestFrame::~TestFrame()
{
    ++s_nDestroyed;
}

int TestFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base class runs first, so a forced failure comes after its own creation work. Returning
    // -1 makes window creation fail.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1 || s_bFailCreate)
        return -1;
    return 0;
}

BOOL TestFrame::OnRouted(UINT nID)
{
    return TakeRoutedCommand(nID, kRouteFrame, "frame");
}

void TestFrame::OnHandled()
{
    TestLog().push_back("handled");
}

void TestFrame::OnAccelerator()
{
    TestLog().push_back("frame accelerator");
}

void TestFrame::OnUpdateChecked(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(1);
}

void TestFrame::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bEnableDisabled);
}

BEGIN_MESSAGE_MAP(TestMDIFrame, CMDIFrameWnd)
    ON_COMMAND_EX_RANGE(ID_ROUTE_FIRST, ID_ROUTE_LAST, OnRouted)
    ON_COMMAND(ID_TEST_ACCEL, OnAccelerator)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL TestMDIFrame::OnRouted(UINT nID)
{
    return TakeRoutedCommand(nID, kRouteFrame, "frame");
}

void TestMDIFrame::OnAccelerator()
{
    TestLog().push_back("frame accelerator");
}

void TestMDIFrame::OnDestroy()
{
    // Logged before the base class acts, so the log shows the order in which frame and children
    // begin to go.
    TestLog().push_back("destroy frame");
    CMDIFrameWnd::OnDestroy();
}

IMPLEMENT_DYNCREATE(TestChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(TestChild, CMDIChildWnd)
    ON_COMMAND_EX_RANGE(ID_ROUTE_FIRST, ID_ROUTE_LAST, OnRouted)
    ON_COMMAND(ID_CHILD_ACCEL, OnChildAccelerator)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL TestChild::OnRouted(UINT nID)
{
    return TakeRoutedCommand(nID, kRouteChild, "child");
}

void TestChild::OnChildAccelerator()
{
    CString strTitle;
    GetWindowText(strTitle);
    TestLog().push_back("child accelerator " + std::string(strTitle));
}

void TestChild::OnDestroy()
{
    // The title is read while the window still exists; it tells the children apart in the log.
    CString strTitle;
    GetWindowText(strTitle);
    TestLog().push_back("destroy " + std::string(strTitle));
    CMDIChildWnd::OnDestroy();
}

BEGIN_MESSAGE_MAP(TopStripBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

LRESULT TopStripBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    if ((GetStyle() & WS_VISIBLE) == 0)
        return 0;
    AFX_SIZEPARENTPARAMS* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    // Without a deferred-position handle the layout is only being measured: nothing moves, but the
    // strip is still taken off below.
    if (pLayout->hDWP != NULL)
        pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, m_hWnd, NULL, pLayout->rect.left, pLayout->rect.top,
                                         pLayout->rect.right - pLayout->rect.left, height,
                                         SWP_NOZORDER | SWP_NOACTIVATE);
    // With a top of 0 the bar covers 0 to 16 and the next window in the layout starts at 16.
    pLayout->rect.top += height;
    return 0;
}
