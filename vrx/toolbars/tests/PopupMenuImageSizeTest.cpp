// A popup's image column follows the toolbar size model: the menus' own
// image size when one is set, else the toolbars' image size; a locked
// bar's menu shows that bar's own images at their size.
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include "DockedBarFrame.h"
#include "MenuTestFrame.h"
#include "ToolBarTestResources.h"
#include "MessagePump.h"
#include "SolidImage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The pixels are counted by exact match, so the test image is filled with this one colour.
const COLORREF kImageColor = RGB(0, 160, 0);
const UINT kFirst = 100, kSecond = 101, kLocked = 102;

// The separator is item 1, between the two commands, which the inset check relies on.
HMENU MakeMenu()
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, kFirst, "&First");
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hMenu, MF_STRING, kSecond, "&Second");
    return hMenu;
}

// The rectangle is in the bar's client coordinates, and the bar must have been painted before the
// call.
int ImagePixels(CVrxPPopupMenuBar& bar, const CRect& rect)
{
    int nCount = 0;
    HDC hDC = ::GetDC(bar.GetSafeHwnd());
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (::GetPixel(hDC, x, y) == kImageColor)
                nCount++;
    ::ReleaseDC(bar.GetSafeHwnd(), hDC);
    return nCount;
}

class PopupMenuImageSizeTest : public MenuFrameTest<>
{
protected:
    void TearDown() override
    {
        MenuFrameTest<>::TearDown();
        // The sizes are static and would carry over into later tests. A menu size of (-1, -1)
        // means none is set, so the menus follow the toolbars again.
        CVrxPToolBar::SetSizes(CVrxPToolBar::defaultButtonWidth, CVrxPToolBar::defaultButtonHeight,
                               CVrxPToolBar::defaultImageWidth, CVrxPToolBar::defaultImageHeight);
        CVrxPToolBar::SetMenuSizes(CSize(-1, -1), CSize(-1, -1));
    }
};
} // namespace

TEST_F(PopupMenuImageSizeTest, RowsImageCellsAndSeparatorsFollowTheMenuImageSize)
{
    struct Case
    {
        CSize toolbarImage;
        CSize menuImage;
        CSize expected;
        const char* why;
    };
    const Case cases[] = {
        {CSize(16, 15), CSize(-1, -1), CSize(16, 15), "the menus follow the toolbars' default size"},
        {CSize(28, 26), CSize(-1, -1), CSize(28, 26), "the menus follow larger toolbar images"},
        {CSize(16, 15), CSize(32, 30), CSize(32, 30), "the menus' own size comes first"},
    };
    // Negative while there is no earlier case to compare the item's width with.
    int nWidthBefore = -1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        // The buttons are made 6 larger than the image each way, so 28 x 26 images get 34 x 32
        // buttons. The sizes are set before the popup is created, and each case opens a new one.
        CVrxPToolBar::SetSizes(c.toolbarImage.cx + 6, c.toolbarImage.cy + 6, c.toolbarImage.cx, c.toolbarImage.cy);
        CVrxPToolBar::SetMenuSizes(CSize(-1, -1), c.menuImage);
        CVrxPPopupMenu* pPopup = OpenPopup(new CVrxPPopupMenu, MakeMenu());
        ASSERT_NE(nullptr, pPopup);
        CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
        EXPECT_EQ(c.expected, bar.ItemImageSize());
        // The taller of the image plus 2 and the text, plus 4. An image 30 high gives 32 and a row
        // of 36, unless the text is taller than 32.
        EXPECT_EQ(std::max(static_cast<int>(c.expected.cy) + 2, VrxPGlobals().textHeight) + 4, bar.RowHeight());
        const CRect rectItem = bar.ButtonAt(0)->rect;
        EXPECT_EQ(rectItem.Height(), bar.RowHeight());
        const CRect rectImage = bar.ItemImageRect(rectItem);
        // The cell is as wide as the image plus the gap to its left: an image 16 wide set in by 2
        // gives 18.
        EXPECT_EQ(c.expected.cx + (rectImage.left - rectItem.left), rectImage.Width()) << "the image and a margin";
        // Half the image width plus 3, so widths of 16, 28 and 32 give insets of 11, 17 and 19.
        EXPECT_EQ(rectItem.left + c.expected.cx / 2 + 3, bar.ButtonAt(1)->rect.left) << "the separator's inset";
        // The whole item widens with its image column.
        if (nWidthBefore >= 0)
        {
            EXPECT_NE(nWidthBefore, bar.ButtonAt(0)->rect.Width());
        }
        nWidthBefore = bar.ButtonAt(0)->rect.Width();
        pPopup->CloseChain();
        // The next case must not open its popup while this one still counts as active.
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
}

TEST_F(PopupMenuImageSizeTest, ALockedBarsMenuShowsItsOwnImagesAtTheirSize)
{
    CVrxPToolbarImageList loaded;
    CVrxPToolBar locked;
    locked.SetOwnImages(&loaded);
    ASSERT_TRUE(CreateBarOn(frame, locked));
    ASSERT_TRUE(locked.LoadToolbarResource(IDR_TEST_TOOLBAR, 0, 0, TRUE));
    // The bar's own images, of a size of their own.
    const CSize sizeOwn(20, 20);
    CVrxPToolbarImageList own;
    own.SetImageSize(sizeOwn);
    HBITMAP hImage = SolidImage(sizeOwn, kImageColor);
    const int nImage = own.AppendImage(hImage);
    ::DeleteObject(hImage);
    ASSERT_GE(nImage, 0);
    // Swapped in after the resource is loaded, so the bar keeps its buttons but now offers the 20
    // x 20 image.
    locked.SetOwnImages(&own);

    struct Case
    {
        CVrxPToolBar* related;
        CSize size;
        bool image;
        const char* why;
    };
    // Both cases insert the same item with the same image index, so only the related toolbar
    // decides whether the green image appears.
    const Case cases[] = {
        {nullptr, CSize(16, 15), false, "without the locked bar the command has no shared image"},
        {&locked, sizeOwn, true, "the locked bar's own image at its own size"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        // Set before the popup opens, while its item bar has no items yet.
        pPopup->MenuBar()->relatedToolbar = c.related;
        ASSERT_NE(nullptr, OpenPopup(pPopup, MakeMenu()));
        CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
        ASSERT_EQ(0, pPopup->InsertItemCopy(CVrxPToolbarMenuButton(kLocked, NULL, nImage, "&Locked"), 0));
        // The item went in after the popup was laid out, so the bar is laid out and painted again
        // before its rectangles and pixels are read.
        bar.RecalcBarLayout();
        bar.UpdateWindow();
        EXPECT_EQ(c.size, bar.ItemImageSize());
        const int nPixels = ImagePixels(bar, bar.ItemImageRect(bar.ButtonAt(0)->rect));
        if (c.image)
        {
            // At least 300 of the 400 pixels, which leaves room for some being covered or changed
            // in drawing.
            EXPECT_GE(nPixels, sizeOwn.cx * sizeOwn.cy * 3 / 4) << "most of the 20 x 20 image";
        }
        else
        {
            EXPECT_EQ(0, nPixels);
        }
        pPopup->CloseChain();
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    }
    locked.DestroyWindow();
    // The list named own is declared after the bar and so is destroyed before it; the bar must let
    // go of it first.
    locked.SetOwnImages(nullptr);
}
