// A menu button drawn as a popup item: a text too long for the menu's width
// limit ends in "...", an item that forces the menu arrow gets a split
// arrow part, the check cell is painted as a button of its own where the
// look asks for it, disabled texts are etched and submenu arrows follow the
// text colour. A bar of its own kind draws the menu's separators its way.
#include "foundation/CVrxPGlobals.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/menus/CVrxPShowAllButton.h"

#include "TestMdiFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

// A look that notes the painting calls an item makes of it; its options
// are set before it is made the look.
class CRecordingMenuLook : public CVrxPVisualManager
{
    // The look is created through its runtime class and so by the constructor without arguments,
    // which is why the options and the notes are static.
    DECLARE_DYNCREATE(CRecordingMenuLook)
public:
    // The style is copied at the time of the call, because an item may change its style bits
    // between two painting calls and put them back afterwards.
    struct Call
    {
        std::string what;
        CRect rect;
        int nState;
        UINT nStyle;
    };
    // This option and the next are read each time an item asks, so a change takes effect at once.
    static BOOL fullWidth;
    static BOOL omitsCheckedFrame;
    // Read only by the constructor, so it has to be set before the look is selected.
    static BOOL marksChecks;
    // Grows with every painting call and is never emptied here; a test clears it just before the
    // drawing it wants to look at.
    static std::vector<Call> calls;
    // A hot item's text colour that no glyph bitmap has.
    static constexpr COLORREF hotText = RGB(190, 30, 40);

    CRecordingMenuLook() { markCheckedMenuImages = marksChecks; }
    BOOL UsesFullWidthMenuHighlight() override { return fullWidth; }
    BOOL SuppressesCheckedImageFrame() override { return omitsCheckedFrame; }
    COLORREF QueryHighlightedMenuTextColor(CVrxPPopupMenuBar* pBar, CVrxPToolbarButton* pItem,
                                           BOOL bDisabled) override
    {
        // Only a hot, enabled item gets the special colour. A null item asks for the colour of a
        // cold one and goes to the base class, as does a disabled item.
        return pItem != nullptr && !bDisabled ? hotText
                                              : CVrxPVisualManager::QueryHighlightedMenuTextColor(pBar, pItem, bDisabled);
    }
    // This and the other painting overrides take a note and draw nothing, so what does reach the
    // bitmap was painted by the item itself or by functions not overridden here.
    void PaintButtonFace(CDC*, CVrxPToolbarButton* pButton, CRect rect, int nState) override
    {
        calls.push_back({"face", rect, nState, pButton->style});
    }
    void PaintButtonFrame(CDC*, CVrxPToolbarButton* pButton, CRect rect, int nState) override
    {
        calls.push_back({"frame", rect, nState, pButton->style});
    }
    // The call carries no state, so 0 is noted. The text colour passed by pointer is left as it
    // was.
    void PaintMenuItemHighlight(CDC*, CVrxPToolbarButton* pButton, CRect rect, COLORREF*) override
    {
        calls.push_back({"highlight", rect, 0, pButton->style});
    }
    void PaintMenuCheckMark(CDC*, CVrxPToolbarButton* pButton, CRect rect, BOOL bHighlighted, BOOL) override
    {
        // The flag is turned into the look's state value, so that expected calls can be written
        // with one number for all kinds of painting.
        calls.push_back({"check", rect, bHighlighted ? stateHighlighted : 0, pButton->style});
    }
    // No button comes with this call, so its style is noted as 0; the drop-down arrow is treated
    // the same way.
    void PaintShowAllButton(CDC*, CRect rect, int nState) override { calls.push_back({"show all", rect, nState, 0}); }
    void PaintDropDownArrow(CDC*, CRect rect, BOOL bHighlighted) override
    {
        calls.push_back({"arrow", rect, bHighlighted ? stateHighlighted : 0, 0});
    }
};
IMPLEMENT_DYNCREATE(CRecordingMenuLook, CVrxPVisualManager)
BOOL CRecordingMenuLook::fullWidth = FALSE;
BOOL CRecordingMenuLook::omitsCheckedFrame = FALSE;
BOOL CRecordingMenuLook::marksChecks = FALSE;
std::vector<CRecordingMenuLook::Call> CRecordingMenuLook::calls;

namespace
{
const UINT kShort = 100, kLong = 101;

bool IsInk(COLORREF color)
{
    // All three channels must be dark, so the pale fringe of smoothed letters does not count as
    // ink.
    return GetRValue(color) < 96 && GetGValue(color) < 96 && GetBValue(color) < 96;
}

// The rows the ink of the item's last inked columns spans: three dots keep
// to a few rows, a clipped capital fills the text height.
int InkHeightAtTheEnd(HDC hDC, const CRect& rect, int nColumns)
{
    // The first pass goes from the right edge leftwards, column by column, and ends at the first
    // column with any ink. An item without ink gives a height of 0.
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
    // Top and bottom start crossed over, so the first inked pixel sets both of them.
    int nTop = rect.bottom, nBottom = rect.top - 1;
    // Takes nColumns columns ending with the last inked one: with nRight at 150 and 8 columns
    // these are 143 to 150.
    for (int x = nRight - nColumns + 1; x <= nRight; x++)
        for (int y = rect.top; y < rect.bottom; y++)
            if (IsInk(::GetPixel(hDC, x, y)))
            {
                nTop = std::min(nTop, y);
                nBottom = std::max(nBottom, y);
            }
    // Both rows count, so ink in rows 12 and 13 gives a height of 2.
    return nBottom - nTop + 1;
}

class PopupMenuItemDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts each test without a selected look, even when an earlier test stopped before it
        // could drop its own. Tests that need the recording look select it themselves.
        CVrxPVisualManager::SelectClass(nullptr);
        ASSERT_TRUE(frame.Create(nullptr, "items", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 450, 350)));
    }
    void TearDown() override
    {
        // Closes a popup left open by a failed ASSERT, before its frame is destroyed.
        if (CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup())
            pOpen->CloseChain();
        windriver::pump();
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
    // Set before CreatePopup, so that the limit is known when the menu is laid out.
    pPopup->maxWidth = nLimit;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE));
    windriver::pump();
    CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
    bar.UpdateWindow();
    CRect rectBar;
    bar.GetWindowRect(&rectBar);
    EXPECT_LE(rectBar.Width(), nLimit) << "the menu keeps to its limit";
    ASSERT_EQ(2, bar.ButtonCount());
    // The flag is kept for each item by itself: the short label fits although its neighbour had to
    // be cut.
    EXPECT_TRUE(bar.ButtonAt(0)->textFits);
    EXPECT_FALSE(bar.ButtonAt(1)->textFits);

    HDC hDC = ::GetDC(bar.GetSafeHwnd());
    // The long label is made of capitals only, so a text merely clipped at the edge would end in
    // ink of full letter height. Dots stay within three rows.
    EXPECT_LE(InkHeightAtTheEnd(hDC, bar.ButtonAt(1)->rect, 8), 3) << "the text ends in dots";
    ::ReleaseDC(bar.GetSafeHwnd(), hDC);
    pPopup->CloseChain();
    windriver::pump();
    ::DestroyMenu(hMenu);
}

TEST_F(PopupMenuItemDrawTest, ALabelIsCutFromItsEndUntilItFitsWithTheEllipsis)
{
    // FitLabel gets this same DC, so the widths worked out here and those it works with come from
    // one font.
    CClientDC dc(&frame);
    ::SelectObject(dc.GetSafeHdc(), VrxPGlobals().fontRegular.GetSafeHandle());
    const auto width = [&dc](const CString& text) {
        CRect rect(0, 0, 0, 0);
        // DT_CALCRECT only measures: the empty rectangle grows to the size of the text and nothing
        // is drawn.
        dc.DrawText(text, &rect, DT_SINGLELINE | DT_CALCRECT);
        return rect.Width();
    };
    const CString label = "Properties of the selection";
    struct Case
    {
        int nWidth;
        const char* why;
    };
    // The widths are taken from the font in use instead of being fixed numbers, so the limits are
    // met exactly: a label of just the right width stays whole, and one pixel less forces a cut.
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
        // When not one character fits, the ellipsis is returned although it is itself wider than
        // the room, as with a width of 2; hence the exception for an empty remainder.
        EXPECT_TRUE(kept.IsEmpty() || width(fitted) <= c.nWidth);
        // One more character would have been too wide. If \"Prop\" was kept, \"Prope...\" has to
        // exceed the width, so cutting too much fails as well as cutting too little.
        EXPECT_GT(width(label.Left(kept.GetLength() + 1) + "..."), c.nWidth) << "no more than needed was cut";
    }
}

// The override is all that sets this item apart: it has a command and a text but no menu.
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
    // Made to match the screen's DC and not the memory DC, which still holds its one-pixel
    // monochrome bitmap and would give a bitmap without colours.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(screen.GetSafeHdc(), 200, 24);
    // Kept so that it can be selected back at the end: GDI does not delete a bitmap that is still
    // selected into a DC.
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
        // The bitmap is used for both items, so it is wiped each time; otherwise the first item's
        // split line would still be there for the second.
        dc.FillSolidRect(&rect, RGB(255, 255, 255));
        pItem->DrawAsMenuItem(&dc, rect, FALSE, FALSE, TRUE, FALSE);
        // DrawAsMenuItem sets the arrow part while drawing, so it has to be read afterwards. It
        // stays empty for the plain command.
        EXPECT_EQ(bForced, !pItem->itemArrowPart.IsRectEmpty());
        if (!bForced)
            continue;
        EXPECT_EQ(rect.right, pItem->itemArrowPart.right);
        EXPECT_GT(pItem->itemArrowPart.left, rect.CenterPoint().x) << "the arrow part is the item's right end";
        // The line stands in the column just before the arrow part; it is probed at half the
        // item's height, away from the edges.
        EXPECT_EQ(shade, ::GetPixel(dc.GetSafeHdc(), pItem->itemArrowPart.left - 1, rect.CenterPoint().y))
            << "the split line";
    }
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}

// An item without an image, drawn outside a popup bar: the image cell is
// the margin in from the item's left.
TEST_F(PopupMenuItemDrawTest, TheCheckCellIsPaintedAsAButtonWhereTheLookLeavesTheImageColumnAlone)
{
    CClientDC screen(&frame);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    HBITMAP hBitmap = ::CreateCompatibleBitmap(screen.GetSafeHdc(), 200, 24);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    const CRect rect(0, 0, 200, 24);
    using Call = CRecordingMenuLook::Call;
    constexpr int hot = CVrxPVisualManager::stateHighlighted, pressed = CVrxPVisualManager::statePressed;
    // The two style bits compared below; other bits an item may carry are masked out.
    constexpr UINT checked = CVrxPToolbarButton::styleChecked, marked = CVrxPToolbarMenuButton::styleMarkedCheck;
    struct Case
    {
        const char* why;
        // The first three set up the look, the next two the item's state, and the last is passed
        // on to DrawAsMenuItem to keep the highlight away.
        BOOL bFullWidth, bOmitsFrame, bMarks, bChecked, bHot, bNoHighlight;
        // The calls in order: what, state, the style bits they saw.
        std::vector<std::tuple<std::string, int, UINT>> expected;
    };
    // With the narrow highlight the face comes first and the highlight beside it; with the full
    // one the row's highlight is painted first and the cell on top of it. The mark bit is expected
    // in the frame's call only: the check that follows no longer sees it.
    const Case cases[] = {
        {"narrow highlight, hot: a hot face, then the highlight beside it", FALSE, FALSE, FALSE, FALSE, TRUE, FALSE,
         {{"face", hot, 0}, {"highlight", 0, 0}}},
        {"narrow highlight, checked: a pressed face, a pressed frame, the mark", FALSE, FALSE, FALSE, TRUE, FALSE,
         FALSE, {{"face", pressed, checked}, {"frame", pressed, checked}, {"check", 0, checked}}},
        {"narrow highlight, no highlight asked: no face", FALSE, FALSE, FALSE, FALSE, TRUE, TRUE, {}},
        {"full highlight, hot: only the row's highlight", TRUE, FALSE, FALSE, FALSE, TRUE, FALSE,
         {{"highlight", 0, 0}}},
        {"full highlight, checked and hot in a marking look: the frame sees the mark", TRUE, FALSE, TRUE, TRUE, TRUE,
         FALSE,
         {{"highlight", 0, checked},
          {"face", hot, checked},
          {"frame", pressed, checked | marked},
          {"check", hot, checked}}},
        {"full highlight, checked and hot, the look marks nothing", TRUE, FALSE, FALSE, TRUE, TRUE, FALSE,
         {{"highlight", 0, checked}, {"face", hot, checked}, {"frame", pressed, checked}, {"check", hot, checked}}},
        {"full highlight, checked, the look omits the frame: the mark alone", TRUE, TRUE, FALSE, TRUE, FALSE, FALSE,
         {{"check", 0, checked}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        // Set before SelectClass, because the constructor takes over marksChecks when the look is
        // made.
        CRecordingMenuLook::fullWidth = c.bFullWidth;
        CRecordingMenuLook::omitsCheckedFrame = c.bOmitsFrame;
        CRecordingMenuLook::marksChecks = c.bMarks;
        CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CRecordingMenuLook));
        CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
        ASSERT_TRUE(pLook->IsKindOf(RUNTIME_CLASS(CRecordingMenuLook)));
        // Emptied right before drawing, so that the notes hold the calls of this one item.
        CRecordingMenuLook::calls.clear();
        CVrxPToolbarMenuButton item(kShort, NULL, -1, "&Wrap");
        if (c.bChecked)
            item.style |= checked;
        item.DrawAsMenuItem(&dc, rect, FALSE, c.bHot, TRUE, c.bNoHighlight);
        // The mark bit set for the frame must be gone again, or it would stay with the item and
        // show in later drawings.
        EXPECT_EQ(c.bChecked ? checked : 0u, item.style) << "the style comes back as it was";

        // With a margin of 2 and an image 16 wide, nImageRight is 0 + 4 + 16 = 20. The cell is
        // then (1, 1, 21, 23) beside a narrow highlight and (2, 1, 20, 22) inside a full one,
        // where it leaves the row's border free.
        const int m = pLook->QueryMenuTextMargin();
        const int nImageRight = rect.left + 2 * m + CVrxPToolBar::EffectiveMenuImageSize().cx;
        const CRect rectCell = c.bFullWidth ? CRect(rect.left + 2, rect.top + 1, nImageRight, rect.bottom - 2)
                                            : CRect(rect.left + m - 1, rect.top + 1, nImageRight + 1, rect.bottom - 1);
        const std::vector<Call>& calls = CRecordingMenuLook::calls;
        // Has to stop the test when it fails, since the loop uses one index for both lists.
        ASSERT_EQ(c.expected.size(), calls.size());
        for (size_t i = 0; i < calls.size(); i++)
        {
            SCOPED_TRACE(calls[i].what);
            EXPECT_EQ(std::get<0>(c.expected[i]), calls[i].what);
            EXPECT_EQ(std::get<1>(c.expected[i]), calls[i].nState);
            EXPECT_EQ(std::get<2>(c.expected[i]), calls[i].nStyle & (checked | marked));
            // The row's highlight is left out here, because it does not cover the check cell.
            if (calls[i].what == "face" || calls[i].what == "frame" || calls[i].what == "check")
            {
                EXPECT_EQ(rectCell, calls[i].rect);
            }
        }
    }
    CVrxPVisualManager::SelectClass(nullptr);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}

// The ink of a symbol-font arrow: its tallest column lies on the side it
// points away from.
int ArrowTipSide(HDC hDC, const CRect& rect, COLORREF ink)
{
    // Ink is counted column by column, and the tallest column is the arrow's base. Heights of 7,
    // 5, 3, 1 in columns 180 to 183 put the base 0 from the first and 3 from the last, which gives
    // 1 for right; the mirrored heights give -1.
    int nTallest = 0, xTallest = -1, xFirst = -1, xLast = -1;
    for (int x = rect.left; x < rect.right; x++)
    {
        int nInk = 0;
        for (int y = rect.top; y < rect.bottom; y++)
            nInk += ::GetPixel(hDC, x, y) == ink ? 1 : 0;
        if (nInk == 0)
            continue;
        xFirst = xFirst < 0 ? x : xFirst;
        xLast = x;
        // Of columns equally tall the first one is kept.
        if (nInk > nTallest)
        {
            nTallest = nInk;
            xTallest = x;
        }
    }
    // No pixel in exactly the wanted colour: 0 matches neither direction, so a missing or wrongly
    // coloured arrow fails the check.
    if (xTallest < 0)
        return 0;
    return xTallest - xFirst < xLast - xTallest ? 1 : -1;
}

TEST_F(PopupMenuItemDrawTest, ASubmenuArrowTakesTheTextColourAndDisabledTextIsEtchedWhereTheLookSaysSo)
{
    CClientDC screen(&frame);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    HBITMAP hBitmap = ::CreateCompatibleBitmap(screen.GetSafeHdc(), 200, 24);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    const CRect rect(0, 0, 200, 24);
    // Almost black but not quite: even black ink differs from it in an exact comparison, and it is
    // much too dark to be counted as a light pixel.
    const COLORREF paper = RGB(1, 2, 3);
    // As the popup's bar paints its items.
    dc.SetBkMode(TRANSPARENT);
    // The option is static and keeps what an earlier test set, so it is given its value here.
    CRecordingMenuLook::fullWidth = FALSE;
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CRecordingMenuLook));
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const CVrxPGlobals& globals = VrxPGlobals();

    struct Case
    {
        const char* why;
        BOOL bHot, bDisabled, bEtched;
    };
    const Case cases[] = {
        {"cold", FALSE, FALSE, TRUE},
        {"hot", TRUE, FALSE, TRUE},
        {"disabled in an etching look", FALSE, TRUE, TRUE},
        {"disabled in a look that does not etch", FALSE, TRUE, FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        // Changed on the live look, so it holds for the drawing that follows.
        pLook->embossDisabled = c.bEtched;
        // The submenu id is enough to make the item draw an arrow; no menu has to be attached.
        CVrxPToolbarMenuButton item(CVrxPToolbarMenuButton::submenuId, NULL, -1, "&Recent");
        if (c.bDisabled)
            item.style |= CVrxPToolbarButton::styleDisabled;
        dc.FillSolidRect(&rect, paper);
        item.DrawAsMenuItem(&dc, rect, FALSE, c.bHot, TRUE, FALSE);
        // Asks for the colour as a popup item does: with the item while it is hot and with null
        // while it is not.
        const COLORREF text = pLook->QueryHighlightedMenuTextColor(nullptr, c.bHot ? &item : nullptr, c.bDisabled);
        // Only the right end is searched, because the label has the same colour as the arrow and
        // would spoil the count of columns.
        const CRect rectArrow(rect.right - 24, rect.top, rect.right, rect.bottom);
        EXPECT_EQ(1, ArrowTipSide(dc.GetSafeHdc(), rectArrow, text)) << "an arrow in the text colour points right";
        if (c.bHot)
        {
            EXPECT_EQ(CRecordingMenuLook::hotText, text);
        }
        const CRect rectLabel(rect.left, rect.top, rect.CenterPoint().x, rect.bottom);
        // Smoothed text blends into the paper: a light copy shows as pixels
        // brighter than the grey text can make.
        const auto light = [&globals](COLORREF color) {
            // The bound lies halfway between grey text and light edge: with red values of 128 and
            // 255 it is 383 / 2 = 191. Grey text blended with the dark paper stays below it.
            return GetRValue(color) > (GetRValue(globals.colorGrayText) + GetRValue(globals.colorLightEdge)) / 2;
        };
        int nLight = 0;
        for (int x = rectLabel.left; x < rectLabel.right; x++)
            for (int y = rectLabel.top; y < rectLabel.bottom; y++)
                nLight += light(::GetPixel(dc.GetSafeHdc(), x, y)) ? 1 : 0;
        // Both conditions are needed. The cold and hot cases run in an etching look too and must
        // show no light pixel, so the etching is tied to the disabled state.
        EXPECT_EQ(c.bDisabled && c.bEtched, nLight > 0) << "the etched copy of the label";
    }
    CVrxPVisualManager::SelectClass(nullptr);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}

// The look's calls, as (what, rectangle, state) for the cases below.
using PaintStep = std::tuple<std::string, CRect, int>;

std::vector<PaintStep> Steps()
{
    // Leaves out the style bits, so that the result can be compared with a list of expected steps
    // in one go, order included.
    std::vector<PaintStep> steps;
    for (const CRecordingMenuLook::Call& call : CRecordingMenuLook::calls)
        steps.emplace_back(call.what, call.rect, call.nState);
    return steps;
}

TEST_F(PopupMenuItemDrawTest, TheShowAllItemIsAButtonFaceWithTheGlyphFramedWhileHotOrPressed)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CRecordingMenuLook));
    CClientDC screen(&frame);
    // The glyph and the frame are expected one pixel in from the face on every side.
    const CRect rect(0, 0, 50, 16), inner(1, 1, 49, 15);
    constexpr int hot = CVrxPVisualManager::stateHighlighted, pressed = CVrxPVisualManager::statePressed;
    struct Case
    {
        const char* why;
        BOOL bHighlighted;
        UINT nStyle;
        std::vector<PaintStep> expected;
    };
    // The face and the frame get the look's state values, while the glyph is expected to get 0 at
    // rest, 1 when pressed and 2 when hot. Without either state there is no frame at all.
    const Case cases[] = {
        {"cold", FALSE, 0, {{"face", rect, 0}, {"show all", inner, 0}}},
        {"hot", TRUE, 0, {{"face", rect, hot}, {"show all", inner, 2}, {"frame", inner, hot}}},
        {"pressed", FALSE, CVrxPToolbarButton::stylePressed,
         {{"face", rect, pressed}, {"show all", inner, 1}, {"frame", inner, pressed}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        CVrxPShowAllButton item;
        item.style = c.nStyle;
        CRecordingMenuLook::calls.clear();
        item.Draw(&screen, rect, nullptr, TRUE, FALSE, c.bHighlighted, TRUE, FALSE);
        EXPECT_EQ(c.expected, Steps());
    }
    CVrxPShowAllButton item;
    // The size suggested, 23 x 22, must have no effect: the item has a fixed size of its own.
    EXPECT_EQ(CSize(CVrxPShowAllButton::itemWidth, CVrxPShowAllButton::ItemHeight()),
              item.MeasureSize(&screen, CSize(23, 22), TRUE));
    CVrxPVisualManager::SelectClass(nullptr);
}

// A row of the customise dialog's command lists: a menu shows its drop-down
// arrow across the row, a plain command none.
TEST_F(PopupMenuItemDrawTest, ACommandListRowOfAMenuShowsTheDropDownArrow)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CRecordingMenuLook));
    CClientDC screen(&frame);
    const CRect row(0, 0, 180, 20);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, kShort, "&Open");
    struct Case
    {
        const char* why;
        UINT nID;
        HMENU hMenu;
        bool bArrow;
    };
    // An id of 0 makes a menu even without a handle, while another id needs one; the last two
    // cases differ in nothing but the handle.
    const Case cases[] = {
        {"a new, empty menu", 0, NULL, true},
        {"a command with a menu", kLong, hMenu, true},
        {"a plain command", kLong, NULL, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        CVrxPToolbarMenuButton button(c.nID, c.hMenu, -1, "Menu");
        CRecordingMenuLook::calls.clear();
        const int nWidth = button.DrawInCommandList(&screen, row, TRUE);
        const std::vector<PaintStep> steps = Steps();
        // Other painting calls may come before or after; what counts is an arrow over the whole
        // row in the highlighted state, noted as 2.
        const bool bArrow = std::find(steps.begin(), steps.end(), PaintStep("arrow", row, 2)) != steps.end();
        EXPECT_EQ(c.bArrow, bArrow);
        if (c.bArrow)
        {
            EXPECT_EQ(row.Width(), nWidth);
        }
    }
    ::DestroyMenu(hMenu);
    CVrxPVisualManager::SelectClass(nullptr);
}

// A submenu item of a popup points its arrow the way the popup runs.
TEST_F(PopupMenuItemDrawTest, ASubmenuArrowPointsLeftInARightToLeftPopup)
{
    // Once appended, this submenu belongs to hMenu and is destroyed together with it, so it is not
    // destroyed separately.
    HMENU hMore = ::CreatePopupMenu();
    ::AppendMenu(hMore, MF_STRING, kShort, "&Deeper");
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
    CClientDC screen(&frame);
    CDC dc;
    // Made while the frame still runs from left to right, so this DC is not mirrored. An arrow
    // that turns round in the bitmap was turned by the item.
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    HBITMAP hBitmap = ::CreateCompatibleBitmap(screen.GetSafeHdc(), 200, 24);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    dc.SetBkMode(TRANSPARENT);
    const CRect rect(0, 0, 200, 24);
    const COLORREF paper = RGB(1, 2, 3);
    for (BOOL bRightToLeft : {FALSE, TRUE})
    {
        SCOPED_TRACE(bRightToLeft ? "right to left" : "left to right");
        // The first argument takes styles away and the second adds them. The style is changed
        // before the popup is created, since the popup is to take its direction from the frame.
        frame.ModifyStyleEx(bRightToLeft ? 0 : WS_EX_LAYOUTRTL, bRightToLeft ? WS_EX_LAYOUTRTL : 0);
        CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
        // Both turns show the same menu and it is destroyed at the end of the test, so the popup
        // has to leave the handle alone.
        pPopup->destroyMenuHandle = FALSE;
        ASSERT_TRUE(pPopup->CreatePopup(&frame, 300, 100, hMenu, FALSE, TRUE));
        windriver::pump();
        auto* pItem = dynamic_cast<CVrxPToolbarMenuButton*>(pPopup->MenuBar()->ButtonAt(0));
        ASSERT_NE(nullptr, pItem);
        dc.FillSolidRect(&rect, paper);
        pItem->DrawAsMenuItem(&dc, rect, FALSE, FALSE, TRUE, FALSE);
        const COLORREF text = CVrxPVisualManager::Instance()->QueryHighlightedMenuTextColor(pPopup->MenuBar(), nullptr,
                                                                                          FALSE);
        // The arrow keeps its place at the right end of the rectangle in both directions; only the
        // way it points changes.
        const CRect rectArrow(rect.right - 24, rect.top, rect.right, rect.bottom);
        EXPECT_EQ(bRightToLeft ? -1 : 1, ArrowTipSide(dc.GetSafeHdc(), rectArrow, text));
        pPopup->CloseChain();
        windriver::pump();
    }
    // The last turn leaves the frame running from right to left.
    frame.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
    ::DestroyMenu(hMenu);
}
} // namespace

// A menu button draws no hot border through the plain button's path: it
// frames itself, once, for its state.
TEST_F(PopupMenuItemDrawTest, AMenuButtonOnABarFramesItselfOnceForItsState)
{
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CRecordingMenuLook));
    CClientDC screen(&frame);
    const CRect rect(0, 0, 60, 22);
    struct Case
    {
        const char* why;
        UINT nStyle;
        BOOL bHighlighted;
        BOOL bCustomize;
        int nFrames;
        int nState;
    };
    // The frame's state follows the reason for it: highlighted for a hot button, pressed for a
    // checked one. Customise mode suppresses the hot frame.
    const Case cases[] = {
        {"hot", 0, TRUE, FALSE, 1, CVrxPVisualManager::stateHighlighted},
        {"checked", CVrxPToolbarButton::styleChecked, FALSE, FALSE, 1, CVrxPVisualManager::statePressed},
        {"at rest", 0, FALSE, FALSE, 0, 0},
        {"hot while customising", 0, TRUE, TRUE, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        CVrxPToolbarMenuButton button(kShort, NULL, -1, "Menu");
        // With this FALSE the plain button's path adds no border; were it TRUE, a hot button could
        // be framed a second time.
        EXPECT_FALSE(button.DrawsHotBorder());
        button.style |= c.nStyle;
        CRecordingMenuLook::calls.clear();
        button.Draw(&screen, rect, nullptr, TRUE, c.bCustomize, c.bHighlighted, TRUE, TRUE);
        // Counted and not merely searched for, so that a frame drawn twice fails as well. Faces
        // and other calls are ignored.
        int nFrames = 0;
        for (const CRecordingMenuLook::Call& call : CRecordingMenuLook::calls)
            if (call.what == "frame")
            {
                nFrames++;
                EXPECT_EQ(rect, call.rect);
                EXPECT_EQ(c.nState, call.nState);
            }
        EXPECT_EQ(c.nFrames, nFrames);
    }
    CVrxPVisualManager::SelectClass(nullptr);
}

namespace
{
const COLORREF kSeparatorMark = RGB(0, 160, 0);

// Draws its separators as solid bars of one colour.
class MarkingSeparatorsBar : public CVrxPPopupMenuBar
{
protected:
    // Fills the whole rectangle it is given, which lets the test compare the number of marked
    // pixels with the separator's area.
    void DrawSeparator(CDC& dc, const CRect& rect, BOOL) override { dc.FillSolidRect(&rect, kSeparatorMark); }
};

class MarkingSeparatorsPopup : public CVrxPPopupMenu
{
public:
    // The one place where the bar is exchanged: code that asks the popup for its bar through this
    // virtual function gets the marking one.
    CVrxPPopupMenuBar* MenuBar() const override { return &m_bar; }

private:
    // Mutable because MenuBar is const and yet hands out a pointer through which the bar can be
    // changed.
    mutable MarkingSeparatorsBar m_bar;
};
} // namespace

TEST_F(PopupMenuItemDrawTest, ABarOfItsOwnKindDrawsTheMenusSeparatorsItsWay)
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, kShort, "&Open");
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hMenu, MF_STRING, kLong, "&Close");
    CVrxPPopupMenu* pPopup = new MarkingSeparatorsPopup;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 100, 100, hMenu, FALSE, TRUE));
    windriver::pump();
    CVrxPPopupMenuBar& bar = *pPopup->MenuBar();
    bar.UpdateWindow();
    // The separator counts as a button, so it stands at index 1 between the two commands.
    ASSERT_EQ(3, bar.ButtonCount());
    const CRect rectSeparator = bar.ButtonAt(1)->rect;
    // With an empty rectangle the comparison below would be 0 with 0 and would prove nothing.
    ASSERT_FALSE(rectSeparator.IsRectEmpty());
    int nMarked = 0;
    HDC hDC = ::GetDC(bar.GetSafeHwnd());
    for (int y = rectSeparator.top; y < rectSeparator.bottom; y++)
        for (int x = rectSeparator.left; x < rectSeparator.right; x++)
            nMarked += ::GetPixel(hDC, x, y) == kSeparatorMark ? 1 : 0;
    ::ReleaseDC(bar.GetSafeHwnd(), hDC);
    // Every pixel must be marked: a separator of 100 x 3 needs 300, so a line drawn in the usual
    // way over or beside the bar's own would be noticed.
    EXPECT_EQ(rectSeparator.Width() * rectSeparator.Height(), nMarked);
    pPopup->CloseChain();
    windriver::pump();
    ::DestroyMenu(hMenu);
}
