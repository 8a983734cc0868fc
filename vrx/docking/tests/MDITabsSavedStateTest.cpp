// The MDI tabs saved to the registry and brought back, with documents that
// the test's frame opens by name.

#include "collections/CStringArray.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/mdi/CVrxPMDITabsState.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "docking/tests/TabLabels.h"
#include "foundation/VrxPMessages.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
// Save and load are given this path. The fixture deletes the whole branch before and after each
// test, so no state passes from one test to the next.
const char kProfile[] = "Software\\korvo-tests\\mdi-tabs-state\\";
// The key below the profile path that holds the value "MDITabsState". StoredBytes and Store go to
// it directly, past the frame, to inspect the saved bytes or damage them.
const char kKey[] = "Software\\korvo-tests\\mdi-tabs-state\\MDIClientArea-0";

// A child whose document is named by its title, without a system menu.
class NamedChild : public KorvoLikeChild
{
    DECLARE_DYNCREATE(NamedChild)
public:
    // The title serves as the document's name in both directions: it is what a save records, and
    // OpenNamed sets it again on the window a load opens. The object pointer is left alone, so a
    // null argument is fine here.
    CString DocumentName(CObject**) override
    {
        CString title;
        GetWindowText(title);
        return title;
    }
};
IMPLEMENT_DYNCREATE(NamedChild, KorvoLikeChild)

// Hands over the title's words with the name, as a string array.
class WordsChild : public NamedChild
{
    DECLARE_DYNCREATE(WordsChild)
public:
    CString DocumentName(CObject** ppObject) override
    {
        // The array is made on the heap and handed out through ppObject, and this class keeps no
        // pointer to it. ppObject is written without a check, so a caller has to pass a real
        // address. For the title "alpha" the array holds the one string "words of alpha".
        auto* pWords = new CStringArray;
        pWords->Add("words of " + NamedChild::DocumentName(nullptr));
        *ppObject = pWords;
        return NamedChild::DocumentName(nullptr);
    }
};
IMPLEMENT_DYNCREATE(WordsChild, NamedChild)

class DocumentFrame : public CVrxPMDIFrameWnd
{
public:
    // The name is noted before OpenNamed can refuse it, so a refused document still appears in
    // opened. Tests use this to tell "asked for but not opened" from "never asked for".
    CVrxPMDIChildWnd* OpenDocumentWindow(LPCTSTR lpszDocument, CObject* pObject) override
    {
        opened.emplace_back(lpszDocument);
        // A dynamic_cast of a null pointer gives null, so a document that comes without an object,
        // or with one of another class, adds nothing to words.
        if (const auto* pWords = dynamic_cast<const CStringArray*>(pObject))
            words.emplace_back(static_cast<LPCTSTR>(pWords->GetAt(0)));
        return OpenNamed(lpszDocument);
    }
    CVrxPMDIChildWnd* OpenAnotherWindow(LPCTSTR lpszDocument, CObject*) override
    {
        another.emplace_back(lpszDocument);
        return OpenNamed(lpszDocument);
    }

    std::vector<std::string> opened;
    // Further windows asked for on a document already open.
    std::vector<std::string> another;
    // Documents that no longer open, as a file deleted since the save.
    std::set<std::string> refused;
    // The first word of each string array handed over with a document.
    std::vector<std::string> words;
    // The class CreateNewChild instantiates. A test that needs children with objects sets it to
    // WordsChild before it opens any window.
    CRuntimeClass* childClass = RUNTIME_CLASS(NamedChild);

protected:
    // The frame is a fixture member or a local variable. MFC's own CFrameWnd::PostNcDestroy
    // deletes the object, which must not happen to one that was not made with new.
    void PostNcDestroy() override {}

private:
    // Both ways of opening a window end here. A refused name gives null before any window is made;
    // otherwise the new child gets its title and is then activated maximised.
    CVrxPMDIChildWnd* OpenNamed(LPCTSTR lpszDocument)
    {
        if (refused.count(lpszDocument) != 0)
            return nullptr;
        auto* pChild = dynamic_cast<CVrxPMDIChildWnd*>(CreateNewChild(childClass, 0));
        if (pChild != nullptr)
        {
            pChild->SetWindowText(lpszDocument);
            pChild->ActivateFrame(SW_SHOWMAXIMIZED);
        }
        return pChild;
    }
};

class MDITabsSavedStateTest : public ::testing::Test
{
protected:
    // The branch is deleted here as well as in TearDown, because a run that was cut short may have
    // left a saved state behind.
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kProfile);
        ASSERT_TRUE(frame.Create(nullptr, "saved tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 470)));
        frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
    }
    void TearDown() override
    {
        // A test may already have destroyed the frame, as the restart test does. MFC's
        // DestroyWindow just returns FALSE when the object has no window any more.
        frame.DestroyWindow();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kProfile);
    }

    void Open(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            ASSERT_NE(nullptr, frame.OpenDocumentWindow(name, nullptr)) << name;
        // The names noted while setting up are dropped, so afterwards opened holds just what a
        // load asks for. An empty list then means that the load reached no document.
        frame.opened.clear();
        windriver::pump();
    }
    CVrxPTabWnd& Tabs() { return frame.GetClientArea().MainTabs(); }
    // Copies the client area's current options and changes one of them, so the other tab settings
    // stay as they were.
    void UseTabListButton(BOOL bOn)
    {
        CVrxPMDITabOptions options = frame.GetClientArea().Options();
        options.tabListButton = bOn;
        frame.GetClientArea().EnableMDITabs(TRUE, options);
    }
    std::vector<std::string> Labels()
    {
        return ::TabLabels(Tabs());
    }
    // Asks the MDI client for its active child rather than the strip, so the window's state is
    // checked apart from the tab's. The buffer holds titles of up to 63 characters.
    std::string ActiveTitle()
    {
        HWND hActive = reinterpret_cast<HWND>(::SendMessage(frame.m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
        char title[64] = "";
        ::GetWindowText(hActive, title, sizeof(title));
        return title;
    }
    // The size goes in as the buffer's capacity and comes back as the length stored. A value that
    // does not exist, or one longer than 4096 bytes, makes the call fail and gives an empty
    // vector.
    static std::vector<BYTE> StoredBytes()
    {
        BYTE bytes[4096];
        DWORD size = sizeof(bytes);
        if (::SHGetValueA(HKEY_CURRENT_USER, kKey, "MDITabsState", nullptr, bytes, &size) != ERROR_SUCCESS)
            return {};
        return std::vector<BYTE>(bytes, bytes + size);
    }
    // Replaces the saved value with raw bytes, without going through the code that writes a state.
    // Damaged values reach the reader this way.
    static void Store(const std::vector<BYTE>& bytes)
    {
        ::SHSetValueA(HKEY_CURRENT_USER, kKey, "MDITabsState", REG_BINARY, bytes.data(),
                      static_cast<DWORD>(bytes.size()));
    }

    // Labels of each tab group, in layout order.
    static std::vector<std::vector<std::string>> GroupLabels(CVrxPMainClientAreaWnd& client)
    {
        std::vector<std::vector<std::string>> groups;
        for (CVrxPTabWnd* pGroup : client.TabGroups())
            groups.push_back(::TabLabels(*pGroup));
        return groups;
    }
    // Measures the whole tab windows, borders included, in the order in which the client lists its
    // groups.
    static std::vector<int> GroupWidths(CVrxPMainClientAreaWnd& client)
    {
        std::vector<int> widths;
        for (CVrxPTabWnd* pGroup : client.TabGroups())
        {
            CRect rect;
            pGroup->GetWindowRect(&rect);
            widths.push_back(rect.Width());
        }
        return widths;
    }
    // "one" and "two" left, "three" right, the left group 180 pixels wide,
    // "two" active with the right group's tab coloured.
    void ArrangeInTwoGroups()
    {
        CVrxPMainClientAreaWnd& client = frame.GetClientArea();
        // Groups are turned on before the first window opens, so the three children go straight
        // into one group, which is then split.
        client.EnableTabGroups(TRUE, client.Options());
        Open({"one", "two", "three"});
        ASSERT_EQ(1u, client.TabGroups().size());
        CVrxPTabWnd* pLeft = client.TabGroups().front();
        CRect rect;
        pLeft->GetWindowRect(&rect);
        // The new group's area, in screen coordinates: a group from x = 100 to x = 700 would give
        // the half from 400 to 700.
        const CRect rectRightHalf(rect.CenterPoint().x, rect.top, rect.right, rect.bottom);
        CVrxPTabWnd* pRight = client.CreateTabGroup(pLeft, rectRightHalf, TRUE);
        ASSERT_NE(nullptr, pRight);
        // No position is named by -1. The tab that moves is "three", opened last and therefore the
        // active one, which leaves "one" and "two" on the left.
        ASSERT_TRUE(client.MoveTabToGroup(pLeft, pRight, -1));
        CRect rectLeft;
        pLeft->GetWindowRect(&rectLeft);
        rectLeft.right = rectLeft.left + 180;
        // Sends what the end of a drag on the split would send: the group whose size changes and
        // its new screen rectangle. The client is expected to answer 1 and to resize the groups to
        // match.
        ASSERT_EQ(1, client.SendMessage(VrxM_ON_DRAGCOMPLETE, reinterpret_cast<WPARAM>(pLeft),
                                        reinterpret_cast<LPARAM>(&rectLeft)));
        // "three" is the right group's one tab, so its index there is 0. The left group's second
        // tab, "two", is then made active, so the active window and the coloured tab are in
        // different groups.
        pRight->SetTabColorAt(0, RGB(0, 128, 255));
        ::SendMessage(frame.m_hWndMDIClient, WM_MDIACTIVATE,
                      reinterpret_cast<WPARAM>(pLeft->TabWindowAt(1)->GetSafeHwnd()), 0);
        windriver::pump();
    }

    DocumentFrame frame;
};

TEST_F(MDITabsSavedStateTest, TheTabsComeBackInTheirOrderWithTheActiveOneAndTheirColours)
{
    Open({"alpha", "beta", "gamma"});
    ASSERT_EQ((std::vector<std::string>{"alpha", "beta", "gamma"}), Labels());
    // The middle tab is made active on purpose. A load that simply left the first or the last tab
    // active would then fail the checks below.
    Tabs().ActivateTab(1);
    windriver::pump();
    ASSERT_EQ("beta", ActiveTitle());
    UseTabListButton(TRUE);
    ASSERT_TRUE(Tabs().IsListMode());
    Tabs().SetTabColorAt(2, RGB(0, 128, 255));
    ASSERT_TRUE(frame.SaveMDITabsState(kProfile));
    CVrxPMDITabsState stored;
    // The saved bytes are read back by the state class itself, so a fault in writing shows here
    // and is not taken for one in loading.
    ASSERT_TRUE(stored.Read(StoredBytes(), TRUE, nullptr)) << "the value holds what the reader takes";

    frame.GetClientArea().CloseAllChildren();
    // The button is turned off after the save and the children are closed. List mode, the tabs and
    // the colour can then come only from the stored value.
    UseTabListButton(FALSE);
    windriver::pump();
    ASSERT_EQ(0, Tabs().CountTabs());
    ASSERT_TRUE(frame.LoadMDITabsState(kProfile));
    windriver::pump();
    EXPECT_EQ((std::vector<std::string>{"alpha", "beta", "gamma"}), frame.opened);
    EXPECT_EQ((std::vector<std::string>{"alpha", "beta", "gamma"}), Labels());
    EXPECT_EQ("beta", ActiveTitle());
    EXPECT_EQ(1, Tabs().ActiveTabIndex());
    EXPECT_EQ(RGB(0, 128, 255), Tabs().TabColorAt(2));
    EXPECT_TRUE(Tabs().IsListMode()) << "the tab-list button comes back with the tabs";
}

// Where the watched window stood after each of its moves, in its parent's
// client coordinates.
HWND g_watched = NULL;
std::vector<CRect> g_places;
// A WH_CALLWNDPROCRET hook runs after the window procedure has handled the message, so the
// rectangle read here is the place the window ended up in. The two corners are mapped from the
// screen to the parent's client coordinates.
LRESULT CALLBACK NotePlace(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPRETSTRUCT* pMessage = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMessage->message == WM_WINDOWPOSCHANGED && pMessage->hwnd == g_watched)
    {
        CRect rect;
        ::GetWindowRect(g_watched, &rect);
        ::MapWindowPoints(NULL, ::GetParent(g_watched), reinterpret_cast<LPPOINT>(&rect), 2);
        g_places.push_back(rect);
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

// The strip is put where it stood on the screen before the tabs come on and
// lay it out again: a frame moved since the save puts it elsewhere first.
TEST_F(MDITabsSavedStateTest, TheSingleStripGoesToItsStoredRectangleWhileItIsRestored)
{
    Open({"alpha", "beta"});
    CRect rectStored;
    Tabs().GetWindowRect(&rectStored);
    ASSERT_TRUE(frame.SaveMDITabsState(kProfile));
    frame.GetClientArea().CloseAllChildren();
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    // The frame moves 37 pixels right and 23 down, while the stored screen rectangle stays where
    // it was. In the parent's coordinates it therefore shifts the other way: a strip stored at (0,
    // 0) is now expected at (-37, -23).
    frame.SetWindowPos(nullptr, rectFrame.left + 37, rectFrame.top + 23, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    windriver::pump();
    CRect rectExpected(rectStored);
    ::MapWindowPoints(NULL, Tabs().GetParent()->GetSafeHwnd(), reinterpret_cast<LPPOINT>(&rectExpected), 2);
    CRect rectLaidOut;
    Tabs().GetWindowRect(&rectLaidOut);
    ::MapWindowPoints(NULL, Tabs().GetParent()->GetSafeHwnd(), reinterpret_cast<LPPOINT>(&rectLaidOut), 2);
    // Were the two rectangles equal, the normal layout alone would put the strip in the expected
    // place and the search below would prove nothing.
    ASSERT_NE(rectLaidOut, rectExpected) << "the frame's move changed where the stored rectangle lies";

    g_watched = Tabs().GetSafeHwnd();
    g_places.clear();
    const HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, NotePlace, NULL, ::GetCurrentThreadId());
    // The result is kept and asserted after the hook is removed. An ASSERT that fails leaves the
    // test at once, and the hook would then stay installed for the tests after it.
    const BOOL bLoaded = frame.LoadMDITabsState(kProfile);
    ::UnhookWindowsHookEx(hHook);
    ASSERT_TRUE(bLoaded);
    // The stored rectangle has to be one of the places taken, not the last, since the strip is
    // laid out again once the tabs come on.
    EXPECT_TRUE(std::find(g_places.begin(), g_places.end(), rectExpected) != g_places.end())
        << "not among the " << g_places.size() << " places the strip took";
    windriver::pump();
    EXPECT_EQ((std::vector<std::string>{"alpha", "beta"}), Labels());
}

// The windows asked to close, in order.
std::vector<std::string> g_closed;
// A WH_CALLWNDPROC hook runs before the window procedure, so the window still exists and its title
// can be read before WM_CLOSE is acted on.
LRESULT CALLBACK NoteClose(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMessage->message == WM_CLOSE)
    {
        char title[64] = "";
        ::GetWindowText(pMessage->hwnd, title, sizeof(title));
        g_closed.push_back(title);
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

// Given a tab window, only its tabs' windows close, the last tab's first.
TEST_F(MDITabsSavedStateTest, ClosingAGroupsChildrenClosesItsTabsLastFirst)
{
    ArrangeInTwoGroups();
    CVrxPMainClientAreaWnd& client = frame.GetClientArea();
    ASSERT_EQ(2u, client.TabGroups().size());
    CVrxPTabWnd* pLeft = client.TabGroups().front();
    ASSERT_EQ((std::vector<std::string>{"one", "two"}), ::TabLabels(*pLeft));
    g_closed.clear();
    const HHOOK hHook = ::SetWindowsHookEx(WH_CALLWNDPROC, NoteClose, NULL, ::GetCurrentThreadId());
    client.CloseAllChildren(pLeft);
    ::UnhookWindowsHookEx(hHook);
    windriver::pump();
    EXPECT_EQ((std::vector<std::string>{"two", "one"}), g_closed);
    // The group that lost its tabs is gone from the client's list, and the other group still has
    // its tab.
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"three"}}), GroupLabels(client));
}

// The saved active index is 2. With "gone" refused the tabs are "kept" at 0 and "last" at 1, so
// index 2 lies past the end and the last tab becomes active.
TEST_F(MDITabsSavedStateTest, ADocumentThatDoesNotReopenIsSkippedAndAnActiveIndexPastTheTabsTakesTheLast)
{
    Open({"kept", "gone", "last"});
    Tabs().ActivateTab(2);
    windriver::pump();
    ASSERT_TRUE(frame.SaveMDITabsState(kProfile));
    frame.refused.insert("gone");
    ASSERT_TRUE(frame.LoadMDITabsState(kProfile));
    windriver::pump();
    // All three names were asked for in their saved order: the refusal of the second did not stop
    // the third from opening.
    EXPECT_EQ((std::vector<std::string>{"kept", "gone", "last"}), frame.opened);
    EXPECT_EQ((std::vector<std::string>{"kept", "last"}), Labels());
    EXPECT_EQ("last", ActiveTitle());
}

// The first "same" goes through OpenDocumentWindow and the second through OpenAnotherWindow, yet
// the tabs keep the saved order with "other" between them. The second load starts with the windows
// of the first still open and must give the same result, not add to them.
TEST_F(MDITabsSavedStateTest, ADocumentShownTwiceOpensOnceThenGetsASecondWindowAtEveryLoad)
{
    Open({"same", "other", "same"});
    frame.another.clear();
    ASSERT_TRUE(frame.SaveMDITabsState(kProfile));
    for (int nLoad = 1; nLoad <= 2; nLoad++)
    {
        frame.opened.clear();
        frame.another.clear();
        ASSERT_TRUE(frame.LoadMDITabsState(kProfile)) << nLoad;
        windriver::pump();
        EXPECT_EQ((std::vector<std::string>{"same", "other"}), frame.opened) << nLoad;
        EXPECT_EQ(std::vector<std::string>{"same"}, frame.another) << nLoad;
        EXPECT_EQ((std::vector<std::string>{"same", "other", "same"}), Labels()) << nLoad;
    }
}

// A second frame object stands for the restarted program. It is created with the same rectangle,
// so the group widths can be compared directly, and it is given no tab options, so that the groups
// are on can only come from the load.
TEST_F(MDITabsSavedStateTest, TabGroupsComeBackAfterARestart)
{
    ArrangeInTwoGroups();
    const std::vector<std::vector<std::string>> labels = {{"one", "two"}, {"three"}};
    ASSERT_EQ(labels, GroupLabels(frame.GetClientArea()));
    const std::vector<int> widths = GroupWidths(frame.GetClientArea());
    ASSERT_EQ(180, widths[0]);
    ASSERT_EQ("two", ActiveTitle());
    ASSERT_TRUE(frame.SaveMDITabsState(kProfile));
    frame.DestroyWindow();

    DocumentFrame restarted;
    ASSERT_TRUE(restarted.Create(nullptr, "saved tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 470)));
    ASSERT_TRUE(restarted.LoadMDITabsState(kProfile));
    windriver::pump();
    CVrxPMainClientAreaWnd& client = restarted.GetClientArea();
    EXPECT_TRUE(client.AreTabGroupsOn());
    EXPECT_FALSE(client.AreMDITabsOn());
    EXPECT_EQ(1, client.TabGroupArrangement());
    EXPECT_EQ((std::vector<std::string>{"one", "two", "three"}), restarted.opened);
    EXPECT_EQ(labels, GroupLabels(client));
    EXPECT_EQ(widths, GroupWidths(client));
    ASSERT_EQ(2u, client.TabGroups().size());
    EXPECT_TRUE(client.TabGroups()[0]->ActiveTabGroup);
    // The left group carries the edge by which the split is moved, and the right group has none.
    EXPECT_EQ(1, client.TabGroups()[0]->ResizeEdge());
    EXPECT_EQ(0, client.TabGroups()[1]->ResizeEdge());
    EXPECT_EQ(RGB(0, 128, 255), client.TabGroups()[1]->TabColorAt(0));
    // The fixture's ActiveTitle asks the first frame, which is destroyed by now, so the restarted
    // frame's client is asked here instead.
    HWND hActive = reinterpret_cast<HWND>(::SendMessage(restarted.m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    char title[64] = "";
    ::GetWindowText(hActive, title, sizeof(title));
    EXPECT_STREQ("two", title);
    CRect rectChild;
    ::GetWindowRect(hActive, &rectChild);
    // ContentRect is relative to the group's window and rectChild is in screen coordinates, so the
    // first is converted before the two are compared.
    CRect rectContent = client.TabGroups()[0]->ContentRect();
    client.TabGroups()[0]->ClientToScreen(&rectContent);
    EXPECT_EQ(rectContent, rectChild) << "the child covers its group's content";
    restarted.DestroyWindow();
}

// "three" is the right group's one document. When it is refused, that group would be empty, so one
// group must remain, with no resize edge and as wide as the whole client.
TEST_F(MDITabsSavedStateTest, AGroupWhoseDocumentsAllFailToReopenLeavesNoGroup)
{
    ArrangeInTwoGroups();
    ASSERT_TRUE(frame.SaveMDITabsState(kProfile));
    frame.refused.insert("three");
    ASSERT_TRUE(frame.LoadMDITabsState(kProfile));
    windriver::pump();
    CVrxPMainClientAreaWnd& client = frame.GetClientArea();
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"one", "two"}}), GroupLabels(client));
    EXPECT_EQ(0, client.TabGroupArrangement()) << "no split is left";
    EXPECT_EQ(0, client.TabGroups().front()->ResizeEdge());
    CRect rectClient;
    client.GetClientRect(&rectClient);
    EXPECT_EQ(std::vector<int>{rectClient.Width()}, GroupWidths(client)) << "the group fills the client";
}

TEST_F(MDITabsSavedStateTest, DamagedTabGroupsKeepTheOpenWindows)
{
    ArrangeInTwoGroups();
    ASSERT_TRUE(frame.SaveMDITabsState(kProfile));
    const std::vector<BYTE> good = StoredBytes();
    // The change below writes to bytes 56 and 57, and a count of four bytes would end at 60, so
    // the value has to be longer than that.
    ASSERT_GT(good.size(), 60u);
    std::vector<BYTE> tooManyGroups = good;
    // The group count follows the fourteen leading fields.
    tooManyGroups[56] = 0xFF;
    // Fourteen fields of four bytes take up bytes 0 to 55, so the count starts at byte 56. FF
    // followed by 7F, low byte first, makes it 32767, far more groups than the remaining bytes can
    // describe.
    tooManyGroups[57] = 0x7F;
    const std::vector<std::vector<BYTE>> damaged = {std::vector<BYTE>(good.begin(), good.end() - 3), tooManyGroups};
    const std::vector<std::vector<std::string>> labels = GroupLabels(frame.GetClientArea());
    for (size_t i = 0; i < damaged.size(); i++)
    {
        Store(damaged[i]);
        EXPECT_FALSE(frame.LoadMDITabsState(kProfile)) << i;
        windriver::pump();
        EXPECT_EQ(labels, GroupLabels(frame.GetClientArea())) << i << ": every window stays in its group";
        // No document was asked for, so the value was turned down before the load began to replace
        // windows.
        EXPECT_TRUE(frame.opened.empty()) << i;
    }
}

// One byte too few and one too many are both refused, so the length has to fit exactly. The other
// two cases are a field with a value out of range and a value of a single byte.
TEST_F(MDITabsSavedStateTest, ADamagedOrMissingValueKeepsTheOpenWindows)
{
    Open({"one", "two"});
    ASSERT_TRUE(frame.SaveMDITabsState(kProfile));
    const std::vector<BYTE> good = StoredBytes();
    ASSERT_FALSE(good.empty());
    std::vector<BYTE> longer = good;
    longer.push_back(0);
    std::vector<BYTE> badArrangement = good;
    // With fields of four bytes, byte 44 is the low byte of the twelfth field, the groups'
    // arrangement.
    badArrangement[44] = 7;
    const std::vector<std::vector<BYTE>> damaged = {
        std::vector<BYTE>(good.begin(), good.end() - 1), longer, badArrangement, {0xFF}};
    // The handles are taken before the loads. Checking them afterwards shows that the same windows
    // survived, which labels alone could not tell from windows closed and opened again under the
    // same titles.
    HWND hOne = ::FindWindowEx(frame.m_hWndMDIClient, NULL, NULL, "one");
    HWND hTwo = ::FindWindowEx(frame.m_hWndMDIClient, NULL, NULL, "two");
    for (size_t i = 0; i < damaged.size(); i++)
    {
        Store(damaged[i]);
        EXPECT_FALSE(frame.LoadMDITabsState(kProfile)) << i;
        windriver::pump();
        EXPECT_TRUE(::IsWindow(hOne) && ::IsWindow(hTwo)) << i << ": no window was closed";
        EXPECT_EQ((std::vector<std::string>{"one", "two"}), Labels()) << i;
        EXPECT_TRUE(frame.opened.empty()) << i;
    }
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kProfile);
    EXPECT_FALSE(frame.LoadMDITabsState(kProfile)) << "no value";
    EXPECT_TRUE(::IsWindow(hOne) && ::IsWindow(hTwo));
}
// A save that meets an object of a class the frame was not told about returns FALSE and leaves no
// value behind. Once CStringArray is registered, the same windows save and load with their arrays.
TEST_F(MDITabsSavedStateTest, ObjectsHandedOverWithDocumentsAreKeptOnlyForTheClassTheFrameNames)
{
    frame.childClass = RUNTIME_CLASS(WordsChild);
    Open({"alpha", "beta"});
    EXPECT_FALSE(frame.SaveMDITabsState(kProfile)) << "a value holding objects no one named would never load";
    EXPECT_TRUE(StoredBytes().empty());

    frame.RegisterDocumentClass(RUNTIME_CLASS(CStringArray));
    ASSERT_TRUE(frame.SaveMDITabsState(kProfile));
    ASSERT_TRUE(frame.LoadMDITabsState(kProfile));
    windriver::pump();
    EXPECT_EQ((std::vector<std::string>{"alpha", "beta"}), frame.opened);
    // Open passes no object, so these strings can only have come through the saved value and back
    // into OpenDocumentWindow.
    EXPECT_EQ((std::vector<std::string>{"words of alpha", "words of beta"}), frame.words);
}

} // namespace
