// The base look's tasks pane, bar backgrounds by bar class and button text
// colours, drawn into a 32-bit DIB: pixels whose colour and place the
// look's own rules give.

#include "themes/CVrxPVisualManager.h"

#include "docking/frames/CVrxPCaptionBar.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/tests/TestCanvas.h"
#include "gdi/CImageList.h"
#include "panes/navigation/CVrxPOutlookBarPane.h"
#include "panes/navigation/CVrxPOutlookButton.h"
#include "panes/navigation/CTasksPaneTaskItem.h"
#include "panes/navigation/CTasksPaneGroupItem.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "themes/tests/LookTestBackground.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"

#include <gtest/gtest.h>

namespace
{
const COLORREF kRed = RGB(200, 0, 0);

// Google Test builds a new fixture for each test, so pane, group and look start fresh. g refers to
// the object that VrxPGlobals() returns, so a colour a test writes there outlives the test; SetUp
// refreshes the colours before they are read into expectations.
class PanesLookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPGlobals().RefreshSysColors();
        ASSERT_TRUE(CVrxPMenuGlyphs::EnsureLoaded());
        // The look gets at the pane's settings through this pointer, and tests swap it to change
        // the kind of group.
        group.pane = &pane;
        group.captionRect = CRect(0, 0, 200, 25);
        group.name = "Group";
    }
    CVrxPGlobals& g = VrxPGlobals();
    CVrxPVisualManager look{TRUE};
    CVrxPTasksPane pane;
    CTasksPaneGroupItem group;
};

// An opaque square of one colour.
class SolidIcon
{
public:
    // Builds the icon from two bitmaps of the same size: the colour, and a mask of zeros, which
    // makes an icon's pixels opaque. CreateIconIndirect copies both, so the canvases may go when
    // the constructor ends.
    SolidIcon(int nSize, COLORREF color)
    {
        TestCanvas colour(nSize, nSize, color);
        TestCanvas mask(nSize, nSize, RGB(0, 0, 0));
        ICONINFO info = {};
        info.fIcon = TRUE;
        info.hbmColor = static_cast<HBITMAP>(::GetCurrentObject(colour.DC().GetSafeHdc(), OBJ_BITMAP));
        info.hbmMask = static_cast<HBITMAP>(::GetCurrentObject(mask.DC().GetSafeHdc(), OBJ_BITMAP));
        m_hIcon = ::CreateIconIndirect(&info);
    }
    ~SolidIcon() { ::DestroyIcon(m_hIcon); }
    HICON Handle() const { return m_hIcon; }

private:
    HICON m_hIcon;
};

// Samples each caption twice: (150, 3) lies right of the short name and shows the fill, while the
// left half is counted for the exact text colour. The count is a lower bound because it depends on
// the font.
TEST_F(PanesLookTest, GroupCaptionFillAndTextColourByKindOfGroup)
{
    struct Case
    {
        const char* kind;
        BOOL special;
        BOOL toolBox;
        COLORREF fill;
        COLORREF text;
    };
    // A classic grey shadow, dark enough for the toolbox page's white name.
    g.colorBarShade = RGB(128, 128, 128);
    // The rows copy the colours out of g, so the shade has to be set before the table is built.
    const Case cases[] = {{"plain", FALSE, FALSE, g.colorBarFace, g.colorWindowText},
                          {"special", TRUE, FALSE, g.colorSelection, g.colorWindow},
                          {"toolbox page", FALSE, TRUE, g.colorBarShade, g.colorWindow}};
    for (const Case& c : cases)
    {
        CVrxPToolBoxEx toolBox;
        // The look's indent keeps the name off the shade's left column.
        toolBox.captionIndentH = -1;
        group.pane = c.toolBox ? &toolBox : &pane;
        group.special = c.special;
        TestCanvas canvas(200, 25, kBack);
        look.PaintTaskGroupCaption(&canvas.DC(), &group, FALSE, FALSE, FALSE);
        EXPECT_EQ(c.fill, canvas.Pixel(150, 3)) << c.kind;
        EXPECT_GT(canvas.Count(CRect(0, 0, 100, 25), c.text), 10) << c.kind << ": the name in its colour";
        if (c.toolBox)
        {
            EXPECT_EQ(kBack, canvas.Pixel(0, 12)) << "the shade leaves the left column";
            EXPECT_EQ(kBack, canvas.Pixel(150, 24)) << "and the bottom row";
        }
    }
}

// The third argument marks the group as hot and the fifth asks for the collapse button. The hot
// text colour is used although the group is special, and the second canvas shows that the frame
// goes away when the group is cold.
TEST_F(PanesLookTest, HotGroupWithButtonUsesItsHotColourAndFramesTheCollapseButton)
{
    group.hotTextColor = RGB(0, 150, 0);
    group.special = TRUE;
    TestCanvas canvas(200, 25, kBack);
    look.PaintTaskGroupCaption(&canvas.DC(), &group, TRUE, FALSE, TRUE);
    EXPECT_GT(canvas.Count(CRect(0, 0, 100, 25), RGB(0, 150, 0)), 10);
    // The button's corner: right - (glyph + 1) / 2 - (caption height + 1) / 2.
    const CSize glyph = CVrxPMenuGlyphs::GetImageSize();
    // 13 is half the caption height of 25, rounded up. For a 9 x 9 glyph the corner would be (200
    // - 5 - 13, 25 - 5 - 13) = (182, 7), and the frame pixels sampled below would be (181, 6) and
    // (191, 16).
    const CPoint corner(200 - (glyph.cx + 1) / 2 - 13, 25 - (glyph.cy + 1) / 2 - 13);
    EXPECT_EQ(g.colorWindow, canvas.Pixel(corner.x - 1, corner.y - 1)) << "raised frame: light top-left";
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(corner.x + glyph.cx, corner.y + glyph.cy)) << "dark bottom-right";
    EXPECT_GT(canvas.Count(CRect(corner, glyph), RGB(0, 0, 0)), 3) << "the up arrow of an expanded group";
    EXPECT_EQ(0, canvas.Count(CRect(100, 0, 200, 25), RGB(0, 150, 0))) << "the text stops before the button";

    TestCanvas cold(200, 25, kBack);
    look.PaintTaskGroupCaption(&cold.DC(), &group, FALSE, FALSE, TRUE);
    EXPECT_EQ(g.colorSelection, cold.Pixel(corner.x - 1, corner.y - 1)) << "no frame when not hot";
}

// Asks for the collapse button as the test above does, but on a toolbox page. The centre row of 25
// is 12, so the box starts at row 8: (6, 8) is its corner, (10, 12) its middle, and (8, 10) lies
// between the frame and the plus.
TEST_F(PanesLookTest, ToolBoxPageCaptionShowsAnExpandBoxAndNoCollapseButton)
{
    CVrxPToolBoxEx toolBox;
    group.pane = &toolBox;
    group.collapsed = TRUE;
    TestCanvas canvas(200, 25, kBack);
    look.PaintTaskGroupCaption(&canvas.DC(), &group, TRUE, FALSE, TRUE);
    // The box: 6 to 15 across, the vertical centre - 4 to + 5.
    EXPECT_EQ(g.colorBarText, canvas.Pixel(6, 8)) << "the box's frame";
    EXPECT_EQ(g.colorBarText, canvas.Pixel(10, 12)) << "the plus";
    EXPECT_EQ(g.colorBarFace, canvas.Pixel(8, 10)) << "the box's face";
    EXPECT_EQ(g.colorBarShade, canvas.Pixel(190, 12)) << "no collapse button in a toolbox";
}

// At (2, 8) the 16-pixel icon covers columns 2 to 17 and rows 8 to 23. The red samples are
// opposite corners and the background ones lie just outside the first, which fixes the place to
// the pixel.
TEST_F(PanesLookTest, GroupIconSitsByTheMarginAndTheVerticalIndent)
{
    SolidIcon icon(16, kRed);
    group.icon = icon.Handle();
    group.iconSize = CSize(16, 16);
    // y = bottom - 16 - (25 - 16 - 7) / 2 = 8; x = left + 5 / 2.
    TestCanvas canvas(200, 25, kBack);
    look.PaintTaskGroupIcon(&canvas.DC(), &group, 5, FALSE, FALSE, FALSE);
    EXPECT_EQ(kRed, canvas.Pixel(2, 8));
    EXPECT_EQ(kRed, canvas.Pixel(17, 23));
    EXPECT_EQ(kBack, canvas.Pixel(1, 8));
    EXPECT_EQ(kBack, canvas.Pixel(2, 7));
    // An indent set on the pane replaces the 7 in the formula above: 25 - 16 - (25 - 16 - 1) / 2 =
    // 5, so the icon now starts at row 5.
    pane.captionIndentV = 1;
    TestCanvas indented(200, 25, kBack);
    look.PaintTaskGroupIcon(&indented.DC(), &group, 5, FALSE, FALSE, FALSE);
    EXPECT_EQ(kBack, indented.Pixel(2, 4)) << "the pane's indent: (25 - 16 - 1) / 2 = 4 above the bottom";
    EXPECT_EQ(kRed, indented.Pixel(2, 5));
}

// A task with command 0 is a label and keeps its plain colour even when hot; for a command,
// disabled wins over hot. The other two colours must not occur at all, so text drawn partly in a
// wrong colour fails too.
TEST_F(PanesLookTest, TaskTextColourByKindAndState)
{
    const COLORREF kPlain = RGB(0, 0, 170);
    const COLORREF kHot = RGB(0, 170, 0);
    struct Case
    {
        const char* kind;
        UINT command;
        BOOL enabled;
        BOOL hot;
        COLORREF expected;
    };
    const Case cases[] = {{"label", 0, TRUE, TRUE, kPlain},
                          {"command", 1, TRUE, FALSE, kPlain},
                          {"hot command", 1, TRUE, TRUE, kHot},
                          {"disabled command", 1, FALSE, TRUE, g.colorGrayText}};
    for (const Case& c : cases)
    {
        CTasksPaneTaskItem task;
        task.group = &group;
        task.rect = CRect(0, 0, 120, 16);
        task.text = "Task text";
        task.commandId = c.command;
        task.enabled = c.enabled;
        task.textColor = kPlain;
        task.hotTextColor = kHot;
        TestCanvas canvas(120, 16, kBack);
        look.PaintTask(&canvas.DC(), &task, nullptr, c.hot, 0);
        EXPECT_GT(canvas.Count(CRect(0, 0, 120, 16), c.expected), 5) << c.kind;
        for (COLORREF other : {kPlain, kHot, g.colorGrayText})
        {
            if (other != c.expected)
            {
                EXPECT_EQ(0, canvas.Count(CRect(0, 0, 120, 16), other)) << c.kind;
            }
        }
    }
}

// The text starts at the image width plus the gap: -1 on the pane stands for the look's own
// taskIconTextGap, and 20 gives 16 + 20 = 36. No text pixel may lie left of that column.
TEST_F(PanesLookTest, TaskTextFollowsItsImageAndTheIconGap)
{
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    SolidIcon icon(16, kRed);
    ASSERT_EQ(0, images.Add(icon.Handle()));
    const COLORREF kText = RGB(0, 0, 170);
    for (int nGap : {-1, 20})
    {
        pane.iconTextGap = nGap;
        const int xText = 16 + (nGap == -1 ? look.taskIconTextGap : nGap);
        CTasksPaneTaskItem task;
        task.group = &group;
        task.rect = CRect(0, 0, 140, 16);
        task.text = "Task";
        task.image = 0;
        task.textColor = kText;
        TestCanvas canvas(140, 16, kBack);
        look.PaintTask(&canvas.DC(), &task, &images, FALSE, 0);
        EXPECT_EQ(kRed, canvas.Pixel(0, 0)) << "the image at the top-left corner";
        EXPECT_EQ(0, canvas.Count(CRect(0, 0, xText, 16), kText)) << nGap;
        EXPECT_GT(canvas.Count(CRect(xText, 0, 140, 16), kText), 5) << nGap;
    }
}

// The line is row 16 / 2 = 8. The other 15 rows must still hold 100 * 15 background pixels, which
// also proves that a separator's text is left out.
TEST_F(PanesLookTest, SeparatorTaskIsALineAcrossTheMiddle)
{
    CTasksPaneTaskItem task;
    task.separator = TRUE;
    task.text = "not drawn";
    task.rect = CRect(0, 0, 100, 16);
    TestCanvas canvas(100, 16, kBack);
    look.PaintTask(&canvas.DC(), &task, nullptr, FALSE, 0);
    EXPECT_EQ(100, canvas.Count(CRect(0, 8, 100, 9), g.colorBarFace));
    EXPECT_EQ(100 * 15, canvas.Count(CRect(0, 0, 100, 16), kBack));
}

// The look gets a plain CWnd pointer and has to find the bar's class from the object. In the loop
// the clip rectangle equals the bar, so 20 x 10 = 200 pixels must have the fill.
TEST_F(PanesLookTest, BarBackgroundByBarClass)
{
    const CRect rect(0, 0, 20, 10);
    CVrxPCaptionBar captionBar;
    CVrxPOutlookBarPane outlook;
    outlook.backColor = RGB(30, 40, 50);
    CVrxPPopupMenuBar plainMenu;
    CVrxPPopupMenuBar whiteMenu;
    whiteMenu.whiteBackground = TRUE;
    struct Case
    {
        const char* kind;
        CWnd* bar;
        COLORREF fill;
    };
    const Case cases[] = {{"caption bar", &captionBar, g.colorBarShade},
                          {"outlook pane", &outlook, RGB(30, 40, 50)},
                          {"popup menu bar", &plainMenu, g.colorBarFace},
                          {"white popup menu bar", &whiteMenu, g.colorWindow}};
    for (const Case& c : cases)
    {
        TestCanvas canvas(20, 10, kBack);
        look.PaintBarBackground(&canvas.DC(), c.bar, rect, rect);
        EXPECT_EQ(200, canvas.Count(rect, c.fill)) << c.kind;
    }
    captionBar.m_backColor = RGB(9, 8, 7);
    TestCanvas clipped(20, 10, kBack);
    look.PaintBarBackground(&clipped.DC(), &captionBar, rect, CRect(0, 0, 5, 10));
    EXPECT_EQ(50, clipped.Count(rect, RGB(9, 8, 7))) << "a caption bar fills its clip rectangle only";
}

// From (1, 1) the 3 x 2 tiles start at columns 1, 4 and 7 and rows 1, 3 and 5, and each start
// shows the red pixel. The rectangle ends before column 8 and row 6, so the last tile keeps one
// column and one row. The empty clip rectangle does not stop the fill.
TEST_F(PanesLookTest, OutlookPaneTilesItsImageFromTheTopLeftCorner)
{
    TestCanvas image(3, 2, RGB(10, 10, 10));
    image.DC().SetPixel(0, 0, RGB(250, 0, 0));
    CBitmap tile;
    ASSERT_TRUE(tile.CreateCompatibleBitmap(&image.DC(), 3, 2));
    CDC tileDC;
    tileDC.CreateCompatibleDC(&image.DC());
    CBitmap* pOld = tileDC.SelectObject(&tile);
    tileDC.BitBlt(0, 0, 3, 2, &image.DC(), 0, 0, SRCCOPY);
    // GDI lets a bitmap be selected into one DC at a time, so the tile is released here before the
    // look uses it through its handle.
    tileDC.SelectObject(pOld);

    CVrxPOutlookBarPane outlook;
    outlook.backImage = static_cast<HBITMAP>(tile.GetSafeHandle());
    TestCanvas canvas(10, 6, kBack);
    look.PaintBarBackground(&canvas.DC(), &outlook, CRect(1, 1, 8, 6), CRect());
    EXPECT_EQ(kBack, canvas.Pixel(0, 0));
    EXPECT_EQ(RGB(250, 0, 0), canvas.Pixel(1, 1));
    EXPECT_EQ(RGB(250, 0, 0), canvas.Pixel(4, 3));
    EXPECT_EQ(RGB(250, 0, 0), canvas.Pixel(7, 5)) << "the last tile is cut at the rectangle";
    EXPECT_EQ(RGB(10, 10, 10), canvas.Pixel(2, 1));
    EXPECT_EQ(kBack, canvas.Pixel(8, 5));
}

// hotTextColor is a static of the toolbar class, so it is saved and put back. The checks between
// are EXPECTs, which carry on after a failure and so reach the restoring line.
TEST_F(PanesLookTest, ButtonTextColourByClassAndState)
{
    const COLORREF savedHot = CVrxPToolBar::hotTextColor;
    CVrxPToolbarButton button;
    EXPECT_EQ(g.colorBarText, look.QueryButtonTextColor(&button, 0));
    EXPECT_EQ(g.colorBarText, look.QueryButtonTextColor(&button, CVrxPVisualManager::stateHighlighted))
        << "the toolbar's control text colour defaults to the bar text";
    // Once set, the hot colour applies to the highlighted state and not to the pressed one, and a
    // disabled button stays grey even while highlighted.
    CVrxPToolBar::hotTextColor = RGB(0, 0, 200);
    EXPECT_EQ(RGB(0, 0, 200), look.QueryButtonTextColor(&button, CVrxPVisualManager::stateHighlighted));
    EXPECT_EQ(g.colorBarText, look.QueryButtonTextColor(&button, CVrxPVisualManager::statePressed));
    button.style = CVrxPToolbarButton::styleDisabled;
    EXPECT_EQ(g.colorGrayText, look.QueryButtonTextColor(&button, CVrxPVisualManager::stateHighlighted));
    CVrxPToolBar::hotTextColor = savedHot;

    CVrxPOutlookButton outlook;
    g.colorShade = RGB(128, 128, 128);
    EXPECT_EQ(g.colorWindow, look.QueryButtonTextColor(&outlook, 0)) << "light text on the dark pane";
    EXPECT_EQ(g.colorWindow, look.QueryButtonTextColor(&outlook, CVrxPVisualManager::stateHighlighted));
    outlook.style = CVrxPToolbarButton::styleDisabled;
    EXPECT_EQ(g.colorFace, look.QueryButtonTextColor(&outlook, 0));
}

// Both checked buttons are painted on one canvas in turn. The first must leave 20 x 20 = 400
// background pixels, so what changes afterwards comes from the second.
TEST_F(PanesLookTest, OutlookButtonsGetNoHalftoneAndADarkFrame)
{
    CVrxPOutlookButton outlook;
    outlook.style = CVrxPToolbarButton::styleChecked;
    TestCanvas face(20, 20, kBack);
    look.PaintButtonFace(&face.DC(), &outlook, CRect(0, 0, 20, 20), 0);
    EXPECT_EQ(400, face.Count(CRect(0, 0, 20, 20), kBack));
    CVrxPToolbarButton plain;
    plain.style = CVrxPToolbarButton::styleChecked;
    look.PaintButtonFace(&face.DC(), &plain, CRect(0, 0, 20, 20), 0);
    EXPECT_LT(face.Count(CRect(0, 0, 20, 20), kBack), 400) << "an ordinary checked button gets it";

    // The pressed frames lie side by side, the outlook button's in columns 0 to 9 and the ordinary
    // one's in 10 to 19. Their left edges differ, dark shade against shade, and (9, 5) is the
    // first one's light right edge.
    TestCanvas frames(20, 10, kBack);
    look.PaintButtonFrame(&frames.DC(), &outlook, CRect(0, 0, 10, 10), CVrxPVisualManager::statePressed);
    look.PaintButtonFrame(&frames.DC(), &plain, CRect(10, 0, 20, 10), CVrxPVisualManager::statePressed);
    EXPECT_EQ(g.colorBarDarkShade, frames.Pixel(0, 5));
    EXPECT_EQ(g.colorBarShade, frames.Pixel(10, 5));
    EXPECT_EQ(g.colorBarLightEdge, frames.Pixel(9, 5));
}
} // namespace
