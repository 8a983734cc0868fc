// A drop-down button on a docked bar standing for a second toolbar, played
// with real mouse input: a quick click runs the current command, holding it
// drops the source's buttons down, and a release on one of them runs it and
// makes it the current command.

#include "app/CCmdUI.h"
#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/tests/TestCanvas.h"
#include "foundation/tests/TestFrame.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/VrxPToolBarResources.h"
#include "toolbars/controls/CVrxPDropDownFrame.h"
#include "toolbars/controls/CVrxPDropDownToolbarButton.h"
#include "frames/CMiniFrameWnd.h"
#include "gdi/CTextRecorder.h"
#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"
#include "windows/CMenu.h"
#include "windows/FrameworkMessages.h"

#include "WindowDriver.h"
#include "toolbars/tests/TestMdiFrame.h"
#include "toolbars/tests/ToolBarTestResources.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
const DWORD barStyle = 0x50402808;

// Image i of a list is one solid colour, ColorOf(list, i): each list has
// a hue of its own.
enum ListHue
{
    sharedHue,
    userHue,
    ownHue,
    coldHue,
    disabledHue,
    largeHue
};

COLORREF ColorOf(ListHue hue, int nImage)
{
    const int n = 20 + 20 * nImage;
    const COLORREF colors[] = {RGB(n, 200, 0), RGB(0, n, 200), RGB(200, 0, n), RGB(100, n, 100), RGB(100, 100, n),
                               RGB(200, n, 100)};
    return colors[hue];
}

// How many pixels of the window's client rectangle show the colour on the
// screen, once its painting has settled.
int CountOnScreen(CWnd& wnd, const CRect& rectClient, COLORREF color)
{
    CRect rectScreen = rectClient;
    wnd.ClientToScreen(&rectScreen);
    const std::vector<DWORD> shown = windriver::pump_until_settled(rectScreen);
    const DWORD pixel = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    return static_cast<int>(std::count(shown.begin(), shown.end(), pixel));
}

void FillList(CVrxPToolbarImageList& list, ListHue hue, int nCount)
{
    const CSize size = list.GetImageSize();
    for (int i = 0; i < nCount; i++)
    {
        TestCanvas image(size.cx, size.cy, ColorOf(hue, i));
        HBITMAP hImage = static_cast<HBITMAP>(
            ::CopyImage(static_cast<HBITMAP>(image.DC().GetCurrentBitmap()->GetSafeHandle()), IMAGE_BITMAP, 0, 0, 0));
        ASSERT_EQ(i, list.AppendImage(hImage));
        ::DeleteObject(hImage);
    }
}

// The library's shared and user image lists replaced for a test, and the
// source's buttons on shared images 5 to 7, the second on user image 4.
class ChosenImageLists
{
public:
    explicit ChosenImageLists(CVrxPToolBar& source)
        : m_pOldShared(CVrxPToolBar::SharedImages()), m_pOldUser(CVrxPToolBar::UserImageList())
    {
        FillList(shared, sharedHue, 8);
        FillList(user, userHue, 6);
        FillList(own, ownHue, 3);
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &shared);
        CVrxPToolBar::SetUserImageList(&user);
        for (int i = 0; i < 3; i++)
            source.ButtonAt(i)->imageIndex = 5 + i;
        source.ButtonAt(1)->userImage = TRUE;
        source.ButtonAt(1)->userImageIndex = 4;
    }
    ~ChosenImageLists()
    {
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, m_pOldShared);
        CVrxPToolBar::SetUserImageList(m_pOldUser);
    }
    ChosenImageLists(const ChosenImageLists&) = delete;
    ChosenImageLists& operator=(const ChosenImageLists&) = delete;

    CVrxPToolbarImageList shared;
    CVrxPToolbarImageList user;
    CVrxPToolbarImageList own;

private:
    CVrxPToolbarImageList* m_pOldShared;
    CVrxPToolbarImageList* m_pOldUser;
};

class DropDownToolbarButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "drop-down", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 400)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(source.CreateWithDefaultStyle(&frame, barStyle, 0xE850));
        for (UINT i = 0; i < 3; i++)
            source.InsertButtonCopy(CVrxPToolbarButton(701 + i, -1, i == 0 ? "Left" : i == 1 ? "Centre" : "Right"));
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, barStyle, 0xE851));
        bar.InsertButtonCopy(CVrxPToolbarButton(700, -1, "Plain"));
        bar.InsertButtonAt(new CVrxPDropDownToolbarButton("Align", &source));
        for (CVrxPToolBar* pBar : {&source, &bar})
        {
            pBar->AllowDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(pBar);
            ASSERT_NE(nullptr, pBar->GetDockSite());
        }
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        frame.SetForegroundWindow();
        windriver::send_mouse(0, Away());
        windriver::pump_until([this] {
            return ::GetForegroundWindow() == frame.GetSafeHwnd() && windriver::painted(frame.GetSafeHwnd());
        });
        frame.commands.clear();
    }
    void TearDown() override
    {
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, Away());
        // The release goes to this test's frame, not the next one's; no
        // state shows it came when no press was held.
        windriver::pump_for(windriver::kInputArrival);
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    CVrxPDropDownToolbarButton* DropDownButton() { return dynamic_cast<CVrxPDropDownToolbarButton*>(bar.ButtonAt(1)); }
    // The source's buttons show image i (of the lists they draw from)
    // without their texts.
    void ShowSourceImages()
    {
        for (int i = 0; i < source.ButtonCount(); i++)
        {
            source.ButtonAt(i)->imageIndex = i;
            source.ButtonAt(i)->imageShown = TRUE;
            source.ButtonAt(i)->textShown = FALSE;
        }
        frame.RecalcLayout();
    }
    // Presses the drop-down button and holds it until its frame is open;
    // the frame, or null when none opened.
    CVrxPDropDownFrame* HoldUntilDroppedDown()
    {
        CVrxPDropDownToolbarButton* pButton = DropDownButton();
        const CPoint point = Centre(bar, pButton->rect);
        windriver::send_mouse(0, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        if (!windriver::pump_until([pButton] { return pButton->DropDownFrame() != nullptr; }, 5000))
            return nullptr;
        return pButton->DropDownFrame();
    }
    // Lets the button go away from the frame; whether the frame closed.
    bool ReleaseAwayUntilClosed()
    {
        CVrxPDropDownToolbarButton* pButton = DropDownButton();
        windriver::send_mouse(0, Away());
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, Away());
        return windriver::pump_until([pButton] { return pButton->DropDownFrame() == nullptr; }, 5000);
    }
    CPoint Centre(CWnd& wnd, const CRect& rect)
    {
        CPoint point = rect.CenterPoint();
        wnd.ClientToScreen(&point);
        return point;
    }
    CPoint Away()
    {
        CPoint point(300, 300);
        frame.ClientToScreen(&point);
        return point;
    }
    bool Sent(UINT nID) const
    {
        return std::find(frame.commands.begin(), frame.commands.end(), nID) != frame.commands.end();
    }

    TestMdiFrame frame;
    CVrxPToolBar source;
    CVrxPToolBar bar;
};
} // namespace

TEST_F(DropDownToolbarButtonTest, AQuickClickRunsTheCurrentCommandAndOpensNothing)
{
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    ASSERT_NE(nullptr, pButton);
    EXPECT_EQ(701u, pButton->commandId) << "the source's first command is current";
    const CPoint point = Centre(bar, pButton->rect);
    windriver::send_mouse(0, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    ASSERT_TRUE(windriver::pump_until([&] { return Sent(701); }, 5000));
    EXPECT_EQ(nullptr, pButton->DropDownFrame());
    EXPECT_EQ(nullptr, CVrxPDropDownToolbarButton::PendingButton());
}

TEST_F(DropDownToolbarButtonTest, HoldingDropsDownTheSourcesButtonsAndAReleaseOnOneRunsIt)
{
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    EXPECT_FALSE(Sent(701)) << "holding runs no command";
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    ASSERT_EQ(3, dropped.ButtonCount());
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(source.ButtonAt(i), dropped.ButtonAt(i)) << "the dropped bar shows the source's own buttons";
    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    CRect rectButton = pButton->rect;
    bar.ClientToScreen(&rectButton);
    EXPECT_EQ(rectButton.bottom, rectFrame.top) << "under the button";

    const CPoint target = Centre(dropped, dropped.ButtonAt(2)->rect);
    windriver::send_mouse(0, target);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, target);
    ASSERT_TRUE(windriver::pump_until([&] { return Sent(703) && pButton->DropDownFrame() == nullptr; }, 5000));
    EXPECT_EQ(703u, pButton->commandId);
    EXPECT_EQ(source.ButtonAt(2)->imageIndex, pButton->CurrentImage()) << "the source button's own image";
    EXPECT_EQ(3, source.ButtonCount()) << "the source keeps its buttons";
    EXPECT_EQ(0u, pButton->style & CVrxPToolbarButton::stylePressed);
}

// The dropped bar shows the source's buttons themselves: a button of the
// source given another image while the frame is open shows that image there.
TEST_F(DropDownToolbarButtonTest, AChangeToASourceButtonShowsInTheDroppedBar)
{
    CVrxPToolbarImageList own;
    FillList(own, ownHue, 3);
    source.SetOwnImages(&own);
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    CVrxPToolbarButton* pChanged = source.ButtonAt(2);
    const COLORREF changed = ColorOf(ownHue, 1);
    pChanged->imageIndex = 1;
    pChanged->imageShown = TRUE;
    dropped.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_GT(CountOnScreen(dropped, dropped.ButtonAt(2)->rect, changed), 50)
        << "the new image shows in the dropped bar";
    ASSERT_TRUE(ReleaseAwayUntilClosed());
    source.SetOwnImages(nullptr);
}

// Closed, the frame hands the buttons back as they were: the source still
// holds them, laid out where it shows them, and a click on one runs it.
TEST_F(DropDownToolbarButtonTest, AClosedFrameLeavesTheSourcesButtonsWhereTheyWere)
{
    std::vector<CVrxPToolbarButton*> buttons;
    std::vector<CRect> rects;
    for (int i = 0; i < source.ButtonCount(); i++)
    {
        buttons.push_back(source.ButtonAt(i));
        rects.push_back(source.ButtonAt(i)->rect);
    }
    ASSERT_NE(nullptr, HoldUntilDroppedDown());
    ASSERT_TRUE(ReleaseAwayUntilClosed());
    ASSERT_EQ(static_cast<int>(buttons.size()), source.ButtonCount());
    const char* const texts[] = {"Left", "Centre", "Right"};
    for (int i = 0; i < source.ButtonCount(); i++)
    {
        EXPECT_EQ(buttons[i], source.ButtonAt(i)) << i;
        EXPECT_EQ(rects[i], source.ButtonAt(i)->rect) << i;
        EXPECT_STREQ(texts[i], source.ButtonAt(i)->text) << i;
    }
    const CPoint point = Centre(source, source.ButtonAt(2)->rect);
    windriver::send_mouse(0, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
    EXPECT_TRUE(windriver::pump_until([&] { return Sent(703); }, 5000));
}

// The dropped bar stands in its frame for good: its first button starts
// by the frame's edge, where a bar that is dragged keeps its gripper.
TEST_F(DropDownToolbarButtonTest, TheDroppedBarKeepsNoRoomForAGripper)
{
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    EXPECT_EQ(0u, dropped.GetBarStyle() & CBRS_GRIPPER);
    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    CRect rectFirst = dropped.ButtonAt(0)->rect;
    dropped.ClientToScreen(&rectFirst);
    EXPECT_LT(rectFirst.left - rectFrame.left, CVrxPControlBar::gripperSize);
    ASSERT_TRUE(ReleaseAwayUntilClosed());
}

// From a horizontal bar the buttons drop down under the button, one under
// the other, each inside the frame.
TEST_F(DropDownToolbarButtonTest, FromAHorizontalBarTheButtonsDropDownInAColumn)
{
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    EXPECT_FALSE(dropped.IsAlignedHorizontally());
    CRect rectFrame;
    pFrame->GetWindowRect(&rectFrame);
    for (int i = 0; i < dropped.ButtonCount(); i++)
    {
        CRect rectButton = dropped.ButtonAt(i)->rect;
        dropped.ClientToScreen(&rectButton);
        if (i > 0)
        {
            CRect rectAbove = dropped.ButtonAt(i - 1)->rect;
            dropped.ClientToScreen(&rectAbove);
            EXPECT_GE(rectButton.top, rectAbove.bottom) << i;
            EXPECT_EQ(rectAbove.left, rectButton.left) << i;
        }
        CRect rectInside;
        EXPECT_TRUE(rectInside.IntersectRect(rectButton, rectFrame) && rectInside == rectButton) << i;
    }
    ASSERT_TRUE(ReleaseAwayUntilClosed());
}

TEST_F(DropDownToolbarButtonTest, AReleaseOutsideTheDroppedBarClosesItWithoutACommand)
{
    ASSERT_NE(nullptr, HoldUntilDroppedDown());
    ASSERT_TRUE(ReleaseAwayUntilClosed());
    windriver::pump_for(windriver::kInputArrival);
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(DropDownToolbarButtonTest, AButtonRemovedWhileItsTimerRunsLeavesNoPendingPointer)
{
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    EXPECT_FALSE(pButton->HandleClick(&bar, FALSE));
    ASSERT_EQ(pButton, CVrxPDropDownToolbarButton::PendingButton());
    ASSERT_TRUE(bar.RemoveButtonAt(1));
    EXPECT_EQ(nullptr, CVrxPDropDownToolbarButton::PendingButton());
    // The tick that would have come finds nothing to act on.
    windriver::pump_for(700);
    EXPECT_EQ(1, bar.ButtonCount());
}

// A user's toolbar that a drop-down button stands for may be deleted: the
// button, and a copy of it kept off any bar, are left without a source and
// still measure and draw; a frame dropped down from it closes.
TEST_F(DropDownToolbarButtonTest, ASourceToolbarDeletedLeavesItsButtonsWithoutSource)
{
    CVrxPToolBar* pUser = new CVrxPToolBar;
    ASSERT_TRUE(pUser->CreateWithDefaultStyle(&frame, barStyle, 0xE852));
    pUser->InsertButtonCopy(CVrxPToolbarButton(711, -1, "Mine"));
    pUser->AllowDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(pUser);
    ASSERT_NE(nullptr, pUser->GetDockSite());
    CVrxPDropDownToolbarButton* pButton = new CVrxPDropDownToolbarButton("Mine", pUser);
    ASSERT_EQ(2, bar.InsertButtonAt(pButton));
    CVrxPDropDownToolbarButton kept;
    kept.AssignFrom(*pButton);
    frame.RecalcLayout();
    EXPECT_FALSE(pButton->HandleClick(&bar, FALSE));
    EXPECT_FALSE(pButton->HandleClick(&bar, FALSE));
    ASSERT_NE(nullptr, pButton->DropDownFrame()) << "the second call drops it down";

    pUser->DestroyWindow();
    delete pUser;
    EXPECT_EQ(nullptr, pButton->DropDownFrame());
    const CVrxPDropDownToolbarButton* const left[] = {pButton, &kept};
    for (const CVrxPDropDownToolbarButton* pLeft : left)
    {
        EXPECT_EQ(nullptr, pLeft->SourceToolBar());
        EXPECT_EQ(0, pLeft->CurrentImage()) << "a plain button of image 0";
        EXPECT_FALSE(pLeft->CurrentIsUserImage());
    }
    // Measured and drawn without its source.
    bar.RecalcBarLayout();
    bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

namespace
{
// While it lives, the window the drop-down frame makes (the frame itself,
// or the bar inside it) is refused.
class RefusedDropDown
{
public:
    explicit RefusedDropDown(bool bFrame) : m_hHook(::SetWindowsHookEx(WH_CBT, Refuse, NULL, ::GetCurrentThreadId()))
    {
        s_bFrame = bFrame;
    }
    ~RefusedDropDown() { ::UnhookWindowsHookEx(m_hHook); }
    RefusedDropDown(const RefusedDropDown&) = delete;
    RefusedDropDown& operator=(const RefusedDropDown&) = delete;

private:
    static LRESULT CALLBACK Refuse(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_CREATEWND)
        {
            const CREATESTRUCT& cs = *reinterpret_cast<CBT_CREATEWND*>(lParam)->lpcs;
            const bool bPopup = (cs.style & WS_CHILD) == 0;
            const bool bInFrame = !bPopup && dynamic_cast<CVrxPDropDownFrame*>(
                                                 CWnd::FromHandlePermanent(cs.hwndParent)) != nullptr;
            if (s_bFrame ? bPopup : bInFrame)
                return 1;
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }

    static inline bool s_bFrame = false;
    HHOOK m_hHook;
};
} // namespace

// A frame that cannot be made leaves the button closed and ready to drop
// down again: the frame is deleted once, whether its window was refused or
// destroyed again because its bar was.
TEST_F(DropDownToolbarButtonTest, AFrameThatCannotBeMadeIsDeletedOnceAndTheButtonDropsDownLater)
{
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    ASSERT_NE(nullptr, pButton);
    for (const bool bFrame : {true, false})
    {
        {
            const RefusedDropDown refused(bFrame);
            EXPECT_FALSE(pButton->HandleClick(&bar, FALSE));
            EXPECT_FALSE(pButton->HandleClick(&bar, FALSE));
        }
        EXPECT_EQ(nullptr, pButton->DropDownFrame()) << (bFrame ? "frame" : "bar") << " refused";
        windriver::pump();
        EXPECT_FALSE(pButton->HandleClick(&bar, FALSE));
        EXPECT_FALSE(pButton->HandleClick(&bar, FALSE));
        ASSERT_NE(nullptr, pButton->DropDownFrame()) << "it drops down once it can";
        EXPECT_TRUE(pButton->DropDownFrame()->IsWindowVisible());
        pButton->DropDownFrame()->DestroyWindow();
        windriver::pump();
        EXPECT_EQ(nullptr, pButton->DropDownFrame());
    }
}

TEST_F(DropDownToolbarButtonTest, TheDroppedBarDrawsFromTheSourcesOwnImagesAndKeepsItsTextLabels)
{
    CVrxPToolbarImageList own;
    FillList(own, ownHue, 3);
    source.SetOwnImages(&own);
    source.ShowTextLabels(TRUE);
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    EXPECT_EQ(&own, dropped.OwnImages());
    EXPECT_EQ(&own, dropped.ImagesFor(*dropped.ButtonAt(1)));
    EXPECT_TRUE(dropped.HasTextLabels());
    ASSERT_TRUE(ReleaseAwayUntilClosed());
    source.SetOwnImages(nullptr);
}

// The button shows the chosen command's image from the list it lives in:
// the source's own strip by position, else the shared list by the source
// button's index, or the user list for a user image, on any source.
TEST_F(DropDownToolbarButtonTest, TheButtonShowsTheChosenCommandsImageFromItsList)
{
    ChosenImageLists lists(source);
    const struct
    {
        UINT command;
        bool ownStrip;
        int image;
        bool user;
        ListHue hue;
    } cases[] = {{703, false, 7, false, sharedHue},
                 {702, false, 4, true, userHue},
                 {703, true, 2, false, ownHue},
                 {701, true, 0, false, ownHue},
                 {702, true, 4, true, userHue}};
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.command << (c.ownStrip ? " own strip" : ""));
        source.SetOwnImages(c.ownStrip ? &lists.own : nullptr);
        pButton->SetDefaultCommand(c.command);
        EXPECT_EQ(c.image, pButton->CurrentImage());
        EXPECT_EQ(c.user, pButton->CurrentIsUserImage() != FALSE);
        TestCanvas canvas(40, 40, RGB(255, 255, 255));
        pButton->Draw(&canvas.DC(), CRect(0, 0, 31, 28), &lists.shared, TRUE, FALSE, FALSE, TRUE, TRUE);
        EXPECT_GT(canvas.Count(CRect(0, 0, 40, 40), ColorOf(c.hue, c.image)), 100) << "the image is drawn";
        for (ListHue hue : {sharedHue, userHue, ownHue})
            for (int other = 0; other < 8; other++)
            {
                if (hue == c.hue && other == c.image)
                    continue;
                EXPECT_EQ(0, canvas.Count(CRect(0, 0, 40, 40), ColorOf(hue, other))) << hue << " " << other;
            }
    }
    source.SetOwnImages(nullptr);
}

// A look that pads every toolbar button.
class DropDownPaddingLook : public CVrxPVisualManager
{
    DECLARE_DYNCREATE(DropDownPaddingLook)
public:
    CSize QueryButtonExtraSize() override { return CSize(8, 8); }
};
IMPLEMENT_DYNCREATE(DropDownPaddingLook, CVrxPVisualManager)

// The chosen command's image lies as on a bar without padding, whatever
// padding the look gives the bar's buttons: centred in the face left of
// the drop-down mark, or in the whole face for a user image, and a label's
// image at the image inset from the top.
TEST_F(DropDownToolbarButtonTest, TheChosenImageIsPlacedWithoutTheBarsPadding)
{
    ChosenImageLists lists(source);
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    ASSERT_TRUE(pButton->UsesBarPadding()) << "the bar pads its buttons";

    const CRect rectButton(0, 0, 31, 28);
    const struct
    {
        UINT command;
        CVrxPToolbarImageList* list;
        int faceWidth;
    } cases[] = {{701, &lists.shared, rectButton.Width() - 4}, {702, &lists.user, rectButton.Width()}};
    for (CRuntimeClass* pLook : {static_cast<CRuntimeClass*>(nullptr), RUNTIME_CLASS(DropDownPaddingLook)})
    {
        CVrxPVisualManager::SelectClass(pLook);
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << (pLook != nullptr ? "padded look, " : "base look, ") << c.command);
            pButton->SetDefaultCommand(c.command);
            for (BOOL bLabel : {FALSE, TRUE})
            {
                pButton->textBelow = bLabel;
                TestCanvas canvas(40, 40, RGB(255, 255, 255));
                pButton->Draw(&canvas.DC(), rectButton, &lists.shared, TRUE, FALSE, FALSE, TRUE, TRUE);
                const CSize size = bar.EffectiveImageSize(*c.list);
                const int y = bLabel ? CVrxPToolbarButton::imageInset : (rectButton.Height() - size.cy) / 2;
                EXPECT_EQ(CRect(CPoint((c.faceWidth - size.cx) / 2, y), size), pButton->lastImageRect)
                    << (bLabel ? "label" : "no label");
            }
        }
    }
    CVrxPVisualManager::SelectClass(nullptr);
    pButton->textBelow = FALSE;
}

// Dropped on a menu the button becomes a submenu named as the button,
// with the source's commands and separators; a source's button without a
// text is named by the second line of its command's string.
TEST_F(DropDownToolbarButtonTest, DroppedOnAMenuItBecomesASubmenuOfTheSourcesCommands)
{
    source.InsertSeparatorAt(1);
    source.InsertButtonCopy(CVrxPToolbarButton(704, -1, ""));
    // A button of another kind without a text is named by its command too.
    CVrxPDropDownToolbarButton* pInner = new CVrxPDropDownToolbarButton("Inner", &bar);
    pInner->commandId = ID_TEST_X;
    ASSERT_EQ(5, source.InsertButtonAt(pInner));
    CVrxPToolbarMenuButton target(701, NULL, 3, "Left");
    target.imageShown = TRUE;
    ASSERT_TRUE(DropDownButton()->FillFromDropData(&target));
    EXPECT_EQ(0u, target.commandId);
    EXPECT_EQ("Align", target.text);
    EXPECT_EQ(-1, target.imageIndex);
    EXPECT_FALSE(target.imageShown);

    HMENU hMenu = target.BuildMenuHandle();
    ASSERT_NE(static_cast<HMENU>(NULL), hMenu);
    const struct
    {
        UINT id;
        const char* text;
    } items[] = {{701, "Left"}, {0, ""}, {702, "Centre"}, {703, "Right"}, {704, ""}, {ID_TEST_X, "X Label"}};
    ASSERT_EQ(static_cast<int>(std::size(items)), ::GetMenuItemCount(hMenu));
    for (int i = 0; i < ::GetMenuItemCount(hMenu); i++)
    {
        char text[64] = "";
        ::GetMenuString(hMenu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        EXPECT_EQ(items[i].id, ::GetMenuItemID(hMenu, i)) << i;
        EXPECT_STREQ(items[i].text, text) << i;
    }
    ::DestroyMenu(hMenu);
}

TEST_F(DropDownToolbarButtonTest, WithoutASourceOrAMenuTargetNothingIsFilled)
{
    CVrxPToolbarButton plain(701, -1, "Left");
    EXPECT_FALSE(DropDownButton()->FillFromDropData(&plain)) << "only a menu can take the commands";
    EXPECT_EQ(701u, plain.commandId);
    CVrxPDropDownToolbarButton sourceless;
    CVrxPToolbarMenuButton target(701, NULL, 3, "Left");
    EXPECT_FALSE(sourceless.FillFromDropData(&target));
    EXPECT_EQ("Left", target.text);
}

// The face always shows the chosen command's image: the customise menu
// offers none of the image and text choices for it.
TEST_F(DropDownToolbarButtonTest, TheCustomizeMenuGreysTheImageAndTextChoices)
{
    const UINT greyed[] = {VrxPIdImageOnly, VrxPIdTextOnly, VrxPIdImageAndText, VrxPIdButtonAppearance,
                           VrxPIdCopyButtonImage};
    for (CVrxPToolbarButton* pButton : {bar.ButtonAt(0), bar.ButtonAt(1)})
    {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        for (UINT nItem : greyed)
            menu.AppendMenu(MF_STRING, nItem, "item");
        bar.PrepareCustomizeMenu(pButton, &menu);
        // A plain button keeps the choices of what it shows.
        const BOOL bDropDown = pButton == bar.ButtonAt(1);
        const int nChecked = bDropDown ? static_cast<int>(std::size(greyed)) : 3;
        for (int i = 0; i < nChecked; i++)
            EXPECT_EQ(bDropDown ? UINT(MF_GRAYED) : 0u, menu.GetMenuState(greyed[i], MF_BYCOMMAND) & MF_GRAYED)
                << greyed[i] << " " << bDropDown;
        menu.DestroyMenu();
    }
}

// The dropped-down bar and its frame are classes of their own that an archive
// can name and make.
TEST(DropDownToolbarButtonClasses, TheFrameAndItsBarHaveRunTimeClassesOfTheirOwn)
{
    const struct
    {
        const char* name;
        const CRuntimeClass* pBase;
    } classes[] = {{"CVrxPDropDownToolBar", RUNTIME_CLASS(CVrxPToolBar)},
                   {"CVrxPDropDownFrame", RUNTIME_CLASS(CMiniFrameWnd)}};
    for (const auto& c : classes)
    {
        CRuntimeClass* pClass = CRuntimeClass::FromName(c.name);
        ASSERT_NE(nullptr, pClass) << c.name;
        EXPECT_EQ(c.pBase, pClass->m_pfnGetBaseClass()) << c.name;
        std::unique_ptr<CObject> pMade(pClass->CreateObject());
        ASSERT_NE(nullptr, pMade) << c.name;
        EXPECT_EQ(pClass, pMade->GetRuntimeClass()) << c.name;
    }
}

// The frame's list of bars does not offer the dropped-down bar.
TEST(DropDownToolbarButtonClasses, TheDroppedBarIsNoBarTheUserShowsByName)
{
    CVrxPDropDownToolBar dropped;
    CVrxPToolBar plain;
    EXPECT_FALSE(dropped.IsListedInBarMenu());
    EXPECT_TRUE(plain.IsListedInBarMenu());
}

// Held down, the dropped bar shows the button under the pointer pressed,
// and only that one.
TEST_F(DropDownToolbarButtonTest, TheDroppedBarShowsTheButtonUnderThePointerPressed)
{
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    auto pressed = [&dropped] {
        std::vector<int> indexes;
        for (int i = 0; i < dropped.ButtonCount(); i++)
            if ((dropped.ButtonAt(i)->style & CVrxPToolbarButton::stylePressed) != 0)
                indexes.push_back(i);
        return indexes;
    };
    for (int nOver : {1, 2})
    {
        windriver::send_mouse(0, Centre(dropped, dropped.ButtonAt(nOver)->rect));
        EXPECT_TRUE(windriver::pump_until([&] { return pressed() == std::vector<int>{nOver}; }, 5000)) << nOver;
    }
    ASSERT_TRUE(ReleaseAwayUntilClosed());
}

// On a menu bar the button is the highlighted item while its frame is open,
// and no item is once it closes.
TEST_F(DropDownToolbarButtonTest, OnAMenuBarTheButtonIsHighlightedWhileItsFrameIsOpen)
{
    TestFrame plain;
    ASSERT_TRUE(plain.Create(nullptr, "menu bar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 420, 460, 560)));
    CVrxPMenuBar menuBar;
    ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&plain, barStyle, 0xE853));
    const int nIndex = menuBar.InsertButtonAt(new CVrxPDropDownToolbarButton("Align", &source));
    ASSERT_GE(nIndex, 0);
    menuBar.RecalcBarLayout();
    auto* pButton = dynamic_cast<CVrxPDropDownToolbarButton*>(menuBar.ButtonAt(nIndex));
    ASSERT_NE(nullptr, pButton);
    // Closed by the release, then by a second hold.
    for (const bool bByRelease : {true, false})
    {
        EXPECT_FALSE(pButton->HandleClick(&menuBar, FALSE));
        EXPECT_FALSE(pButton->HandleClick(&menuBar, FALSE));
        ASSERT_NE(nullptr, pButton->DropDownFrame()) << bByRelease;
        EXPECT_EQ(nIndex, menuBar.GetKeyboardIndex()) << bByRelease;
        if (bByRelease)
            EXPECT_TRUE(pButton->HandleClickRelease());
        else
        {
            EXPECT_FALSE(pButton->HandleClick(&menuBar, FALSE));
            EXPECT_FALSE(pButton->HandleClick(&menuBar, FALSE));
        }
        EXPECT_EQ(nullptr, pButton->DropDownFrame()) << bByRelease;
        EXPECT_EQ(-1, menuBar.GetKeyboardIndex()) << bByRelease;
    }
    menuBar.DestroyWindow();
    plain.DestroyWindow();
}

namespace
{
// Greys the source's second command.
class GreyingFrame : public TestMdiFrame
{
protected:
    void OnUpdateCentre(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GreyingFrame, TestMdiFrame)
    ON_UPDATE_COMMAND_UI(702, OnUpdateCentre)
END_MESSAGE_MAP()
} // namespace

// Asked by a target that handles none of the source's commands, the dropped
// bar still shows the states the source's owner gives them.
TEST_F(DropDownToolbarButtonTest, TheDroppedBarShowsTheStatesTheSourcesOwnerGives)
{
    GreyingFrame owner;
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    source.SetOwner(&owner);
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    CVrxPToolbarButton* pCentre = dropped.ButtonAt(1);
    pCentre->style &= ~CVrxPToolbarButton::styleDisabled;
    dropped.OnUpdateCmdUI(&frame, FALSE);
    EXPECT_NE(0u, pCentre->style & CVrxPToolbarButton::styleDisabled) << "greyed by the source's owner";
    EXPECT_EQ(0u, dropped.ButtonAt(0)->style & CVrxPToolbarButton::styleDisabled);
    ASSERT_TRUE(ReleaseAwayUntilClosed());
    source.SetOwner(nullptr);
    owner.DestroyWindow();
}

// Customising may start while the frame is open. The dropped bar holds the
// source's buttons: a button dropped on it would be kept in its list alone
// and lost when it closes, so it takes none.
TEST_F(DropDownToolbarButtonTest, WhileCustomisingTheDroppedBarTakesNoDroppedButton)
{
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    COleDataSource buttonData;
    ASSERT_TRUE(CVrxPToolbarButton(0x8123, -1, "Echo").PutOnDataSource(buttonData));
    COleDataObject data;
    data.Attach(&buttonData, FALSE);
    const CPoint point = dropped.ButtonAt(1)->rect.CenterPoint();
    CVrxPToolBar::SetCustomizeMode(TRUE);
    EXPECT_EQ(DROPEFFECT_NONE, dropped.HandleDragOver(&data, 0, point));
    EXPECT_FALSE(dropped.HandleDrop(&data, DROPEFFECT_MOVE, point));
    dropped.HandleDragLeave();
    CVrxPToolBar::SetCustomizeMode(FALSE);
    EXPECT_EQ(3, dropped.ButtonCount());
    EXPECT_EQ(3, source.ButtonCount());
    ASSERT_TRUE(ReleaseAwayUntilClosed());
    ::OleUninitialize();
}

// A source sized for images of its own (a locked bar of 32 by 32 images)
// drops its buttons down at its own size, and their images at theirs.
TEST_F(DropDownToolbarButtonTest, TheDroppedButtonsKeepTheSourcesOwnSize)
{
    CVrxPToolbarImageList own;
    own.SetImageSize(CSize(32, 32));
    FillList(own, ownHue, 3);
    ASSERT_TRUE(source.LoadImagesFromParams(CVrxPToolBar::ImageParams(), TRUE));
    source.SetOwnImages(&own);
    source.SetOwnSizes(39, 38, 32, 32);
    ShowSourceImages();
    std::vector<int> heights;
    for (int i = 0; i < 3; i++)
        heights.push_back(source.ButtonAt(i)->rect.Height());
    ASSERT_EQ(38, heights[0]) << "the source's own button height";
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    // In a column each button is as tall as on the source.
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(heights[i], dropped.ButtonAt(i)->rect.Height()) << i;
        EXPECT_EQ(32 * 32, CountOnScreen(dropped, dropped.ButtonAt(i)->rect, ColorOf(ownHue, i))) << i;
    }
    ASSERT_TRUE(ReleaseAwayUntilClosed());
    source.SetOwnImages(nullptr);
}

// The dropped bar draws from the lists the source draws from: a button
// away from the pointer from its cold images, a greyed one from its
// disabled images.
TEST_F(DropDownToolbarButtonTest, TheDroppedBarDrawsFromTheSourcesColdAndDisabledImages)
{
    GreyingFrame owner;
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    source.SetOwner(&owner);
    CVrxPToolbarImageList own;
    CVrxPToolbarImageList cold;
    CVrxPToolbarImageList disabled;
    FillList(own, ownHue, 3);
    FillList(cold, coldHue, 3);
    FillList(disabled, disabledHue, 3);
    source.SetOwnList(CVrxPToolBar::listImages, &own);
    source.SetOwnList(CVrxPToolBar::listCold, &cold);
    source.SetOwnList(CVrxPToolBar::listDisabled, &disabled);
    ShowSourceImages();
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    dropped.OnUpdateCmdUI(&frame, FALSE);
    dropped.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const ListHue shown[] = {coldHue, disabledHue, coldHue};
    for (int i = 0; i < 3; i++)
        EXPECT_GT(CountOnScreen(dropped, dropped.ButtonAt(i)->rect, ColorOf(shown[i], i)), 100) << i;
    ASSERT_TRUE(ReleaseAwayUntilClosed());
    for (CVrxPToolBar::ImageListKind kind :
         {CVrxPToolBar::listImages, CVrxPToolBar::listCold, CVrxPToolBar::listDisabled})
        source.SetOwnList(kind, nullptr);
    source.SetOwner(nullptr);
    owner.DestroyWindow();
}

// A source of the shared images shows them in the dropped bar too, a user
// image from the user's list.
TEST_F(DropDownToolbarButtonTest, TheDroppedBarShowsASharedSourcesImages)
{
    ShowSourceImages();
    ChosenImageLists lists(source);
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    const COLORREF shown[] = {ColorOf(sharedHue, 5), ColorOf(userHue, 4), ColorOf(sharedHue, 7)};
    for (int i = 0; i < 3; i++)
        EXPECT_GT(CountOnScreen(dropped, dropped.ButtonAt(i)->rect, shown[i]), 100) << i;
    ASSERT_TRUE(ReleaseAwayUntilClosed());
}

// In help mode a click on the button drops the source's buttons down, so
// that one of them can be asked about.
TEST_F(DropDownToolbarButtonTest, AskedForHelpTheButtonDropsTheSourceDown)
{
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    const CPoint point = pButton->rect.CenterPoint();
    bar.SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(pButton, CVrxPDropDownToolbarButton::PendingButton());
    EXPECT_TRUE(windriver::pump_until([pButton] { return pButton->DropDownFrame() != nullptr; }, 5000));
    ASSERT_TRUE(ReleaseAwayUntilClosed());
}

// The customise dialog's command lists show the button by its name, not
// by the text of the command it runs.
TEST_F(DropDownToolbarButtonTest, TheCommandListsShowTheButtonsName)
{
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    pButton->SetDefaultCommand(702);
    const CString textBefore = pButton->text;
    TestCanvas canvas(200, 24, RGB(255, 255, 255));
    CTextRecorder recorder;
    pButton->DrawInCommandList(&canvas.DC(), CRect(0, 0, 200, 24), FALSE);
    ASSERT_EQ(1u, recorder.GetTexts().size());
    EXPECT_STREQ("Align", recorder.GetTexts().begin()->text);
    EXPECT_STREQ(textBefore, pButton->text) << "the button's own text is kept";
}

// The frame's edges and the drop-down mark are drawn in the library's
// colours, which the system's may differ from.
TEST_F(DropDownToolbarButtonTest, TheFrameAndTheMarkDrawInTheLibrarysColours)
{
    CVrxPGlobals& globals = VrxPGlobals();
    globals.colorLight = RGB(250, 10, 10);
    globals.colorDarkShade = RGB(10, 250, 10);
    globals.colorLightEdge = RGB(10, 10, 250);
    globals.colorShade = RGB(250, 250, 10);
    globals.brushDarkShade.DeleteObject();
    globals.brushDarkShade.CreateSolidBrush(globals.colorDarkShade);

    TestCanvas canvas(40, 40, RGB(255, 255, 255));
    DropDownButton()->Draw(&canvas.DC(), CRect(0, 0, 31, 28), nullptr, TRUE, FALSE, FALSE, TRUE, TRUE);
    EXPECT_EQ(globals.colorDarkShade, canvas.DC().GetPixel(27, 24)) << "inside the mark";

    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CRect rect;
    pFrame->GetClientRect(&rect);
    pFrame->ClientToScreen(&rect);
    const std::vector<DWORD> shown = windriver::pump_until_settled(rect);
    const int cx = rect.Width();
    const int cy = rect.Height();
    const struct
    {
        int x;
        int y;
        COLORREF color;
    } edges[] = {{cx / 2, 0, globals.colorLight},         {0, cy / 2, globals.colorLight},
                 {cx / 2, cy - 1, globals.colorDarkShade}, {cx - 1, cy / 2, globals.colorDarkShade},
                 {cx / 2, 1, globals.colorLightEdge},      {1, cy / 2, globals.colorLightEdge},
                 {cx / 2, cy - 2, globals.colorShade},     {cx - 2, cy / 2, globals.colorShade}};
    for (const auto& e : edges)
    {
        const DWORD pixel = (GetRValue(e.color) << 16) | (GetGValue(e.color) << 8) | GetBValue(e.color);
        EXPECT_EQ(pixel, shown[static_cast<size_t>(e.y) * cx + e.x] & 0xFFFFFF) << e.x << "," << e.y;
    }
    ASSERT_TRUE(ReleaseAwayUntilClosed());
    globals.RefreshSysColors();
}

// Resting on the button in a menu drops nothing down; a click on it does,
// and so does resting on it while customising or on any other bar.
TEST_F(DropDownToolbarButtonTest, RestingOnTheButtonInAMenuDropsNothingDown)
{
    CVrxPPopupMenuBar menuBar;
    ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, barStyle, 0xE854));
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    const struct
    {
        CVrxPToolBar* bar;
        BOOL delayed;
        BOOL customizing;
        bool opens;
    } cases[] = {{&menuBar, TRUE, FALSE, false},
                 {&menuBar, FALSE, FALSE, true},
                 {&menuBar, TRUE, TRUE, true},
                 {&bar, TRUE, FALSE, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.bar == &bar ? "toolbar" : "menu") << (c.delayed ? ", resting" : "")
                                        << (c.customizing ? ", customising" : ""));
        CVrxPToolBar::SetCustomizeMode(c.customizing);
        EXPECT_FALSE(pButton->HandleClick(c.bar, c.delayed));
        EXPECT_FALSE(pButton->HandleClick(c.bar, c.delayed));
        EXPECT_EQ(nullptr, CVrxPDropDownToolbarButton::PendingButton());
        EXPECT_EQ(c.opens, pButton->DropDownFrame() != nullptr);
        if (pButton->DropDownFrame() != nullptr)
            pButton->DropDownFrame()->DestroyWindow();
        CVrxPToolBar::SetCustomizeMode(FALSE);
        windriver::pump();
        EXPECT_EQ(nullptr, pButton->DropDownFrame());
    }
    menuBar.DestroyWindow();
}

// A release on a greyed button or a separator runs nothing and leaves the
// frame open; the dropped bar keeps the mouse, so that a click outside then
// closes it.
TEST_F(DropDownToolbarButtonTest, AReleaseOnNoButtonToRunKeepsTheFrameUntilAClickOutside)
{
    GreyingFrame owner;
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    source.SetOwner(&owner);
    ASSERT_EQ(1, source.InsertSeparatorAt(1));
    frame.RecalcLayout();
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    for (const int nTarget : {1, 2})
    {
        SCOPED_TRACE(nTarget == 1 ? "separator" : "greyed button");
        CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
        ASSERT_NE(nullptr, pFrame);
        CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
        dropped.OnUpdateCmdUI(&frame, FALSE);
        ASSERT_NE(0u, dropped.ButtonAt(2)->style & CVrxPToolbarButton::styleDisabled);
        const CPoint target = Centre(dropped, dropped.ButtonAt(nTarget)->rect);
        windriver::send_mouse(0, target);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, target);
        ASSERT_TRUE(windriver::pump_until_key(VK_LBUTTON, false));
        windriver::pump();
        EXPECT_EQ(pFrame, pButton->DropDownFrame()) << "still open";
        EXPECT_EQ(dropped.GetSafeHwnd(), ::GetCapture());

        windriver::send_mouse(0, Away());
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, Away());
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, Away());
        EXPECT_TRUE(windriver::pump_until([pButton] { return pButton->DropDownFrame() == nullptr; }, 5000));
        if (pButton->DropDownFrame() != nullptr)
            pButton->DropDownFrame()->DestroyWindow();
        windriver::pump();
    }
    EXPECT_TRUE(frame.commands.empty());
    source.SetOwner(nullptr);
    owner.DestroyWindow();
}

// A frame that would leave the work area at the right and at the bottom
// goes left to the area's edge and above the button.
TEST_F(DropDownToolbarButtonTest, AFrameThatWouldLeaveTheWorkAreaFlipsAboveTheButton)
{
    CRect rectWork;
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    ASSERT_TRUE(::GetMonitorInfo(::MonitorFromPoint(rectFrame.TopLeft(), MONITOR_DEFAULTTONEAREST), &info));
    rectWork = info.rcWork;
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    CRect rectButton = pButton->rect;
    bar.ClientToScreen(&rectButton);
    // The button's bottom-left corner a few pixels inside the corner of the
    // work area.
    frame.SetWindowPos(nullptr, rectFrame.left + rectWork.right - 6 - rectButton.left,
                       rectFrame.top + rectWork.bottom - 6 - rectButton.bottom, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    windriver::pump();
    rectButton = pButton->rect;
    bar.ClientToScreen(&rectButton);
    ASSERT_EQ(rectWork.bottom - 6, rectButton.bottom);

    EXPECT_FALSE(pButton->HandleClick(&bar, FALSE));
    EXPECT_FALSE(pButton->HandleClick(&bar, FALSE));
    CVrxPDropDownFrame* pFrame = pButton->DropDownFrame();
    ASSERT_NE(nullptr, pFrame);
    CRect rectDropped;
    pFrame->GetWindowRect(&rectDropped);
    EXPECT_EQ(rectWork.right - rectDropped.Width() - 1, rectDropped.left);
    EXPECT_EQ(rectButton.top - 4, rectDropped.bottom) << "above the button";
    pFrame->DestroyWindow();
    windriver::pump();
}

// Another application's activation closes the frame, but not while the user
// customises.
TEST_F(DropDownToolbarButtonTest, AnotherApplicationsActivationClosesTheFrame)
{
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    for (const BOOL bCustomizing : {TRUE, FALSE})
    {
        CVrxPToolBar::SetCustomizeMode(bCustomizing);
        EXPECT_FALSE(pButton->HandleClick(&bar, FALSE));
        EXPECT_FALSE(pButton->HandleClick(&bar, FALSE));
        CVrxPDropDownFrame* pFrame = pButton->DropDownFrame();
        ASSERT_NE(nullptr, pFrame);
        pFrame->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
        windriver::pump();
        EXPECT_EQ(bCustomizing ? pFrame : nullptr, pButton->DropDownFrame()) << bCustomizing;
        CVrxPToolBar::SetCustomizeMode(FALSE);
        if (pButton->DropDownFrame() != nullptr)
            pButton->DropDownFrame()->DestroyWindow();
        windriver::pump();
    }
}

// The button hovered in the dropped bar is the source's own: closed by
// another application's activation, the frame leaves it drawn as before.
TEST_F(DropDownToolbarButtonTest, ClosedByAnotherApplicationTheFrameLeavesNoSourceButtonPressed)
{
    CVrxPDropDownToolbarButton* pButton = DropDownButton();
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    CVrxPToolbarButton* pHovered = dropped.ButtonAt(2);
    windriver::send_mouse(0, Centre(dropped, pHovered->rect));
    ASSERT_TRUE(windriver::pump_until(
        [pHovered] { return (pHovered->style & CVrxPToolbarButton::stylePressed) != 0; }, 5000));
    pFrame->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    ASSERT_TRUE(windriver::pump_until([pButton] { return pButton->DropDownFrame() == nullptr; }, 5000));
    ASSERT_EQ(pHovered, source.ButtonAt(2));
    EXPECT_EQ(0u, pHovered->style & CVrxPToolbarButton::stylePressed);
}

// The frame's place in the work area, on the first monitor and on one right
// of it.
TEST(DropDownFramePlacement, AFrameThatWouldLeaveTheWorkAreaGoesBackInsideIt)
{
    const CRect first(0, 0, 1280, 1000);
    const CRect second(1280, 0, 2560, 1000);
    const CRect button(30, 5, 53, 27);
    const CSize size(40, 80);
    const struct
    {
        const char* what;
        CPoint point;
        const CRect* work;
        BOOL horizontal;
        const CRect* button;
        CPoint placed;
    } cases[] = {{"inside", {100, 100}, &first, TRUE, &button, {100, 100}},
                 {"right, horizontal bar", {1260, 100}, &first, TRUE, &button, {1239, 100}},
                 {"right, vertical bar", {1260, 100}, &first, FALSE, &button, {1200 - 40, 100}},
                 {"right, second monitor", {2540, 100}, &second, TRUE, &button, {2519, 100}},
                 {"bottom, above the button", {100, 990}, &first, TRUE, &button, {100, 5 + 990 - 27 - 80 - 4}},
                 {"bottom, no button", {100, 990}, &first, TRUE, nullptr, {100, 910}}};
    for (const auto& c : cases)
        EXPECT_EQ(c.placed, CVrxPDropDownFrame::PlaceInWorkArea(c.point, size, *c.work, c.horizontal, 1200, c.button))
            << c.what;
    EXPECT_EQ(CPoint(100, 0),
              CVrxPDropDownFrame::PlaceInWorkArea(CPoint(100, 50), CSize(40, 2000), first, TRUE, 1200, nullptr))
        << "never above the screen's top";
}

// With large icons on, the dropped bar shows the source's large images, as
// the source does, rather than its small ones scaled.
TEST_F(DropDownToolbarButtonTest, WithLargeIconsTheDroppedBarShowsTheSourcesLargeImages)
{
    CVrxPToolbarImageList own;
    CVrxPToolbarImageList large;
    large.SetImageSize(CSize(32, 30));
    FillList(own, ownHue, 3);
    FillList(large, largeHue, 3);
    source.SetOwnList(CVrxPToolBar::listImages, &own);
    source.SetOwnList(CVrxPToolBar::listLarge, &large);
    ShowSourceImages();
    CVrxPToolBar::SetLargeIcons(TRUE);
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    CVrxPDropDownToolBar& dropped = pFrame->ToolBar();
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(32 * 30, CountOnScreen(dropped, dropped.ButtonAt(i)->rect, ColorOf(largeHue, i))) << i;
        EXPECT_EQ(0, CountOnScreen(dropped, dropped.ButtonAt(i)->rect, ColorOf(ownHue, i))) << i;
    }
    ASSERT_TRUE(ReleaseAwayUntilClosed());
    CVrxPToolBar::SetLargeIcons(FALSE);
    source.SetOwnList(CVrxPToolBar::listImages, nullptr);
    source.SetOwnList(CVrxPToolBar::listLarge, nullptr);
}

// A tip comes up a while after the pointer came to a button; the press that
// drops the bar down came before that, and the bar under it is the user's.
// Once the frame has closed, the bar's tips have their texts again.
TEST_F(DropDownToolbarButtonTest, TheHeldButtonsTipStaysAwayFromTheDroppedDownBarAndComesBackAfter)
{
    CVrxPDropDownFrame* pFrame = HoldUntilDroppedDown();
    ASSERT_NE(nullptr, pFrame);
    const HWND hTip = bar.GetToolTip()->GetSafeHwnd();
    windriver::pump_for(1500);
    EXPECT_FALSE(::IsWindowVisible(hTip)) << "the held button's tip came up over the dropped-down buttons";
    ASSERT_TRUE(ReleaseAwayUntilClosed());

    const CPoint point = Centre(bar, bar.ButtonAt(0)->rect);
    windriver::send_mouse(0, point);
    ASSERT_TRUE(windriver::pump_until([point] {
        CPoint cursor;
        return ::GetCursorPos(&cursor) && cursor == point;
    }));
    NMTTDISPINFOA info = {};
    info.hdr.hwndFrom = hTip;
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXTA;
    bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    ASSERT_NE(nullptr, info.lpszText);
    EXPECT_STRNE("", info.lpszText) << "the bar's tips stayed away after its frame closed";
}
