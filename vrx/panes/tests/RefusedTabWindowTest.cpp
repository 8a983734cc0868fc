// A window whose control id is -1 is refused by every tab window: the
// owners that add one answer FALSE and leave the tabs they had alone.

#include "docking/CVrxPControlBar.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "panes/CVrxPTabbedToolbar.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "panes/navigation/CVrxPOutlookWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// Lives on the test's stack, so it must not delete itself when its window goes.
class RefusingOwnersFrame : public CVrxPMDIFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

// Only makes InsertTab callable from the test; the behaviour stays that of the base class.
// OpenOutlookBar does the same for the outlook bar.
class OpenTabbedControlBar : public CVrxPTabbedControlBar
{
public:
    using CVrxPTabbedControlBar::InsertTab;
};

class OpenOutlookBar : public CVrxPOutlookBar
{
public:
    using CVrxPOutlookBar::InsertTab;
};

// A bar made to be a tab, with the given control id.
std::unique_ptr<CVrxPControlBar> MakeTabBar(CWnd& parent, UINT nID)
{
    // Null when the window can't be created, which the test catches for the refused bar before
    // using it.
    auto pBar = std::make_unique<CVrxPControlBar>();
    if (!pBar->Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 24), &parent, nID, 0))
        return nullptr;
    pBar->SetWindowText("bar");
    return pBar;
}
} // namespace

TEST(RefusedTabWindow, TheOwnerAnswersFalseAndKeepsItsTabs)
{
    VrxPStartLibrary();
    RefusingOwnersFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "refused tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 520)));
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    OpenTabbedControlBar tabbedBar;
    ASSERT_TRUE(tabbedBar.Create("Panes", &frame, CSize(160, 160), TRUE, 32900,
                                 WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 32, 15));
    OpenOutlookBar outlook;
    ASSERT_TRUE(outlook.Create("Shortcuts", &frame, CSize(180, 180), 100, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 15));
    CVrxPTabbedToolbar toolbar;
    ASSERT_TRUE(toolbar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE830, 0));

    // Makes a hidden child of the frame; the owner's add function moves it under the tab window
    // later.
    const auto Window = [&frame](UINT nID) {
        auto pWnd = std::make_unique<CWnd>();
        EXPECT_TRUE(pWnd->CreateEx(0, "STATIC", "page", WS_CHILD, CRect(0, 0, 10, 10), &frame, nID));
        return pWnd;
    };
    // Owns the windows of every case to the end of the test, as the tab windows are given bare
    // pointers.
    std::vector<std::unique_ptr<CWnd>> windows;
    const struct
    {
        const char* owner;
        CVrxPBaseTabWnd* tabs;
        // How this owner takes a window. The two InsertTab owners need it moved under their tab
        // window first; the toolbar takes it as it is.
        std::function<BOOL(CWnd*)> add;
        // Has to fit add: the toolbar's add casts to CVrxPBaseControlBar, so its maker must return
        // a bar and not a plain window.
        std::function<std::unique_ptr<CWnd>(UINT)> make;
    } cases[] = {
        {"tabbed control bar", tabbedBar.TabWindow(),
         [&](CWnd* pWnd) {
             pWnd->SetParent(tabbedBar.TabWindow());
             return tabbedBar.InsertTab(pWnd, "tab", FALSE, FALSE, FALSE);
         },
         Window},
        {"outlook bar", outlook.PageWindow(),
         [&](CWnd* pWnd) {
             pWnd->SetParent(outlook.PageWindow());
             return outlook.InsertTab(pWnd, "page", FALSE, FALSE, FALSE);
         },
         Window},
        {"tabbed toolbar", toolbar.TabWindow(),
         [&](CWnd* pWnd) { return toolbar.AddBar(static_cast<CVrxPBaseControlBar*>(pWnd), FALSE, FALSE, FALSE); },
         [&frame](UINT nID) -> std::unique_ptr<CWnd> { return MakeTabBar(frame, nID); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.owner);
        ASSERT_NE(nullptr, c.tabs);
        // Each case adds a pair, the ordinary window and then the one to be refused, so size() - 2
        // finds the ordinary one: in the second case the list holds four and index 2 is taken.
        windows.push_back(c.make(301));
        windows.push_back(c.make(static_cast<UINT>(-1)));
        ASSERT_NE(nullptr, windows.back());
        // Makes sure the id reads back as -1, so that the refusal below is tested with the id it
        // is about.
        ASSERT_EQ(-1, windows.back()->GetDlgCtrlID());
        // The refused window is added hidden: taken for the last tab, the
        // first one would be hidden in its place.
        CWnd* pFirst = windows[windows.size() - 2].get();
        pFirst->SetParent(c.tabs);
        // Goes straight to the tab window, so the owner's own add is called only for the window to
        // be refused.
        c.tabs->AppendTab(pFirst, "first");
        // Exactly one tab also shows that the owner started with none, which the checks of index 0
        // below rely on.
        ASSERT_EQ(1, c.tabs->CountTabs());
        EXPECT_FALSE(c.add(windows.back().get()));
        EXPECT_EQ(1, c.tabs->CountTabs());
        // The count alone would not tell if the refusal had hidden the first tab or changed the
        // active one.
        EXPECT_TRUE(c.tabs->IsTabVisibleAt(0));
        EXPECT_EQ(0, c.tabs->ActiveTabIndex());
    }
    // Takes the child windows down while the bars and pages that own them are still in scope.
    frame.DestroyWindow();
}
