// A menu button drawn as a popup item: a text too long for the menu's width
// limit ends in "...", and an item that forces the menu arrow gets a split
// arrow part.
#include "foundation/CVrxPGlobals.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "TestMdiFrame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
const UINT kShort = 100, kLong = 101;

bool IsInk(COLORREF color)
{
    return GetRValue(color) < 96 && GetGValue(color) < 96 && GetBValue(color) < 96;
}

// The rows the ink of the item's last inked columns spans: three dots keep
// to a few rows, a clipped capital fills the text height.
int InkHeightAtTheEnd(HDC hDC, const CRect& rect, int nColumns)
{
    int nRight = -1;
    for (int x = rect.right - 1; x >= rect.left && nRight < 0; x--)
        for (int y = rect.top; y < rect.bottom; y++)
            if (IsInk(::GetPixel(hDC, x, y)))
            {
                nRight = x;
                break;
            }
    if (nRight < 0)
        return 0;
    int nTop = rect.bottom, nBottom = rect.top - 1;
    for (int x = nRight - nColumns + 1; x <= nRight; x++)
        for (int y = rect.top; y < rect.bottom; y++)
            if (IsInk(::GetPixel(hDC, x, y)))
            {
                nTop = std::min(nTop, y);
                nBottom = std::max(nBottom, y);
            }
    return nBottom - nTop + 1;
}

class PopupMenuItemDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVrxPVisualManager::SelectClass(nullptr);
        ASSERT_TRUE(frame.Create(nullptr, "items", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 450, 350)));
    }
    void TearDown() override
    {
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        PumpMessages();
        frame.DestroyWindow();
    }

    TestMdiFrame frame;
};

TEST_F(PopupMenuItemDrawTest, AnItemTooWideForTheMenusLimitEndsInAnEllipsis)
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, kShort, "&Open");
    ::AppendMenu(hMenu, MF_STRING, kLong, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    const int nLimit = 160;
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    pPopup->maxWidth = nLimit;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE));
    PumpMessages();
    CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
    bar.UpdateWindow();
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    EXPECT_LE(rectBar.Width(), nLimit) << "the menu keeps to its limit";
    ASSERT_EQ(2, bar.ButtonCount());
    EXPECT_TRUE(bar.ButtonAt(0)->textFits);
    EXPECT_FALSE(bar.ButtonAt(1)->textFits);

    HDC hDC = ::GetDC(bar.GetSafeHwnd());
    EXPECT_LE(InkHeightAtTheEnd(hDC, bar.ButtonAt(1)->rect, 8), 3) << "the text ends in dots";
    ::ReleaseDC(bar.GetSafeHwnd(), hDC);
    pPopup->CloseChain();
    PumpMessages();
    ::DestroyMenu(hMenu);
}

TEST_F(PopupMenuItemDrawTest, ALabelIsCutFromItsEndUntilItFitsWithTheEllipsis)
{
    CClientDC dc(&frame);
    ::SelectObject(dc.GetSafeHdc(), VrxPGlobals().fontRegular.GetSafeHandle());
    const auto width = [&dc](const CString& text) {
        CRect rect(0, 0, 0, 0);
        dc.DrawText(text, &rect, DT_SINGLELINE | DT_CALCRECT);
        return rect.Width();
    };
    const CString label = "Properties of the selection";
    struct Case
    {
        int nWidth;
        const char* why;
    };
    const Case cases[] = {
        {width(label), "exactly as wide: unchanged"},
        {width(label) - 1, "one pixel short"},
        {width("Prop..."), "room for four characters"},
        {2, "no room at all: the ellipsis alone"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        const CString fitted = CVrxPToolbarMenuButton::FitLabel(&dc, label, c.nWidth);
        if (c.nWidth >= width(label))
        {
            EXPECT_EQ(label, fitted);
            continue;
        }
        ASSERT_GE(fitted.GetLength(), 3);
        EXPECT_EQ(CString("..."), fitted.Right(3));
        const CString kept = fitted.Left(fitted.GetLength() - 3);
        EXPECT_EQ(kept, label.Left(kept.GetLength())) << "cut from the end";
        EXPECT_TRUE(kept.IsEmpty() || width(fitted) <= c.nWidth);
        EXPECT_GT(width(label.Left(kept.GetLength() + 1) + "..."), c.nWidth) << "no more than needed was cut";
    }
}

class ForcedArrowItem : public CVrxPToolbarMenuButton
{
public:
    BOOL ForcesMenuArrow() const override { return TRUE; }
};

TEST_F(PopupMenuItemDrawTest, AnItemThatForcesTheArrowIsSplitAtItsArrowPart)
{
    CClientDC screen(&frame);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    HBITMAP hBitmap = ::CreateCompatibleBitmap(screen.GetSafeHdc(), 200, 24);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    const CRect rect(0, 0, 200, 24);
    const COLORREF shade = VrxPGlobals().colorBarShade;

    ForcedArrowItem forced;
    forced.commandId = kShort;
    forced.text = "&Forced";
    CVrxPToolbarMenuButton plain(kShort, NULL, -1, "&Plain");
    for (CVrxPToolbarMenuButton* pItem : {static_cast<CVrxPToolbarMenuButton*>(&forced), &plain})
    {
        const bool bForced = pItem == &forced;
        SCOPED_TRACE(bForced ? "forced arrow" : "plain command");
        dc.FillSolidRect(&rect, RGB(255, 255, 255));
        pItem->DrawAsMenuItem(&dc, rect, FALSE, FALSE, TRUE, FALSE);
        EXPECT_EQ(bForced, !pItem->itemArrowPart.IsRectEmpty());
        if (!bForced)
            continue;
        EXPECT_EQ(rect.right, pItem->itemArrowPart.right);
        EXPECT_GT(pItem->itemArrowPart.left, rect.CenterPoint().x) << "the arrow part is the item's right end";
        EXPECT_EQ(shade, ::GetPixel(dc.GetSafeHdc(), pItem->itemArrowPart.left - 1, rect.CenterPoint().y))
            << "the split line";
    }
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}
} // namespace
