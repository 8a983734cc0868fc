/*
 * Checks the CImageList wrapper by painting small bitmaps, adding them to a list and drawing the
 * list into a MemoryCanvas, whose pixels are then compared. PaintBitmap makes the source images,
 * and the colours other than magenta come from MemoryCanvas.h. Positions and pixel counts follow
 * from one layout: a 16 x 16 image with an 8 x 8 square at (4, 4). The last test leaves pixels
 * aside and follows one raw handle through temporary, attached, detached and copied states.
 */
#include "GdiTestResources.h"
#include "MemoryCanvas.h"

#include "gdi/CImageList.h"

#include <gtest/gtest.h>

namespace {

// The key colour: passed to Add or Create as the mask colour, it marks the pixels that turn
// transparent.
const COLORREF kMagenta = RGB(255, 0, 255);

// A 16 x 16 bitmap in one colour, with an optional square of another.
void PaintBitmap(CBitmap& bitmap, COLORREF fill, COLORREF square = CLR_NONE)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The bitmap is made compatible with the screen because a fresh memory DC holds a monochrome
    // bitmap, and one compatible with that would lose the colours.
    HDC hScreen = ::GetDC(nullptr);
    bitmap.Attach(::CreateCompatibleBitmap(hScreen, 16, 16));
    ::ReleaseDC(nullptr, hScreen);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 16, 16, fill);
    if (square != CLR_NONE)
        dc.FillSolidRect(4, 4, 8, 8, square);
    // Deselects the bitmap before the DC goes, so that the caller gets one that is free to be
    // selected elsewhere or added to a list.
    dc.SelectObject(pOld);
}

TEST(CImageListTest, CreateAddAndCount)
{
    CImageList list;
    // The list starts empty with a growth step of 4, so the count must come from Add and not from
    // the size asked for here.
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4));
    EXPECT_EQ(0, list.GetImageCount());

    CBitmap red, blue;
    PaintBitmap(red, kMagenta, kRed);
    PaintBitmap(blue, kBlue);
    EXPECT_EQ(0, list.Add(&red, kMagenta));
    // The typed null picks the overload that takes a mask bitmap instead of a mask colour.
    EXPECT_EQ(1, list.Add(&blue, static_cast<CBitmap*>(nullptr)));
    EXPECT_EQ(2, list.GetImageCount());

    IMAGEINFO info = {};
    ASSERT_TRUE(list.GetImageInfo(1, &info));
    EXPECT_EQ(16, info.rcImage.right - info.rcImage.left);
    // With two images the valid indexes are 0 and 1, so 2 is the first that must fail.
    EXPECT_FALSE(list.GetImageInfo(2, &info));

    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(1, list.GetImageCount());
    // Index -1 removes whatever is left, here the one image that remained after index 0 went.
    EXPECT_TRUE(list.Remove(-1));
    EXPECT_EQ(0, list.GetImageCount());
}

TEST(CImageListTest, DrawHonoursTheColourMask)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    CBitmap red;
    PaintBitmap(red, kMagenta, kRed);
    ASSERT_EQ(0, list.Add(&red, kMagenta));

    MemoryCanvas canvas(32, 32);
    ASSERT_TRUE(list.Draw(&canvas.dc(), 0, CPoint(8, 8), ILD_TRANSPARENT));
    // Drawn at (8, 8), the square at 4 to 11 lands on 12 to 19, so these two pixels are its
    // opposite corners.
    EXPECT_EQ(kRed, canvas.Pixel(12, 12));
    EXPECT_EQ(kRed, canvas.Pixel(19, 19));
    EXPECT_EQ(kWhite, canvas.Pixel(9, 9));  // magenta was masked out
    // One pixel past the square but still inside the image, which spans 8 to 23, so it checks the
    // mask and not the image's edge.
    EXPECT_EQ(kWhite, canvas.Pixel(20, 20));
    // 8 x 8 = 64: the whole square arrived and nothing else turned red.
    EXPECT_EQ(64, canvas.CountPixels(CRect(0, 0, 32, 32), kRed));
}

TEST(CImageListTest, DrawExWithABackgroundColour)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    CBitmap red;
    PaintBitmap(red, kMagenta, kRed);
    list.Add(&red, kMagenta);

    MemoryCanvas canvas(16, 16);
    // ILD_NORMAL with an explicit background fills the masked pixels with blue, where
    // ILD_TRANSPARENT would leave the canvas showing.
    ASSERT_TRUE(list.DrawEx(&canvas.dc(), 0, CPoint(0, 0), CSize(16, 16), kBlue, CLR_NONE, ILD_NORMAL));
    EXPECT_EQ(kBlue, canvas.Pixel(0, 0));
    EXPECT_EQ(kRed, canvas.Pixel(8, 8));

    // SetBkColor returns the previous colour. CLR_NONE shows that the blue given to DrawEx held
    // for that one drawing and was not stored in the list.
    EXPECT_EQ(CLR_NONE, list.SetBkColor(kBlue));
    EXPECT_EQ(kBlue, list.GetBkColor());
}

TEST(CImageListTest, CreateFromABitmapResource)
{
    CImageList list;
    ASSERT_TRUE(list.Create(IDB_TEST_STRIP, 16, 1, kMagenta));
    // The strip is 32 pixels wide and is cut into images of 16, which gives two.
    EXPECT_EQ(2, list.GetImageCount());
    int cx = 0, cy = 0;
    ASSERT_TRUE(list.GetIconSize(&cx, &cy));
    EXPECT_EQ(16, cx);
    EXPECT_EQ(16, cy);

    MemoryCanvas canvas(32, 16);
    list.Draw(&canvas.dc(), 0, CPoint(0, 0), ILD_TRANSPARENT);
    list.Draw(&canvas.dc(), 1, CPoint(16, 0), ILD_TRANSPARENT);
    EXPECT_EQ(kWhite, canvas.Pixel(0, 0));
    EXPECT_EQ(kRed, canvas.Pixel(4, 4));
    EXPECT_EQ(16 * 16, canvas.CountPixels(CRect(16, 0, 32, 16), kBlue));

    CImageList missing;
    EXPECT_FALSE(missing.Create(9999, 16, 1, kMagenta));
}

TEST(CImageListTest, IconsGoInAndComeOut)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    CBitmap blue;
    PaintBitmap(blue, kBlue);
    list.Add(&blue, static_cast<CBitmap*>(nullptr));

    HICON hIcon = list.ExtractIcon(0);
    ASSERT_NE(nullptr, hIcon);
    // The list copies the icon's image, so the icon still belongs to the test and is destroyed
    // once Add and Replace are done with it.
    EXPECT_EQ(1, list.Add(hIcon));
    EXPECT_EQ(1, list.Replace(1, hIcon));
    EXPECT_EQ(2, list.GetImageCount());
    ::DestroyIcon(hIcon);

    MemoryCanvas canvas(16, 16);
    list.Draw(&canvas.dc(), 1, CPoint(0, 0), ILD_NORMAL);
    // The blue image was added without a mask, so its trip through an icon must still cover all
    // 256 pixels.
    EXPECT_EQ(16 * 16, canvas.CountPixels(CRect(0, 0, 16, 16), kBlue));

    CBitmap red;
    PaintBitmap(red, kRed);
    EXPECT_TRUE(list.Replace(1, &red, static_cast<CBitmap*>(nullptr)));
    list.Draw(&canvas.dc(), 1, CPoint(0, 0), ILD_NORMAL);
    EXPECT_EQ(16 * 16, canvas.CountPixels(CRect(0, 0, 16, 16), kRed));
    EXPECT_EQ(nullptr, list.ExtractIcon(5));
}

TEST(CImageListTest, HandlesAttachDetachAndTemporaryObjects)
{
    HIMAGELIST hList = ImageList_Create(8, 8, ILC_COLOR24, 1, 1);
    CImageList* pTemporary = CImageList::FromHandle(hList);
    ASSERT_NE(nullptr, pTemporary);
    EXPECT_EQ(hList, pTemporary->GetSafeHandle());
    EXPECT_EQ(nullptr, CImageList::FromHandlePermanent(hList));
    // Drops the temporary wrapper but not the handle, which is attached next. pTemporary must not
    // be used after this.
    AfxDeleteTempGdiObjects();

    {
        CImageList owner;
        ASSERT_TRUE(owner.Attach(hList));
        // Once attached, both lookups find the owner itself, so no temporary wrapper is made for
        // the handle.
        EXPECT_EQ(&owner, CImageList::FromHandle(hList));
        EXPECT_EQ(&owner, CImageList::FromHandlePermanent(hList));
        EXPECT_EQ(hList, owner.Detach());
        EXPECT_EQ(nullptr, CImageList::FromHandlePermanent(hList));
    }
    // Detached: the list survives its former owner.
    EXPECT_EQ(0, ImageList_GetImageCount(hList));

    CImageList copy;
    CImageList source;
    source.Attach(hList);
    // Creating from another list duplicates it: the handles differ, and source can be deleted
    // without touching copy.
    ASSERT_TRUE(copy.Create(&source));
    EXPECT_NE(source.GetSafeHandle(), copy.GetSafeHandle());
    EXPECT_TRUE(source.DeleteImageList());
    // The first delete left source without a handle, so a second has nothing to do and reports
    // failure.
    EXPECT_FALSE(source.DeleteImageList());

    CImageList* pNull = nullptr;
    EXPECT_EQ(nullptr, pNull->GetSafeHandle());
}

} // namespace
