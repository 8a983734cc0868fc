// The customise sheet's Options page under real input: the check boxes
// change the library's options at once and grey their dependants, the
// sheet's flags hide Look 2000 and Large Icons, the personalised-menu group
// needs a menu bar, and the usage record is erased after a Yes.

#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/CVrxPOptionsPage.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include "toolbars/tests/TestMdiFrame.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Clicks 6 pixels in from the left edge at half height, which hits the box itself however short
// its label is. It does not wait, so callers pump until the option changes.
void ClickOn(CWnd* pWindow)
{
    CRect rect;
    pWindow->GetWindowRect(&rect);
    const CPoint point(rect.left + 6, rect.CenterPoint().y);
    windriver::send_mouse(MOUSEEVENTF_MOVE, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
}

// The options under test are static members of CVrxPToolBar, shared by every test in the process.
// SetUp therefore saves them and TearDown puts them back.
class OptionsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTooltips = CVrxPToolBar::showTooltips;
        m_savedLargeIcons = CVrxPToolBar::largeIcons;
        // AddTail with a list appends copies of its elements, so the saved ids survive the
        // replacement below.
        m_savedBasic.AddTail(&CVrxPToolBar::BasicCommands());
        CList<UINT, UINT> basic;
        basic.AddTail(100u);
        CVrxPToolBar::ReplaceBasicCommands(basic);
        // The options are saved before this check because TearDown runs even when SetUp fails, and
        // it must have real values to restore.
        ASSERT_TRUE(frame.Create(nullptr, "options page", WS_OVERLAPPEDWINDOW, CRect(20, 20, 720, 520)));
        frame.ShowWindow(SW_SHOW);
        frame.SetForegroundWindow();
    }
    void TearDown() override
    {
        // The sheet and the frame go first, so no page is still open when the options change back.
        if (CVrxPToolbarCustomize::ActiveSheet() != nullptr)
            CVrxPToolbarCustomize::ActiveSheet()->DestroyWindow();
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        CVrxPToolBar::showTooltips = m_savedTooltips;
        CVrxPToolBar::largeIcons = m_savedLargeIcons;
        CVrxPToolBar::ReplaceBasicCommands(m_savedBasic);
    }

    // Each call makes a new sheet and points pSheet at it, so a test that opens twice destroys the
    // first sheet itself.
    CVrxPOptionsPage& Open(UINT nFlags)
    {
        pSheet = new CVrxPToolbarCustomize(&frame, FALSE, nFlags);
        EXPECT_TRUE(pSheet->Create());
        pSheet->SetActivePage(pSheet->GetOptionsPage());
        windriver::pump();
        return *pSheet->GetOptionsPage();
    }
    // IsWindowVisible is also false when a parent is hidden, so the answer means something only
    // while the Options page is the active one, as Open leaves it.
    BOOL Shown(UINT nID) { return pSheet->GetOptionsPage()->GetDlgItem(static_cast<int>(nID))->IsWindowVisible(); }

    BOOL m_savedTooltips = TRUE;
    BOOL m_savedLargeIcons = FALSE;
    CList<UINT, UINT> m_savedBasic;
    TestMdiFrame frame;
    CVrxPToolbarCustomize* pSheet = nullptr;
};
} // namespace

TEST_F(OptionsPageTest, UncheckingTooltipsTurnsThemOffAndGreysTheShortcutKeysBox)
{
    // Set before the page opens, so that the box starts checked and the first click turns the
    // option off.
    CVrxPToolBar::showTooltips = TRUE;
    CVrxPOptionsPage& page = Open(0x2F);
    CWnd* pShortcuts = page.GetDlgItem(VrxPIdcShortcutKeys);
    // The box's starting value is recorded instead of assumed, since the test only needs it to
    // stay the same.
    const UINT nShortcuts = page.IsDlgButtonChecked(VrxPIdcShortcutKeys);
    ASSERT_TRUE(pShortcuts->IsWindowEnabled());

    ClickOn(page.GetDlgItem(VrxPIdcTooltips));
    ASSERT_TRUE(windriver::pump_until([] { return !CVrxPToolBar::showTooltips; }, 5000));
    EXPECT_FALSE(pShortcuts->IsWindowEnabled());
    EXPECT_EQ(nShortcuts, page.IsDlgButtonChecked(VrxPIdcShortcutKeys)) << "greyed, its value kept";

    ClickOn(page.GetDlgItem(VrxPIdcTooltips));
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPToolBar::showTooltips == TRUE; }, 5000));
    EXPECT_TRUE(pShortcuts->IsWindowEnabled());
}

TEST_F(OptionsPageTest, TheSheetFlagsDecideWhetherLargeIconsAndLook2000AreOffered)
{
    CVrxPToolBar::largeIcons = TRUE;
    CVrxPOptionsPage& page = Open(0x2F | CVrxPToolbarCustomize::optionNoLargeIcons);
    EXPECT_FALSE(Shown(VrxPIdcLargeIcons));
    EXPECT_FALSE(page.GetLargeIcons()) << "reported off while the option is on";
    EXPECT_TRUE(CVrxPToolBar::largeIcons) << "and the option is left alone";
    // The expected value is asked of the current visual manager, so the check holds whichever look
    // is active.
    EXPECT_EQ(CVrxPVisualManager::Instance()->OffersLook2000Option() == TRUE, Shown(VrxPIdcLook2000) == TRUE)
        << "Look 2000 only where the look offers it";
}

TEST_F(OptionsPageTest, ThePersonalisedMenuGroupNeedsAMenuBar)
{
    Open(0x2F);
    for (UINT nID : {VrxPIdcRecentlyUsedFirst, VrxPIdcResetUsage, VrxPIdcPersonalCaption, VrxPIdcFullMenusAfterDelay})
        EXPECT_FALSE(Shown(nID)) << nID;
    // The first sheet is closed before the bar exists, so the second Open builds its page with a
    // menu bar present.
    pSheet->DestroyWindow();

    CVrxPMenuBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
    Open(0x2F);
    for (UINT nID : {VrxPIdcRecentlyUsedFirst, VrxPIdcResetUsage, VrxPIdcPersonalCaption, VrxPIdcFullMenusAfterDelay})
        EXPECT_TRUE(Shown(nID)) << nID;
    // The bar is a local that is gone before TearDown runs, so the sheet and then the bar are
    // closed here.
    pSheet->DestroyWindow();
    bar.DestroyWindow();
}

TEST_F(OptionsPageTest, ResetMyUsageDataErasesTheRecordAfterYes)
{
    CVrxPMenuBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
    CVrxPCommandUsage::Context context;
    CVrxPCommandUsage::Global().AddCommandUsage(100, context);
    // There must be something to erase, or the wait for a total of 0 would succeed without the
    // button doing anything.
    ASSERT_GT(CVrxPCommandUsage::Global().GetTotal(), 0u);
    CVrxPOptionsPage& page = Open(0x2F);
    const DWORD pid = ::GetCurrentProcessId();
    std::string question;
    // The question box is modal and holds this thread until it is answered, so a second thread,
    // started before the click, presses Yes.
    std::thread answer([pid, &question] { question = windriver::answer_message_box(pid, IDYES); });
    ClickOn(page.GetDlgItem(VrxPIdcResetUsage));
    const BOOL bReset = windriver::pump_until([] { return CVrxPCommandUsage::Global().GetTotal() == 0; }, 8000);
    // Joining first ensures the other thread has finished writing the question before it is read
    // below.
    answer.join();
    EXPECT_TRUE(bReset);
    // A find result of 0 means the text begins with these words, whatever follows them.
    EXPECT_EQ(0, question.find("This will delete the record of commands you've used")) << question;
    pSheet->DestroyWindow();
    bar.DestroyWindow();
}

TEST_F(OptionsPageTest, LargeIconsTurnsTheToolbarOptionOnAndOff)
{
    // Starting from off makes the first click the one that turns the option on, and the second the
    // one that turns it off.
    CVrxPToolBar::SetLargeIcons(FALSE);
    CVrxPOptionsPage& page = Open(0x2F);
    ClickOn(page.GetDlgItem(VrxPIdcLargeIcons));
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPToolBar::largeIcons == TRUE; }, 5000));
    ClickOn(page.GetDlgItem(VrxPIdcLargeIcons));
    EXPECT_TRUE(windriver::pump_until([] { return !CVrxPToolBar::largeIcons; }, 5000));
}
