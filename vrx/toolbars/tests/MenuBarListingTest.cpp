// The frame's list of bars that the user shows or hides by name never
// offers the menu bar, not even as a band of a rebar, where the list asks
// each band's bar only whether it is listed.

#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPReBar.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Puts a menu bar and a toolbar as two bands into one rebar, gives the rebar to the frame's bar
// manager and reads the command ids out of the list menu it builds. The toolbar serves as the
// control: it must be listed, which shows that the manager did look into the bands. The frame is a
// local of the test, so its empty PostNcDestroy keeps the end of the window from touching the
// object's lifetime.
class ListingFrame : public CVrxPMDIFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

std::vector<UINT> ItemIds(HMENU hMenu)
{
    std::vector<UINT> ids;
    // An item that opens a submenu yields UINT(-1), which matches neither bar id.
    for (int i = 0; i < ::GetMenuItemCount(hMenu); i++)
        ids.push_back(::GetMenuItemID(hMenu, i));
    return ids;
}
} // namespace

TEST(MenuBarListingTest, TheMenuBarInARebarBandIsNotAmongTheListedBars)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_COOL_CLASSES};
    ASSERT_TRUE(::InitCommonControlsEx(&controls));
    ListingFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "listing", WS_OVERLAPPEDWINDOW, CRect(30, 30, 530, 330)));
    frame.EnableBarListMenu(TRUE, 32770, "Customize...", 32771);
    CVrxPReBar rebar;
    ASSERT_TRUE(rebar.CreateEx(0, REBARCLASSNAME, "", WS_CHILD | WS_VISIBLE | CCS_NODIVIDER, CRect(0, 0, 400, 30),
                               &frame, 0xE804));
    CVrxPMenuBar menuBar;
    CVrxPToolBar toolBar;
    ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&rebar, 0x50402808, 0xE806));
    ASSERT_TRUE(toolBar.CreateWithDefaultStyle(&rebar, 0x50402808, 0xE800));
    toolBar.SetWindowText("Standard");
    for (CWnd* pBand : {static_cast<CWnd*>(&menuBar), static_cast<CWnd*>(&toolBar)})
    {
        REBARBANDINFO band = {};
        band.cbSize = sizeof(band);
        // The rebar reads just the fields named in this mask: the child window and its least size.
        band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE;
        band.hwndChild = pBand->GetSafeHwnd();
        band.cxMinChild = 60;
        band.cyMinChild = 24;
        // Index -1 appends, so the menu bar is band 0 and the toolbar band 1.
        ASSERT_NE(0, ::SendMessage(rebar.GetSafeHwnd(), RB_INSERTBAND, WPARAM(-1), reinterpret_cast<LPARAM>(&band)));
    }
    ASSERT_TRUE(frame.GetBarManager().AddBar(&rebar));

    EXPECT_FALSE(menuBar.IsListedInBarMenu());
    EXPECT_TRUE(toolBar.IsListedInBarMenu());
    HMENU hMenu = ::CreatePopupMenu();
    frame.GetBarManager().BuildBarMenu(hMenu, FALSE);
    const std::vector<UINT> ids = ItemIds(hMenu);
    ::DestroyMenu(hMenu);
    // Exactly one, so a bar listed twice fails as well.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0xE800u), 1) << "the toolbar band is listed";
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0xE806u), 0) << "the menu bar band is not";
    // The manager was given the address of a local, so it is taken off the list while both still
    // live.
    frame.GetBarManager().RemoveBarFromList(&rebar);
    frame.DestroyWindow();
}
