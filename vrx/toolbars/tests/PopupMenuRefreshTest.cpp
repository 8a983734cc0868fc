// An open menu shows its changes at once: a command checked by the idle
// update gets its check mark drawn before the next message, and an item
// laid out anew is drawn at once; a change the item does not show leaves
// nothing to paint. The idle update greys an item nobody handles as the
// frame the menu serves greys its own menus.

#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "app/AfxRegisterWndClass.h"
#include "app/CCmdUI.h"

#include "MenuTestFrame.h"

#include <vector>

namespace
{
const UINT copyId = 800, wrapId = 801, unhandledId = 802;

// Checks Wrap while told to.
class CheckingFrame : public TestMdiFrame
{
public:
    BOOL wrapChecked = FALSE;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nID == wrapId && nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr)
        {
            static_cast<CCmdUI*>(pExtra)->SetCheck(wrapChecked);
            return TRUE;
        }
        return TestMdiFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

HMENU MakeMenu()
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, copyId, "&Copy");
    ::AppendMenu(hMenu, MF_STRING, wrapId, "&Wrap");
    return hMenu;
}

// The colours of the rectangle as the window shows them.
std::vector<COLORREF> Pixels(CWnd& wnd, const CRect& rect)
{
    std::vector<COLORREF> pixels;
    HDC hDC = ::GetDC(wnd.GetSafeHwnd());
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            pixels.push_back(::GetPixel(hDC, x, y));
    ::ReleaseDC(wnd.GetSafeHwnd(), hDC);
    return pixels;
}

BOOL PaintPending(CWnd& wnd)
{
    return ::GetUpdateRect(wnd.GetSafeHwnd(), nullptr, FALSE);
}

class PopupMenuRefreshTest : public MenuFrameTest<CheckingFrame>
{
protected:
    CVrxPPopupMenuBar* Open()
    {
        CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, MakeMenu());
        if (pPopup == nullptr)
            return nullptr;
        pPopup->MenuBar()->UpdateWindow();
        return pPopup->MenuBar();
    }
};

TEST_F(PopupMenuRefreshTest, ACommandCheckedWhileItsMenuIsOpenShowsItsCheckMarkAtOnce)
{
    CVrxPPopupMenuBar* pBar = Open();
    ASSERT_NE(nullptr, pBar);
    const CRect rectCheck = pBar->ItemImageRect(pBar->ButtonAt(1)->rect);
    pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_FALSE(PaintPending(*pBar)) << "an unchanged check leaves nothing to paint";
    const std::vector<COLORREF> before = Pixels(*pBar, rectCheck);

    frame.wrapChecked = TRUE;
    pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_NE(0u, pBar->ButtonAt(1)->style & CVrxPToolbarButton::styleChecked);
    EXPECT_FALSE(PaintPending(*pBar)) << "drawn before the next message";
    EXPECT_NE(before, Pixels(*pBar, rectCheck)) << "the check mark shows";

    frame.wrapChecked = FALSE;
    pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_FALSE(PaintPending(*pBar));
    EXPECT_EQ(before, Pixels(*pBar, rectCheck)) << "and goes again";
}

TEST_F(PopupMenuRefreshTest, AnItemLaidOutAnewIsDrawnAtOnce)
{
    CVrxPPopupMenuBar* pBar = Open();
    ASSERT_NE(nullptr, pBar);
    CVrxPToolbarButton* pCopy = pBar->ButtonAt(0);
    const CRect rectCopy = pCopy->rect;
    const std::vector<COLORREF> before = Pixels(*pBar, rectCopy);
    pCopy->text = "&Move";
    pBar->RefreshLayoutNow();
    EXPECT_FALSE(PaintPending(*pBar)) << "nothing waits to be painted";
    EXPECT_EQ(rectCopy, pCopy->rect) << "the item keeps its row";
    EXPECT_NE(before, Pixels(*pBar, rectCopy)) << "its new text shows";
}

// The menu opens from a window inside the frame; an item put in after it
// opened has a command nobody handles.
TEST_F(PopupMenuRefreshTest, AnItemNobodyHandlesIsGreyedAtIdleOnlyWhereTheFrameGreysItsMenus)
{
    CWnd inside;
    ASSERT_TRUE(inside.CreateEx(0, AfxRegisterWndClass(0), "inside", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 60),
                                &frame, 0x77));
    for (const BOOL bAutoEnable : {TRUE, FALSE})
    {
        SCOPED_TRACE(bAutoEnable ? "a frame that greys what it has no handler for" : "a frame that greys nothing");
        frame.m_bAutoMenuEnable = bAutoEnable;
        HMENU hMenu = MakeMenu();
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        pPopup->destroyMenuHandle = FALSE;
        pPopup->noAnimation = TRUE;
        ASSERT_TRUE(pPopup->CreatePopup(&inside, 100, 100, hMenu, FALSE, FALSE));
        ASSERT_EQ(2, pPopup->InsertItemCopy(CVrxPToolbarMenuButton(unhandledId, NULL, -1, "&Unhandled")));
        CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
        ASSERT_EQ(0u, pBar->ButtonAt(2)->style & CVrxPToolbarButton::styleDisabled);
        pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        EXPECT_EQ(bAutoEnable, (pBar->ButtonAt(2)->style & CVrxPToolbarButton::styleDisabled) != 0);
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
        ::DestroyMenu(hMenu);
    }
    inside.DestroyWindow();
}

} // namespace
