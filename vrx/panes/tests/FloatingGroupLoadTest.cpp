// A tab group that floats on its own is stored with its tabs and comes back
// floating after a restart, beside a docked tab group that also has no id
// of its own: each group comes back as itself, in its own place.

#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/StoredDockState.h"
#include "files/ArchiveLoadableClass.h"
#include "files/CArchive.h"
#include "foundation/VrxPLibrary.h"
#include "tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Checks that tab groups survive a restart, which is played by destroying the frame with its panes
// and building new ones with the same ids. A layout reaches the registry either through the bar
// manager's SaveState or as bytes and records a test composes itself. LoadState then reads it,
// ApplyState rebuilds the groups, and messages are pumped until the groups exist and the frame is
// painted, before anything is compared. The registry key is the only state carried from one frame
// to the next, apart from the static counters of the counting group class.
const char floatingGroupRoot[] = "Software\\korvo vrx floating group tests";
// The same key with a closing backslash, the form handed to the calls that store and read a
// layout; the form without it is the one deleted with its subkeys.
const char floatingGroupProfile[] = "Software\\korvo vrx floating group tests\\";
const int floatingGroupFrameIndex = 2;

// Owns one frame and five panes, and clears the registry key before and after each test, so no
// test loads a layout left by another.
class FloatingGroupLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, floatingGroupRoot);
        NewFrame();
    }
    void TearDown() override
    {
        TearDownFrame();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, floatingGroupRoot);
    }

    void NewFrame()
    {
        frame = std::make_unique<DockingTestFrame>();
        ASSERT_TRUE(frame->CreateWithClient(800, 560));
        NewPanes();
    }
    void TearDownFrame()
    {
        // The window goes first, while the pane objects whose windows are its children still
        // exist; then the panes, then the frame object they were created with. The check lets this
        // run on a frame that was not created or is already destroyed.
        if (frame && frame->GetSafeHwnd() != NULL)
            frame->DestroyWindow();
        panes.clear();
        frame.reset();
    }
    // Each pane docked at the bottom, as a program starts them before its
    // stored layout is loaded.
    void NewPanes()
    {
        // The ids are the same for each new frame, as a stored layout refers to panes by id.
        // Composed layouts below use these numbers too, so changing the range breaks them.
        for (int nId = 301; nId <= 305; nId++)
        {
            auto pane = std::make_unique<CVrxPDockingControlBar>();
            CString caption;
            caption.Format("Pane %d", nId);
            ASSERT_TRUE(pane->Create(caption, frame.get(), CSize(170, 170), TRUE, UINT(nId),
                                     WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 0x20, 0xF));
            pane->EnableDocking(CBRS_ALIGN_ANY);
            frame->PlaceBarDocked(pane.get());
            ASSERT_TRUE(pane->IsDocked());
            // A pane enters the map only once it is created and docked. An ASSERT that fails above
            // leaves this function alone, not the test that called it, and the pane is then
            // missing from the map.
            panes[nId] = std::move(pane);
        }
    }
    // Throws for an id that has no pane, where operator[] would add an empty pointer and return a
    // null reference.
    CVrxPDockingControlBar& Pane(int nId) { return *panes.at(nId); }
    // 304 and 305 a docked group at the right; 301 and 302 a floating group.
    void MakeADockedAndAFloatingGroup()
    {
        // 303 stays a single pane at the right and gives 304 a neighbour to dock under, so the
        // docked group shares its side with another pane.
        ASSERT_TRUE(Pane(303).DockAtFrameSide(CBRS_ALIGN_RIGHT, nullptr, 0, 0, 0, FALSE));
        ASSERT_TRUE(Pane(304).DockBesidePane(&Pane(303), CBRS_ALIGN_BOTTOM, nullptr));
        ASSERT_EQ(&Pane(305), Pane(305).JoinIntoTabs(&Pane(304), CVrxPControlBar::dockByMouse, TRUE, nullptr));
        // Both panes float in frames of their own before they join, so the group is formed while
        // floating. JoinIntoTabs answers the pane that joined, not the group, hence the comparison
        // with 302.
        ASSERT_TRUE(Pane(301).FloatPane(CRect(120, 120, 320, 300)));
        ASSERT_TRUE(Pane(302).FloatPane(CRect(360, 140, 560, 320)));
        ASSERT_EQ(&Pane(302), Pane(302).JoinIntoTabs(&Pane(301), CVrxPControlBar::dockByMouse, TRUE, nullptr));
        frame->RecalcLayout();
        windriver::pump_until_painted(*frame);
    }

    // Gives the ids in tab order. Without a group the list is empty, so a comparison with the
    // expected ids fails instead of reading through a null pointer.
    static std::vector<int> TabIds(const CVrxPBaseTabbedBar* pGroup)
    {
        std::vector<int> ids;
        for (int i = 0; pGroup != nullptr && i < pGroup->GetTabCount(); i++)
            ids.push_back(pGroup->GetTabBar(i)->GetDlgCtrlID());
        return ids;
    }
    // Gives screen coordinates, or an empty rectangle for a null pane or one without a floating
    // frame, which cannot equal a real frame's rectangle.
    static CRect FrameRect(const CVrxPDockingControlBar* pPane)
    {
        CRect rect;
        if (pPane != nullptr && pPane->GetMiniFrame() != nullptr)
            pPane->GetMiniFrame()->GetWindowRect(&rect);
        return rect;
    }

    // Declared before the panes, so that if the fixture is destroyed without TearDownFrame the
    // pane objects still go before the frame.
    std::unique_ptr<DockingTestFrame> frame;
    std::map<int, std::unique_ptr<CVrxPDockingControlBar>> panes;
};

// While it is set, no window can float over the frame: a popup window it
// owns is refused.
class FloatingFramesRefused
{
public:
    // The first nAllowed are let through.
    FloatingFramesRefused(const CWnd& owner, int nAllowed)
        : m_hHook(::SetWindowsHookExA(WH_CBT, Refuse, NULL, ::GetCurrentThreadId()))
    {
        // The hook procedure is static and has no object to ask, so the owner and the count are
        // static as well. Only one instance may therefore be in use at a time.
        s_hOwner = owner.GetSafeHwnd();
        s_nAllowed = nAllowed;
    }
    ~FloatingFramesRefused()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_hOwner = NULL;
    }
    bool IsSet() const { return m_hHook != NULL; }

private:
    static LRESULT CALLBACK Refuse(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_CREATEWND)
        {
            // For a popup window hwndParent holds the owner, which is how a window floating over
            // this frame is told from others created on the thread.
            const CREATESTRUCTA* pCreate = reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs;
            // The count drops only for windows that pass both tests before it. With nAllowed 1,
            // the first such window sees 1 and passes, leaving 0; the second sees 0 and is
            // refused. A nonzero result from this hook makes the window's creation fail.
            if ((pCreate->style & WS_POPUP) != 0 && pCreate->hwndParent == s_hOwner && s_nAllowed-- <= 0)
                return 1;
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static inline HWND s_hOwner = NULL;
    static inline int s_nAllowed = 0;
    HHOOK m_hHook;
};

// A tab group of the application's own class, which counts its archives.
class CCountedTabbedBar : public CVrxPTabbedControlBar
{
    DECLARE_DYNCREATE(CCountedTabbedBar)
public:
    // Counts after the base class has done the reading or writing, so an archive that throws is
    // not counted.
    void Serialize(CArchive& ar) override
    {
        CVrxPTabbedControlBar::Serialize(ar);
        ++(ar.IsStoring() ? s_nStored : s_nLoaded);
    }
    // Both totals run on through the whole program, so a test takes the value beforehand and
    // checks the difference.
    static inline int s_nStored = 0;
    static inline int s_nLoaded = 0;
};
// Gives the class a runtime name and a way to create an object from it, which a stored group needs
// to come back as this class and not as its base.
IMPLEMENT_DYNCREATE(CCountedTabbedBar, CVrxPTabbedControlBar)
const AFX_ARCHIVE_CLASSINIT countedTabbedBarArchived(RUNTIME_CLASS(CCountedTabbedBar));

// The stored layout holds each group as an object of its class, written and
// read by the group's own archive, and a group comes back of its class.
TEST_F(FloatingGroupLoadTest, AGroupIsStoredAsAnObjectOfItsClassAndComesBackAsOne)
{
    // Set before any pane is joined, because the group object is made during the join. Each pane
    // gets the class, so it does not matter which pane of a pair decides it.
    for (int nId = 301; nId <= 305; nId++)
        Pane(nId).SetTabbedBarClass(RUNTIME_CLASS(CCountedTabbedBar));
    ASSERT_NO_FATAL_FAILURE(MakeADockedAndAFloatingGroup());
    ASSERT_TRUE(dynamic_cast<CCountedTabbedBar*>(Pane(304).GetTabbedBar()) != nullptr);
    ASSERT_TRUE(dynamic_cast<CCountedTabbedBar*>(Pane(301).GetTabbedBar()) != nullptr);
    const int nStored = CCountedTabbedBar::s_nStored;
    ASSERT_TRUE(frame->GetBarManager().SaveState(floatingGroupProfile, floatingGroupFrameIndex));
    EXPECT_EQ(nStored + 2, CCountedTabbedBar::s_nStored) << "each group wrote itself";
    const std::vector<BYTE> bytes = ReadStoredDockState(floatingGroupProfile, floatingGroupFrameIndex);
    const std::string name = "CCountedTabbedBar";
    // The archive writes a class name with the first object of that class and a reference with
    // later ones. Two groups of one class must therefore leave one occurrence; the second search
    // starts a byte after the first match.
    const auto named = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(bytes.end(), named) << "the layout names the groups' class";
    EXPECT_EQ(bytes.end(), std::search(named + 1, bytes.end(), name.begin(), name.end()))
        << "once, the second group referring to it";

    TearDownFrame();
    NewFrame();
    const int nLoaded = CCountedTabbedBar::s_nLoaded;
    CVrxPFrameBarManager& manager = frame->GetBarManager();
    ASSERT_TRUE(manager.LoadState(floatingGroupProfile, floatingGroupFrameIndex));
    manager.ApplyState();
    windriver::pump_until([this] {
        return Pane(304).GetTabbedBar() != nullptr && Pane(301).GetTabbedBar() != nullptr && windriver::painted(*frame);
    });
    EXPECT_EQ(nLoaded + 2, CCountedTabbedBar::s_nLoaded) << "each group read itself";
    // The first tab's id stands for each group, and its partner has the next number: 304 with 305,
    // 301 with 302.
    for (int nId : {304, 301})
    {
        SCOPED_TRACE(nId);
        CVrxPBaseTabbedBar* pGroup = Pane(nId).GetTabbedBar();
        ASSERT_NE(nullptr, pGroup);
        EXPECT_TRUE(pGroup->IsKindOf(RUNTIME_CLASS(CCountedTabbedBar)));
        EXPECT_EQ((std::vector<int>{nId, nId + 1}), TabIds(pGroup));
    }
    EXPECT_TRUE(Pane(301).GetTabbedBar()->IsFloating());
}

// A layout stored by an earlier build, whose group has no class record,
// still brings the group back; cut short, it is refused and the panes stay
// where they are.
TEST_F(FloatingGroupLoadTest, AGroupOfALayoutStoredByAnEarlierBuildComesBack)
{
    // The floating frame's rectangle is stored in screen coordinates, so a point in the client
    // area is converted first. This keeps the frame over the test window wherever that window
    // stands.
    CPoint origin(150, 120);
    frame->ClientToScreen(&origin);
    const CRect rect(origin, CSize(220, 200));
    const std::vector<int> numbers = {
        int(WS_POPUP | WS_CAPTION), rect.left, rect.top, rect.right, rect.bottom, 1, // the frame
        -1, 2, 301, 302,                                                          // a group of 301 and 302
        0, 1, rect.left, rect.top, rect.right, rect.bottom, 0, 0, 0, 0,           // side, visible, rectangles
        1, int(WS_CHILD | WS_VISIBLE), 1,                                          // deletes itself, style, active tab
        0, 0, 0,                                                                   // a tab window without tabs
        0, 0};                                                                     // buttons, pinned
    std::vector<BYTE> stored = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 2, 0, 17, 0};
    const std::string frameClass = "CVrxPMiniFrameWnd";
    stored.insert(stored.end(), frameClass.begin(), frameClass.end());
    // Each number becomes four bytes, lowest first: 302 is 0x12E and gives 2E 01 00 00, while -1
    // gives four FF bytes. The cast to DWORD makes the shift of a negative number well defined.
    for (int n : numbers)
        for (int nShift : {0, 8, 16, 24})
            stored.push_back(BYTE(static_cast<DWORD>(n) >> nShift));
    stored.insert(stored.end(), 8, 0);

    CVrxPFrameBarManager& manager = frame->GetBarManager();
    // Twelve bytes are cut off: the eight zeros added last and the four bytes of the last number.
    // This comes before the full layout is loaded, while the panes are still docked singly, so any
    // change made by the refused layout would show.
    WriteStoredDockState(floatingGroupProfile, floatingGroupFrameIndex,
                         std::vector<BYTE>(stored.begin(), stored.end() - 12));
    EXPECT_FALSE(manager.LoadState(floatingGroupProfile, floatingGroupFrameIndex));
    // Applied although the load failed, to show that a refused layout leaves nothing behind for
    // ApplyState to act on.
    manager.ApplyState();
    for (int nId : {301, 302})
    {
        EXPECT_TRUE(Pane(nId).IsDocked()) << nId << " stays where it was";
        EXPECT_EQ(nullptr, Pane(nId).GetTabbedBar()) << nId;
    }

    // The whole layout replaces the short one and goes through the same manager, so an earlier
    // refusal must not hinder a later load.
    WriteStoredDockState(floatingGroupProfile, floatingGroupFrameIndex, stored);
    ASSERT_TRUE(manager.LoadState(floatingGroupProfile, floatingGroupFrameIndex));
    manager.ApplyState();
    windriver::pump_until([this] { return Pane(301).GetTabbedBar() != nullptr && windriver::painted(*frame); });
    CVrxPBaseTabbedBar* pGroup = Pane(301).GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    EXPECT_TRUE(pGroup->IsKindOf(RUNTIME_CLASS(CVrxPTabbedControlBar)));
    EXPECT_EQ((std::vector<int>{301, 302}), TabIds(pGroup));
    EXPECT_TRUE(pGroup->IsFloating());
    EXPECT_EQ(rect, FrameRect(pGroup));
}

TEST_F(FloatingGroupLoadTest, AFloatingGroupAndADockedGroupComeBackAsThemselves)
{
    ASSERT_NO_FATAL_FAILURE(MakeADockedAndAFloatingGroup());
    CVrxPBaseTabbedBar* floating = Pane(301).GetTabbedBar();
    CVrxPBaseTabbedBar* docked = Pane(304).GetTabbedBar();
    ASSERT_NE(nullptr, floating);
    ASSERT_NE(nullptr, docked);
    ASSERT_TRUE(floating->IsFloating());
    ASSERT_FALSE(docked->IsFloating());
    const CRect storedFloating = FrameRect(floating);
    // Measured against the client area, which has the same size in the new frame, so the result
    // does not depend on where the frame stands. The floating rectangle above is kept in screen
    // coordinates.
    const CRect storedDocked = RectInClient(docked->GetSafeHwnd(), *frame);
    ASSERT_TRUE(frame->GetBarManager().SaveState(floatingGroupProfile, floatingGroupFrameIndex));

    TearDownFrame();
    NewFrame();
    CVrxPFrameBarManager& manager = frame->GetBarManager();
    ASSERT_TRUE(manager.LoadState(floatingGroupProfile, floatingGroupFrameIndex));
    manager.ApplyState();
    windriver::pump_until([this] {
        return Pane(304).GetTabbedBar() != nullptr && Pane(301).GetTabbedBar() != nullptr && windriver::painted(*frame);
    });

    CVrxPBaseTabbedBar* loadedDocked = Pane(304).GetTabbedBar();
    ASSERT_NE(nullptr, loadedDocked);
    EXPECT_FALSE(loadedDocked->IsFloating()) << "the docked group stays docked";
    EXPECT_EQ((std::vector<int>{304, 305}), TabIds(loadedDocked));
    EXPECT_EQ(storedDocked, RectInClient(loadedDocked->GetSafeHwnd(), *frame));

    CVrxPBaseTabbedBar* loadedFloating = Pane(301).GetTabbedBar();
    ASSERT_NE(nullptr, loadedFloating) << "the floating group is made again";
    // Two distinct objects prove that the groups were not merged or one taken for the other,
    // though neither has an id to tell them apart.
    EXPECT_NE(loadedDocked, loadedFloating);
    EXPECT_TRUE(loadedFloating->IsFloating());
    EXPECT_EQ((std::vector<int>{301, 302}), TabIds(loadedFloating));
    EXPECT_EQ(storedFloating, FrameRect(loadedFloating));
    EXPECT_TRUE(loadedFloating->GetMiniFrame()->IsWindowVisible());
}
struct TabSeen
{
    int id;
    CString label;
    BOOL visible;
};

// Walks the tabs by index, hidden ones included, and records for each whether it shows. A null
// group gives an empty list.
std::vector<TabSeen> TabsSeen(const CVrxPTabbedControlBar* pGroup)
{
    std::vector<TabSeen> seen;
    const CVrxPTabWnd* pTabs = pGroup != nullptr ? pGroup->TabWindow() : nullptr;
    for (int i = 0; pTabs != nullptr && i < pTabs->CountTabs(); i++)
    {
        TabSeen tab{pTabs->TabWindowAt(i)->GetDlgCtrlID(), CString(), pTabs->IsTabVisibleAt(i)};
        pTabs->TabLabelAt(i, tab.label);
        seen.push_back(tab);
    }
    return seen;
}

// A group made by the user, docked or floating, comes back after a restart
// with the tab the user closed still closed, and its tabs' labels, order
// and active tab as they were.
TEST_F(FloatingGroupLoadTest, AGroupMadeByTheUserKeepsItsClosedTabsClosed)
{
    // Both cases run in one test, so each pass ends with a new frame whose panes are docked singly
    // again.
    for (BOOL bFloating : {FALSE, TRUE})
    {
        SCOPED_TRACE(bFloating ? "floating" : "docked");
        if (bFloating) {
            ASSERT_TRUE(Pane(301).FloatPane(CRect(120, 120, 320, 300)));
        }
        ASSERT_EQ(&Pane(302), Pane(302).JoinIntoTabs(&Pane(301), CVrxPControlBar::dockByMouse, TRUE, nullptr));
        ASSERT_EQ(&Pane(303), Pane(303).JoinIntoTabs(&Pane(301), CVrxPControlBar::dockByMouse, TRUE, nullptr));
        auto* pGroup = dynamic_cast<CVrxPTabbedControlBar*>(Pane(301).GetTabbedBar());
        ASSERT_NE(nullptr, pGroup);
        CVrxPTabWnd& tabs = *pGroup->TabWindow();
        // Tabs start as 301, 302, 303. The close button acts on the active tab, so 302 is
        // activated first; once closed it is hidden but keeps index 1, and index 2 is still 303.
        // That one is renamed and moved to the front, giving 303, 301, 302 with 303 active.
        ASSERT_TRUE(tabs.ActivateTab(1));
        pGroup->HandleCloseButton();
        ASSERT_FALSE(tabs.IsTabVisibleAt(1)) << "the close button closed Pane 302";
        ASSERT_TRUE(tabs.SetTabLabelAt(2, "Renamed"));
        ASSERT_TRUE(tabs.MoveTabTo(2, 0));
        ASSERT_TRUE(tabs.ActivateTab(0));
        const std::vector<TabSeen> stored = TabsSeen(pGroup);
        ASSERT_EQ(3u, stored.size());
        ASSERT_EQ(303, stored[0].id);
        ASSERT_TRUE(frame->GetBarManager().SaveState(floatingGroupProfile, floatingGroupFrameIndex));

        TearDownFrame();
        NewFrame();
        CVrxPFrameBarManager& manager = frame->GetBarManager();
        ASSERT_TRUE(manager.LoadState(floatingGroupProfile, floatingGroupFrameIndex));
        manager.ApplyState();
        windriver::pump_until([this] { return Pane(301).GetTabbedBar() != nullptr && windriver::painted(*frame); });

        auto* pLoaded = dynamic_cast<CVrxPTabbedControlBar*>(Pane(301).GetTabbedBar());
        ASSERT_NE(nullptr, pLoaded);
        EXPECT_EQ(bFloating, pLoaded->IsFloating());
        const std::vector<TabSeen> restored = TabsSeen(pLoaded);
        ASSERT_EQ(stored.size(), restored.size());
        for (size_t i = 0; i < stored.size(); i++)
        {
            EXPECT_EQ(stored[i].id, restored[i].id) << "tab " << i;
            EXPECT_STREQ(stored[i].label, restored[i].label) << "tab " << i;
            EXPECT_EQ(stored[i].visible, restored[i].visible) << "tab " << i;
        }
        EXPECT_EQ(0, pLoaded->TabWindow()->ActiveTabIndex());
        // The tab's flag was compared above; this checks the pane's own window as well, which
        // could show even though its tab is hidden.
        EXPECT_FALSE(Pane(302).IsWindowVisible());
        TearDownFrame();
        NewFrame();
    }
}

// A stored frame floating a group of 301 and 302: the frame is made again,
// but the group cannot float, as every floating frame's window after it is
// refused. It keeps the application's panes as its tabs, docked at its side.
TEST_F(FloatingGroupLoadTest, AGroupThatCannotFloatAgainKeepsItsPanes)
{
    using Record = CVrxPDockStateRecord;
    Record record;
    Record::MiniFrameRecord floating;
    CPoint origin(150, 120);
    frame->ClientToScreen(&origin);
    floating.rect = CRect(origin, CSize(220, 200));
    // The first number says that the frame holds a tab group and not a single pane; with the same
    // number used for each group, the id of the first tab tells which one is meant.
    floating.pane = {Record::tabbedPaneId, 301};
    floating.tabbed = std::make_shared<CVrxPTabbedPaneRecord>();
    floating.tabbed->tabIds = {301, 302};
    CVrxPTabbedPaneRecord::Fields group;
    // The side the group must fall back to when it cannot float, checked at the end through
    // GetDockSide.
    group.barAlignment = Record::alignLeft;
    group.barVisible = TRUE;
    group.floatRect = floating.rect;
    floating.tabbed->object = CVrxPTabbedPaneRecord::MakeObject(group);
    floating.tabbed->activeTab = 0;
    record.miniFrames.push_back(floating);
    WriteStoredDockState(floatingGroupProfile, floatingGroupFrameIndex, record.Write());

    CVrxPFrameBarManager& manager = frame->GetBarManager();
    ASSERT_TRUE(manager.LoadState(floatingGroupProfile, floatingGroupFrameIndex));
    {
        // One window is let through, the stored frame itself, and the next one is refused, which
        // is what the group would float in. The block ends the refusal before messages are pumped,
        // so later windows are unaffected.
        const FloatingFramesRefused refused(*frame, 1);
        ASSERT_TRUE(refused.IsSet());
        manager.ApplyState();
    }
    windriver::pump_until([this] { return Pane(301).GetTabbedBar() != nullptr && windriver::painted(*frame); });

    // Checked before the panes are used any further: giving up the floating attempt must not take
    // the application's pane windows with it.
    for (int nId : {301, 302})
        ASSERT_TRUE(::IsWindow(Pane(nId).GetSafeHwnd())) << nId << " was destroyed with the group";
    CVrxPBaseTabbedBar* pGroup = Pane(301).GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    EXPECT_EQ((std::vector<int>{301, 302}), TabIds(pGroup));
    EXPECT_FALSE(pGroup->IsFloating());
    EXPECT_TRUE(pGroup->IsDocked());
    EXPECT_EQ(DWORD(CBRS_ALIGN_LEFT), pGroup->GetDockSide());
    // The frame that was let through must not stay behind, empty, in the manager's list.
    EXPECT_EQ(0, manager.GetMiniFrames().GetCount());
}

// A layout that names only the two groups, each without an id of its own:
// the docked group of 304 and 305 at the right, and a frame floating the
// group of 301 and 302. Neither is taken for the other.
TEST_F(FloatingGroupLoadTest, AStoredFloatingGroupIsNeverTakenForADockedOne)
{
    using Record = CVrxPDockStateRecord;
    Record record;
    Record::DockEntry site;
    site.kind = Record::kindSlider;
    site.slider.barAlignment = Record::alignRight;
    site.slider.barVisible = TRUE;
    site.slider.id = 1;
    // Matches an 800 by 560 client area: the slider takes 596 to 600, its thickness of 4, and the
    // group takes the remaining 200 pixels from 600 to 800.
    site.slider.rect = {596, 0, 600, 560};
    site.slider.visible = TRUE;
    site.slider.thickness = 4;
    site.slider.isDefault = TRUE;
    site.slider.manager = std::make_shared<Record::ManagerRecord>();
    site.slider.manager->root.firstPaneId = Record::tabbedPaneId;
    site.slider.manager->root.firstTabbed = std::make_shared<CVrxPTabbedPaneRecord>();
    site.slider.manager->root.firstTabbed->tabIds = {304, 305};
    CVrxPTabbedPaneRecord::Fields dockedGroup;
    dockedGroup.barAlignment = Record::alignRight;
    dockedGroup.barVisible = TRUE;
    dockedGroup.dockedRect = {600, 0, 800, 560};
    site.slider.manager->root.firstTabbed->object = CVrxPTabbedPaneRecord::MakeObject(dockedGroup);
    site.slider.manager->root.firstTabbed->activeTab = 0;
    // The group is listed with the same tabbedPaneId as the floating one further down, here paired
    // with its first tab 304 and there with 301. Only that pairing and the tab ids separate them.
    site.slider.manager->panes = {{Record::tabbedPaneId, 304}};
    record.dockList.push_back(site);
    Record::MiniFrameRecord floating;
    CPoint origin(150, 120);
    frame->ClientToScreen(&origin);
    floating.rect = CRect(origin, CSize(220, 200));
    floating.pane = {Record::tabbedPaneId, 301};
    floating.tabbed = std::make_shared<CVrxPTabbedPaneRecord>();
    floating.tabbed->tabIds = {301, 302};
    CVrxPTabbedPaneRecord::Fields floatedGroup;
    floatedGroup.barVisible = TRUE;
    floatedGroup.floatRect = floating.rect;
    floating.tabbed->object = CVrxPTabbedPaneRecord::MakeObject(floatedGroup);
    // Its tab window's data: both tabs shown, the second active.
    floating.tabbed->tabData = {2, 0, 0, 0};
    // Each tab is written as a length byte, the label and five four-byte numbers. \"Pane 301\" has
    // 8 characters, so a tab takes 1 + 8 + 20 = 29 bytes. The single length byte limits a label to
    // 255 characters.
    for (int nId : {301, 302})
    {
        const std::string label = "Pane " + std::to_string(nId);
        floating.tabbed->tabData.push_back(BYTE(label.size()));
        floating.tabbed->tabData.insert(floating.tabbed->tabData.end(), label.begin(), label.end());
        for (int nValue : {1, nId, 1, -1, -1})
            for (int nShift : {0, 8, 16, 24})
                floating.tabbed->tabData.push_back(BYTE(static_cast<DWORD>(nValue) >> nShift));
    }
    floating.tabbed->tabData.insert(floating.tabbed->tabData.end(), {1, 0, 0, 0, 0, 0, 0, 0});
    record.miniFrames.push_back(floating);
    WriteStoredDockState(floatingGroupProfile, floatingGroupFrameIndex, record.Write());

    CVrxPFrameBarManager& manager = frame->GetBarManager();
    ASSERT_TRUE(manager.LoadState(floatingGroupProfile, floatingGroupFrameIndex));
    manager.ApplyState();
    windriver::pump_until([this] {
        return Pane(304).GetTabbedBar() != nullptr && Pane(301).GetTabbedBar() != nullptr && windriver::painted(*frame);
    });

    CVrxPBaseTabbedBar* docked = Pane(304).GetTabbedBar();
    ASSERT_NE(nullptr, docked);
    EXPECT_FALSE(docked->IsFloating()) << "the docked group stays docked";
    EXPECT_EQ((std::vector<int>{304, 305}), TabIds(docked));
    CVrxPBaseTabbedBar* floated = Pane(301).GetTabbedBar();
    ASSERT_NE(nullptr, floated) << "the floating group is made again";
    EXPECT_TRUE(floated->IsFloating());
    EXPECT_EQ((std::vector<int>{301, 302}), TabIds(floated));
    // An index, so 1 is the second tab, 302. It comes from the tab data, as activeTab is not set
    // in this record.
    EXPECT_EQ(1, floated->GetActiveTab());
    EXPECT_EQ(CRect(floating.rect), FrameRect(floated));
}
} // namespace
