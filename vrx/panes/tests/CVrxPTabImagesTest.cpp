// Where a tab strip's images come from (a bitmap strip it owns, or a list the
// caller keeps) and tabs whose labels come from string resources.

#include "PanesTestResources.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/tests/TestCanvas.h"
#include "tests/TabTestHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Differs from both image colours, so a pixel tells whether the image or the canvas behind it
// shows.
const COLORREF kBack = RGB(1, 2, 3);
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kGreen = RGB(0, 160, 0);

// The expected height of the tab row: the larger of text height plus 5 and image height plus 7.
// For 14-pixel images this is 21 unless the text needs more; with no images only the text counts.
int TabHeightFor(int nImageHeight)
{
    return std::max(VrxPGlobals().textHeight + 5, nImageHeight > 0 ? nImageHeight + 7 : 0);
}

TEST(TabImagesTest, AStripLoadedFromABitmapGivesTheImagesTheirSizeAndMasksTheTransparentColour)
{
    VrxPStartLibrary();
    // The same corner pixel is checked twice. With magenta as the transparent colour the canvas
    // shows through; with -1 nothing is masked and the magenta itself is drawn.
    struct Case
    {
        COLORREF transparent;
        COLORREF corner;
    } cases[] = {{kMagenta, kBack}, {static_cast<COLORREF>(-1), kMagenta}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "transparent " << std::hex << c.transparent);
        TabTestHost host;
        ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtTop));
        ASSERT_TRUE(host.strip.LoadImageStrip(IDB_TEST_TAB_STRIP, 16, c.transparent));
        EXPECT_EQ(CSize(16, 14), host.strip.TabImageSize());
        EXPECT_EQ(TabHeightFor(14), host.strip.TabAreaHeight());
        CImageList* pImages = host.strip.TabImageList();
        ASSERT_NE(nullptr, pImages);
        EXPECT_EQ(3, pImages->GetImageCount());
        // Image 1 (green, magenta corner), drawn as the tabs draw it.
        TestCanvas canvas(16, 14, kBack);
        // Drawn at the canvas origin, so canvas pixels match image pixels: (1, 1) lies in the
        // corner and (10, 10) in the green part.
        pImages->Draw(&canvas.DC(), 1, CPoint(0, 0), ILD_TRANSPARENT);
        EXPECT_EQ(c.corner, canvas.Pixel(1, 1));
        EXPECT_EQ(kGreen, canvas.Pixel(10, 10));
        host.DestroyWindow();
    }
}

TEST(TabImagesTest, AMissingBitmapOrAFlatStripKeepsTheImagesAsTheyWere)
{
    VrxPStartLibrary();
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtTop));
    ASSERT_TRUE(host.strip.LoadImageStrip(IDB_TEST_TAB_STRIP, 16, kMagenta));
    CImageList* pBefore = host.strip.TabImageList();
    // No bitmap has this id. The load has to fail before the old list is given up, so the same
    // pointer with its three images remains.
    EXPECT_FALSE(host.strip.LoadImageStrip(4242, 16, kMagenta));
    EXPECT_EQ(pBefore, host.strip.TabImageList());
    EXPECT_EQ(3, pBefore->GetImageCount());
    EXPECT_EQ(CSize(16, 14), host.strip.TabImageSize());
    host.DestroyWindow();

    TabTestHost flat;
    ASSERT_TRUE(flat.Open(CVrxPTabWnd::TabStyleFlat, CVrxPBaseTabWnd::TabsAtBottom));
    // The bitmap is the one that loads in the test's first half, so the refusal comes from the
    // flat style.
    EXPECT_FALSE(flat.strip.LoadImageStrip(IDB_TEST_TAB_STRIP, 16, kMagenta));
    EXPECT_EQ(nullptr, flat.strip.TabImageList()) << "flat tabs draw no images";
    flat.DestroyWindow();
}

// The own strip wins over an assigned list while it is loaded; assigning a
// list or resetting deletes it.
TEST(TabImagesTest, TheOwnStripAndAnAssignedListReplaceEachOther)
{
    VrxPStartLibrary();
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtTop));
    CImageList assigned;
    ASSERT_TRUE(assigned.Create(20, 20, ILC_COLOR24, 1, 1));
    CBitmap bitmap;
    TestCanvas source(20, 20, kGreen);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&source.DC(), 20, 20));
    // The cast picks the overload that takes a mask bitmap, here none, over the one that takes a
    // mask colour. Add returns the new image's index, 0 for the first.
    ASSERT_EQ(0, assigned.Add(&bitmap, static_cast<CBitmap*>(nullptr)));

    ASSERT_TRUE(host.strip.AssignImageList(&assigned));
    EXPECT_EQ(&assigned, host.strip.TabImageList());
    EXPECT_EQ(CSize(20, 20), host.strip.TabImageSize());

    ASSERT_TRUE(host.strip.LoadImageStrip(IDB_TEST_TAB_STRIP, 16, kMagenta));
    // Loading hides the assigned list but does not forget it, which is why it comes back below.
    EXPECT_NE(&assigned, host.strip.TabImageList()) << "the own strip is drawn";
    EXPECT_EQ(3, host.strip.TabImageList()->GetImageCount());

    host.strip.ResetImageList();
    // Resetting clears the size even though the assigned list is returned again. A list being
    // present therefore does not mean that the size is set, and the tab row shrinks to the height
    // of the text.
    EXPECT_EQ(CSize(0, 0), host.strip.TabImageSize());
    EXPECT_EQ(TabHeightFor(0), host.strip.TabAreaHeight());
    EXPECT_EQ(&assigned, host.strip.TabImageList()) << "the caller's list is still there";

    ASSERT_TRUE(host.strip.LoadImageStrip(IDB_TEST_TAB_STRIP, 16, kMagenta));
    // The own strip is deleted before the new list is checked, so the call has an effect even
    // though it returns FALSE. The earlier assigned list is not replaced by the null one.
    EXPECT_FALSE(host.strip.AssignImageList(nullptr));
    EXPECT_EQ(&assigned, host.strip.TabImageList()) << "a refused list still deletes the own strip";

    // Unlike ResetImageList, this drops the assigned list as well.
    host.strip.ClearImages();
    EXPECT_EQ(nullptr, host.strip.TabImageList());
    host.DestroyWindow();
}

TEST(TabImagesTest, TabsAddedByStringIdTakeTheirLabelsFromTheResources)
{
    VrxPStartLibrary();
    TabTestHost host;
    ASSERT_TRUE(host.Open(CVrxPTabWnd::TabStyleRectangular, CVrxPBaseTabWnd::TabsAtTop));
    host.AddTabs({"Output"});
    host.strip.AddTabByStringId(host.MakePage(), IDS_TEST_CONSOLE);
    // The last two arguments are the position and the image. Output and Console stand at 0 and 1,
    // so inserting at 0 moves them to 1 and 2.
    host.strip.InsertTabByStringId(host.MakePage(), IDS_TEST_SYMBOLS, 0, 2);
    EXPECT_EQ((std::vector<CString>{"Symbols", "Output", "Console"}), host.Labels());
    EXPECT_EQ(2, host.strip.TabImageAt(0));
    // The active index stays 0 while Output moves to 1, so the new tab becomes the active one.
    EXPECT_EQ(0, host.strip.ActiveTabIndex()) << "a tab inserted at the active place takes it";

    CWnd unnamed;
    // The window itself is valid and a child of the strip, so the id is the only reason left for
    // refusing it.
    ASSERT_TRUE(unnamed.CreateEx(0, "STATIC", "", WS_CHILD, CRect(0, 0, 5, 5), &host.strip, static_cast<UINT>(-1)));
    host.strip.AddTabByStringId(&unnamed, IDS_TEST_CONSOLE);
    EXPECT_EQ(3, host.strip.CountTabs()) << "a window whose control id is -1 is not added";
    host.DestroyWindow();
}
} // namespace
