// The options that change how every toolbar looks (large icons, text labels
// under the images) and the reset prompt, on a docked bar made from a
// toolbar resource.

#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/VrxPMessages.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "TestMdiFrame.h"
#include "ToolBarTestResources.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Doubles as the signal that the prompt was found: the timer keeps running while this is empty, so
// it has to be cleared before each prompt.
std::string g_promptText;
int g_promptAnswer = IDCANCEL;

// Returning TRUE moves on to the thread's next window; FALSE ends the enumeration once the prompt
// has its answer.
BOOL CALLBACK AnswerPrompt(HWND hWnd, LPARAM)
{
    char className[16] = "";
    ::GetClassNameA(hWnd, className, sizeof(className));
    // #32770 is the window class of standard Windows dialogs, message boxes included; the
    // visibility check passes over dialogs that are not on screen.
    if (std::string(className) != "#32770" || !::IsWindowVisible(hWnd))
        return TRUE;
    char text[256] = "";
    ::GetDlgItemTextA(hWnd, 0xFFFF, text, sizeof(text));
    // The text is stored before the answer is posted. Posting lets this callback return before the
    // dialog handles the command and closes.
    g_promptText = text;
    ::PostMessage(hWnd, WM_COMMAND, static_cast<WPARAM>(g_promptAnswer), 0);
    return FALSE;
}

// The prompt blocks the test inside SendMessage, but its modal loop still dispatches timer
// messages, so this runs there. It tries again on each tick until a text was captured, then stops
// its own timer.
void CALLBACK AnswerPromptTimer(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    ::EnumThreadWindows(::GetCurrentThreadId(), AnswerPrompt, 0);
    if (!g_promptText.empty())
        ::KillTimer(NULL, nTimer);
}

class NoLabelsBar : public CVrxPToolBar
{
public:
    BOOL AllowsTextLabels() const override { return FALSE; }
};

class ToolBarOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default images and the shared list are static, so they outlive a test; SetUp and
        // TearDown both reset them.
        CVrxPToolBar::ForgetDefaultImages();
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
        ASSERT_TRUE(frame.Create(nullptr, "options", WS_OVERLAPPEDWINDOW, CRect(30, 30, 630, 330)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE820));
        ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        // The tests read button rectangles and the window size straight away, so the layout is
        // brought up to date here.
        frame.RecalcLayout();
    }
    void TearDown() override
    {
        CVrxPToolBar::SetLargeIcons(FALSE);
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        // The fixture's image list is destroyed after TearDown, so the static pointer to it must
        // be dropped first.
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
        CVrxPToolBar::ForgetDefaultImages();
    }

    CSize WindowSize()
    {
        CRect rect;
        bar.GetWindowRect(&rect);
        return rect.Size();
    }

    // Members are destroyed in reverse order: the bar first, then the frame, and the images last.
    CVrxPToolbarImageList images;
    TestMdiFrame frame;
    CVrxPToolBar bar;
};
} // namespace

TEST_F(ToolBarOptionsTest, LargeIconsDrawTheImagesTwiceAsLargeOnBarsThatFollowThem)
{
    const CSize small = bar.ButtonAt(0)->rect.Size();
    EXPECT_EQ(CSize(16, 15), bar.EffectiveImageSize(images));

    CVrxPToolBar::SetLargeIcons(TRUE);
    EXPECT_EQ(CSize(32, 30), bar.EffectiveImageSize(images));
    const CSize large = bar.ButtonAt(0)->rect.Size();
    const CSize padding = CVrxPVisualManager::Instance()->QueryButtonExtraSize();
    // Only the image part doubles; the padding counts once. For example, a 23 x 22 button with 7 x
    // 7 padding has a 16 x 15 image part and becomes 39 x 37.
    EXPECT_EQ(CSize(2 * (small.cx - padding.cx) + padding.cx, 2 * (small.cy - padding.cy) + padding.cy), large)
        << "the buttons twice as large";
    EXPECT_EQ(bar.CalcBarSize(FALSE, TRUE).cy, WindowSize().cy) << "the bar took its new height";

    // The large icons setting is still on here; only this bar stops following it and returns to
    // the small size.
    bar.FollowLargeIcons(FALSE);
    bar.RecalcBarLayout();
    EXPECT_EQ(CSize(16, 15), bar.EffectiveImageSize(images));
    EXPECT_EQ(small, bar.ButtonAt(0)->rect.Size());
}

TEST_F(ToolBarOptionsTest, TextLabelsGoUnderTheImagesAndMakeTheRowTaller)
{
    bar.ButtonAt(0)->text = "Xray";
    bar.ButtonAt(2)->text = "A longer label";
    // Before labels go below, this button shows its long text beside the image, which makes it
    // wide enough for the later width comparison.
    bar.ButtonAt(2)->textShown = TRUE;
    bar.RecalcBarLayout();
    const CSize before = bar.ButtonAt(2)->rect.Size();

    bar.ShowTextLabels(TRUE);
    EXPECT_TRUE(bar.ButtonAt(0)->textBelow);
    EXPECT_FALSE(bar.ButtonAt(1)->textBelow) << "a separator has no label";
    const CSize after = bar.ButtonAt(2)->rect.Size();
    EXPECT_GT(after.cy, before.cy);
    EXPECT_LT(after.cx, before.cx) << "the label no longer stands beside the image";
    EXPECT_EQ(bar.ButtonAt(0)->rect.Height(), after.cy) << "one row, one height";
    EXPECT_EQ(bar.CalcBarSize(FALSE, TRUE).cy, WindowSize().cy);

    bar.ShowTextLabels(FALSE);
    EXPECT_FALSE(bar.ButtonAt(0)->textBelow);
    EXPECT_EQ(before, bar.ButtonAt(2)->rect.Size());
}

TEST_F(ToolBarOptionsTest, ABarThatOffersNoTextLabelsIgnoresTheRequest)
{
    NoLabelsBar other;
    ASSERT_TRUE(other.CreateWithDefaultStyle(&frame, 0x50402808, 0xE821));
    other.InsertButtonCopy(CVrxPToolbarButton(ID_TEST_X, 0, "Xray"));
    other.ShowTextLabels(TRUE);
    EXPECT_FALSE(other.HasTextLabels());
    EXPECT_FALSE(other.ButtonAt(0)->textBelow);
    other.DestroyWindow();
}

TEST_F(ToolBarOptionsTest, TheResetPromptNamesTheBarAndOnlyOkResetsIt)
{
    EXPECT_STREQ("All your changes will be lost! Do you really want to reset the toolbar '<Untitled>'?",
                 (LPCTSTR)bar.ResetPromptText());
    bar.SetWindowText("  Standard ");
    EXPECT_STREQ("All your changes will be lost! Do you really want to reset the toolbar 'Standard'?",
                 (LPCTSTR)bar.ResetPromptText());

    // Three buttons become one: the separator at index 1 goes along with the last button. The
    // count then tells a reset bar (3) from an untouched one (1).
    ASSERT_TRUE(bar.RemoveButtonAt(2));
    ASSERT_EQ(1, bar.ButtonCount());
    // Cancel comes first because it must leave the single button in place; OK then starts from the
    // same state and restores all three.
    for (int nAnswer : {IDCANCEL, IDOK})
    {
        g_promptText.clear();
        g_promptAnswer = nAnswer;
        ::SetTimer(NULL, 0, 50, AnswerPromptTimer);
        // Returns only after the prompt is closed, so the text and button count can be checked at
        // once.
        EXPECT_EQ(0, bar.SendMessage(VrxTOOLBAR_RESETRPROMPT, 0, 0));
        EXPECT_EQ("All your changes will be lost! Do you really want to reset the toolbar 'Standard'?", g_promptText);
        EXPECT_EQ(nAnswer == IDOK ? 3 : 1, bar.ButtonCount()) << (nAnswer == IDOK ? "OK" : "Cancel");
    }
    EXPECT_EQ(static_cast<UINT>(ID_TEST_Y), bar.ButtonAt(2)->commandId);
}

TEST_F(ToolBarOptionsTest, TooltipsFollowTheButtonsAfterTheBarChanges)
{
    bar.ButtonAt(0)->text = "Xray";
    bar.ButtonAt(2)->text = "Yankee";
    bar.RecalcBarLayout();
    // Kept as a fixed point, so that after the insertion it can be shown to belong to another
    // button.
    const CPoint pointY = bar.ButtonAt(2)->rect.CenterPoint();
    EXPECT_EQ(ID_TEST_Y, bar.OnToolHitTest(pointY, nullptr));

    // Inserting at index 0 shifts the others by one, so Y moves from 2 to 3.
    ASSERT_EQ(0, bar.InsertButtonCopy(CVrxPToolbarButton(ID_TEST_Z, 0, "Zulu"), 0));
    bar.RecalcBarLayout();
    EXPECT_EQ(ID_TEST_Z, bar.OnToolHitTest(bar.ButtonAt(0)->rect.CenterPoint(), nullptr));
    EXPECT_EQ(ID_TEST_Y, bar.OnToolHitTest(bar.ButtonAt(3)->rect.CenterPoint(), nullptr)) << "Y moved along";
    EXPECT_NE(ID_TEST_Y, bar.OnToolHitTest(pointY, nullptr)) << "its old place shows another tip";

    ASSERT_TRUE(bar.RemoveButtonAt(3));
    bar.RecalcBarLayout();
    for (int i = 0; i < bar.ButtonCount(); i++)
        EXPECT_NE(ID_TEST_Y, bar.OnToolHitTest(bar.ButtonAt(i)->rect.CenterPoint(), nullptr)) << "Y is gone";
}
