// Pictures, one per look: a tasks pane floating in its own frame (Back,
// Forward and the page menu's button in the frame's caption), a docked one
// with its navigation toolbar, a toolbox, and a property sheet in each
// navigation form.
// The 2007 look carries the tests' blue style.

#include "SheetsTestResources.h"

#include "app/CWinApp.h"
#include "colours/tests/WindowPicture.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPButton.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "panes/navigation/CVrxPToolBox.h"
#include "panes/navigation/CVrxPToolBoxPage.h"
#include "panes/sheets/CVrxPPropertyPage.h"
#include "panes/sheets/CVrxPPropertySheet.h"
#include "tests/RealInput.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "SmallSystemIcons.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class OwnedFrame : public CVrxPMDIFrameWnd
{
protected:
    // MFC's frame windows delete themselves in this call; the frame here is a local of the test,
    // so the override leaves its lifetime to the scope.
    void PostNcDestroy() override {}
};

// Both tests walk this table; the name ends each picture's name and marks a failure, so it must be
// unique here.
const struct
{
    const char* name;
    CRuntimeClass* lookClass;
} looks[] = {{"base", RUNTIME_CLASS(CVrxPVisualManager)},
             {"xp", RUNTIME_CLASS(CVrxPVisualManagerXP)},
             {"2003", RUNTIME_CLASS(CVrxPVisualManager2003)},
             {"vs2005", RUNTIME_CLASS(CVrxPVisualManagerVS2005)},
             {"2007", RUNTIME_CLASS(CVrxPVisualManager2007)}};

void FillTasks(CVrxPTasksPane& pane)
{
    CTasksPaneGroupItem* pFiles = pane.AddGroup("File and folder tasks", 0, TRUE);
    pane.AddTask(pFiles, "Rename this file", 41001);
    pane.AddTask(pFiles, "Delete this file", 41003)->enabled = FALSE;
    pane.AddTask(pane.AddGroup("Other places"), "Desktop", 41010);
    // AppendPage returns the new page's index, which AddGroup takes to put a group on that page
    // rather than the first.
    const int nSearch = pane.AppendPage("Search");
    pane.AddTask(pane.AddGroup("Search for files", nSearch), "All files and folders", 41020);
    const int nHelp = pane.AppendPage("Help");
    pane.AddTask(pane.AddGroup("Help topics", nHelp), "Getting started", 41030);
    // Back enabled, Forward enabled: one step back from the newest entry.
    pane.ShowPage(nSearch);
    // The history now runs first page, Search, Help. GoBack returns to Search, so that is the page
    // the pictures show, with an entry on either side of it.
    pane.ShowPage(nHelp);
    pane.GoBack();
}

void FillToolBox(CVrxPToolBox& toolbox)
{
    const char* const names[] = {"Pointer", "Button", "Check box", "Edit", "List", "Combo", "Slider"};
    const struct
    {
        const char* label;
        int mode;
    } pages[] = {{"Controls", CVrxPToolBoxPage::modeGrid}, {"Components", CVrxPToolBoxPage::modeList}};
    for (const auto& page : pages)
    {
        CVrxPToolBoxPage* pPage = toolbox.AddToolsPage(page.label, page.mode, CSize(16, 16));
        // A failed ASSERT returns from this helper only, which is why it must be void.
        ASSERT_NE(nullptr, pPage);
        pPage->images.SetImageSize(CSize(16, 16));
        AppendSmallSystemIcons(pPage->images);
        // Seven tools share the four icons appended above: i % 4 gives images 0, 1, 2, 3, 0, 1, 2.
        // The ids run from 100 to 106 on both pages.
        for (int i = 0; i < 7; i++)
            pPage->AddItem(new CVrxPToolBoxItem(names[i], 100 + static_cast<UINT>(i), i % 4));
    }
}

// The panes are built and filled once, and the loop changes only the look, so each picture shows
// the same windows after a switch of look at run time.
TEST(NavigationLooksView, TasksPanesInEveryLook)
{
    VrxPStartLibrary();
    CWinApp app("korvo navigation looks view");
    OwnedFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Tasks panes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 520)));
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    CVrxPTasksPane docked;
    docked.navigationToolBar = TRUE;
    docked.historyDropDowns = TRUE;
    CVrxPTasksPane floating;
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE;
    ASSERT_TRUE(docked.Create("Docked tasks", &frame, CSize(240, 240), TRUE, 110, dwStyle | CBRS_ALIGN_LEFT, 32, 15));
    frame.PlaceBarDocked(&docked);
    ASSERT_TRUE(docked.IsDocked());
    ASSERT_TRUE(floating.Create("Floating tasks", &frame, CSize(240, 240), TRUE, 111, dwStyle | CBRS_ALIGN_RIGHT, 32,
                                15));
    frame.PlaceBarDocked(&floating);
    ASSERT_TRUE(floating.IsDocked());
    CVrxPToolBox toolbox;
    ASSERT_TRUE(toolbox.Create("Toolbox", &frame, CSize(150, 150), TRUE, 112, dwStyle | CBRS_ALIGN_BOTTOM, 0x40, 15));
    frame.PlaceBarDocked(&toolbox);
    ASSERT_TRUE(toolbox.IsDocked());
    FillToolBox(toolbox);
    FillTasks(docked);
    FillTasks(floating);
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    ASSERT_TRUE(floating.FloatPane(CRect(380, 80, 640, 400)));
    // The cast gives null both when the pane has no mini frame and when the frame is of another
    // class, so the check below also proves that a tasks pane floats in its own kind of frame.
    auto* pMiniFrame = dynamic_cast<CVrxPTaskPaneMiniFrameWnd*>(floating.GetMiniFrame());
    ASSERT_NE(nullptr, pMiniFrame);
    windriver::pump_until_painted(*pMiniFrame);
    for (const auto& look : looks)
    {
        CVrxPVisualManager::SelectClass(look.lookClass);
        // RDW_FRAME takes in the captions and borders, RDW_ALLCHILDREN the docked bars, and
        // RDW_UPDATENOW paints before the call returns, so nothing of the former look waits in the
        // queue.
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // RDW_ALLCHILDREN above reaches child windows only, so the floating frame is redrawn by a
        // call of its own.
        pMiniFrame->RedrawWindow(nullptr, nullptr,
                                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        CRect rectShown;
        frame.GetWindowRect(&rectShown);
        CRect rectMini;
        pMiniFrame->GetWindowRect(&rectMini);
        // The wait must cover both windows. With the frame at (0, 0, 700, 520) and the mini frame
        // at (380, 80, 640, 400) the union is just the frame; it grows once the mini frame sticks
        // out.
        rectShown.UnionRect(&rectShown, &rectMini);
        windriver::pump_until_settled(rectShown);
        EXPECT_TRUE(SaveWindowPicture(pMiniFrame->GetSafeHwnd(), std::string("tasks_floating_") + look.name))
            << look.name;
        EXPECT_TRUE(SaveWindowPicture(frame.GetSafeHwnd(), std::string("tasks_toolbar_") + look.name)) << look.name;
    }
    // The selected look is static state that outlasts the frame, so the base look is put back for
    // whatever runs next.
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
    // Destroyed by hand while the panes are still in scope, so their C++ objects outlive the
    // windows that go with the frame.
    frame.DestroyWindow();
}

class PictureSheet : public CVrxPPropertySheet
{
public:
    explicit PictureSheet(int nLook) : CVrxPPropertySheet("Options")
    {
        navigationLook = nLook;
        // Room for four images with no growth, exactly as many as the loop adds. LoadIcon returns
        // shared system icons, which must not be destroyed here.
        images.Create(32, 32, ILC_COLOR32 | ILC_MASK, 4, 0);
        for (LPCTSTR icon : {IDI_APPLICATION, IDI_INFORMATION, IDI_WARNING, IDI_QUESTION})
            images.Add(::LoadIcon(NULL, icon));
        for (const UINT nTemplate : {IDD_SHEET_PAGE_GENERAL, IDD_SHEET_PAGE_VIEW, IDD_SHEET_PAGE_FILES})
        {
            pages.push_back(std::make_unique<CVrxPPropertyPage>(nTemplate, nTemplate == IDD_SHEET_PAGE_FILES
                                                                                ? IDS_SHEET_PAGE_FILES
                                                                                : 0));
            // The page is already in the vector, so size less one is its own index: the three
            // pages take images 0, 1 and 2.
            pages.back()->image = static_cast<int>(pages.size()) - 1;
            pages.back()->selectedImage = pages.back()->image;
            AppendPage(pages.back().get());
        }
    }
    // Owns the pages, as AppendPage is given bare pointers. These members go before the base class
    // destructor runs, so the test destroys the sheet's window first, while the pages still exist.
    std::vector<std::unique_ptr<CVrxPPropertyPage>> pages;
};

// The tab strip's scroll buttons show the strip behind them at rest: a
// corner of each shown button is not black.
void ExpectNoBlackStripButtons(CWnd& sheet)
{
    HWND hTabs = NULL;
    // Looks at direct children only. FromHandlePermanent gives null for a window without a C++
    // object, and the cast passes that null on, so such children are skipped.
    for (HWND hChild = ::GetWindow(sheet.GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        if (dynamic_cast<CVrxPTabWnd*>(CWnd::FromHandlePermanent(hChild)) != nullptr)
            hTabs = hChild;
    // A form without a tab window has no strip to check, so the test can call this for every form.
    if (hTabs == NULL)
        return;
    // Pixels are read from the screen itself, in the screen coordinates GetWindowRect gives, so
    // the sheet must be in front and fully painted before the call.
    const HDC hScreen = ::GetDC(NULL);
    int nButtons = 0;
    for (HWND hButton = ::GetWindow(hTabs, GW_CHILD); hButton != NULL; hButton = ::GetWindow(hButton, GW_HWNDNEXT))
    {
        CRect rect;
        ::GetWindowRect(hButton, &rect);
        // The least size keeps the sampled point inside the button: one at (100, 50) is read at
        // (102, 52).
        if (!::IsWindowVisible(hButton) || rect.Width() < 6 || rect.Height() < 6 ||
            dynamic_cast<CVrxPButton*>(CWnd::FromHandlePermanent(hButton)) == nullptr)
            continue;
        nButtons++;
        EXPECT_NE(RGB(0, 0, 0), ::GetPixel(hScreen, rect.left + 2, rect.top + 2)) << "a black strip button";
    }
    ::ReleaseDC(NULL, hScreen);
    // Without this count the loop would pass when it found no button at all.
    EXPECT_GT(nButtons, 0) << "the strip shows its scroll buttons";
}

TEST(NavigationLooksView, PropertySheetsInEveryFormAndLook)
{
    VrxPStartLibrary();
    CWinApp app("korvo navigation looks view");
    const struct
    {
        const char* name;
        int look;
    } forms[] = {{"tabs", CVrxPPropertySheet::lookTabs},
                 {"outlook", CVrxPPropertySheet::lookOutlook},
                 {"tree", CVrxPPropertySheet::lookTree},
                 {"tab_window", CVrxPPropertySheet::lookTabWindow},
                 {"list", CVrxPPropertySheet::lookList}};
    for (const auto& look : looks)
    {
        // Selected before the sheets are created, so each is built under its look, unlike the
        // panes above, which are switched while they are open.
        CVrxPVisualManager::SelectClass(look.lookClass);
        for (const auto& form : forms)
        {
            // Adds the look and form to failures reported inside the helper too, which knows
            // neither.
            SCOPED_TRACE(std::string(look.name) + " " + form.name);
            PictureSheet sheet(form.look);
            ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE));
            sheet.SetWindowPos(nullptr, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            sheet.SetForegroundWindow();
            sheet.SetActivePage(1);
            windriver::pump_until_in_front(sheet.GetSafeHwnd());
            CRect rectSheet;
            sheet.GetWindowRect(&rectSheet);
            windriver::pump_until_settled(rectSheet);
            // Checked after the messages were pumped, so the page must have stayed active through
            // them.
            EXPECT_EQ(1, sheet.GetActiveIndex());
            ExpectNoBlackStripButtons(sheet);
            EXPECT_TRUE(SaveWindowPicture(sheet.GetSafeHwnd(), std::string("sheet_") + form.name + "_" + look.name));
            sheet.DestroyWindow();
        }
    }
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager));
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
