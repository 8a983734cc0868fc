/*
 * Checks the library tooltip on real windows: where it places itself, how wide it gets and what it
 * paints. The first fixture puts a tip on a bare popup and sends the show notification, which the
 * tip answers by moving or staying. The second puts it on a toolbar with one button, so the tip
 * can borrow the image of the button under the cursor. Both move the real mouse cursor, because
 * placement and the hot button depend on it. Painting is checked on an off-screen canvas.
 */
#include "foundation/CVrxPToolTipCtrl.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPMakeWindowClass.h"

#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "TestBitmaps.h"
#include "TestCanvas.h"
#include "TestFrame.h"

#include <gtest/gtest.h>

namespace
{
// The owner is a 20 by 20 popup that is never shown. Positions are taken from the work area, so
// the tests don't depend on the screen size or on where the taskbar is.
class ToolTipCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateEx(0, VrxPMakeWindowClass("VrxPTest"), "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0));
        ASSERT_TRUE(m_tip.Create(&m_owner, TTS_ALWAYSTIP | TTS_NOPREFIX));
        SystemParametersInfo(SPI_GETWORKAREA, 0, &m_workArea, 0);
    }
    void TearDown() override
    {
        m_tip.DestroyWindow();
        m_owner.DestroyWindow();
    }

    // Shows the tip as a tracking tooltip at (x, y): the system then sends
    // its owner the notification the control answers by placing itself.
    void Track(LPCTSTR lpszText, int x, int y)
    {
        // TTF_TRACK leaves showing and placing to the messages below instead of mouse movement,
        // and TTF_ABSOLUTE asks for exactly the given point. With TTF_IDISHWND the tool's id is a
        // window handle.
        TOOLINFO info = {};
        info.cbSize = sizeof(info);
        info.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_IDISHWND;
        info.hwnd = m_owner.GetSafeHwnd();
        info.uId = reinterpret_cast<UINT_PTR>(m_owner.GetSafeHwnd());
        info.lpszText = const_cast<LPTSTR>(lpszText);
        m_tip.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info));
        // The position is set before activation, so the tip appears there at once.
        m_tip.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
        m_tip.SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
    }

    // The tip with the label, put at (x, y) and told it is shown there, as
    // the system tells it; the system's own placement before that differs
    // between versions. The control's answer: 1 when it moved itself.
    LRESULT ShowAt(LPCTSTR lpszText, int x, int y)
    {
        Track(lpszText, x, y);
        m_tip.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The notification goes to the owner, as the system would send it; MFC reflects it to the
        // control named in hwndFrom, whose answer becomes the result.
        NMHDR notify = {};
        notify.hwndFrom = m_tip.GetSafeHwnd();
        notify.code = TTN_SHOW;
        return m_owner.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notify));
    }

    CRect WindowRect()
    {
        CRect window;
        m_tip.GetWindowRect(&window);
        return window;
    }

    CWnd m_owner;
    CVrxPToolTipCtrl m_tip;
    CRect m_workArea;
};

TEST_F(ToolTipCtrlTest, TipNearTheRightEdgeEndsOnePixelInside)
{
    // The cursor is kept away in the top left corner, so only the right edge forces a move.
    SetCursorPos(m_workArea.left + 10, m_workArea.top + 10);
    // The label is wider than the 20 pixels left, so the tip shifts left while its top stays.
    EXPECT_EQ(1, ShowAt("A rather long tooltip label", m_workArea.right - 20, m_workArea.top + 40));
    EXPECT_EQ(m_workArea.right - 1, WindowRect().right);
    EXPECT_EQ(m_workArea.top + 40, WindowRect().top);
}

TEST_F(ToolTipCtrlTest, TipNearTheBottomMovesAboveTheCursor)
{
    // Ten pixels above the bottom there is no room for the tip. It goes above the cursor instead
    // of just sliding up, where it would lie under the pointer.
    SetCursorPos(m_workArea.left + 100, m_workArea.bottom - 5);
    // The position is read back, so the check uses where the cursor really is.
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(1, ShowAt("Label", m_workArea.left + 100, m_workArea.bottom - 10));
    EXPECT_EQ(cursor.y - 1, WindowRect().bottom);
}

TEST_F(ToolTipCtrlTest, TipThatFitsStaysWhereItWasShown)
{
    SetCursorPos(m_workArea.left + 10, m_workArea.top + 10);
    // An answer of 0 tells the system that the tip wasn't moved and its own placement stands.
    EXPECT_EQ(0, ShowAt("Label", m_workArea.left + 30, m_workArea.top + 30));
    EXPECT_EQ(m_workArea.left + 30, WindowRect().left);
    EXPECT_EQ(m_workArea.top + 30, WindowRect().top);
}

TEST_F(ToolTipCtrlTest, TabsInTheLabelShowAsFourSpaces)
{
    SetCursorPos(m_workArea.left + 10, m_workArea.top + 10);
    Track("a\tb", m_workArea.left + 30, m_workArea.top + 30);
    const int nWithTab = WindowRect().Width();
    // The tip is hidden once its width is taken; the rest only measures text.
    m_tip.SendMessage(TTM_TRACKACTIVATE, FALSE, 0);
    TestCanvas canvas(300, 40);
    // Text width depends on the selected font, so the comparison uses the library's regular font.
    // The old one is selected again before the canvas goes.
    CFont* pOld = canvas.DC().SelectObject(&VrxPGlobals().fontRegular);
    const int nSpaces = canvas.DC().GetTextExtent("a    b").cx;
    canvas.DC().SelectObject(pOld);
    EXPECT_EQ(nSpaces + 2 * CVrxPToolTipCtrl::marginX, nWithTab);
}

TEST_F(ToolTipCtrlTest, DescriptionOnlyWhenEnabled)
{
    TestCanvas canvas(300, 100);
    // Tabs are replaced when the description is assigned, so the stored text already has the four
    // spaces.
    m_tip.AssignDescription("Opens a file\tfrom disk");
    EXPECT_STREQ("Opens a file    from disk", m_tip.GetDescription());
    // The rectangle is 300 wide, yet the text may take at most 200: the limit is the tip's own.
    const CSize shown = m_tip.PaintDescription(&canvas.DC(), CRect(0, 0, 300, 100), TRUE);
    EXPECT_GT(shown.cy, 0);
    EXPECT_LE(shown.cx, 200);
    CVrxPToolTipOptions options;
    options.drawDescription = FALSE;
    m_tip.SetParams(&options);
    EXPECT_EQ(CSize(0, 0), m_tip.PaintDescription(&canvas.DC(), CRect(0, 0, 300, 100), TRUE));
}

TEST_F(ToolTipCtrlTest, PlainFrameAndGradientBackground)
{
    TestCanvas canvas(40, 20);
    CVrxPToolTipOptions options;
    // White fill and black gradient colour: the bottom row comes out darker than the top.
    options.fillColor = RGB(255, 255, 255);
    options.gradientColor = RGB(0, 0, 0);
    m_tip.SetParams(&options);
    COLORREF text = 0, frame = 0;
    m_tip.PaintBackground(&canvas.DC(), CRect(0, 0, 40, 20), text, frame);
    // 90 degrees: the first colour at the bottom.
    EXPECT_LT(GetRValue(canvas.Pixel(20, 19)), GetRValue(canvas.Pixel(20, 0)));
    // Right and bottom lie outside a rectangle, so its last pixel is (39, 19); both corners must
    // have the frame's colour.
    m_tip.PaintFrame(&canvas.DC(), CRect(0, 0, 40, 20), RGB(0, 0, 255));
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(0, 0));
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(39, 19));
}
// A toolbar with its own images and one button, and a library tip on it.
class ToolbarTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HBITMAP hStrip = MakeStripBitmap(2);
        m_images.AppendImage(hStrip, TRUE);
        DeleteObject(hStrip);
        m_images.ChangeTransparentColor(testKey);
        ASSERT_TRUE(m_frame.Create(nullptr, "tips", WS_OVERLAPPEDWINDOW, CRect(100, 100, 400, 300)));
        ASSERT_TRUE(m_bar.CreateWithDefaultStyle(&m_frame, 0x50402808, 0xE840));
        m_bar.SetOwnImages(&m_images);
        // Command 0x8100 with image 1, the second of the strip, so a tip that always drew the
        // first image would be noticed.
        m_bar.InsertButtonCopy(CVrxPToolbarButton(0x8100, 1));
        // The button's rectangle is set by the layout, and PointAtTheButton needs it to aim the
        // cursor.
        m_bar.LayoutButtons();
        ASSERT_TRUE(m_tip.Create(&m_bar, TTS_ALWAYSTIP | TTS_NOPREFIX));
        // No tool is added in this fixture, so the tip's label is its window text.
        m_tip.SetWindowText("Label");
    }
    void TearDown() override
    {
        m_tip.DestroyWindow();
        m_bar.DestroyWindow();
        m_frame.DestroyWindow();
    }

    // Puts the cursor in the middle of the button, or 50 pixels above and left of the bar's client
    // area, where no button can be.
    void PointAtTheButton(BOOL bOnIt)
    {
        CPoint point = bOnIt ? m_bar.ButtonAt(0)->rect.CenterPoint() : CPoint(-50, -50);
        m_bar.ClientToScreen(&point);
        SetCursorPos(point.x, point.y);
    }

    CVrxPToolbarImageList m_images;
    TestFrame m_frame;
    CVrxPToolBar m_bar;
    CVrxPToolTipCtrl m_tip;
};

TEST_F(ToolbarTipTest, TheButtonUnderTheCursorLendsItsImage)
{
    // The cursor has to be in place first: the hot button is checked after AssignDescription, and
    // below it is gone once the cursor has left and the call is repeated.
    PointAtTheButton(TRUE);
    m_tip.AssignDescription("");
    ASSERT_EQ(m_bar.ButtonAt(0), m_tip.GetHotButton());
    EXPECT_EQ(CSize(16, 15), m_tip.QueryIconSize());
    TestCanvas canvas(40, 40);
    // The rectangle is exactly the image's size, 20 - 4 = 16 by 19 - 4 = 15.
    ASSERT_TRUE(m_tip.PaintIcon(&canvas.DC(), CRect(4, 4, 20, 19)));
    // Image 1's block, and nothing drawn past the icon's rectangle.
    EXPECT_EQ(BlockColor(1), canvas.Pixel(4 + 3, 4 + 4));
    EXPECT_EQ(0, canvas.Count(CRect(20, 0, 40, 40), BlockColor(1)));

    PointAtTheButton(FALSE);
    m_tip.AssignDescription("");
    EXPECT_EQ(nullptr, m_tip.GetHotButton());
    EXPECT_EQ(CSize(0, 0), m_tip.QueryIconSize());
    EXPECT_FALSE(m_tip.PaintIcon(&canvas.DC(), CRect(4, 4, 20, 19)));
}

// A bar of the shared images: the tip draws the image from the shared list,
// or from the second shared list while the first holds none.
TEST_F(ToolbarTipTest, ASharedImageComesFromTheSecondSharedListWhenTheFirstIsEmpty)
{
    CVrxPToolbarImageList empty;
    // Without images of its own the bar falls back on the shared lists.
    m_bar.SetOwnImages(nullptr);
    for (const BOOL bFirstEmpty : {FALSE, TRUE})
    {
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, bFirstEmpty ? &empty : &m_images);
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listCold, bFirstEmpty ? &m_images : &empty);
        PointAtTheButton(TRUE);
        m_tip.AssignDescription("");
        TestCanvas canvas(40, 40);
        EXPECT_TRUE(m_tip.PaintIcon(&canvas.DC(), CRect(4, 4, 20, 19))) << bFirstEmpty;
        EXPECT_EQ(BlockColor(1), canvas.Pixel(4 + 3, 4 + 4)) << bFirstEmpty;
    }
    // The shared lists are static and point to a local and to a fixture member. They are cleared
    // so that later tests don't find pointers to destroyed lists.
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listCold, nullptr);
}

TEST_F(ToolbarTipTest, TheIconWidensTheTipUnlessIconsAreOff)
{
    NMHDR notify = {};
    notify.hwndFrom = m_tip.GetSafeHwnd();
    notify.code = TTN_SHOW;
    // Width of the tip after a show notification with the cursor on or off the button. Each call
    // starts at the same place, so the calls differ only in the cursor and the options.
    auto shownWidth = [&](BOOL bOnButton) {
        PointAtTheButton(bOnButton);
        m_tip.SetWindowPos(nullptr, 150, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notify));
        CRect window;
        m_tip.GetWindowRect(&window);
        return window.Width();
    };
    const int nPlain = shownWidth(FALSE);
    // The icon adds its width of 16 and one more margin.
    EXPECT_EQ(nPlain + 16 + CVrxPToolTipCtrl::marginX, shownWidth(TRUE));
    CVrxPToolTipOptions options;
    options.drawIcon = FALSE;
    m_tip.SetParams(&options);
    // The cursor is still on the button, so only the option can have taken the icon away.
    EXPECT_EQ(nPlain, shownWidth(TRUE));
}
} // namespace
