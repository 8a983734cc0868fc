// What a popup adds around its items: the drop shade right of and below the
// menu, and the scroll buttons of a menu taller than the work area, which
// scroll while the pointer rests on them.
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "TestMdiFrame.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

namespace
{
int Brightness(COLORREF color)
{
    return GetRValue(color) + GetGValue(color) + GetBValue(color);
}

HMENU MakeMenu(int nItems)
{
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < nItems; i++)
    {
        CString text;
        text.Format("Item %d", i);
        ::AppendMenu(hMenu, MF_STRING, static_cast<UINT>(1000 + i), text);
    }
    return hMenu;
}

// Runs the thread's messages until done() or the time is up.
template <typename Done>
bool PumpUntil(Done done, DWORD dwMilliseconds)
{
    for (DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < dwMilliseconds;)
    {
        PumpMessages();
        if (done())
            return true;
        ::Sleep(10);
    }
    return done();
}

class PopupMenuEffectsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "effects", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 650, 550)));
        frame.UpdateWindow();
        PumpMessages();
    }
    void TearDown() override
    {
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        PumpMessages();
        frame.DestroyWindow();
        ::DestroyMenu(hMenu);
        CVrxPToolBar::menuShadows = TRUE;
    }

    CVrxPPopupMenu* Open(int nItems, CPoint point)
    {
        hMenu = MakeMenu(nItems);
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        if (!pPopup->CreatePopup(&frame, point.x, point.y, hMenu, FALSE, TRUE))
            return nullptr;
        PumpMessages();
        return pPopup;
    }

    TestMdiFrame frame;
    HMENU hMenu = NULL;
};

TEST_F(PopupMenuEffectsTest, TheShadeDarkensWhatLiesRightOfAndBelowTheMenu)
{
    CVrxPPopupMenu* pPopup = Open(5, CPoint(150, 150));
    ASSERT_NE(nullptr, pPopup);
    const int d = pPopup->ShadeDepth();
    ASSERT_EQ(CVrxPVisualManager::Instance()->menuShadeDepth, d);
    ASSERT_GT(d, 1);
    CRect rectClient;
    pPopup->GetClientRect(&rectClient);
    CRect rectBar;
    pPopup->MenuBar()->GetWindowRect(&rectBar);
    pPopup->ScreenToClient(&rectBar);
    EXPECT_EQ(rectClient.right - d, rectBar.right + CVrxPVisualManager::Instance()->QueryMenuBorderSize())
        << "the shade is added to the menu's width";
    pPopup->UpdateWindow();
    HDC hDC = ::GetDC(pPopup->GetSafeHwnd());
    const int x = rectClient.right - d + 1;
    const COLORREF colorAbove = ::GetPixel(hDC, x, 0);
    const COLORREF colorBeside = ::GetPixel(hDC, x, rectClient.Height() / 2);
    const COLORREF colorBelow = ::GetPixel(hDC, rectClient.Width() / 2, rectClient.bottom - d + 1);
    ::ReleaseDC(pPopup->GetSafeHwnd(), hDC);
    EXPECT_GT(Brightness(colorAbove), 0) << "the strip's top shows what lies under it";
    EXPECT_LT(Brightness(colorBeside), Brightness(colorAbove)) << "beside the menu it is shaded";
    EXPECT_LT(Brightness(colorBelow), Brightness(colorAbove)) << "below the menu too";
}

TEST_F(PopupMenuEffectsTest, WithoutShadowsTheWindowIsTheMenu)
{
    CVrxPToolBar::menuShadows = FALSE;
    CVrxPPopupMenu* pPopup = Open(5, CPoint(150, 150));
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ(0, pPopup->ShadeDepth());
    CRect rectClient, rectBar;
    pPopup->GetClientRect(&rectClient);
    pPopup->MenuBar()->GetWindowRect(&rectBar);
    pPopup->ScreenToClient(&rectBar);
    EXPECT_EQ(rectClient.right, rectBar.right + CVrxPVisualManager::Instance()->QueryMenuBorderSize());
}

TEST_F(PopupMenuEffectsTest, RestingOnAScrollButtonScrollsUntilTheEnd)
{
    CRect work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    CVrxPPopupMenu* pPopup = Open(60, CPoint(100, work.top + 10));
    ASSERT_NE(nullptr, pPopup);
    CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
    ASSERT_TRUE(pPopup->IsScrolling());
    EXPECT_TRUE(pPopup->ScrollUpButton().IsRectEmpty()) << "nothing above the first row";
    ASSERT_FALSE(pPopup->ScrollDownButton().IsRectEmpty());
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    pPopup->ScreenToClient(&rectBar);
    EXPECT_LE(rectBar.bottom, pPopup->ScrollDownButton().top) << "the button takes its strip from the items";

    CPoint pointDown = pPopup->ScrollDownButton().CenterPoint();
    pPopup->ClientToScreen(&pointDown);
    windriver::send_mouse(MOUSEEVENTF_MOVE, pointDown);
    ASSERT_TRUE(PumpUntil([&] { return pPopup->ScrollDownButton().IsRectEmpty(); }, 20000))
        << "stopped at row " << bar.firstVisibleRow;
    EXPECT_FALSE(pPopup->ScrollUpButton().IsRectEmpty()) << "rows above came";
    CRect rectBarClient;
    bar.GetClientRect(&rectBarClient);
    EXPECT_LE(bar.GetButton(59)->rect.bottom, rectBarClient.bottom) << "the last item shows whole";
    EXPECT_GE(bar.GetButton(59)->rect.bottom, rectBarClient.bottom - bar.RowHeight()) << "and no further";
    const int nLastRow = bar.firstVisibleRow;
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(nLastRow, bar.firstVisibleRow) << "nothing more to scroll";

    CPoint pointUp = pPopup->ScrollUpButton().CenterPoint();
    pPopup->ClientToScreen(&pointUp);
    windriver::send_mouse(MOUSEEVENTF_MOVE, pointUp);
    ASSERT_TRUE(PumpUntil([&] { return pPopup->ScrollUpButton().IsRectEmpty(); }, 20000))
        << "stopped at row " << bar.firstVisibleRow;
    EXPECT_EQ(0, bar.firstVisibleRow);
    EXPECT_FALSE(pPopup->ScrollDownButton().IsRectEmpty());
}
} // namespace
