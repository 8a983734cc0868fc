// An open menu shows its changes at once: a command checked by the idle
// update gets its check mark drawn before the next message, and an item
// laid out anew is drawn at once; a change the item does not show leaves
// nothing to paint.

#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "app/CCmdUI.h"

#include "MenuTestFrame.h"

#include <vector>

namespace
{
const UINT copyId = 800, wrapId = 801;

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

} // namespace
