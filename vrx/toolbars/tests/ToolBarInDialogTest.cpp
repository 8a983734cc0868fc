// A toolbar in a dialog, where no frame lays it out: in customise mode its
// window follows its buttons after each change the user makes, from the
// button's customise menu, by dragging a button off it and by stretching a
// button.

#include "dialogs/CDialog.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/VrxPToolBarResources.h"

#include "MessagePump.h"
#include "SizableButton.h"
#include "ToolBarTestResources.h"
#include "WindowDriver.h"
#include "docking/tests/RealInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using realinput::InputStep;

namespace
{
// Selects as a customise click would; the appearance dialog gives a button
// without an image image 1, and a button without text the text "Yankee".
class DialogBar : public CVrxPToolBar
{
public:
    void Select(int nIndex) { SelectButton(nIndex); }
    // Stands in for the modal dialog, which would wait for a user. TRUE reports it as confirmed.
    BOOL OnButtonAppearance(CVrxPToolbarButton* pButton) override
    {
        if (pButton->GetEffectiveImage() < 0)
            pButton->AssignImage(1);
        if (pButton->text.IsEmpty())
        {
            pButton->text = "Yankee";
            // A button with an image does not show its text by itself, so without this the bar
            // would not get wider.
            pButton->textShown = TRUE;
        }
        return TRUE;
    }
};

// A popup dialog holding one bar, already in customise mode when a test starts. No frame fits the
// bar here, so each test makes a change through WidthChangeOf, which checks that the window was
// fitted by the bar's own code.
class ToolBarInDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // OLE drag and drop needs this on the thread. TearDown ends it last, after the windows are
        // gone.
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
        // Default images and commands are kept for the whole program, so they are cleared before
        // and after each test.
        CVrxPToolBar::ForgetDefaultImages();
        CVrxPCommandManager::Get().Clear();
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
        // A dialog template in memory: the header followed by three zero words, for no menu, the
        // standard dialog class and an empty title. The header's item count is 0, so no controls
        // follow.
        struct
        {
            DLGTEMPLATE header;
            WORD menu, windowClass, title;
        } dialogTemplate = {{WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, 300, 150}, 0, 0, 0};
        ASSERT_TRUE(dialog.CreateIndirect(&dialogTemplate.header, nullptr));
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&dialog, 0x50402808, 0xE820));
        // X | Y from the resource, with images 0 and 1; then W without one.
        ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
        // Becomes button 3: X is 0, the separator 1 and Y 2. The tests use these indices.
        bar.InsertButtonCopy(CVrxPToolbarButton(ID_TEST_Z, -1, "Whiskey"));
        // The dialog places the bar at the size its buttons take.
        const CSize size = bar.CalcBarSize(FALSE, TRUE);
        bar.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        dialog.SetForegroundWindow();
        windriver::pump_until_in_front(dialog.GetSafeHwnd());
        // Switched on last, when the bar has its buttons and its size.
        ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    }
    void TearDown() override
    {
        // Customise mode ends while the bar still has its window, and the bar goes before the
        // dialog that is its parent. The handles are checked because a SetUp that failed early
        // leaves them null.
        CVrxPToolBar::SetCustomizeMode(FALSE);
        if (bar.GetSafeHwnd() != NULL)
            bar.DestroyWindow();
        if (dialog.GetSafeHwnd() != NULL)
            dialog.DestroyWindow();
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
        CVrxPToolBar::ForgetDefaultImages();
        CVrxPCommandManager::Get().Clear();
        ::OleUninitialize();
    }

    CSize WindowSize() const
    {
        CRect rect;
        bar.GetWindowRect(&rect);
        return rect.Size();
    }
    // The bar's change of size, after it was checked to fit its buttons.
    int WidthChangeOf(const std::function<void()>& change)
    {
        // An ASSERT that fails inside `change` leaves only that function, so the size is still
        // checked and returned afterwards.
        const CSize before = WindowSize();
        change();
        EXPECT_EQ(bar.CalcBarSize(FALSE, TRUE), WindowSize()) << "the window fits the buttons";
        return WindowSize().cx - before.cx;
    }
    CPoint OnButton(int nIndex) const
    {
        CPoint point = bar.ButtonAt(nIndex)->rect.CenterPoint();
        bar.ClientToScreen(&point);
        return point;
    }

    CVrxPToolbarImageList images;
    CDialog dialog;
    DialogBar bar;
};
} // namespace

TEST_F(ToolBarInDialogTest, TheCustomiseMenusImageTextAppearanceAndDeleteFitTheWindowToTheButtons)
{
    // The rows run in order on the same bar, each on what the one before left. Whiskey goes last,
    // and as it is the last button the other indices hold throughout.
    const struct
    {
        const char* what;
        int nIndex;
        UINT nCommand;
        bool bWider;
    } cases[] = {
        {"Text on X, an image with a text", 0, VrxPIdTextOnly, true},
        {"Image on Whiskey, a text that gets an image", 3, VrxPIdImageOnly, false},
        {"Button Appearance on Y, an image that gets a text", 2, VrxPIdButtonAppearance, true},
        {"Delete on Whiskey", 3, VrxPIdDeleteButton, false},
    };
    // A long text that is hidden at first, so that showing it in place of the small image is sure
    // to widen the bar.
    bar.ButtonAt(0)->text = "X-ray the whole picture";
    bar.ButtonAt(0)->textShown = FALSE;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int nChange = WidthChangeOf([&] {
            bar.Select(c.nIndex);
            // Sent and not posted, so the command has been carried out when the window is
            // measured.
            bar.SendMessage(WM_COMMAND, c.nCommand, 0);
        });
        if (c.bWider)
            EXPECT_GT(nChange, 0);
        else
            EXPECT_LT(nChange, 0);
    }
}

TEST_F(ToolBarInDialogTest, AButtonDraggedOffTheBarLeavesItNarrower)
{
    CRect rectDialog;
    dialog.GetWindowRect(&rectDialog);
    // In the middle of the dialog and 20 pixels above its lower edge, well away from the bar at
    // the top.
    const CPoint away(rectDialog.CenterPoint().x, rectDialog.bottom - 20);
    const int nButtons = bar.ButtonCount();
    const int nChange = WidthChangeOf([&] {
        const CPoint from = OnButton(3);
        std::vector<InputStep> steps = {{InputStep::move, from}, {InputStep::press, from}};
        // Four equal steps: for a way of 100 pixels they lie at 25, 50, 75 and 100, so the last
        // one is the target itself.
        for (int i = 1; i <= 4; i++)
            steps.push_back(
                {InputStep::move, CPoint(from.x + (away.x - from.x) * i / 4, from.y + (away.y - from.y) * i / 4)});
        steps.push_back({InputStep::rest, away});
        steps.push_back({InputStep::move, away});
        steps.push_back({InputStep::release, away});
        realinput::Play(steps);
        // The drop is noticed by the button count, which is checked until the time runs out; the
        // bar's remaining messages are then handled before its size is read.
        ASSERT_TRUE(windriver::pump_until([&] { return bar.ButtonCount() < nButtons; }, 20000))
            << "Whiskey was dragged off";
        windriver::pump();
    });
    EXPECT_LT(nChange, 0);
}

TEST_F(ToolBarInDialogTest, AStretchedButtonWidensTheBar)
{
    // The bar holds this very object, not a copy, so the test can read `widths` from it after the
    // drag.
    SizableButton* pSizable = new SizableButton;
    ASSERT_EQ(4, bar.InsertButtonAt(pSizable));
    bar.RecalcBarLayout();
    const CSize size = bar.CalcBarSize(FALSE, TRUE);
    // Inserting from code is not a change by the user, so the test fits the window itself. Only
    // the stretching then counts in the width change.
    bar.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A copy, because the button's own rectangle changes while it is stretched and the later
    // points have to be measured from the old edge.
    const CRect rect = pSizable->rect;
    auto onBar = [&](int x) {
        CPoint point(x, rect.CenterPoint().y);
        bar.ClientToScreen(&point);
        return point;
    };
    const int nChange = WidthChangeOf([&] {
        // The press is 2 pixels inside the right edge and the release 40 outside. The edge goes to
        // the pointer, so the button gains 40 and not the 42 the mouse travelled.
        realinput::Play({{InputStep::press, onBar(rect.right - 2)},
                         {InputStep::move, onBar(rect.right + 20)},
                         {InputStep::move, onBar(rect.right + 40)},
                         {InputStep::release, onBar(rect.right + 40)}});
        // One entry although the mouse moved twice: the button is told its width once for the
        // whole drag.
        ASSERT_EQ(std::vector<int>{120}, pSizable->widths);
    });
    EXPECT_EQ(40, nChange);
}
