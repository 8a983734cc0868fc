// The image list a bar draws each button from: its own list when it has
// one, the user list for user images, else the shared lists; and the bar
// a drop-down button drops holds the images of its source. A painted bar
// takes cold, disabled and large images where those lists hold some;
// loading puts each bitmap of the record into the list of its kind, and
// reloading the colours keeps images appended after a bitmap.

#include "foundation/CVrxPToolbarImageList.h"
#include "gdi/CBrush.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/controls/CVrxPDropDownFrame.h"

#include "../../foundation/tests/SystemColors.h"
#include "../../foundation/tests/TestCanvas.h"
#include "DockedBarFrame.h"
#include "MessagePump.h"
#include "ToolBarTestResources.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

namespace
{
// Each test compares list addresses, so the pixels in the lists do not matter here. The shared and
// the user list are registered with CVrxPToolBar as a whole, not with one bar, so they reach every
// bar a test makes without a call on it. `own` is registered nowhere: a test hands it to a bar
// itself.
class ToolBarImageListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shared list counts only once it holds an image.
        shared.SetImageSize(CSize(16, 15));
        // Created without initial bits, so its content is undefined. That is enough to make the
        // list count as filled.
        HBITMAP hImage = ::CreateBitmap(16, 15, 1, 32, nullptr);
        // AppendImage returns the index of the added image, 0 for the first one in an empty list.
        ASSERT_EQ(0, shared.AppendImage(hImage));
        ::DeleteObject(hImage);
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &shared);
        CVrxPToolBar::SetUserImageList(&user);
    }
    void TearDown() override
    {
        // The bar class would keep these pointers after the fixture's lists are destroyed, so they
        // are withdrawn here, before the next test makes a bar.
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
        CVrxPToolBar::SetUserImageList(nullptr);
    }

    // `user` and `own` stay empty, and the tests still expect them to be chosen; only the shared
    // list needs an image to count.
    CVrxPToolbarImageList shared, user, own;
};
} // namespace

TEST_F(ToolBarImageListTest, EachButtonDrawsFromTheListItsBarAndFlagSay)
{
    CVrxPToolBar plain;
    plain.InsertButtonCopy(CVrxPToolbarButton(801, 0, "standard", FALSE, TRUE));
    // The fourth argument marks the image as a user image. It is the one difference from the
    // button before that matters for the choice of list.
    plain.InsertButtonCopy(CVrxPToolbarButton(802, 0, "user", TRUE, TRUE));
    CVrxPToolBar locked;
    locked.SetOwnImages(&own);
    locked.InsertButtonCopy(CVrxPToolbarButton(803, 0, "own", FALSE, TRUE));
    locked.InsertButtonCopy(CVrxPToolbarButton(804, 0, "own user", TRUE, TRUE));
    CVrxPDropDownToolBar dropped;
    // SetOwnImages is not called on `dropped`. The test expects `own` from it all the same, so
    // taking the buttons has to bring the list along.
    dropped.TakeButtonsOf(locked);
    CVrxPDropDownToolBar droppedPlain;
    droppedPlain.TakeButtonsOf(plain);

    const struct
    {
        const char* what;
        // A reference, so the table looks at the live bars and copies none of them.
        const CVrxPToolBar& bar;
        int index;
        const CVrxPToolbarImageList* list;
    } cases[] = {
        {"plain bar, standard image", plain, 0, &shared},
        {"plain bar, user image", plain, 1, &user},
        {"own images", locked, 0, &own},
        {"own images win over the user list", locked, 1, &own},
        {"dropped from a bar with its own images", dropped, 0, &own},
        {"dropped from a plain bar", droppedPlain, 0, &shared},
    };
    // Compares pointers, not contents: two empty lists would look alike otherwise.
    for (const auto& c : cases)
        EXPECT_EQ(c.list, c.bar.ImagesFor(*c.bar.ButtonAt(c.index))) << c.what;
    // Both bars let go of `own`, including `dropped`, which got it from `locked` and not from a
    // call in this test.
    locked.SetOwnImages(nullptr);
    dropped.SetOwnImages(nullptr);
}

namespace
{
// Four clearly different colours, one for each list, so the colour of a painted pixel tells which
// list it came from.
const COLORREF imagesColor = RGB(200, 30, 30);
const COLORREF coldColor = RGB(30, 160, 30);
const COLORREF disabledColor = RGB(30, 30, 200);
const COLORREF largeColor = RGB(200, 160, 30);

// Solid images of one colour in a 24-bit strip, as toolbar bitmaps are.
void FillSolid(CVrxPToolbarImageList& list, COLORREF color, int nCount, CSize size = CSize(16, 15))
{
    // The size set here and the width of the strip have to agree: two images of 16 x 15 make a
    // strip of 32 x 15, two of 32 x 30 one of 64 x 30.
    list.SetImageSize(size);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.cx * nCount;
    info.bmiHeader.biHeight = size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* pBits = nullptr;
    // With DIB_RGB_COLORS the function needs no device context, so null will do for the first
    // argument.
    HBITMAP hStrip = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HDC hDC = ::CreateCompatibleDC(nullptr);
    // Kept so that the strip can be selected out again before the list gets it: GDI lets a bitmap
    // be selected into only one device context at a time.
    HGDIOBJ hOld = ::SelectObject(hDC, hStrip);
    CBrush brush(color);
    RECT rect = {0, 0, size.cx * nCount, size.cy};
    ::FillRect(hDC, &rect, static_cast<HBRUSH>(brush.GetSafeHandle()));
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    list.AppendImage(hStrip, TRUE);
    ::DeleteObject(hStrip);
}

// Reads the pixels back from the window's client area, so `rect` is in client coordinates and the
// window has to be visible and already painted. GetPixel gives CLR_INVALID for a clipped point,
// which equals no RGB colour and so is not counted. The right and bottom edges are excluded, as
// usual for a rectangle.
int CountOnScreen(CWnd& wnd, const CRect& rect, COLORREF color)
{
    int nCount = 0;
    HDC hDC = ::GetDC(wnd.GetSafeHwnd());
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            nCount += ::GetPixel(hDC, x, y) == color;
    ::ReleaseDC(wnd.GetSafeHwnd(), hDC);
    return nCount;
}

// A docked bar of a plain and a disabled button, painted from shared lists
// of one colour each.
class ToolBarPaintListsTest : public DockedBarTest<>
{
protected:
    ToolBarPaintListsTest() : DockedBarTest("paint lists", CRect(60, 60, 460, 260)) {}
    // Fills the lists but registers none of them. Each test picks its lists with Share and then
    // calls Repaint, so what the bar shows right after docking is not what is tested.
    void SetUp() override
    {
        DockedBarTest::SetUp();
        FillSolid(images, imagesColor, 2);
        FillSolid(cold, coldColor, 2);
        FillSolid(disabled, disabledColor, 2);
        FillSolid(large, largeColor, 2, CSize(32, 30));
        // The buttons have no text, so only image and face are painted. They use images 0 and 1,
        // which is why each strip holds two.
        bar.InsertButtonCopy(CVrxPToolbarButton(811, 0, nullptr, FALSE, TRUE));
        bar.InsertButtonCopy(CVrxPToolbarButton(812, 1, nullptr, FALSE, TRUE));
        // Set on the button inside the bar, since InsertButtonCopy was given a temporary.
        bar.ButtonAt(1)->style |= CVrxPToolbarButton::styleDisabled;
        ASSERT_TRUE(DockAndShow(frame, bar));
    }
    void TearDown() override
    {
        // Clears all four kinds, whichever of them the test shared, because the lists die with the
        // fixture while the registration belongs to the class.
        for (CVrxPToolBar::ImageListKind kind : {CVrxPToolBar::listImages, CVrxPToolBar::listCold,
                                                 CVrxPToolBar::listDisabled, CVrxPToolBar::listLarge})
            CVrxPToolBar::SetSharedList(kind, nullptr);
        // The large icon switch holds for all bars, so it must not stay on for later tests.
        CVrxPToolBar::SetLargeIcons(FALSE);
        DockedBarTest::TearDown();
    }
    // A list that is not wanted is replaced by `empty` and not by null. The tests so check that a
    // registered list without images is passed over.
    void Share(CVrxPToolBar::ImageListKind kind, CVrxPToolbarImageList& list, bool bShared)
    {
        CVrxPToolBar::SetSharedList(kind, bShared ? &list : &empty);
    }
    // Lays out first, because the lists and the icon size can change the button rectangles that
    // Count reads, then paints at once and handles the messages this leaves behind.
    void Repaint()
    {
        bar.RecalcBarLayout();
        frame.RecalcLayout();
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        windriver::pump();
    }
    // Counts over the whole button, border and face included, so a colour that occurs only in the
    // image gives the number of image pixels.
    int Count(int nButton, COLORREF color) { return CountOnScreen(bar, bar.ButtonAt(nButton)->rect, color); }

    // `empty` never gets an image; Share relies on that.
    CVrxPToolbarImageList images, cold, disabled, large, empty;
};
} // namespace

TEST_F(ToolBarPaintListsTest, ColdAndDisabledListsStandInForTheImagesWhereTheyHoldImages)
{
    // 240 pixels: a solid image that is drawn unchanged colours exactly this many.
    const int nImage = 16 * 15;
    const struct
    {
        bool cold;
        bool disabled;
        COLORREF plain;
        // The colour looked for on the disabled button. In the second row it is coldColor with a
        // count of 0: the cold image is there but greyed. In the third it is disabledColor with
        // all 240 pixels, because the disabled list's image is drawn as it is.
        COLORREF greyedOrPlain;
        int disabledCount;
    } cases[] = {
        // Without a disabled list the disabled button's image is greyed:
        // none of its list's colour is left.
        {false, false, imagesColor, imagesColor, 0},
        {true, false, coldColor, coldColor, 0},
        {false, true, imagesColor, disabledColor, nImage},
        {true, true, coldColor, disabledColor, nImage},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "cold " << c.cold << ", disabled " << c.disabled);
        Share(CVrxPToolBar::listImages, images, true);
        Share(CVrxPToolBar::listCold, cold, c.cold);
        Share(CVrxPToolBar::listDisabled, disabled, c.disabled);
        Repaint();
        EXPECT_EQ(nImage, Count(0, c.plain));
        EXPECT_EQ(c.disabledCount, Count(1, c.greyedOrPlain));
    }
}

TEST_F(ToolBarPaintListsTest, TheButtonUnderTheMouseLeavesTheColdImagesForItsOwn)
{
    Share(CVrxPToolBar::listImages, images, true);
    Share(CVrxPToolBar::listCold, cold, true);
    Repaint();
    // Makes sure the cold image is shown before the mouse comes, so that the change below is due
    // to the mouse.
    ASSERT_EQ(16 * 15, Count(0, coldColor));
    CPoint point = bar.ButtonAt(0)->rect.CenterPoint();
    // The mouse is sent in screen coordinates, the button rectangle is in client ones.
    bar.ClientToScreen(&point);
    windriver::send_mouse(MOUSEEVENTF_MOVE, point);
    // Real input comes in through the message queue, so the hot state is waited for and not read
    // at once.
    ASSERT_TRUE(windriver::pump_until([this] { return bar.GetHotIndex() == 0; }, 3000));
    // Paints what the hot state invalidated; the pixels read next would otherwise still be the old
    // ones.
    bar.UpdateWindow();
    EXPECT_EQ(16 * 15, Count(0, imagesColor));
    EXPECT_EQ(0, Count(0, coldColor));
}

// The standard grey around each image of the bar's bitmap is shown in the
// button face of the day: after a new colour scheme no pixel of the old face
// is left in the button, whether the bar draws from the shared images or
// from its own.
TEST_F(ToolBarPaintListsTest, ANewColourSchemeShowsTheImagesOnTheNewButtonFace)
{
    const COLORREF oldFace = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF newFace = RGB(90, 200, 170);
    // The bitmap's images are 12 x 11 squares in 16 x 15 cells of grey.
    const int nGrey = 16 * 15 - 12 * 11;
    for (const bool bOwn : {false, true})
    {
        SCOPED_TRACE(bOwn ? "own images" : "shared images");
        // Made anew in each round, while the normal system colours are in force, so that its grey
        // starts out as the old face.
        CVrxPToolbarImageList loaded;
        loaded.SetImageSize(CSize(16, 15));
        ASSERT_TRUE(loaded.LoadFromResource(IDR_TEST_TOOLBAR, NULL, TRUE));
        // In the round with own images the shared list holds solid images without any grey, so the
        // grey that is counted cannot come from there.
        Share(CVrxPToolBar::listImages, bOwn ? images : loaded, true);
        Share(CVrxPToolBar::listCold, cold, false);
        Share(CVrxPToolBar::listDisabled, disabled, false);
        bar.SetOwnImages(bOwn ? &loaded : nullptr);
        Repaint();
        // nGrey is 240 - 132 = 108. The count may be higher, since the button around the image can
        // have the face colour too.
        ASSERT_GE(Count(0, oldFace), nGrey) << "the image's grey is in the face it was loaded with";
        {
            // The block limits the life of `scheme`: the message after it is sent when the object
            // is gone.
            SystemColors scheme{{COLOR_BTNFACE, newFace}};
            // Sent to the frame, as Windows does with top-level windows; the bar is not told
            // directly by the test.
            frame.SendMessage(WM_SYSCOLORCHANGE, 0, 0);
            Repaint();
            EXPECT_EQ(0, Count(0, oldFace));
            EXPECT_GE(Count(0, newFace), nGrey);
        }
        // Tells the frame again after the block. Then the bar and the shared slot let go of
        // `loaded` before it goes out of scope at the end of the round.
        frame.SendMessage(WM_SYSCOLORCHANGE, 0, 0);
        bar.SetOwnImages(nullptr);
        Share(CVrxPToolBar::listImages, images, true);
    }
}

TEST_F(ToolBarPaintListsTest, LargeIconsTakeTheLargeListWhereItHoldsImagesElseTheImagesScaled)
{
    CVrxPToolBar::SetLargeIcons(TRUE);
    for (bool bLarge : {true, false})
    {
        SCOPED_TRACE(bLarge);
        Share(CVrxPToolBar::listImages, images, true);
        Share(CVrxPToolBar::listLarge, large, bLarge);
        Repaint();
        // 960 pixels in both rounds. Without a large list the 16 x 15 image is doubled each way,
        // and as it is solid the scaling leaves its colour exact.
        EXPECT_EQ(32 * 30, Count(0, bLarge ? largeColor : imagesColor));
        EXPECT_EQ(0, Count(0, bLarge ? imagesColor : largeColor));
    }
}

TEST(ToolBarLoadImagesTest, EachBitmapOfTheRecordGoesToTheListOfItsKind)
{
    // Locals registered with the bar class, so they have to be withdrawn at the end of the test,
    // before they are destroyed.
    CVrxPToolbarImageList sharedImages, sharedCold, sharedMenu;
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &sharedImages);
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listCold, &sharedCold);
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listMenu, &sharedMenu);
    // Each of the three test bitmaps holds three images.
    const int nStrip = 3;
    CVrxPToolBar::ImageParams params;
    // No bitmap is named for the disabled kind; the locked bar is expected to have no list for it.
    params.images = IDR_TEST_TOOLBAR;
    params.cold = IDR_TEST_TOOLBAR_CHANGED;
    params.menu = IDR_TEST_TOOLBAR_SHRUNK;

    CVrxPToolBar locked;
    // TRUE locks the bar: the bitmaps go into lists of its own, and the shared ones stay empty.
    ASSERT_TRUE(locked.LoadImagesFromParams(params, TRUE));
    EXPECT_TRUE(locked.IsLocked());
    for (CVrxPToolBar::ImageListKind kind : {CVrxPToolBar::listImages, CVrxPToolBar::listCold, CVrxPToolBar::listMenu})
        EXPECT_EQ(nStrip, locked.OwnList(kind)->GetCount()) << kind;
    EXPECT_EQ(nullptr, locked.OwnList(CVrxPToolBar::listDisabled));
    EXPECT_EQ(locked.OwnList(CVrxPToolBar::listMenu), locked.GetPrivateImages()) << "menus show the menu images";
    // Counts are not negative, so a sum of 0 means that each list is empty. The unlocked bar below
    // relies on this: its three images per list are then its own doing.
    EXPECT_EQ(0, sharedImages.GetCount() + sharedCold.GetCount() + sharedMenu.GetCount());

    CVrxPToolBar unlocked;
    ASSERT_TRUE(unlocked.LoadImagesFromParams(params, FALSE));
    EXPECT_EQ(nStrip, sharedImages.GetCount());
    EXPECT_EQ(nStrip, sharedCold.GetCount());
    EXPECT_EQ(nStrip, sharedMenu.GetCount());
    EXPECT_EQ(nullptr, unlocked.OwnImages());
    EXPECT_EQ(nullptr, unlocked.GetPrivateImages());

    CVrxPToolBar missing;
    CVrxPToolBar::ImageParams withMissing;
    withMissing.images = IDR_TEST_TOOLBAR;
    withMissing.disabled = 4713;
    // One bitmap that cannot be loaded makes the whole call fail, although the one for the plain
    // images exists.
    EXPECT_FALSE(missing.LoadImagesFromParams(withMissing, TRUE));

    for (CVrxPToolBar::ImageListKind kind : {CVrxPToolBar::listImages, CVrxPToolBar::listCold, CVrxPToolBar::listMenu})
        CVrxPToolBar::SetSharedList(kind, nullptr);
}

TEST(ToolBarLoadImagesTest, ReloadedColoursKeepTheImagesAppendedAfterTheBitmaps)
{
    CVrxPToolbarImageList list;
    ASSERT_TRUE(list.LoadFromResource(IDR_TEST_TOOLBAR, NULL, TRUE));
    // Appends to the list as it is: the first bitmap has images 0 to 2, this one becomes 3, and
    // the second bitmap follows at 4 to 6, seven in all.
    FillSolid(list, imagesColor, 1);
    ASSERT_TRUE(list.LoadFromResource(IDR_TEST_TOOLBAR_CHANGED, NULL, TRUE));
    ASSERT_EQ(7, list.GetCount());
    ASSERT_EQ(4, list.FirstIndexOfResource(IDR_TEST_TOOLBAR_CHANGED));
    CVrxPToolBar bar;
    bar.SetOwnImages(&list);
    // Loads the bitmaps again in place. Were the list simply rebuilt from its resources, image 3
    // would be lost and the second bitmap would start at 3.
    bar.ReloadImageColours();
    EXPECT_EQ(7, list.GetCount());
    EXPECT_EQ(4, list.FirstIndexOfResource(IDR_TEST_TOOLBAR_CHANGED));
    // White, so that a missing or wrong image at index 3 leaves too few pixels of imagesColor.
    TestCanvas canvas(16, 15, RGB(255, 255, 255));
    CVrxPImageDrawState state;
    ASSERT_TRUE(list.BeginDraw(state));
    list.DrawImage(&canvas.DC(), 0, 0, 3);
    list.EndDraw(state);
    EXPECT_EQ(16 * 15, canvas.Count(CRect(0, 0, 16, 15), imagesColor)) << "the appended image keeps its place";
    bar.SetOwnImages(nullptr);
}
