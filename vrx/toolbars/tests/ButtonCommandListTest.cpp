// A button drawn as a row of the customise dialog's command lists, read
// back from the pixels of an off-screen row.

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/customize/CVrxPCustomizeCommandList.h"

#include "TestMdiFrame.h"
#include "SolidImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const COLORREF standardColor = RGB(200, 0, 0);
const COLORREF userColor = RGB(0, 0, 200);
const COLORREF menuColor = RGB(0, 160, 0);

// One list row drawn off screen, with the bars' font.
class RowPicture
{
public:
    static constexpr int width = 200;
    static constexpr int height = 24;

    RowPicture()
        : m_hScreen(::GetDC(NULL)), m_hDC(::CreateCompatibleDC(m_hScreen)),
          m_hBitmap(::CreateCompatibleBitmap(m_hScreen, width, height)), m_hOldBitmap(::SelectObject(m_hDC, m_hBitmap)),
          m_hOldFont(::SelectObject(m_hDC, VrxPGlobals().fontRegular.GetSafeHandle()))
    {
    }
    ~RowPicture()
    {
        ::SelectObject(m_hDC, m_hOldFont);
        ::SelectObject(m_hDC, m_hOldBitmap);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_hDC);
        ::ReleaseDC(NULL, m_hScreen);
    }
    RowPicture(const RowPicture&) = delete;
    RowPicture& operator=(const RowPicture&) = delete;

    int Draw(CVrxPToolbarButton& button, BOOL bSelected)
    {
        return button.DrawInCommandList(CDC::FromHandle(m_hDC), CRect(0, 0, width, height), bSelected);
    }
    // As a button of a horizontal bar, at the row's left end.
    void DrawOnBar(CVrxPToolbarButton& button, CVrxPToolbarImageList& images)
    {
        ::PatBlt(m_hDC, 0, 0, width, height, WHITENESS);
        button.Draw(CDC::FromHandle(m_hDC), CRect(0, 0, height, height), &images, TRUE, FALSE, FALSE, FALSE, FALSE);
    }
    COLORREF At(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    int Count(COLORREF color) const
    {
        int nCount = 0;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                nCount += At(x, y) == color ? 1 : 0;
        return nCount;
    }
    // The leftmost column holding a pixel unlike the row's right end, inside
    // the selection's frame.
    int FirstInkFrom(int x) const
    {
        const COLORREF background = At(width - 4, height / 2);
        for (; x < width - 4; x++)
            for (int y = 3; y < height - 3; y++)
                if (At(x, y) != background)
                    return x;
        return -1;
    }
    int TextWidth(const char* lpszText) const
    {
        SIZE size = {};
        ::GetTextExtentPoint32(m_hDC, lpszText, static_cast<int>(strlen(lpszText)), &size);
        return size.cx;
    }

private:
    HDC m_hScreen;
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOldBitmap;
    HGDIOBJ m_hOldFont;
};

class ButtonCommandListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HBITMAP hStandard = SolidImage(standard.GetImageSize(), standardColor);
        HBITMAP hUser = SolidImage(user.GetImageSize(), userColor);
        ASSERT_EQ(0, standard.AppendImage(hStandard));
        ASSERT_EQ(0, user.AppendImage(hUser));
        ::DeleteObject(hStandard);
        ::DeleteObject(hUser);
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &standard);
        CVrxPToolBar::SetUserImageList(&user);
    }
    void TearDown() override
    {
        CVrxPToolBar::SetUserImageList(nullptr);
        CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    }

    CVrxPToolbarImageList standard;
    CVrxPToolbarImageList user;
};
} // namespace

TEST_F(ButtonCommandListTest, ImageAtTheCornerTextAfterTheColumnAndTheWidthUsed)
{
    const CSize sizeImage = CVrxPToolBar::EffectiveMenuImageSize();
    const struct
    {
        const char* name;
        int image;
        BOOL user;
        BOOL selected;
        COLORREF imageColor;
    } cases[] = {
        {"a standard image", 0, FALSE, FALSE, standardColor},
        {"a standard image, selected", 0, FALSE, TRUE, standardColor},
        {"a user image", 0, TRUE, FALSE, userColor},
        {"no image", -1, FALSE, FALSE, CLR_INVALID},
    };
    for (const auto& c : cases)
    {
        CVrxPToolbarButton button(0, c.image, "Open", c.user, TRUE);
        RowPicture row;
        const int nUsed = row.Draw(button, c.selected);
        EXPECT_EQ(sizeImage.cx + 10 + row.TextWidth("Open"), nUsed) << c.name;
        if (c.imageColor != CLR_INVALID)
        {
            EXPECT_EQ(c.imageColor, row.At(3, 3)) << c.name << ": the image's first pixel";
            EXPECT_EQ(sizeImage.cx * sizeImage.cy, row.Count(c.imageColor)) << c.name << ": the whole image, once";
            EXPECT_NE(c.imageColor, row.At(2, 2)) << c.name;
        }
        else
        {
            EXPECT_EQ(0, row.Count(standardColor) + row.Count(userColor)) << c.name;
        }
        const int nText = row.FirstInkFrom(sizeImage.cx + 6);
        EXPECT_GE(nText, sizeImage.cx + 10) << c.name << ": nothing between the column and the text";
        EXPECT_LT(nText, sizeImage.cx + 14) << c.name << ": the text starts at the offset";
    }
}

// The menu images stand for the toolbar images when they match them one for
// one; a user tool's command shows the tool's icon, in the list and on a bar.
TEST_F(ButtonCommandListTest, MenuImagesWhenTheyMatchAndAToolsIconForItsCommand)
{
    const UINT toolCommand = 0x7F10;
    CVrxPUserToolsManager tools(0x7F00, toolCommand, toolCommand + 9);
    CVrxPUserTool* pTool = tools.AppendTool();
    ASSERT_NE(nullptr, pTool);
    ASSERT_EQ(toolCommand, pTool->commandId);
    pTool->ChangeCommand("no such program.exe");
    ASSERT_NE(nullptr, pTool->GetIcon());
    CVrxPToolbarImageList menu;
    HBITMAP hMenu = SolidImage(menu.GetImageSize(), menuColor);
    ASSERT_EQ(0, menu.AppendImage(hMenu));
    ::DeleteObject(hMenu);
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listMenu, &menu);
    const CSize sizeImage = CVrxPToolBar::EffectiveMenuImageSize();
    const struct
    {
        const char* name;
        UINT command;
        COLORREF shown;
    } cases[] = {
        {"a command with a menu image", 0x8100, menuColor},
        {"a user tool's command", toolCommand, CLR_INVALID},
    };
    for (const auto& c : cases)
    {
        CVrxPToolbarButton button(c.command, 0, "Open", FALSE, TRUE);
        RowPicture row;
        row.Draw(button, FALSE);
        EXPECT_EQ(0, row.Count(standardColor)) << c.name << ": not the toolbar image";
        if (c.shown != CLR_INVALID)
            EXPECT_EQ(sizeImage.cx * sizeImage.cy, row.Count(c.shown)) << c.name;
        else
            EXPECT_LT(row.FirstInkFrom(0), sizeImage.cx + 6) << c.name << ": the icon is drawn in the image column";
        RowPicture bar;
        bar.DrawOnBar(button, standard);
        EXPECT_EQ(c.command == toolCommand ? 0 : sizeImage.cx * sizeImage.cy, bar.Count(standardColor))
            << c.name << " on a bar";
    }
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listMenu, nullptr);
}

// Selected, the image column is drawn highlighted over the selection: its
// pixels around the image differ from those of a row without an image.
TEST_F(ButtonCommandListTest, ASelectedRowHighlightsItsImageColumn)
{
    const CSize sizeImage = CVrxPToolBar::EffectiveMenuImageSize();
    const int nColumn = sizeImage.cx + 6;
    const CRect rectImage(3, 3, 3 + sizeImage.cx, 3 + sizeImage.cy);
    for (BOOL bSelected : {FALSE, TRUE})
    {
        CVrxPToolbarButton withImage(0, 0, "Open", FALSE, TRUE);
        CVrxPToolbarButton withoutImage(0, -1, "Open", FALSE, TRUE);
        RowPicture a;
        RowPicture b;
        a.Draw(withImage, bSelected);
        b.Draw(withoutImage, bSelected);
        int nDiffering = 0;
        for (int y = 0; y < RowPicture::height; y++)
            for (int x = 0; x < nColumn; x++)
                if (!rectImage.PtInRect(CPoint(x, y)) && a.At(x, y) != b.At(x, y))
                    nDiffering++;
        if (bSelected)
            EXPECT_GT(nDiffering, 0) << "the column is highlighted";
        else
            EXPECT_EQ(0, nDiffering) << "an unselected row has no column";
    }
}

// A row that is not selected shows its image faded when the look fades
// inactive images; a selected one shows it raised over a drop shade (4 px
// in, the image 2 px in) when the look shades hot images, unless the
// display is in high contrast.
TEST_F(ButtonCommandListTest, FadedWhenNotSelectedAndRaisedOverAShadeWhenSelected)
{
    const CSize sizeImage = CVrxPToolBar::EffectiveMenuImageSize();
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    CVrxPGlobals& globals = VrxPGlobals();
    const BOOL bShadeBefore = pLook->shadeHotImages;
    const BOOL bFadeBefore = pLook->fadeInactiveImages;
    const BOOL bContrastBefore = globals.highContrastBlack;
    standard.SetFadeAllDepths(TRUE);
    const struct
    {
        const char* name;
        BOOL selected;
        BOOL shade;
        BOOL fade;
        BOOL highContrast;
        int imageAt;
        BOOL shaded;
        BOOL faded;
    } cases[] = {
        {"plain", FALSE, FALSE, FALSE, FALSE, 3, FALSE, FALSE},
        {"not selected, fading look", FALSE, TRUE, TRUE, FALSE, 3, FALSE, TRUE},
        {"selected, fading look", TRUE, FALSE, TRUE, FALSE, 3, FALSE, FALSE},
        {"selected, shading look", TRUE, TRUE, FALSE, FALSE, 2, TRUE, FALSE},
        {"selected, shading look, high contrast", TRUE, TRUE, FALSE, TRUE, 3, FALSE, FALSE},
        {"selected, plain look", TRUE, FALSE, FALSE, FALSE, 3, FALSE, FALSE},
    };
    for (const auto& c : cases)
    {
        pLook->shadeHotImages = c.shade;
        pLook->fadeInactiveImages = c.fade;
        globals.highContrastBlack = c.highContrast;
        CVrxPToolbarButton button(0, 0, "Open", FALSE, TRUE);
        CVrxPToolbarButton withoutImage(0, -1, "Open", FALSE, TRUE);
        RowPicture row;
        RowPicture bare;
        row.Draw(button, c.selected);
        bare.Draw(withoutImage, c.selected);
        const int nAt = c.imageAt;
        const CPoint corner(nAt + sizeImage.cx - 1, nAt + sizeImage.cy - 1);
        if (c.faded)
        {
            EXPECT_EQ(0, row.Count(standardColor)) << c.name;
            EXPECT_NE(bare.At(corner.x, corner.y), row.At(corner.x, corner.y)) << c.name << ": drawn, faded";
        }
        else
        {
            EXPECT_EQ(standardColor, row.At(nAt, nAt)) << c.name;
            EXPECT_EQ(standardColor, row.At(corner.x, corner.y)) << c.name;
            EXPECT_EQ(sizeImage.cx * sizeImage.cy, row.Count(standardColor)) << c.name << ": the whole image, once";
        }
        EXPECT_NE(standardColor, row.At(nAt - 1, nAt - 1)) << c.name;
        // The shade shows below and right of the raised image only.
        const CPoint below(nAt + sizeImage.cx + 1, nAt + sizeImage.cy + 1);
        EXPECT_EQ(c.shaded, row.At(below.x, below.y) != bare.At(below.x, below.y)) << c.name << ": the shade";
    }
    pLook->shadeHotImages = bShadeBefore;
    pLook->fadeInactiveImages = bFadeBefore;
    globals.highContrastBlack = bContrastBefore;
}

namespace
{
// Notes how it is drawn as a command row.
class NotedRowButton : public CVrxPToolbarButton
{
public:
    NotedRowButton() : CVrxPToolbarButton(0x8600, -1, "Open", FALSE, TRUE) {}
    int DrawInCommandList(CDC* pDC, const CRect& rectRow, BOOL bSelected) override
    {
        rows.push_back(text.GetString());
        selected.push_back(bSelected);
        return usedWidth = CVrxPToolbarButton::DrawInCommandList(pDC, rectRow, bSelected);
    }
    void DrawCommandListPicture(CDC*, const CRect&, int nUsedWidth) override { pictureAt.push_back(nUsedWidth); }

    std::vector<std::string> rows;
    std::vector<BOOL> selected;
    std::vector<int> pictureAt;
    int usedWidth = -1;
};
} // namespace

// The customise dialog's list draws each row through its button, under the
// row's own text, and the button keeps its text.
TEST(CustomizeCommandListTest, RowsAreTheirButtonsDrawnUnderTheRowsText)
{
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "rows", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340)));
    CVrxPCustomizeCommandList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                            CRect(10, 10, 300, 200), &frame, 100));
    NotedRowButton button;
    const int nRow = list.AddString("FileOpen");
    list.SetItemDataPtr(nRow, &button);
    frame.ShowWindow(SW_SHOW);
    list.UpdateWindow();
    ASSERT_FALSE(button.rows.empty());
    EXPECT_EQ("FileOpen", button.rows.back());
    EXPECT_FALSE(button.selected.back());
    EXPECT_STREQ("Open", button.text) << "the button's own text comes back";
    ASSERT_FALSE(button.pictureAt.empty());
    EXPECT_EQ(button.usedWidth, button.pictureAt.back()) << "the picture follows the row's text";

    list.SetCurSel(nRow);
    list.UpdateWindow();
    EXPECT_EQ(::GetFocus() == list.GetSafeHwnd(), button.selected.back())
        << "a selected row is drawn selected while the list has the focus";
    frame.DestroyWindow();
}
