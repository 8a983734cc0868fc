/*
 * Checks a frame window from loading to its end: what it takes from its resources, how it shares
 * its client area, how title and menu follow, how menu items are updated, how prompts reach the
 * status bar and when the message loop stops. Each test loads a frame that deletes itself with its
 * window, so the fixture holds on to the window's handle rather than the object. Layout tests add
 * a pane and a bar whose objects the fixture owns. Title and menu changes are only noted when
 * asked for; the tests send the idle message to have them carried out.
 */
#include "frames/CFrameWnd.h"

#include "app/ResourceChain.h"
#include "windows/CMenu.h"

#include "FramesTestWindows.h"
#include "WindowQueries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Within the control bar range, so the frame's layout treats the window as a bar. The value,
// 0xE801, is also that of AFX_IDW_STATUS_BAR, so a test should not put this bar and a status bar
// in the same frame.
const UINT kBarId = AFX_IDW_CONTROLBAR_FIRST + 1;
const int kBarHeight = 20;

// A control bar: takes a strip at the top of what the frame has left, and
// can ask the frame for a layout again while it is laid out.
class TopBar : public CWnd
{
public:
    int m_nLayouts = 0;
    // The frame's layout flag as the bar saw it just before its nested call.
    BOOL m_bSawGuard = FALSE;
    // Makes the bar ask for another layout from inside the running one.
    BOOL m_bReenter = FALSE;
    // The settings changes it was told of: flags and section.
    std::vector<std::pair<UINT, std::string>> m_settings;
    int m_nColorChanges = 0;

protected:
    // Only counts and passes nothing on, so a window inside the bar gets the message only if the
    // frame reaches it directly.
    afx_msg void OnSysColorChange() { ++m_nColorChanges; }
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
    {
        // The section may be null, which a std::string cannot be made from.
        m_settings.emplace_back(uFlags, lpszSection != nullptr ? lpszSection : "");
    }
    // Answers the frame's request to take space. With a client area of 300 by 200 the bar goes to
    // (0, 0, 300, 20) and leaves (0, 20, 300, 200) to those asked after it.
    afx_msg LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        ++m_nLayouts;
        CFrameWnd* pFrame = GetParentFrame();
        if (m_bReenter)
        {
            // Read before the nested call, which could change the flag.
            m_bSawGuard = pFrame->m_bInRecalcLayout;
            pFrame->RecalcLayout();
        }
        AFX_SIZEPARENTPARAMS* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        CRect rect = pLayout->rect;
        // A null handle means that the frame only measures: the bar then moves nothing but still
        // takes its strip off the rectangle below. DeferWindowPos may return a different handle,
        // so the result has to be stored for the next window.
        if (pLayout->hDWP != NULL)
            pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, m_hWnd, NULL, rect.left, rect.top, rect.Width(),
                                             kBarHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        pLayout->rect.top += kBarHeight;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TopBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_WM_SETTINGCHANGE()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

class FrameTest : public ::testing::Test
{
protected:
    // The log and the frame's counters are static and shared by the tests, so each test starts
    // them afresh.
    void SetUp() override
    {
        TestLog().clear();
        TestFrame::s_nDestroyed = 0;
        TestFrame::s_bFailCreate = FALSE;
    }
    void TearDown() override
    {
        // Some tests have already destroyed the window. Destroying it here also deletes the frame
        // object, and it happens before the fixture's pane and bar are released.
        if (::IsWindow(m_hWndFrame))
            ::DestroyWindow(m_hWndFrame);
        TestFrame::s_bFailCreate = FALSE;
    }

    // Returns null if loading fails; the frame has deleted itself by then, so nothing is freed
    // here and no handle is kept for TearDown.
    TestFrame* LoadTestFrame(UINT nIDResource = IDR_TEST_FRAME, DWORD dwStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)
    {
        TestFrame* pFrame = new TestFrame;
        if (!pFrame->LoadFrame(nIDResource, dwStyle))
            return nullptr;
        m_hWndFrame = pFrame->m_hWnd;
        return pFrame;
    }

    // A pane and a bar in the frame; the frame owns neither object.
    void AddPaneAndBar(CFrameWnd* pFrame)
    {
        m_pane = std::make_unique<CWnd>();
        ASSERT_TRUE(m_pane->Create(NULL, "pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), pFrame, AFX_IDW_PANE_FIRST));
        m_bar = std::make_unique<TopBar>();
        ASSERT_TRUE(m_bar->Create(NULL, "bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), pFrame, kBarId));
    }

    // Set once the frame has loaded; it stays usable for IsWindow after the frame object is gone.
    HWND m_hWndFrame = NULL;
    std::unique_ptr<CWnd> m_pane;
    std::unique_ptr<TopBar> m_bar;
};

TEST_F(FrameTest, LoadFrameTakesMenuAcceleratorsIconAndTitleFromTheResources)
{
    TestFrame* pFrame = LoadTestFrame();
    ASSERT_NE(nullptr, pFrame);

    EXPECT_NE(nullptr, pFrame->m_hMenuDefault);
    EXPECT_EQ(pFrame->m_hMenuDefault, ::GetMenu(pFrame->m_hWnd));
    // The number of top-level entries in the test menu, which shows that the menu came from the
    // resource.
    EXPECT_EQ(2, ::GetMenuItemCount(pFrame->m_hMenuDefault));
    EXPECT_NE(nullptr, pFrame->m_hAccelTable);
    EXPECT_EQ(pFrame->m_hAccelTable, pFrame->GetDefaultAccelerator());
    EXPECT_EQ("Test Frame", std::string(pFrame->GetTitle()));

    // The class is the application's, so a caller can copy it.
    char szClass[256];
    ::GetClassName(pFrame->m_hWnd, szClass, 256);
    WNDCLASS wndcls;
    // GetClassInfo finds the class only under the module that registered it, so success proves
    // that it is registered for the application.
    ASSERT_TRUE(::GetClassInfo(AfxGetInstanceHandle(), szClass, &wndcls));
    EXPECT_NE(nullptr, wndcls.hIcon);
}

// Only the title is there to be loaded; the missing menu and accelerators leave null handles and
// do not fail the load.
TEST_F(FrameTest, AFrameWithoutMenuOrIconResourcesStillLoads)
{
    TestFrame* pFrame = LoadTestFrame(IDR_PLAIN_FRAME);
    ASSERT_NE(nullptr, pFrame);
    EXPECT_EQ(nullptr, pFrame->m_hMenuDefault);
    EXPECT_EQ(nullptr, pFrame->m_hAccelTable);
    EXPECT_EQ("Plain Frame", std::string(pFrame->GetTitle()));
    EXPECT_EQ("Plain Frame", WindowText(pFrame->m_hWnd));
}

TEST_F(FrameTest, TheFrameDeletesItselfWhenItsWindowIsDestroyed)
{
    TestFrame* pFrame = LoadTestFrame();
    ASSERT_NE(nullptr, pFrame);
    ASSERT_EQ(0, TestFrame::s_nDestroyed);
    // The object is gone when this returns, so from here on only the static count and the window
    // handle are used.
    EXPECT_TRUE(pFrame->DestroyWindow());
    EXPECT_EQ(1, TestFrame::s_nDestroyed);
    EXPECT_FALSE(::IsWindow(m_hWndFrame));
}

// The frame's creation is made to fail, and the count of 1 shows that the object was deleted
// exactly once.
TEST_F(FrameTest, AFailedCreationDeletesTheFrame)
{
    TestFrame::s_bFailCreate = TRUE;
    EXPECT_EQ(nullptr, LoadTestFrame());
    EXPECT_EQ(1, TestFrame::s_nDestroyed);
}

// The bar keeps the top 20 pixels over the full width and the pane gets all the rest, with no gap
// or overlap.
TEST_F(FrameTest, RecalcLayoutGivesThePaneWhatTheBarsLeave)
{
    TestFrame* pFrame = LoadTestFrame(IDR_PLAIN_FRAME, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(nullptr, pFrame);
    AddPaneAndBar(pFrame);
    pFrame->RecalcLayout();

    CRect rectClient;
    pFrame->GetClientRect(&rectClient);
    EXPECT_EQ(CRect(0, 0, rectClient.right, kBarHeight), ChildRectInParent(m_bar->m_hWnd));
    EXPECT_EQ(CRect(0, kBarHeight, rectClient.right, rectClient.bottom), ChildRectInParent(m_pane->m_hWnd));
}

// The system tells only top-level windows; the frame passes the change to
// every window inside it that has an object, however deep.
TEST_F(FrameTest, ASettingChangeReachesTheWindowsInsideTheFrame)
{
    TestFrame* pFrame = LoadTestFrame(IDR_PLAIN_FRAME, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(nullptr, pFrame);
    AddPaneAndBar(pFrame);
    TopBar inner;
    // The parent is the bar and not the frame, which puts this window two levels deep.
    ASSERT_TRUE(inner.Create(NULL, "inner", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), m_bar.get(), 1));
    pFrame->SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, reinterpret_cast<LPARAM>("WindowMetrics"));

    // A list of one entry: the change must arrive with its flags and section unaltered, and once
    // only.
    const std::vector<std::pair<UINT, std::string>> expected = {{SPI_SETNONCLIENTMETRICS, "WindowMetrics"}};
    EXPECT_EQ(expected, m_bar->m_settings);
    EXPECT_EQ(expected, inner.m_settings);

    // A local object, whose window has to go before it does; the bar around it lives on until
    // TearDown.
    inner.DestroyWindow();
}

// A system-colour change too, once to each window, and the frame's client
// area is left to repaint.
TEST_F(FrameTest, ASystemColourChangeReachesTheWindowsInsideTheFrame)
{
    TestFrame* pFrame = LoadTestFrame(IDR_PLAIN_FRAME, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(nullptr, pFrame);
    AddPaneAndBar(pFrame);
    TopBar inner;
    ASSERT_TRUE(inner.Create(NULL, "inner", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), m_bar.get(), 1));
    // An update region exists only for a visible window, and painting now empties it. The
    // assertion below makes sure of that, as otherwise a repaint still waiting from before could
    // pass for one caused by the colour change.
    pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    pFrame->UpdateWindow();
    ASSERT_FALSE(::GetUpdateRect(m_bar->m_hWnd, nullptr, FALSE));
    pFrame->SendMessage(WM_SYSCOLORCHANGE, 0, 0);

    EXPECT_EQ(1, m_bar->m_nColorChanges);
    EXPECT_EQ(1, inner.m_nColorChanges);
    EXPECT_TRUE(::GetUpdateRect(m_bar->m_hWnd, nullptr, FALSE)) << "the bar repaints";

    inner.DestroyWindow();
}

// The bar asks for a layout while it is being laid out. The flag makes the inner call return
// before it reaches the bar again, so the count stays 1; without it the two would call each other
// without end. The outer call still finishes, puts the pane below the bar and clears the flag.
TEST_F(FrameTest, ANestedRecalcLayoutReturnsAtOnce)
{
    TestFrame* pFrame = LoadTestFrame(IDR_PLAIN_FRAME, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(nullptr, pFrame);
    AddPaneAndBar(pFrame);
    m_bar->m_bReenter = TRUE;
    // Adding the windows may have laid them out already.
    m_bar->m_nLayouts = 0;

    pFrame->RecalcLayout();

    EXPECT_EQ(1, m_bar->m_nLayouts);
    EXPECT_TRUE(m_bar->m_bSawGuard);
    EXPECT_FALSE(pFrame->m_bInRecalcLayout);
    EXPECT_EQ(kBarHeight, ChildRectInParent(m_pane->m_hWnd).top);
}

TEST_F(FrameTest, BorderSpaceIsKeptFreeAroundThePane)
{
    TestFrame* pFrame = LoadTestFrame(IDR_PLAIN_FRAME, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(nullptr, pFrame);
    AddPaneAndBar(pFrame);
    CRect rectClient;
    pFrame->GetClientRect(&rectClient);

    CRect rectFree;
    // Asks for the area the bars leave free and changes nothing.
    ASSERT_TRUE(pFrame->NegotiateBorderSpace(CFrameWnd::borderGet, &rectFree));
    EXPECT_EQ(CRect(0, kBarHeight, rectClient.right, rectClient.bottom), rectFree);

    // Not a rectangle but four widths, for left, top, right and bottom.
    CRect rectFits(4, 5, 6, 7);
    EXPECT_TRUE(pFrame->NegotiateBorderSpace(CFrameWnd::borderRequest, &rectFits));
    // The left border alone is as wide as the client area, and one more pixel on the right makes
    // it too much.
    CRect rectTooWide(rectClient.right, 0, 1, 0);
    EXPECT_FALSE(pFrame->NegotiateBorderSpace(CFrameWnd::borderRequest, &rectTooWide));

    // Setting the border also lays the frame out at once: below the bar's 20 pixels the pane
    // starts at x = 4 and y = 20 + 5 = 25, and it ends 6 short of the right edge and 7 short of
    // the bottom.
    EXPECT_TRUE(pFrame->NegotiateBorderSpace(CFrameWnd::borderSet, &rectFits));
    EXPECT_EQ(rectFits, pFrame->m_rectBorder);
    EXPECT_EQ(CRect(4, kBarHeight + 5, rectClient.right - 6, rectClient.bottom - 7),
              ChildRectInParent(m_pane->m_hWnd));

    // A null rectangle gives the border space up, and the pane grows back without a call to
    // RecalcLayout here.
    EXPECT_TRUE(pFrame->NegotiateBorderSpace(CFrameWnd::borderSet, nullptr));
    EXPECT_TRUE(pFrame->m_rectBorder.IsRectNull());
    EXPECT_EQ(CRect(0, kBarHeight, rectClient.right, rectClient.bottom), ChildRectInParent(m_pane->m_hWnd));
}

// A null document name stands for no document; null and empty must give the same title.
struct TitleCase
{
    DWORD dwStyle;
    const char* pszTitle;
    const char* pszDocument;
    const char* pszExpected;
};

class FrameTitleTest : public FrameTest, public ::testing::WithParamInterface<TitleCase>
{
};

// The dash appears only between two texts: "App" and "Doc" give "App - Doc", or "Doc - App" with
// the prefix style, while an empty side leaves the other one alone.
TEST_P(FrameTitleTest, TheDocumentNameJoinsTheTitleAsTheStyleSays)
{
    const TitleCase& c = GetParam();
    TestFrame* pFrame = LoadTestFrame(IDR_PLAIN_FRAME, WS_OVERLAPPEDWINDOW | c.dwStyle);
    ASSERT_NE(nullptr, pFrame);
    pFrame->SetTitle(c.pszTitle);
    pFrame->UpdateFrameTitleForDocument(c.pszDocument);
    EXPECT_EQ(c.pszExpected, WindowText(pFrame->m_hWnd));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, FrameTitleTest,
    ::testing::Values(TitleCase{FWS_ADDTOTITLE, "App", "Doc", "App - Doc"},
                      TitleCase{FWS_ADDTOTITLE | FWS_PREFIXTITLE, "App", "Doc", "Doc - App"},
                      TitleCase{FWS_ADDTOTITLE, "App", NULL, "App"},
                      TitleCase{FWS_ADDTOTITLE | FWS_PREFIXTITLE, "App", "", "App"},
                      TitleCase{FWS_ADDTOTITLE, "", "Doc", "Doc"}));

// Without FWS_ADDTOTITLE the window's text is the caller's business: neither SetTitle nor an
// asked-for title update may overwrite it.
TEST_F(FrameTest, TitleUpdatesLeaveAFrameWithoutAddToTitleAlone)
{
    TestFrame* pFrame = LoadTestFrame(IDR_PLAIN_FRAME, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(nullptr, pFrame);
    pFrame->SetWindowText("set by hand");
    pFrame->SetTitle("Other");
    pFrame->OnUpdateFrameTitle(TRUE);
    EXPECT_EQ("set by hand", WindowText(pFrame->m_hWnd));
}

TEST_F(FrameTest, TheTitleFollowsAtTheNextIdleUpdate)
{
    TestFrame* pFrame = LoadTestFrame();
    ASSERT_NE(nullptr, pFrame);
    pFrame->SetTitle("Renamed");
    // Only marks the title as out of date; the window keeps "Test Frame" until the idle message
    // comes. The frame is loaded with FWS_ADDTOTITLE, without which the update would do nothing.
    pFrame->DelayUpdateFrameTitle();
    EXPECT_EQ("Test Frame", WindowText(pFrame->m_hWnd));
    pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ("Renamed", WindowText(pFrame->m_hWnd));
}

TEST_F(FrameTest, TheMenuFollowsAtTheNextIdleUpdateAndTheLastRequestWins)
{
    TestFrame* pFrame = LoadTestFrame();
    ASSERT_NE(nullptr, pFrame);
    // This menu belongs to the test. The window has its default menu back by the end, so
    // destroying the frame does not destroy this one and the test has to.
    HMENU hOther = ::CreateMenu();
    ::AppendMenu(hOther, MF_STRING, ID_TEST_HANDLED, "other");

    pFrame->DelayUpdateFrameMenu(hOther);
    EXPECT_EQ(pFrame->m_hMenuDefault, ::GetMenu(pFrame->m_hWnd)) << "not before the idle moment";
    pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(hOther, ::GetMenu(pFrame->m_hWnd));

    // An idle update with nothing asked leaves a menu set by hand alone.
    ::SetMenu(pFrame->m_hWnd, pFrame->m_hMenuDefault);
    // The request was used up by the idle update before, so this one must not put the other menu
    // back.
    pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(pFrame->m_hMenuDefault, ::GetMenu(pFrame->m_hWnd));

    pFrame->DelayUpdateFrameMenu(hOther);
    // Replaces the request just made: one idle update follows and only this choice is carried out.
    pFrame->DelayUpdateFrameMenu(NULL);
    pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(pFrame->m_hMenuDefault, ::GetMenu(pFrame->m_hWnd)) << "NULL asks for the default menu";
    ::DestroyMenu(hOther);
}

// One item for each way an update can go, and a system command that the update must leave alone.
// The popup is in no menu, so the caller has to destroy it.
HMENU NewTestPopup()
{
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, ID_TEST_HANDLED, "handled");
    ::AppendMenu(hPopup, MF_STRING, ID_TEST_NOHANDLER, "no handler");
    ::AppendMenu(hPopup, MF_SEPARATOR, 0, NULL);
    ::AppendMenu(hPopup, MF_STRING, ID_TEST_CHECKED, "checked");
    ::AppendMenu(hPopup, MF_STRING, ID_TEST_DISABLED, "disabled");
    ::AppendMenu(hPopup, MF_STRING, SC_CLOSE, "system command");
    return hPopup;
}

BOOL IsGrayed(HMENU hMenu, UINT nID)
{
    // GetMenuState returns all bits set for an id it cannot find, so an item missing from the menu
    // would read as grayed.
    return (::GetMenuState(hMenu, nID, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

// The items are updated before the popup is seen. The one without a handler is grayed by the
// frame, the disabled one by its own update handler, and the checked one gets its mark.
TEST_F(FrameTest, OpeningAPopupUpdatesItsItemsAndDisablesThoseWithoutHandlers)
{
    TestFrame* pFrame = LoadTestFrame();
    ASSERT_NE(nullptr, pFrame);
    HMENU hPopup = NewTestPopup();

    pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), 0);
    EXPECT_FALSE(IsGrayed(hPopup, ID_TEST_HANDLED));
    EXPECT_TRUE(IsGrayed(hPopup, ID_TEST_NOHANDLER));
    EXPECT_NE(0u, ::GetMenuState(hPopup, ID_TEST_CHECKED, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(IsGrayed(hPopup, ID_TEST_DISABLED));
    EXPECT_FALSE(IsGrayed(hPopup, SC_CLOSE));
    ::DestroyMenu(hPopup);
}

TEST_F(FrameTest, WithoutAutoMenuEnableOnlyUpdateHandlersChangeItems)
{
    TestFrame* pFrame = LoadTestFrame();
    ASSERT_NE(nullptr, pFrame);
    // Now the frame no longer grays commands for want of a handler, but an update handler's own
    // word still counts.
    pFrame->m_bAutoMenuEnable = FALSE;
    HMENU hPopup = NewTestPopup();

    pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), 0);
    EXPECT_FALSE(IsGrayed(hPopup, ID_TEST_NOHANDLER));
    EXPECT_TRUE(IsGrayed(hPopup, ID_TEST_DISABLED));

    // Overrides the update handlers as well. The popup is the same one and its item was grayed by
    // the pass above, so the second pass has to enable it actively.
    pFrame->m_bEnableDisabled = TRUE;
    pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), 0);
    EXPECT_FALSE(IsGrayed(hPopup, ID_TEST_DISABLED));
    ::DestroyMenu(hPopup);
}

TEST_F(FrameTest, TheFrameTranslatesItsAccelerators)
{
    TestFrame* pFrame = LoadTestFrame();
    ASSERT_NE(nullptr, pFrame);
    MSG msg = {pFrame->m_hWnd, WM_KEYDOWN, VK_F5, 0x003F0001, 0, {0, 0}};
    // TRUE means that the message is used up and must not be dispatched. The command runs within
    // the call, so the log is filled when it returns.
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    ASSERT_EQ(1u, TestLog().size());
    EXPECT_EQ("frame accelerator", TestLog()[0]);

    // F7 has no entry in the table, so the message is left for the normal dispatch.
    MSG other = {pFrame->m_hWnd, WM_KEYDOWN, VK_F7, 0x00410001, 0, {0, 0}};
    EXPECT_FALSE(pFrame->PreTranslateMessage(&other));
}

// The status bar the frame shows its prompts in.
class StatusLine : public CWnd
{
};

// The message's two parameters and what the bar should then show; with no text given, the prompt
// is looked up by the id.
struct PromptCase
{
    WPARAM wParam;
    const char* pszText;
    const char* pszExpected;
};

class FramePromptTest : public FrameTest, public ::testing::WithParamInterface<PromptCase>
{
};

TEST_P(FramePromptTest, TheStatusBarShowsThePromptOfTheCommand)
{
    const PromptCase& c = GetParam();
    TestFrame* pFrame = LoadTestFrame();
    ASSERT_NE(nullptr, pFrame);
    StatusLine status;
    // A STATIC control keeps the text it is given, so the prompt can be read back from the window.
    ASSERT_TRUE(status.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), pFrame,
                              AFX_IDW_STATUS_BAR));
    // The frame finds its status bar by the child id and must return this very object.
    ASSERT_EQ(&status, pFrame->GetMessageBar());

    pFrame->SendMessage(WM_SETMESSAGESTRING, c.wParam, reinterpret_cast<LPARAM>(c.pszText));
    EXPECT_EQ(c.pszExpected, WindowText(status.m_hWnd));
}

// The id 0xFF03 has no string of its own in mind: the child windows in the Window menu share one
// prompt. A command without a prompt empties the bar, so the text of the item before does not
// linger.
INSTANTIATE_TEST_SUITE_P(
    Prompts, FramePromptTest,
    ::testing::Values(PromptCase{ID_TEST_HANDLED, NULL, "Runs the handled command"},
                      PromptCase{0, "given text", "given text"},
                      PromptCase{SC_CLOSE, NULL, "Closes the window"},
                      PromptCase{AFX_IDM_FIRST_MDICHILD + 3, NULL, "Brings this window to the front"},
                      PromptCase{AFX_IDS_IDLEMESSAGE, NULL, "Ready"},
                      PromptCase{ID_TEST_NOHANDLER, NULL, ""}));

TEST_F(FrameTest, TheMenuItemUnderTheMouseGivesThePrompt)
{
    TestFrame* pFrame = LoadTestFrame();
    ASSERT_NE(nullptr, pFrame);
    StatusLine status;
    ASSERT_TRUE(status.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), pFrame,
                              AFX_IDW_STATUS_BAR));
    HMENU hPopup = ::GetSubMenu(pFrame->m_hMenuDefault, 0);

    // The low word names the item and the high word holds its flags.
    pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_TEST_HANDLED, MF_STRING), reinterpret_cast<LPARAM>(hPopup));
    EXPECT_EQ("Runs the handled command", WindowText(status.m_hWnd));
    // For an entry that opens a popup the low word is a position and not a command id, so no
    // prompt may be looked up by it.
    pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP), reinterpret_cast<LPARAM>(pFrame->m_hMenuDefault));
    EXPECT_EQ("", WindowText(status.m_hWnd));
    // Flags of 0xFFFF with a null menu tell that the menu has closed, which brings the idle text
    // back.
    pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ("Ready", WindowText(status.m_hWnd));
}

TEST_F(FrameTest, DestroyingTheMainFrameEndsTheMessageLoop)
{
    TestFrame* pFrame = LoadTestFrame();
    ASSERT_NE(nullptr, pFrame);
    // Being the thread's main window is what makes this frame's end stop the loop; the test after
    // this one closes a frame that is not.
    AfxGetThread()->m_pMainWnd = pFrame;

    pFrame->SendMessage(WM_CLOSE);

    EXPECT_FALSE(::IsWindow(m_hWndFrame));
    EXPECT_EQ(nullptr, AfxGetThread()->m_pMainWnd);
    MSG msg;
    // Taking WM_QUIT out of the queue matters beyond this check, as it would end the message loop
    // of a later test. The 0 is the exit code.
    ASSERT_TRUE(::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(0u, msg.wParam);
}

TEST_F(FrameTest, AnotherFramesEndLeavesTheMessageLoopRunning)
{
    TestFrame* pFrame = LoadTestFrame();
    ASSERT_NE(nullptr, pFrame);
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(m_hWndFrame));
    MSG msg;
    // Looks for WM_QUIT alone, so other messages still waiting do not disturb the check.
    EXPECT_FALSE(::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
}
} // namespace
