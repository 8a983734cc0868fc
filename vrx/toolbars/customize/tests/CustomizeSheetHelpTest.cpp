// The customise sheet's help under real input: F1 on a control pops that
// control's topic, the Help button and help elsewhere go to the frame, a
// right click offers the pages' topics through the workspace, and the
// Help button shows an image instead of its text. Also the pages a caller
// adds, the buttons the sheet refuses to list, and floating panes waiting
// while customising.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/CVrxPWorkspace.h"
#include "gdi/CClientDC.h"
#include "foundation/VrxPMessages.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/CVrxPOptionsPage.h"
#include "toolbars/customize/CVrxPToolbarsPage.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include "toolbars/tests/TestMdiFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// A page the caller adds, and a button the sheet must not list; run-time
// classes cannot live in an unnamed namespace.
class SheetHelpExtraPage : public CPropertyPage
{
    DECLARE_DYNCREATE(SheetHelpExtraPage)
public:
    // Borrows the Mouse page's dialog template, which is why the extra-pages test expects the
    // caption "Mouse".
    SheetHelpExtraPage() : CPropertyPage(VrxPIddMousePage) {}
};
IMPLEMENT_DYNCREATE(SheetHelpExtraPage, CPropertyPage)

class SheetHelpLockedButton : public CVrxPToolbarButton
{
    DECLARE_DYNCREATE(SheetHelpLockedButton)
public:
    // DYNCREATE needs a constructor without arguments, to make the object from its run-time class.
    SheetHelpLockedButton() = default;
    SheetHelpLockedButton(UINT nID, LPCTSTR lpszText) : CVrxPToolbarButton(nID, -1, lpszText) {}
    // This answer is what makes RegisterCommand drop the button; the last but one test compares it
    // with a plain button that stays.
    BOOL AllowsEditing() const override { return FALSE; }
};
IMPLEMENT_DYNCREATE(SheetHelpLockedButton, CVrxPToolbarButton)

namespace
{
// Notes the help the sheet asks of it.
class HelpFrame : public TestMdiFrame
{
public:
    // Pairs of help data and help command, in order of arrival.
    std::vector<std::pair<DWORD_PTR, UINT>> helpShown;
    // Pairs of the active page's index and the sheet's pointer, as wParam and lParam bring them.
    std::vector<std::pair<WPARAM, LPARAM>> helpRequests;

    void WinHelp(DWORD_PTR dwData, UINT nCmd) override { helpShown.emplace_back(dwData, nCmd); }

protected:
    // The help message is recorded and ends here with 0, without reaching the base class; other
    // messages take their usual way.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == VrxTOOLBAR_CUSTOMIZEHELP)
        {
            helpRequests.emplace_back(wParam, lParam);
            return 0;
        }
        return TestMdiFrame::WindowProc(message, wParam, lParam);
    }
};

class RecordingWorkspace : public CVrxPWorkspace
{
public:
    HWND window = NULL;
    std::vector<DWORD> table;

    // Reads the data as DWORD pairs of control id and help topic. The loop stops at the pair whose
    // halves are both 0 and does not store it, so 35 pairs give 70 entries.
    void ShowHelpContextMenu(CWnd* pWnd, DWORD_PTR dwData) override
    {
        window = pWnd != nullptr ? pWnd->GetSafeHwnd() : NULL;
        for (const DWORD* pPair = reinterpret_cast<const DWORD*>(dwData); pPair[0] != 0 || pPair[1] != 0; pPair += 2)
        {
            table.push_back(pPair[0]);
            table.push_back(pPair[1]);
        }
    }
};


// Press and release go in with one SendInput call, so no other input can slip between them. The
// key goes to the focus window of the foreground thread, hence the SetForegroundWindow calls in
// the fixture.
void Key(WORD wKey)
{
    INPUT input[2] = {};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = wKey;
    input[1] = input[0];
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, input, sizeof(INPUT));
}

// The button events carry no position and act where the cursor is, so the cursor is put on the
// window's centre first: edges 100 and 200 give x = 150.
void MouseAt(HWND hWnd, DWORD dwDown, DWORD dwUp)
{
    RECT rect;
    ::GetWindowRect(hWnd, &rect);
    const int x = (rect.left + rect.right) / 2;
    const int y = (rect.top + rect.bottom) / 2;
    ::SetCursorPos(x, y);
    INPUT input[2] = {};
    input[0].type = INPUT_MOUSE;
    input[0].mi.dwFlags = dwDown;
    input[1] = input[0];
    input[1].mi.dwFlags = dwUp;
    ::SendInput(2, input, sizeof(INPUT));
}

class CustomizeSheetHelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "customise help", WS_OVERLAPPEDWINDOW, CRect(20, 20, 820, 620)));
        frame.ShowWindow(SW_SHOW);
        frame.SetForegroundWindow();
    }
    // The sheet is a window of the frame's, so one still open is closed before the frame goes.
    void TearDown() override
    {
        if (CVrxPToolbarCustomize::ActiveSheet() != nullptr)
            CVrxPToolbarCustomize::ActiveSheet()->DestroyWindow();
        frame.DestroyWindow();
    }
    // The sheet is deleted here only when Create fails. After a successful Create the tests merely
    // destroy its window and leave the object alone.
    CVrxPToolbarCustomize* Open(UINT nFlags)
    {
        CVrxPToolbarCustomize* pSheet = new CVrxPToolbarCustomize(&frame, FALSE, nFlags);
        if (!pSheet->Create())
        {
            delete pSheet;
            return nullptr;
        }
        pSheet->SetForegroundWindow();
        windriver::pump();
        return pSheet;
    }
    // The Toolbars page's list, with the keyboard focus.
    HWND FocusToolbarList(CVrxPToolbarCustomize* pSheet)
    {
        // Toolbars is page 1, behind Commands. The page is turned first so that its list is there
        // and showing when it gets the focus.
        pSheet->SetActivePage(1);
        const HWND hList = ::GetDlgItem(pSheet->GetToolbarsPage()->GetSafeHwnd(), VrxPIdcToolbarList);
        ::SetFocus(hList);
        windriver::pump();
        return hList;
    }

    HelpFrame frame;
};
} // namespace

TEST_F(CustomizeSheetHelpTest, F1OnAControlPopsItsTopicFromTheHelpFileWithContextHelp)
{
    // 0x2F is 0x0F with bit 0x20 added. That bit decides between the two F1 tests: with it the
    // sheet has the context-help style and F1 pops a topic, without it the frame is asked.
    CVrxPToolbarCustomize* pSheet = Open(0x2F);
    ASSERT_NE(nullptr, pSheet);
    EXPECT_NE(0, pSheet->GetExStyle() & WS_EX_CONTEXTHELP);
    ASSERT_EQ(::GetFocus(), FocusToolbarList(pSheet));
    Key(VK_F1);
    // Injected input arrives through the message queue, so the test pumps until the frame has
    // noted something or three seconds are over.
    ASSERT_TRUE(windriver::pump_until([&] { return !frame.helpShown.empty(); }, 3000));
    ASSERT_EQ(1u, frame.helpShown.size());
    // A control's topic is its id plus 0x41000; for id 16601 that makes 282841.
    EXPECT_EQ(static_cast<DWORD_PTR>(VrxPIdcToolbarList + 0x41000), frame.helpShown[0].first);
    EXPECT_EQ(static_cast<UINT>(HELP_CONTEXTPOPUP), frame.helpShown[0].second);
    EXPECT_TRUE(frame.helpRequests.empty());
}

TEST_F(CustomizeSheetHelpTest, F1WithoutContextHelpAsksTheFrameForThePagesHelp)
{
    CVrxPToolbarCustomize* pSheet = Open(0x0F);
    ASSERT_NE(nullptr, pSheet);
    EXPECT_EQ(0, pSheet->GetExStyle() & WS_EX_CONTEXTHELP);
    ASSERT_EQ(::GetFocus(), FocusToolbarList(pSheet));
    Key(VK_F1);
    ASSERT_TRUE(windriver::pump_until([&] { return !frame.helpRequests.empty(); }, 3000));
    EXPECT_EQ(static_cast<WPARAM>(1), frame.helpRequests[0].first) << "the active page's index";
    EXPECT_EQ(reinterpret_cast<LPARAM>(pSheet), frame.helpRequests[0].second);
    // The two routes exclude each other: a request to the frame must not come with a popup as
    // well.
    EXPECT_TRUE(frame.helpShown.empty());
}

TEST_F(CustomizeSheetHelpTest, TheHelpButtonShowsAnImageAndAsksTheFrameForTheActivePagesHelp)
{
    CVrxPToolbarCustomize* pSheet = Open(0x2F);
    ASSERT_NE(nullptr, pSheet);
    const HWND hHelp = pSheet->GetHelpButton().GetSafeHwnd();
    ASSERT_EQ(::GetDlgItem(pSheet->GetSafeHwnd(), CPropertySheet::helpButtonId), hHelp) << "the button is subclassed";
    CString text;
    pSheet->GetHelpButton().GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
    CRect help;
    CRect close;
    ::GetWindowRect(hHelp, &help);
    ::GetWindowRect(::GetDlgItem(pSheet->GetSafeHwnd(), IDCANCEL), &close);
    EXPECT_LT(help.Width(), close.Width()) << "sized to its 16-pixel image";
    EXPECT_GE(help.Width(), 16);
    // From screen to client coordinates, so that the left edge can be compared with the sheet's
    // own margin of 8.
    pSheet->ScreenToClient(&help);
    EXPECT_EQ(8, help.left);

    // Page 1 rather than the first page, so that the index in the request cannot be a mere default
    // of 0.
    pSheet->SetActivePage(1);
    // Painted at once, because the pixels are read back from the window right after this without
    // pumping.
    pSheet->GetHelpButton().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CClientDC dc(&pSheet->GetHelpButton());
    CRect client;
    pSheet->GetHelpButton().GetClientRect(&client);
    // Counts the pixels of exactly one blue of the image; more than 40 of them rule out a stray
    // dot or an empty button face.
    int nBlue = 0;
    for (int y = client.top; y < client.bottom; y++)
        for (int x = client.left; x < client.right; x++)
            if (dc.GetPixel(x, y) == RGB(31, 95, 191))
                nBlue++;
    EXPECT_GT(nBlue, 40) << "the question-mark image is drawn";

    MouseAt(hHelp, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(windriver::pump_until([&] { return !frame.helpRequests.empty(); }, 3000));
    EXPECT_EQ(static_cast<WPARAM>(1), frame.helpRequests[0].first);
    EXPECT_EQ(reinterpret_cast<LPARAM>(pSheet), frame.helpRequests[0].second);
}

TEST_F(CustomizeSheetHelpTest, ARightClickOffersTheControlsTopicsOnlyWithContextHelpAndAWorkspace)
{
    // The first case has both conditions; each of the others lacks one, the 0x20 flag or the
    // workspace.
    const struct
    {
        UINT flags;
        bool workspace;
        bool offered;
    } cases[] = {{0x2F, true, true}, {0x0F, true, false}, {0x2F, false, false}};
    for (const auto& c : cases)
    {
        // The workspace is not passed to the sheet, which has to find it by itself, so it is made
        // before the sheet opens.
        RecordingWorkspace* pWorkspace = c.workspace ? new RecordingWorkspace : nullptr;
        CVrxPToolbarCustomize* pSheet = Open(c.flags);
        ASSERT_NE(nullptr, pSheet);
        const HWND hList = FocusToolbarList(pSheet);
        MouseAt(hList, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
        // Where nothing should be offered there is no event to wait for, so the full 500 ms pass
        // before the table is checked.
        windriver::pump_until([&] { return pWorkspace != nullptr && !pWorkspace->table.empty(); }, c.offered ? 3000 : 500);
        if (pWorkspace != nullptr)
        {
            SCOPED_TRACE(c.flags);
            EXPECT_EQ(c.offered, !pWorkspace->table.empty());
            if (c.offered)
            {
                EXPECT_EQ(hList, pWorkspace->window) << "the control under the pointer";
                ASSERT_EQ(70u, pWorkspace->table.size()) << "35 pairs";
                // Even places hold control ids and odd places their topics, so entries 0 and 1 are
                // the first pair and 68 and 69 the last.
                EXPECT_EQ(16601u, pWorkspace->table[0]);
                EXPECT_EQ(16601u + 0x41000, pWorkspace->table[1]);
                // Entry 40 begins the 21st pair and repeats the id of the first one.
                EXPECT_EQ(16601u, pWorkspace->table[40]) << "the categories list twice, as the sheet has it";
                EXPECT_EQ(16657u, pWorkspace->table[68]);
                EXPECT_EQ(16657u + 0x41000, pWorkspace->table[69]);
            }
        }
        // The sheet goes before the workspace it may still turn to, and before the next round
        // opens another.
        pSheet->DestroyWindow();
        delete pWorkspace;
    }
}

TEST_F(CustomizeSheetHelpTest, ExtraPagesComeBeforeOptionsInTheCallersOrderAndDieWithTheSheet)
{
    // The same class twice: the sheet must make two separate pages of it and keep their order.
    CList<CRuntimeClass*, CRuntimeClass*> extra;
    extra.AddTail(RUNTIME_CLASS(SheetHelpExtraPage));
    extra.AddTail(RUNTIME_CLASS(SheetHelpExtraPage));
    CVrxPToolbarCustomize* pSheet = new CVrxPToolbarCustomize(&frame, FALSE, 0x2F, &extra);
    // The pages are made by the constructor already, so they can be counted and compared before
    // Create.
    ASSERT_EQ(2, pSheet->GetExtraPages().GetCount());
    ASSERT_EQ(5, pSheet->GetPageCount()) << "Commands, Toolbars, the two extra pages, Options";
    EXPECT_EQ(pSheet->GetExtraPages().GetHead(), pSheet->GetPage(2));
    EXPECT_EQ(pSheet->GetExtraPages().GetTail(), pSheet->GetPage(3));
    EXPECT_EQ(static_cast<CPropertyPage*>(pSheet->GetOptionsPage()), pSheet->GetPage(4));
    ASSERT_TRUE(pSheet->Create());
    pSheet->SetActivePage(2);
    windriver::pump();
    CString caption;
    pSheet->GetPage(2)->GetWindowText(caption);
    EXPECT_STREQ("Mouse", caption.GetString()) << "the extra page's own template";
    pSheet->DestroyWindow();
}

TEST_F(CustomizeSheetHelpTest, AButtonThatCannotBeEditedIsNotListed)
{
    // Never created as a window: the command categories work on the bare object, which can
    // therefore live on the stack.
    CVrxPToolbarCustomize sheet(&frame, FALSE, 0x2F);
    sheet.RegisterCommand("Mine", SheetHelpLockedButton(700, "Locked"));
    sheet.RegisterCommand("Mine", CVrxPToolbarButton(701, -1, "Free"));
    const CObList* pMine = sheet.GetCategory("Mine");
    ASSERT_NE(nullptr, pMine);
    ASSERT_EQ(1, pMine->GetCount());
    EXPECT_EQ(701u, static_cast<CVrxPToolbarButton*>(pMine->GetHead())->commandId);
    // The refused button is missing from the search by id too, not just from its category.
    EXPECT_EQ(nullptr, sheet.CommandTextById(700));
}

// A floating pane waits with the frame while customising; a floating
// toolbar stays usable, for buttons are dropped on it.
TEST_F(CustomizeSheetHelpTest, FloatingPanesAreDisabledWhileCustomisingAndFloatingToolbarsAreNot)
{
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    CVrxPDockingControlBar pane;
    ASSERT_TRUE(pane.Create("Pane", &frame, CSize(120, 120), TRUE, 402, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 32,
                            15));
    frame.PlaceBarDocked(&pane);
    ASSERT_TRUE(pane.IsDocked());
    CVrxPToolBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE825));
    bar.InsertButtonCopy(CVrxPToolbarButton(600, -1, "Drop here"));
    bar.AllowDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&bar);
    ASSERT_NE(nullptr, bar.GetDockSite());
    frame.RecalcLayout();
    // Both bars are docked first and then floated, which gives each a mini frame of its own to
    // compare.
    ASSERT_TRUE(pane.FloatPane(CRect(100, 300, 300, 450)));
    ASSERT_TRUE(bar.FloatBar(CRect(400, 300, 0, 0), CVrxPControlBar::dockByWindowMenu, TRUE));
    CVrxPMiniFrameWnd* pPaneFrame = pane.GetMiniFrame();
    CVrxPMiniFrameWnd* pBarFrame = bar.FindMiniFrameParent();
    ASSERT_NE(nullptr, pPaneFrame);
    ASSERT_NE(nullptr, pBarFrame);

    CVrxPToolbarCustomize* pSheet = Open(0x2F);
    ASSERT_NE(nullptr, pSheet);
    EXPECT_FALSE(pPaneFrame->IsWindowEnabled());
    EXPECT_TRUE(pBarFrame->IsWindowEnabled());
    pSheet->DestroyWindow();
    windriver::pump();
    EXPECT_TRUE(pPaneFrame->IsWindowEnabled()) << "closing the sheet gives it back";

    // The bar is a local object, so it returns to the frame and its floating host lets go of it
    // before its destructor runs.
    bar.SetParent(&frame);
    pBarFrame->ReleaseHostedBar();
}
