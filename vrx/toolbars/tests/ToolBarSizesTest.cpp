// What a button measures from the bar's default size, the sizes shared by
// unlocked bars and kept by a locked one, and the exact places of buttons
// with text labels under their images.

#include "docking/CVrxPReBar.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "DockedBarFrame.h"
#include "ToolBarTestResources.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// A screen DC with the bars' font, for measuring as a bar does.
class FontDC
{
public:
    // The second initializer uses m_hDC, so the two members must stay declared in this order.
    FontDC() : m_hDC(::GetDC(NULL)), m_hOld(::SelectObject(m_hDC, VrxPGlobals().fontRegular.GetSafeHandle())) {}
    ~FontDC()
    {
        ::SelectObject(m_hDC, m_hOld);
        ::ReleaseDC(NULL, m_hDC);
    }
    // A copy would release the same DC a second time.
    FontDC(const FontDC&) = delete;
    FontDC& operator=(const FontDC&) = delete;

    CDC* Get() { return CDC::FromHandle(m_hDC); }
    int Width(const char* lpszText)
    {
        // This call counts an ampersand as a character, so callers pass the text as it is shown,
        // such as "Save & Close" for "Save && Close".
        SIZE size = {};
        ::GetTextExtentPoint32(m_hDC, lpszText, static_cast<int>(strlen(lpszText)), &size);
        return size.cx;
    }
    // A label as the bar wraps it: at most three button widths wide.
    CSize Label(const char* lpszText, CSize sizeButton)
    {
        // With DT_CALCRECT and DT_WORDBREAK the rectangle's width is the wrapping limit and the
        // height grows with the lines. For a 23 px button the limit is 69 px; a short label comes
        // back at its own width, and a single longer word widens the rectangle.
        CRect rect(0, 0, 3 * sizeButton.cx, sizeButton.cy);
        ::DrawText(m_hDC, lpszText, -1, &rect, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
        return rect.Size();
    }

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

// A locked button (no command manager) showing what it is told to.
struct Face
{
    int image;
    const char* text;
    BOOL textShown;
    BOOL imageShown;
};

// Sets the two flags alone; the image and the text of the face are given to the button's
// constructor.
void Show(CVrxPToolbarButton& button, const Face& face)
{
    button.textShown = face.textShown;
    button.imageShown = face.imageShown;
}

// The shared sizes are library-wide: each test leaves them as it found them.
class SharedSizes
{
public:
    SharedSizes() : m_button(CVrxPToolBar::ButtonSize()), m_image(CVrxPToolBar::ImageSize()) {}
    ~SharedSizes()
    {
        // Large icons go off before the sizes are put back, and the menu sizes return to -1, which
        // means they follow the toolbar sizes. These two are reset to fixed values, while the
        // button and image sizes are the ones the constructor read.
        CVrxPToolBar::SetLargeIcons(FALSE);
        CVrxPToolBar::SetSizes(m_button.cx, m_button.cy, m_image.cx, m_image.cy);
        CVrxPToolBar::SetMenuSizes(CSize(-1, -1), CSize(-1, -1));
    }

private:
    CSize m_button;
    CSize m_image;
};
} // namespace

TEST(ToolbarButtonMeasureTest, TheDefaultSizeGrowsByTheTextAlongTheBar)
{
    FontDC dc;
    const CSize def(23, 22);
    const int nOpen = dc.Width("Open");
    // With "Open" 30 px wide, an image and its text measure 23 + 30 + 6 = 59 by 22, and the text
    // alone 30 + 9 = 39 by 22. On a vertical bar the text adds to the height instead, giving 23 by
    // 58.
    const struct
    {
        const char* name;
        Face face;
        BOOL horizontal;
        CSize size;
    } cases[] = {
        {"an image alone", {3, "Open", FALSE, TRUE}, TRUE, def},
        {"an image and its text", {3, "Open", TRUE, TRUE}, TRUE, CSize(23 + nOpen + 6, 22)},
        {"down a vertical bar", {3, "Open", TRUE, TRUE}, FALSE, CSize(23, 22 + nOpen + 6)},
        {"a text without an image", {-1, "Open", TRUE, TRUE}, TRUE, CSize(nOpen + 9, 22)},
        {"an image not shown", {3, "Open", TRUE, FALSE}, TRUE, CSize(nOpen + 9, 22)},
        {"no image and no text", {-1, "", TRUE, TRUE}, TRUE, CSize(0, 22)},
        {"the mnemonic is not measured", {-1, "&Open", TRUE, TRUE}, TRUE, CSize(nOpen + 9, 22)},
        {"a doubled ampersand is one", {-1, "Save && Close", TRUE, TRUE}, TRUE, CSize(dc.Width("Save & Close") + 9, 22)},
    };
    for (const auto& c : cases)
    {
        CVrxPToolbarButton button(0, c.face.image, c.face.text, FALSE, TRUE);
        Show(button, c.face);
        EXPECT_EQ(c.size, button.MeasureSize(dc.Get(), def, c.horizontal)) << c.name;
    }
}

TEST(ToolbarButtonMeasureTest, SeparatorsAndHiddenButtons)
{
    FontDC dc;
    const CSize def(23, 22);
    CVrxPToolbarButton separator;
    separator.style = CVrxPToolbarButton::styleSeparator;
    // A separator keeps its width in imageIndex. Zero and negative values fall back to 8, and 20
    // is taken as it is. On a vertical bar that width is ignored: the separator is as wide as a
    // button and 8 high.
    const struct
    {
        int width;
        BOOL horizontal;
        CSize size;
    } cases[] = {{0, TRUE, CSize(8, 22)}, {-4, TRUE, CSize(8, 22)}, {20, TRUE, CSize(20, 22)}, {20, FALSE, CSize(23, 8)}};
    for (const auto& c : cases)
    {
        separator.imageIndex = c.width;
        EXPECT_EQ(c.size, separator.MeasureSize(dc.Get(), def, c.horizontal)) << c.width;
    }
    CVrxPToolbarButton hidden(0, 3, "Open", FALSE, TRUE);
    // A hidden button takes no room in either direction, whatever image and text it has.
    hidden.visible = FALSE;
    EXPECT_EQ(CSize(0, 0), hidden.MeasureSize(dc.Get(), def, TRUE));
}

TEST(ToolbarButtonMeasureTest, ALabelUnderTheImageIsWrappedCentredAndNoted)
{
    FontDC dc;
    const CSize def(23, 22);
    // One text is narrower than the button and one has to wrap, so both sides of the max below are
    // reached.
    for (const char* text : {"Up", "A label long enough to wrap under its image"})
    {
        CVrxPToolbarButton button(0, 3, text, FALSE, TRUE);
        button.textBelow = TRUE;
        const CSize label = dc.Label(text, def);
        // For a label of 15 by 13 this is max(23, 21) + 12 = 35 wide and 22 + 13 + 1 = 36 high.
        // For one 60 wide it is 66 + 12 = 78.
        EXPECT_EQ(CSize(std::max(23, static_cast<int>(label.cx) + 6) + 12, 22 + label.cy + 1),
                  button.MeasureSize(dc.Get(), def, TRUE))
            << text;
        // The button keeps the label's width with its 6 px margin, but the height without the
        // extra pixel.
        EXPECT_EQ(label.cx + 6, button.textWidth) << text;
        EXPECT_EQ(label.cy, button.textHeight) << text;
        EXPECT_EQ(def, button.MeasureSize(dc.Get(), def, FALSE)) << "no label down a vertical bar: " << text;
    }
}

TEST(ToolbarButtonMeasureTest, TheShownTextLosesItsMnemonicMarks)
{
    // In "A&&&B" the first two ampersands make one and the third marks the B, which leaves "A&B".
    // A single ampersand at the end has nothing to mark and disappears.
    const struct
    {
        const char* text;
        const char* shown;
    } cases[] = {{"&Open", "Open"}, {"Save && Close", "Save & Close"}, {"A&&&B", "A&B"}, {"End&", "End"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(c.shown, CVrxPToolbarButton::TextWithoutMnemonics(c.text)) << c.text;
}

// A button remembers its text's extent between layouts: a new text or
// another font in the DC must still be measured.
TEST(ToolbarButtonMeasureTest, AMeasuredButtonFollowsItsTextAndTheFont)
{
    FontDC dc;
    const CSize def(23, 22);
    CVrxPToolbarButton button(0, -1, "Open", FALSE, TRUE);
    EXPECT_EQ(CSize(dc.Width("Open") + 9, 22), button.MeasureSize(dc.Get(), def, TRUE));
    // The text is assigned straight to the field, with no call that could drop the remembered
    // extent, so measuring has to notice the change itself.
    button.text = "Open the file";
    const int nRegular = dc.Width("Open the file");
    EXPECT_EQ(CSize(nRegular + 9, 22), button.MeasureSize(dc.Get(), def, TRUE));

    LOGFONT logFont = {};
    VrxPGlobals().fontRegular.GetLogFont(&logFont);
    // Multiplying keeps the sign of lfHeight, which says whether it means the character height or
    // the cell height.
    logFont.lfHeight *= 3;
    HFONT hLarge = ::CreateFontIndirect(&logFont);
    HDC hDC = dc.Get()->GetSafeHdc();
    HGDIOBJ hOld = ::SelectObject(hDC, hLarge);
    const int nLarge = dc.Width("Open the file");
    // Makes sure the two fonts give different widths; otherwise a stale extent would pass the next
    // check.
    ASSERT_GT(nLarge, nRegular);
    EXPECT_EQ(CSize(nLarge + 9, 22), button.MeasureSize(dc.Get(), def, TRUE));
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hLarge);
    // Back with the first font, the extent remembered from the large one must not be used either.
    EXPECT_EQ(CSize(nRegular + 9, 22), button.MeasureSize(dc.Get(), def, TRUE));
}

TEST(ToolBarSizesTest, LargeSizesAreTheSizesScaledWhileTheOptionIsOn)
{
    SharedSizes kept;
    CVrxPToolBar::SetSizes(23, 22, 16, 15);
    EXPECT_EQ(CSize(23, 22), CVrxPToolBar::LargeButtonSize()) << "off: the normal sizes";
    EXPECT_EQ(CSize(16, 15), CVrxPToolBar::LargeImageSize());
    CVrxPToolBar::SetLargeIcons(TRUE);
    EXPECT_EQ(CSize(46, 44), CVrxPToolBar::LargeButtonSize());
    EXPECT_EQ(CSize(32, 30), CVrxPToolBar::LargeImageSize());
    // Changed while the option is on: 21 becomes 42 in the large size at once, while ButtonSize()
    // still reports the unscaled 21.
    CVrxPToolBar::SetSizes(21, 21, 15, 15);
    EXPECT_EQ(CSize(42, 42), CVrxPToolBar::LargeButtonSize()) << "sizes set while on are scaled at once";
    EXPECT_EQ(CSize(21, 21), CVrxPToolBar::ButtonSize());
    CVrxPToolBar::SetLargeIcons(FALSE);
    EXPECT_EQ(CSize(21, 21), CVrxPToolBar::LargeButtonSize());
    EXPECT_EQ(CSize(15, 15), CVrxPToolBar::LargeImageSize());
}

TEST(ToolBarSizesTest, MenuSizesFollowTheToolbarSizesUntilSet)
{
    SharedSizes kept;
    CVrxPToolBar::SetSizes(25, 24, 18, 17);
    EXPECT_EQ(CSize(18, 17), CVrxPToolBar::EffectiveMenuImageSize());
    EXPECT_EQ(CSize(25, 24), CVrxPToolBar::EffectiveMenuButtonSize());
    // From here on the menu has sizes of its own. The SharedSizes destructor sets them back to -1
    // so that later tests see them follow the toolbar again.
    CVrxPToolBar::SetMenuSizes(CSize(30, 26), CSize(20, 20));
    EXPECT_EQ(CSize(20, 20), CVrxPToolBar::EffectiveMenuImageSize());
    EXPECT_EQ(CSize(30, 26), CVrxPToolBar::EffectiveMenuButtonSize());
}

TEST(ToolBarSizesTest, SetSizesGivesTheSharedListsTheImageSize)
{
    // Declared first and so destroyed last, after both lists below. Its destructor calls SetSizes,
    // which reaches the registered lists, so they have to be taken back before the test ends.
    SharedSizes kept;
    CVrxPToolbarImageList shared;
    CVrxPToolbarImageList user;
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &shared);
    CVrxPToolbarImageList* pOldUser = CVrxPToolBar::UserImageList();
    CVrxPToolBar::SetUserImageList(&user);
    CVrxPToolBar::SetSizes(26, 25, 20, 19);
    EXPECT_EQ(CSize(20, 19), shared.GetImageSize());
    EXPECT_EQ(CSize(20, 19), user.GetImageSize());
    CVrxPToolBar::SetUserImageList(pOldUser);
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
}

// A locked bar keeps the sizes its resource gave it; unlocked bars share
// theirs, and a bar that does not follow large icons stays small.
TEST(ToolBarSizesTest, ALockedBarHasItsOwnSizesAndLoadingSetsTheSharedOnes)
{
    SharedSizes kept;
    CVrxPToolbarImageList shared;
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &shared);
    // Chosen unlike the sizes in the resource, so it shows whether a load changed the shared
    // sizes.
    CVrxPToolBar::SetSizes(30, 30, 24, 24);
    const CSize padding = CVrxPVisualManager::Instance()->QueryButtonExtraSize();

    // Only bars with windows hear of the large-icons option.
    TestMdiFrame frame;
    ASSERT_TRUE(OpenBarFrame(frame, "sizes", CRect(20, 20, 620, 320)));
    CVrxPToolbarImageList own;
    CVrxPToolBar locked;
    ASSERT_TRUE(CreateBarOn(frame, locked));
    locked.SetOwnImages(&own);
    EXPECT_EQ(nullptr, locked.GetPrivateImages()) << "not locked yet, and no images";
    // The TRUE locks the bar. Its images go to its own list, and the shared 30 by 30 stays as it
    // was.
    ASSERT_TRUE(locked.LoadToolbarResource(IDR_TEST_TOOLBAR, 0, 0, TRUE));
    EXPECT_EQ(&own, locked.GetPrivateImages());
    EXPECT_EQ(CSize(30, 30), CVrxPToolBar::ButtonSize()) << "a locked bar leaves the shared sizes";
    EXPECT_EQ(CSize(16, 15), locked.GetEffectiveImageSize());
    // The 16 by 15 image plus 6 each way gives 22 by 21. The visual manager's extra size is added
    // on top.
    EXPECT_EQ(CSize(22, 21) + padding, locked.GetEffectiveButtonSize()) << "the image and 6 px";

    CVrxPToolBar unlocked;
    ASSERT_TRUE(CreateBarOn(frame, unlocked, dockedBarStyle, dockedBarId + 1));
    // Unlocked, the same resource replaces the shared 30 by 30 with 22 by 21 and gives the shared
    // list its image size.
    ASSERT_TRUE(unlocked.LoadToolbarResource(IDR_TEST_TOOLBAR));
    EXPECT_EQ(nullptr, unlocked.GetPrivateImages()) << "its images are the shared ones";
    EXPECT_EQ(CSize(22, 21), CVrxPToolBar::ButtonSize());
    EXPECT_EQ(CSize(16, 15), CVrxPToolBar::ImageSize());
    EXPECT_EQ(CSize(16, 15), shared.GetImageSize());

    CVrxPToolBar::SetLargeIcons(TRUE);
    EXPECT_EQ(CSize(32, 30), locked.GetEffectiveImageSize());
    // The 22 by 21 is doubled before the padding is added; the padding itself is not scaled.
    EXPECT_EQ(CSize(44, 42) + padding, locked.GetEffectiveButtonSize());
    EXPECT_EQ(CSize(44, 42) + padding, unlocked.GetEffectiveButtonSize());
    // Affects this bar alone, so the option stays on while its sizes go back to the normal ones.
    unlocked.FollowLargeIcons(FALSE);
    EXPECT_EQ(CSize(22, 21) + padding, unlocked.GetEffectiveButtonSize());
    EXPECT_EQ(CSize(16, 15), unlocked.GetEffectiveImageSize());

    frame.DestroyWindow();
    locked.SetOwnImages(nullptr);
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
}

namespace
{
// The sizes in kept are read when the fixture is constructed, before SetUp loads a resource that
// changes them. They are put back when it is destroyed, after TearDown has unregistered images.
class TextLabelRowsTest : public DockedBarTest<>
{
protected:
    TextLabelRowsTest() : DockedBarTest("labels", CRect(20, 20, 820, 420)) {}
    void SetUp() override
    {
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
        DockedBarTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that method alone, so it is asked for
        // here before the bar is used.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
        ASSERT_EQ(3, bar.ButtonCount());
        // The texts are set before the bar is docked and shown. Index 1 is the separator.
        bar.ButtonAt(0)->text = "Connect";
        bar.ButtonAt(2)->text = "Up";
        ASSERT_TRUE(DockAndShow(frame, bar));
    }
    void TearDown() override
    {
        DockedBarTest::TearDown();
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    }

    CVrxPToolbarImageList images;
    SharedSizes kept;
};
} // namespace

// Without labels the buttons are the shared button size; with them each is
// as wide as its label allows and every row as tall as the tallest label.
TEST_F(TextLabelRowsTest, LabelsMakeTallerRowsWithButtonsAtExactPlaces)
{
    const CSize padding = CVrxPVisualManager::Instance()->QueryButtonExtraSize();
    const CSize button = CSize(22, 21) + padding;
    // A bar without labels is still high enough for a line of text when that is taller than the
    // button.
    const int nHeight = std::max(VrxPGlobals().textHeight, static_cast<int>(button.cy));
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    const int x0 = rectClient.left + 1;
    EXPECT_EQ(CRect(x0, rectClient.top, x0 + button.cx, rectClient.top + nHeight), bar.ButtonAt(0)->rect);
    EXPECT_EQ(CRect(x0 + button.cx, rectClient.top, x0 + button.cx + 8, rectClient.top + nHeight),
              bar.ButtonAt(1)->rect);
    EXPECT_EQ(0, bar.ComputeTextLabelHeight()) << "no labels";

    bar.ShowTextLabels(TRUE);
    windriver::pump();
    FontDC dc;
    // The wrapping limit is three times the padded button width, not three times the plain 22.
    const CSize connect = dc.Label("Connect", button);
    const CSize up = dc.Label("Up", button);
    // The taller label decides for the whole row, and one pixel is added, as for a single measured
    // button.
    const int nRow = button.cy + std::max(connect.cy, up.cy) + 1;
    EXPECT_EQ(nRow, bar.ComputeTextLabelHeight());
    EXPECT_EQ(nRow, bar.EffectiveButtonHeight()) << "labels make the rows taller";
    // Read again, because the bar has changed its height with the labels.
    bar.GetClientRect(&rectClient);
    const int nConnect = std::max(static_cast<int>(button.cx), static_cast<int>(connect.cx) + 6) + 12;
    const int nUp = std::max(static_cast<int>(button.cx), static_cast<int>(up.cx) + 6) + 12;
    const int y0 = rectClient.top;
    EXPECT_EQ(CRect(x0, y0, x0 + nConnect, y0 + nRow), bar.ButtonAt(0)->rect);
    EXPECT_EQ(CRect(x0 + nConnect, y0, x0 + nConnect + 8, y0 + nRow), bar.ButtonAt(1)->rect);
    // The places follow from adding up the widths: the first button at x0, the 8 px separator
    // after nConnect, and this one 8 px further on.
    EXPECT_EQ(CRect(x0 + nConnect + 8, y0, x0 + nConnect + 8 + nUp, y0 + nRow), bar.ButtonAt(2)->rect);
    CRect insets(0, 0, 0, 0);
    bar.ApplyBorderInsets(insets, TRUE);
    // The insets start from an empty rectangle, so what is kept free at the bottom comes back as a
    // negative number, and subtracting it adds to the height.
    EXPECT_EQ(nRow + insets.top - insets.bottom, bar.CalcBarSize(FALSE, TRUE).cy);

    bar.ShowTextLabels(FALSE);
    windriver::pump();
    EXPECT_EQ(nHeight, bar.EffectiveButtonHeight());
    EXPECT_EQ(button.cx, bar.ButtonAt(0)->rect.Width()) << "the image alone again";
}

// Floating with text labels, a row shorter than the bar stands in its middle.
TEST_F(TextLabelRowsTest, AFloatingBarWithLabelsCentresItsRows)
{
    bar.ShowTextLabels(TRUE);
    // The floating bar needs the dynamic style to be laid out in several rows.
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_SIZE_DYNAMIC);
    ASSERT_TRUE(bar.FloatBar(CRect(100, 100, 200, 200), CVrxPControlBar::dockToRecentPlace, TRUE));
    windriver::pump();
    // The width of the first button plus 4 has no room for the last one, which therefore starts a
    // second row.
    bar.SizeForLength(bar.ButtonAt(0)->rect.Width() + 4, FALSE);
    bar.RecalcBarLayout();
    windriver::pump();
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    const CRect connect = bar.ButtonAt(0)->rect;
    const CRect up = bar.ButtonAt(2)->rect;
    ASSERT_GT(up.top, connect.top) << "two rows";
    // Without spare room in the second row, a row placed at the left could not be told from a
    // centred one.
    ASSERT_LT(up.Width() + 4, connect.Width());
    const int nLeft = up.left - (rectClient.left + 1);
    const int nRight = rectClient.right - up.right;
    // An odd remainder cannot be halved: 13 spare pixels give 6 and 7, hence the tolerance of one.
    EXPECT_LE(std::abs(nLeft - nRight), 1) << "left " << nLeft << ", right " << nRight;
}

// A bar in a rebar leaves its size to its band: the band learns the least
// width (a button's), the height (taller with text labels) and the width the
// buttons would like.
TEST(ToolBarRebarBandTest, TheBandTakesTheBarsSizesAsLabelsComeAndGo)
{
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "rebar", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 300)));
    CVrxPReBar rebar;
    ASSERT_TRUE(rebar.CreateEx(0, REBARCLASSNAME, "", WS_CHILD | WS_VISIBLE | CCS_NODIVIDER, CRect(0, 0, 600, 80),
                               &frame, 0xE804));
    CVrxPToolBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&rebar, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE830));
    // The first letter is added to the number, so O, S and P give three different commands.
    for (const char* text : {"Open", "Save", "Print"})
        bar.InsertButtonCopy(CVrxPToolbarButton(0x8500 + static_cast<UINT>(text[0]), -1, text, FALSE, TRUE));
    REBARBANDINFO band = {};
    band.cbSize = sizeof(band);
    band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE;
    band.hwndChild = bar.GetSafeHwnd();
    // A placeholder that the bar has to replace: the loop below expects its real height in the
    // band.
    band.cyMinChild = 5;
    ASSERT_NE(0, rebar.SendMessage(RB_INSERTBAND, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band)));

    int nPlainHeight = 0;
    // The plain state comes first so that nPlainHeight is set before the labels are compared with
    // it. The third round shows that the band goes back when the labels do.
    for (const BOOL bLabels : {FALSE, TRUE, FALSE})
    {
        bar.ShowTextLabels(bLabels);
        REBARBANDINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
        ASSERT_NE(0, rebar.SendMessage(RB_GETBANDINFO, 0, reinterpret_cast<LPARAM>(&info)));
        const CSize size = bar.CalcBarSize(FALSE, TRUE);
        EXPECT_EQ(static_cast<UINT>(CVrxPToolBar::ButtonSize().cx), info.cxMinChild) << bLabels;
        EXPECT_EQ(static_cast<UINT>(size.cy), info.cyMinChild) << bLabels;
        EXPECT_EQ(static_cast<UINT>(size.cx), info.cxIdeal) << bLabels;
        if (!bLabels)
            nPlainHeight = size.cy;
        else
            EXPECT_GT(size.cy, nPlainHeight) << "labels make the band taller";
    }
    frame.DestroyWindow();
}

// Rows wrap where the next button would pass the width; a separator never
// starts a row, the button before the one that does not fit ends it, and a
// docked bar starts no row that would reach the height limit.
TEST(ToolBarWrapButtonsTest, MarksTheRowsEndsForAWidth)
{
    CVrxPToolBar bar;
    // Without text each button is 23 wide, and the separator is 8, so the items measure 23, 23, 8,
    // 23 and 23.
    for (UINT nID : {901u, 902u})
        bar.InsertButtonCopy(CVrxPToolbarButton(nID, 0, nullptr, FALSE, TRUE));
    bar.InsertSeparatorAt(-1);
    for (UINT nID : {903u, 904u})
        bar.InsertButtonCopy(CVrxPToolbarButton(nID, 0, nullptr, FALSE, TRUE));
    const int nUnlimited = 0x7FFF;
    // At 60 the first three items take 54 and the next button would reach 77, so the separator
    // ends the row. At 46 two buttons fit exactly and the separator hangs past the edge. At 30
    // each button needs its own row. With rows 22 high and a limit of 30 a second row starts at
    // 22, but a third would start at 44 and is not begun.
    const struct
    {
        int width;
        int heightLimit;
        int rows;
        std::vector<BOOL> wraps;
    } cases[] = {
        {nUnlimited, nUnlimited, 1, {0, 0, 0, 0, 0}},
        {60, nUnlimited, 2, {0, 0, 1, 0, 0}},
        {46, nUnlimited, 2, {0, 0, 1, 0, 0}},
        {30, nUnlimited, 4, {1, 0, 1, 1, 0}},
        {30, 30, 2, {1, 0, 0, 0, 0}},
    };
    FontDC dc;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " wide, rows below " << c.heightLimit);
        // The cases run on one bar, so each call must also clear old marks: the last case expects
        // 0 at indexes 2 and 3, which the case before it had set.
        EXPECT_EQ(c.rows, bar.WrapButtons(c.width, c.heightLimit, dc.Get(), 23, 22));
        std::vector<BOOL> wraps;
        for (int i = 0; i < bar.ButtonCount(); i++)
            wraps.push_back(bar.ButtonAt(i)->wrap);
        EXPECT_EQ(c.wraps, wraps);
    }
}
