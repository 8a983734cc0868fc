// Button sizes in a fixed font: the regular and compact forms with large,
// small or no images, one- and two-line labels, arrows of popups, the menu
// item and quick access forms. Expected sizes are built from the text's
// extent as the DC measures it.

#include "RibbonTestFixtures.h"

#include "foundation/CVrxPMenuGlyphs.h"
#include "ribbon/CVrxPRibbonButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
struct Metrics
{
    int W;  // the label's one-line width
    int H;  // the line height
    CSize arrow;
};

struct SizeCase
{
    const char* name;
    const char* label;
    int nSmall;
    int nLarge;
    // 0: no popup, 1: a menu, split, 2: a menu, not split
    int nPopup;
    bool bMenuItem;
    bool bQuickAccess;
    std::function<CSize(const Metrics&)> regular;
    std::function<CSize(const Metrics&)> compact;
};

class RibbonButtonSize : public ::testing::TestWithParam<SizeCase>
{
protected:
    void SetUp() override
    {
        FillImages(category);
        ASSERT_TRUE(CVrxPMenuGlyphs::EnsureLoaded());
    }
    CVrxPRibbonCategory category;
    FixedFontDC dc;
};

TEST_P(RibbonButtonSize, RegularAndCompactFollowTheForms)
{
    const SizeCase& c = GetParam();
    CVrxPRibbonButton button(300, c.label, c.nSmall, c.nLarge);
    button.AttachToCategory(&category);
    HMENU hMenu = nullptr;
    if (c.nPopup != 0)
    {
        hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, 301, _T("Item"));
        button.SetMenu(hMenu, TRUE);
        button.SetSplit(c.nPopup == 1);
    }
    button.SetMenuItemMode(c.bMenuItem);
    button.SetQuickAccess(c.bQuickAccess);
    button.MeasureLabel(&dc);
    CSize extent = CString(c.label).IsEmpty() ? CSize(0, 0) : dc.Extent(c.label);
    Metrics m{static_cast<int>(extent.cx), static_cast<int>(extent.cy), CVrxPMenuGlyphs::GetImageSize()};
    EXPECT_EQ(c.regular(m), button.RegularSize(&dc)) << c.name;
    EXPECT_EQ(c.compact(m), button.CompactSize(&dc)) << c.name;
    button.SetCompact(TRUE);
    EXPECT_EQ(c.compact(m), button.CurrentSize(&dc)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RibbonButtonSize,
    ::testing::Values(
        // Both images: the large image over the label, which reserves two
        // lines; compact: the small image beside the label.
        SizeCase{"both images", "Paste", 0, 0, 0, false, false,
                 [](const Metrics& m) { return CSize(std::max(m.W, 32) + 10, 32 + 8 + 2 * m.H); },
                 [](const Metrics& m) { return CSize(5 + 10 + m.W + 16, std::max(m.H, 16) + 4); }},
        // A split menu adds the arrow and two arrow margins to the compact
        // form; the regular form keeps the label's lines.
        SizeCase{"both images, menu", "Paste", 0, 0, 1, false, false,
                 [](const Metrics& m) { return CSize(std::max(m.W, 32) + 10, 32 + 8 + 2 * m.H); },
                 [](const Metrics& m) {
                     return CSize(5 + 10 + m.W + 16 + m.arrow.cx + 4, std::max(m.H, 16) + 4);
                 }},
        // Only a small image: the one-line form; compact shows the image alone.
        SizeCase{"small image", "Cut", 0, -1, 0, false, false,
                 [](const Metrics& m) { return CSize(16 + m.W + 15, std::max(m.H, 16) + 4); },
                 [](const Metrics&) { return CSize(10 + 16, 16 + 4); }},
        // A split menu with a valid id: arrow and arrow margin; compact:
        // arrow and margin before the image.
        SizeCase{"small image, split menu", "Cut", 0, -1, 1, false, false,
                 [](const Metrics& m) { return CSize(16 + m.W + 15 + m.arrow.cx + 2, std::max(m.H, 16) + 4); },
                 [](const Metrics& m) { return CSize(m.arrow.cx + 2 + 10 + 16, 16 + 4); }},
        // Not split: the arrow alone.
        SizeCase{"small image, whole menu", "Cut", 0, -1, 2, false, false,
                 [](const Metrics& m) { return CSize(16 + m.W + 15 + m.arrow.cx, std::max(m.H, 16) + 4); },
                 [](const Metrics& m) { return CSize(m.arrow.cx + 2 + 10 + 16, 16 + 4); }},
        // No image: the label, and twice the vertical margin more.
        SizeCase{"text only", "Text", -1, -1, 0, false, false,
                 [](const Metrics& m) { return CSize(m.W + 15, m.H + 8); },
                 [](const Metrics& m) { return CSize(m.W + 10, m.H + 4); }},
        // No label: the margin is 3.
        SizeCase{"image only", "", 0, -1, 0, false, false, [](const Metrics&) { return CSize(16 + 6, 16 + 4); },
                 [](const Metrics&) { return CSize(6 + 16, 16 + 4); }},
        // A menu item with a large image: the one-line form with the large image.
        SizeCase{"menu item", "Paste", 0, 0, 0, true, false,
                 [](const Metrics& m) { return CSize(32 + m.W + 15, std::max(m.H, 32) + 4); },
                 [](const Metrics& m) { return CSize(5 + 10 + m.W + 16, std::max(m.H, 16) + 4); }},
        // The quick access toolbar: the small image or 16 x 16, margins 3.
        SizeCase{"quick access, no image", "Go", -1, -1, 0, false, true,
                 [](const Metrics&) { return CSize(16 + 6, 16 + 6); },
                 [](const Metrics&) { return CSize(16 + 6, 16 + 6); }},
        SizeCase{"quick access, menu", "Go", 0, 0, 1, false, true,
                 [](const Metrics& m) { return CSize(16 + 6 + m.arrow.cx + 2, 16 + 6); },
                 [](const Metrics& m) { return CSize(16 + 6 + m.arrow.cx + 2, 16 + 6); }}),
    [](const ::testing::TestParamInfo<SizeCase>& info) {
        std::string name = info.param.name;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

class RibbonButtonLabel : public ::testing::Test
{
protected:
    void SetUp() override { FillImages(category); }
    CVrxPRibbonCategory category;
    FixedFontDC dc;
};

TEST_F(RibbonButtonLabel, AOneLineLabelWithAPopupReservesASecondLineForTheArrow)
{
    CVrxPRibbonButton plain(1, _T("Paste"), 0, 0);
    CVrxPRibbonButton withMenu(2, _T("Paste"), 0, 0);
    withMenu.SetMenu(::CreatePopupMenu(), TRUE);
    for (CVrxPRibbonButton* pButton : {&plain, &withMenu})
    {
        pButton->AttachToCategory(&category);
        pButton->MeasureLabel(&dc);
    }
    CSize extent = dc.Extent(_T("Paste"));
    EXPECT_EQ(CSize(extent.cx, extent.cy), plain.GetWrappedSize());
    EXPECT_EQ(CSize(extent.cx, 2 * extent.cy), withMenu.GetWrappedSize());
}

TEST_F(RibbonButtonLabel, ALongLabelWrapsOnTwoLinesAtMostFourImagesWide)
{
    CVrxPRibbonButton button(1, _T("Format the selected paragraph"), 0, 0);
    button.AttachToCategory(&category);
    button.MeasureLabel(&dc);
    int H = dc.Extent(_T("Format")).cy;
    CSize wrapped = button.GetWrappedSize();
    EXPECT_EQ(2 * H, wrapped.cy);
    EXPECT_GT(wrapped.cx, 48);
    EXPECT_LE(wrapped.cx, 4 * 32);
    EXPECT_EQ(CSize(std::max(static_cast<int>(wrapped.cx), 32) + 10, 32 + 8 + 2 * H), button.RegularSize(&dc));
}

TEST_F(RibbonButtonLabel, TheMarginFollowsTheLabel)
{
    CVrxPRibbonButton button;
    EXPECT_EQ(3, button.GetHorizontalMargin());
    button.AssignLabel(_T("Label"));
    EXPECT_EQ(5, button.GetHorizontalMargin());
    button.AssignLabel(nullptr);
    EXPECT_EQ(3, button.GetHorizontalMargin());
    EXPECT_STREQ("", button.GetLabel());
}

TEST_F(RibbonButtonLabel, AnImageIndexBeyondTheListGivesNoImage)
{
    CVrxPRibbonButton button(1, _T("x"), 4, 9);
    button.AttachToCategory(&category);
    EXPECT_EQ(CSize(0, 0), button.QueryImageSize(0));
    EXPECT_EQ(CSize(0, 0), button.QueryImageSize(1));
    CVrxPRibbonButton copy;
    copy.CloneStateFrom(button);
    CVrxPRibbonButton source(1, _T("x"), 3, 3);
    source.AttachToCategory(&category);
    copy.LinkToOriginal(&source);
    // A copy answers its source's images.
    EXPECT_EQ(CSize(32, 32), copy.QueryImageSize(0));
    EXPECT_EQ(CSize(16, 16), copy.QueryImageSize(1));
}
}
