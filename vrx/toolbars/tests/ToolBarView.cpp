// Plays two toolbars as a user does, in a virtual desktop: the first floats
// in its own frame, wrapped in rows, the second is docked at the top of the
// frame. The mouse rests on the floating bar's Save button until the tooltip
// shows the shortcut, then moves onto the docked bar, and a click there sends
// its command. The screen is kept with the tooltip shown.

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/winxp/CVrxPWinXPVisualManager.h"
#include "themes/CVrxPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/chevron/CCustomizeButton.h"

#include "MessagePump.h"
#include "WindowDriver.h"
#include "ScreenPicture.h"
#include "DockedBarFrame.h"
#include "MenuTestFrame.h"
#include "ToolBarTestResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// main may replace this name. Most tests put a suffix in front of its last four characters, so it
// has to end in a dot and three letters: "vrx_toolbar.bmp" becomes "vrx_toolbar_customize.bmp".
std::string g_shot = "vrx_toolbar.bmp";

// The text of the tooltip window shown, or empty when none shows.
std::string ShownTooltip()
{
    HWND hTip = NULL;
    // Each call continues behind the window found last, so the loop walks through the top-level
    // tooltip windows until none is left. Every bar has a tooltip of its own, and a hidden one
    // must not end the search.
    while ((hTip = ::FindWindowEx(NULL, hTip, TOOLTIPS_CLASS, nullptr)) != NULL)
    {
        if (!::IsWindowVisible(hTip))
            continue;
        // A bar's tools ask for their texts: the tip window holds the one shown.
        char text[80] = {};
        // A visible tip without text is passed over like a hidden one. The buffer cuts the text to
        // 79 characters, more than the texts expected here.
        if (::SendMessage(hTip, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text)) > 0)
            return text;
    }
    return std::string();
}

CPoint ScreenCentre(CVrxPToolBar& bar, int nIndex)
{
    CPoint point = bar.ButtonAt(nIndex)->rect.CenterPoint();
    bar.ClientToScreen(&point);
    return point;
}

// Read from the bar's own surface, painted now: on a loaded machine the
// screen lags behind the paint.
COLORREF BarPixel(CVrxPToolBar& bar, int x, int y)
{
    // Carries out a pending paint first, so the pixel shows the bar's present state and not the
    // one before the last change. The coordinates are client coordinates, the same as those of the
    // button rectangles.
    bar.UpdateWindow();
    HDC hDC = ::GetDC(bar.GetSafeHwnd());
    const COLORREF colour = ::GetPixel(hDC, x, y);
    ::ReleaseDC(bar.GetSafeHwnd(), hDC);
    return colour;
}
} // namespace

TEST(ToolBarView, WrapsTracksTheHotButtonAcrossBarsAndSendsAClick)
{
    TestMdiFrame frame;
    ASSERT_TRUE(OpenBarFrame(frame, "toolbars", CRect(40, 40, 440, 340)));
    // Ctrl+S is bound to 102, the id Save gets on the first bar: 100 * (0 + 1) + 2. The tooltip
    // can find the shortcut only if the two ids agree.
    ACCEL save = {FCONTROL | FVIRTKEY, 'S', 102};
    HACCEL hAccel = ::CreateAcceleratorTable(&save, 1);
    frame.m_hAccelTable = hAccel;
    CVrxPToolBar bars[2];
    const char* const texts[] = {"New", "Open", "Save", "Cut", "Copy", "Paste", "Undo", "Redo", "Find", "Print"};
    for (UINT nBar = 0; nBar < 2; nBar++)
    {
        ASSERT_TRUE(CreateBarOn(frame, bars[nBar], dockedBarStyle | CBRS_SIZE_DYNAMIC, dockedBarId + nBar));
        // The first bar takes a separator after its fifth button, so "Print", the tenth text,
        // stands at index 10. The second bar has only three buttons, ids 200 to 202, and never
        // reaches the separator.
        for (UINT i = 0; i < (nBar == 0 ? 10u : 3u); i++)
        {
            bars[nBar].InsertButtonCopy(CVrxPToolbarButton(100 * (nBar + 1) + i, -1, texts[i]));
            if (i == 4)
                bars[nBar].InsertSeparatorAt();
        }
        ASSERT_TRUE(DockAndShow(frame, bars[nBar]));
    }
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    CVrxPToolBar& wrapped = bars[0];
    // Equal tops of the first and last button mean a single row. After the bar is floated and
    // narrowed, the same pair shows the wrapping by the last one lying lower.
    EXPECT_EQ(wrapped.ButtonAt(10)->rect.top, wrapped.ButtonAt(0)->rect.top) << "docked: one row";
    ASSERT_TRUE(wrapped.FloatBar(CRect(120, 220, 220, 260), CVrxPControlBar::dockToRecentPlace, TRUE));
    ASSERT_NE(nullptr, dynamic_cast<CVrxPMiniFrameWnd*>(wrapped.GetParent()));
    wrapped.SizeForLength(180, FALSE);
    wrapped.RecalcBarLayout();
    // Waits until the point to be hovered belongs to the floating bar and both frames have
    // painted. The result is not looked at here, as the assertion after it repeats the part that
    // matters.
    windriver::pump_until([&] {
        return ::WindowFromPoint(ScreenCentre(wrapped, 2)) == wrapped.GetSafeHwnd() &&
               windriver::painted(frame.GetSafeHwnd()) && windriver::painted(wrapped.GetParent()->GetSafeHwnd());
    });
    ASSERT_EQ(wrapped.GetSafeHwnd(), ::WindowFromPoint(ScreenCentre(wrapped, 2))) << "the floating bar is on top";

    // The docked row no longer shows the floated bar: right of the bar that
    // stays, the dock bar is plain bar face across its middle line.
    CRect rectStays;
    bars[1].GetWindowRect(&rectStays);
    CRect rectDockBar;
    bars[1].GetParent()->GetWindowRect(&rectDockBar);
    // The pixels below are read from the screen and not from a window, so the picture of the dock
    // bar has to stop changing first.
    windriver::pump_until_settled(rectDockBar);
    int nMarked = 0;
    HDC hScreen = ::GetDC(NULL);
    // Runs from 2 px right of the bar that stays to 2 px before the dock bar's end, which keeps
    // the borders of both out of the count. Any other colour would be a remnant of the floated
    // bar.
    for (int x = rectStays.right + 2; x < rectDockBar.right - 2; x++)
        nMarked += ::GetPixel(hScreen, x, rectStays.CenterPoint().y) != VrxPGlobals().colorBarFace;
    ::ReleaseDC(NULL, hScreen);
    EXPECT_EQ(0, nMarked) << "pixels left of the floated bar in its old row";

    // 180 pixels hold the floating bar's ten buttons in rows.
    EXPECT_GT(wrapped.ButtonAt(10)->rect.top, wrapped.ButtonAt(0)->rect.top);

    windriver::send_mouse(0, ScreenCentre(wrapped, 2));
    EXPECT_TRUE(windriver::pump_until([&] { return wrapped.GetHotIndex() == 2; }, 3000)) << wrapped.GetHotIndex();
    const CRect rectHot = wrapped.ButtonAt(2)->rect;
    // The hot button looks raised, with a light left edge and a dark right one. The right side of
    // a rectangle lies outside it, so its last column is right - 1. Sampling 3 px down keeps clear
    // of the corners.
    EXPECT_EQ(VrxPGlobals().colorBarLightEdge, BarPixel(wrapped, rectHot.left, rectHot.top + 3));
    EXPECT_EQ(VrxPGlobals().colorBarShade, BarPixel(wrapped, rectHot.right - 1, rectHot.top + 3));
    // Ctrl is named as the keyboard layout names it ("Control" under Wine's).
    CString shortcut;
    // The expected text comes from the same formatter, so the test holds whatever the keyboard
    // layout calls Ctrl. The check on the last letter makes sure that the formatter really named
    // the S key.
    CVrxPAccelFormatter(&save).BuildText(shortcut);
    const std::string expected = "Save (" + std::string(shortcut) + ")";
    EXPECT_EQ("S", std::string(shortcut).substr(shortcut.GetLength() - 1));
    EXPECT_TRUE(windriver::pump_until([&] { return ShownTooltip() == expected; }, 3000))
        << "shown: \"" << ShownTooltip() << "\"";
    windriver::save_screen(g_shot);

    CVrxPToolBar& second = bars[1];
    windriver::send_mouse(0, ScreenCentre(second, 1));
    EXPECT_TRUE(windriver::pump_until([&] { return second.GetHotIndex() == 1; }, 3000)) << second.GetHotIndex();
    EXPECT_EQ(-1, wrapped.GetHotIndex()) << "the first bar's hot button is cleared";
    // The edge that was light while the button was hot must be plain bar face again, so the first
    // bar has repainted and not merely forgotten its index.
    EXPECT_EQ(VrxPGlobals().colorBarFace, BarPixel(wrapped, rectHot.left, rectHot.top + 3));

    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, ScreenCentre(second, 1));
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, ScreenCentre(second, 1));
    windriver::pump_until([&] { return !frame.commands.empty(); }, 3000);
    // Once the first command has come, pumping goes on for a while so that a second one sent by
    // the same click would still be counted.
    windriver::pump_for(windriver::kInputArrival);
    ASSERT_EQ(1u, frame.commands.size());
    // 100 * (1 + 1) + 1, the second bar's "Open", which lies under the pointer.
    EXPECT_EQ(201u, frame.commands[0]);

    // The frame goes first because it still holds the handle of the accelerator table that is
    // destroyed after it.
    frame.DestroyWindow();
    ::DestroyAcceleratorTable(hAccel);
}

// In customise mode a clicked button is selected and framed, and a button
// dragged over the bar from elsewhere clears the selection and shows where it
// would go.
TEST(ToolBarView, CustomiseModeFramesTheSelectionAndMarksTheInsertionPoint)
{
    // OLE has to be running on this thread before the button is put on a data source. The matching
    // call ends the test.
    ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
    TestMdiFrame frame;
    ASSERT_TRUE(OpenBarFrame(frame, "customise", CRect(40, 40, 440, 340)));
    CVrxPToolBar bar;
    ASSERT_TRUE(CreateBarOn(frame, bar));
    for (const char* text : {"New", "Open", "Save", "Cut", "Copy"})
        bar.InsertButtonCopy(CVrxPToolbarButton(300 + static_cast<UINT>(bar.ButtonCount()), -1, text));
    ASSERT_TRUE(DockAndShow(frame, bar));
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));

    windriver::send_mouse(0, ScreenCentre(bar, 1));
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, ScreenCentre(bar, 1));
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, ScreenCentre(bar, 1));
    // Waits for the paint as well as the selection, as the frame's pixel and the saved picture
    // need the drawn state.
    windriver::pump_until([&] { return bar.GetSelectedIndex() == 1 && windriver::painted(bar.GetSafeHwnd()); });
    EXPECT_EQ(1, bar.GetSelectedIndex());
    const CRect rectOpen = bar.ButtonAt(1)->rect;
    EXPECT_EQ(VrxPGlobals().colorBarText, BarPixel(bar, rectOpen.left + 1, rectOpen.CenterPoint().y)) << "the frame";
    std::string shot = g_shot;
    shot.insert(shot.size() - 4, "_customize");
    windriver::save_screen(shot);

    COleDataSource source;
    // Id 399 is on no button of this bar, so the data stands for a button dragged in from
    // elsewhere. No real drag is run: the bar's drop handlers are called directly with this data.
    ASSERT_TRUE(CVrxPToolbarButton(399, -1, "Paste").PutOnDataSource(source));
    COleDataObject data;
    data.Attach(&source, FALSE);
    const CRect rectCut = bar.ButtonAt(3)->rect;
    // The point lies 2 px inside the left edge of "Cut", so the new button would go in front of
    // it, at index 3.
    EXPECT_EQ(DROPEFFECT_MOVE, bar.HandleDragOver(&data, MK_LBUTTON, CPoint(rectCut.left + 2, rectCut.top + 4)));
    EXPECT_EQ(3, bar.GetDropIndex());
    windriver::pump_until([&] { return bar.GetSelectedIndex() == -1 && windriver::painted(bar.GetSafeHwnd()); });
    EXPECT_EQ(-1, bar.GetSelectedIndex()) << "a drag from elsewhere clears the selection";
    EXPECT_EQ(VrxPGlobals().colorBarText, BarPixel(bar, bar.GetInsertMark().CenterPoint().x - 1,
                                                      bar.GetInsertMark().CenterPoint().y))
        << "the mark";
    shot = g_shot;
    shot.insert(shot.size() - 4, "_insertmark");
    windriver::save_screen(shot);

    // Since no real drag is running, the test itself has to tell the bar that the drag has left,
    // before customise mode ends.
    bar.HandleDragLeave();
    CVrxPToolBar::SetCustomizeMode(FALSE);
    frame.DestroyWindow();
    ::OleUninitialize();
}

TEST(ToolBarView, LargeIconsWithTextLabelsUnderThem)
{
    CVrxPToolbarImageList images;
    // The class keeps a pointer to this local list. It has to be taken back before the test
    // returns, or later bars would use a list that no longer exists.
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    TestMdiFrame frame;
    ASSERT_TRUE(OpenBarFrame(frame, "labels", CRect(40, 40, 440, 340)));
    CVrxPToolBar bar;
    ASSERT_TRUE(CreateBarOn(frame, bar));
    ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR_CHANGED));
    // One entry for each button of the resource, in its order, as the loop indexes by button. The
    // empty one falls to the separator between X and Z.
    const char* const texts[] = {"Xray", "", "Zulu", "Yankee"};
    for (int i = 0; i < bar.ButtonCount(); i++)
        bar.ButtonAt(i)->text = texts[i];
    ASSERT_TRUE(DockAndShow(frame, bar));
    CVrxPToolBar::SetLargeIcons(TRUE);
    bar.ShowTextLabels(TRUE);
    frame.RecalcLayout();
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    const CRect rectZulu = bar.ButtonAt(2)->rect;
    // The button is taller than a large button without a label, so the text must have been given
    // room of its own below the image.
    EXPECT_GT(rectZulu.Height(), CVrxPToolBar::LargeButtonSize().cy) << "the label is under the large button's image";
    std::string shot = g_shot;
    shot.insert(shot.size() - 4, "_labels");
    windriver::save_screen(shot);

    // Large icons are a setting of the class and would change the sizes in the tests that follow.
    CVrxPToolBar::SetLargeIcons(FALSE);
    frame.DestroyWindow();
    // Done after the frame is gone, so that no bar window can still paint from the list when it is
    // detached.
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    CVrxPToolBar::ForgetDefaultImages();
}

namespace
{
// The colour in the middle of an image of the list's strip.
COLORREF ImageCentre(const CVrxPToolbarImageList& images, int nImage)
{
    const CSize size = images.GetImageSize();
    HDC hMemory = ::CreateCompatibleDC(NULL);
    // Pixels of a bitmap can be read only while it is selected into a device context. The old
    // object is put back before the context is deleted, which leaves the strip free for its next
    // use.
    HGDIOBJ hOld = ::SelectObject(hMemory, images.GetStrip());
    // The images lie side by side in the strip. With images 16 px wide, the centre of image 2 is
    // at x = 2 * 16 + 8 = 40.
    const COLORREF colour = ::GetPixel(hMemory, nImage * size.cx + size.cx / 2, size.cy / 2);
    ::SelectObject(hMemory, hOld);
    ::DeleteDC(hMemory);
    return colour;
}

// Whether the colour shows anywhere in the popup item's row.
bool RowShows(CVrxPPopupMenuBar& items, int nIndex, COLORREF colour)
{
    // This reads the screen, so the popup has to be visible, painted and uncovered when it is
    // called. Both loops stop at the first match.
    CRect rect = items.ButtonAt(nIndex)->rect;
    items.ClientToScreen(&rect);
    HDC hScreen = ::GetDC(NULL);
    bool bFound = false;
    for (int y = rect.top; y < rect.bottom && !bFound; y++)
        for (int x = rect.left; x < rect.right && !bFound; x++)
            bFound = ::GetPixel(hScreen, x, y) == colour;
    ::ReleaseDC(NULL, hScreen);
    return bFound;
}
} // namespace

// Nothing but the toolbar tells the menu which image a command has.
TEST(ToolBarView, AMenuShowsTheImagesItsCommandsHaveOnAToolbar)
{
    // The command manager is shared by the whole program. Emptying it first makes sure that the
    // images found in the menu were learnt from this test's toolbar and not from an earlier one.
    CVrxPCommandManager::Get().Clear();
    CVrxPToolbarImageList images;
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    TestMdiFrame frame;
    ASSERT_TRUE(OpenBarFrame(frame, "menu images", CRect(40, 40, 440, 340)));
    CVrxPToolBar bar;
    ASSERT_TRUE(CreateBarOn(frame, bar));
    ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
    ASSERT_TRUE(DockAndShow(frame, bar));
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    // The colour in the middle of each image serves as its mark in the menu. Y is at index 2
    // because the separator takes index 1.
    const COLORREF colourX = ImageCentre(images, bar.ButtonAt(0)->GetEffectiveImage());
    const COLORREF colourY = ImageCentre(images, bar.ButtonAt(2)->GetEffectiveImage());
    // With equal colours the checks on the rows could not tell the two images apart.
    ASSERT_NE(colourX, colourY);

    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, ID_TEST_X, "&Xray");
    ::AppendMenu(hMenu, MF_STRING, ID_TEST_Y, "&Yankee");
    ::AppendMenu(hMenu, MF_STRING, ID_TEST_Z, "&Zulu");
    CVrxPPopupMenu* pPopup = new CVrxPPopupMenu;
    ASSERT_TRUE(pPopup->CreatePopup(&frame, 60, 140, hMenu, FALSE, TRUE));
    WaitUntilShown(pPopup);
    CVrxPPopupMenuBar& items = *pPopup->MenuBar();
    ASSERT_EQ(3, items.ButtonCount());
    EXPECT_TRUE(RowShows(items, 0, colourX)) << "Xray shows X's toolbar image";
    EXPECT_TRUE(RowShows(items, 1, colourY)) << "Yankee shows Y's toolbar image";
    // Without this row the test would also pass if every item were given some toolbar image.
    EXPECT_FALSE(RowShows(items, 2, colourX) || RowShows(items, 2, colourY)) << "Zulu has no toolbar button";
    std::string shot = g_shot;
    shot.insert(shot.size() - 4, "_menu_images");
    windriver::save_screen(shot);

    pPopup->CloseChain();
    // The popup is gone only after messages have been handled, so the frame that owns it must not
    // be destroyed before then.
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    frame.DestroyWindow();
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    CVrxPToolBar::ForgetDefaultImages();
    CVrxPCommandManager::Get().Clear();
}

// The chevron's add-or-remove list, opened with the pointer, shows each
// button's image beside its check; Yankee, chosen there, leaves the bar and
// loses its check while the list stays open.
TEST(ToolBarView, TheAddOrRemoveListShowsEachButtonsImageAndCheck)
{
    CVrxPCommandManager::Get().Clear();
    CVrxPToolbarImageList images;
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    TestMdiFrame frame;
    ASSERT_TRUE(OpenBarFrame(frame, "add or remove", CRect(40, 40, 440, 340)));
    CVrxPToolBar bar;
    ASSERT_TRUE(CreateBarOn(frame, bar));
    ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
    bar.SetWindowText("Standard");
    bar.ShowCustomizeButton(TRUE, 5000, "Customize...", TRUE);
    ASSERT_TRUE(DockAndShow(frame, bar));
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    const COLORREF colourX = ImageCentre(images, bar.ButtonAt(0)->GetEffectiveImage());
    const COLORREF colourY = ImageCentre(images, bar.ButtonAt(2)->GetEffectiveImage());

    // Clicks the popup's item once it shows.
    const auto clickIndex = [](CVrxPPopupMenu* pPopup, int nItem) {
        CVrxPPopupMenuBar& items = *pPopup->MenuBar();
        // A negative index means the item was not found. It is refused before the wait, so a
        // missing item fails at once and not after five seconds.
        if (nItem < 0 || !windriver::pump_until([&] { return items.IsWindowVisible(); }, 5000))
            return false;
        CPoint point = items.ButtonAt(nItem)->rect.CenterPoint();
        items.ClientToScreen(&point);
        windriver::send_mouse(0, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
        return true;
    };
    const auto clickItem = [&](CVrxPPopupMenu* pPopup, const char* text) {
        CVrxPPopupMenuBar& items = *pPopup->MenuBar();
        // Searches from the end and reaches -1 when no item has the text, which clickIndex turns
        // into a failure. The comparison covers the whole text, with its ampersand.
        int nItem = items.ButtonCount() - 1;
        while (nItem >= 0 && items.ButtonAt(nItem)->text != text)
            nItem--;
        return clickIndex(pPopup, nItem);
    };
    // The chevron button is reached through a method of its own. Its rectangle is in the bar's
    // client coordinates like the others and has to be converted for the mouse.
    CPoint chevron = bar.GetCustomizeButton()->rect.CenterPoint();
    bar.ClientToScreen(&chevron);
    windriver::send_mouse(0, chevron);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, chevron);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, chevron);
    ASSERT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() != nullptr; }, 5000));
    // Each click opens the next level, and the next popup is awaited before it is used: the
    // options, then the toolbar's name, then the list of its buttons.
    CVrxPPopupMenu* pOptions = CVrxPPopupMenu::ActivePopup();
    ASSERT_TRUE(clickItem(pOptions, "&Add or Remove Buttons"));
    ASSERT_TRUE(windriver::pump_until([&] { return pOptions->Submenu() != nullptr; }, 5000));
    ASSERT_TRUE(clickItem(pOptions->Submenu(), "Standard"));
    ASSERT_TRUE(windriver::pump_until([&] { return pOptions->Submenu()->Submenu() != nullptr; }, 5000));
    CVrxPPopupMenu* pList = pOptions->Submenu()->Submenu();
    CVrxPPopupMenuBar& items = *pList->MenuBar();
    ASSERT_EQ(4, items.ButtonCount()) << "X, Y, a separator, the reset item";
    // The list's index 1 is Yankee, which is index 2 on the bar, since the bar has a separator
    // between the two commands.
    ASSERT_TRUE(clickIndex(pList, 1));
    // The button is hidden and not removed, so it can still be reached by its index after it has
    // left the bar.
    ASSERT_TRUE(windriver::pump_until([&] { return !bar.ButtonAt(2)->visible; }, 5000));
    // The click changed the item, so the list is painted again before its rows are read from the
    // screen.
    items.UpdateWindow();
    windriver::pump();
    EXPECT_TRUE(RowShows(items, 0, colourX)) << "X's item shows X's image";
    EXPECT_TRUE(RowShows(items, 1, colourY)) << "Y's item shows Y's image";
    std::string shot = g_shot;
    shot.insert(shot.size() - 4, "_add_or_remove");
    windriver::save_screen(shot);

    // The test holds the innermost popup, so it goes up to the first one and closes the whole
    // chain from there.
    pList->TopOfChain()->CloseChain();
    windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; });
    frame.DestroyWindow();
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    CVrxPToolBar::ForgetDefaultImages();
    CVrxPCommandManager::Get().Clear();
}

// Docked at a side, a button's text turns and runs down the column: its
// dark pixels lie in a band across the column's middle, longer than wide.
TEST(ToolBarView, TextsTurnDownABarDockedAtTheSide)
{
    TestMdiFrame frame;
    ASSERT_TRUE(OpenBarFrame(frame, "side", CRect(40, 40, 440, 440)));
    CVrxPToolBar bar;
    ASSERT_TRUE(CreateBarOn(frame, bar));
    for (const char* text : {"&Open", "Save", "Print"})
        bar.InsertButtonCopy(CVrxPToolbarButton(500 + static_cast<UINT>(bar.ButtonCount()), -1, text));
    ASSERT_TRUE(DockAndShow(frame, bar));
    // DockAndShow has already docked the bar, so this moves it to the left side. The layout that
    // follows turns it upright, which is asserted before the pixels are measured.
    frame.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idLeft, nullptr);
    frame.RecalcLayout();
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_FALSE(bar.IsAlignedHorizontally());
    for (int i = 0; i < bar.ButtonCount(); i++)
    {
        const CRect rect = bar.ButtonAt(i)->rect;
        // Begins turned inside out, so the first dark pixel sets all four sides: one at (5, 9)
        // gives (5, 9, 6, 10). If none is found the rectangle stays empty, and the assertion below
        // reports a text that was not drawn.
        CRect ink(rect.right, rect.bottom, rect.left, rect.top);
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++)
                if (BarPixel(bar, x, y) == VrxPGlobals().colorBarText)
                    ink = CRect(std::min(ink.left, static_cast<LONG>(x)), std::min(ink.top, static_cast<LONG>(y)),
                                std::max(ink.right, static_cast<LONG>(x + 1)), std::max(ink.bottom, static_cast<LONG>(y + 1)));
        ASSERT_FALSE(ink.IsRectEmpty()) << "the text of button " << i << " is drawn";
        // Letters set one beside another in a row would be wider than high. More than twice as
        // high as wide leaves only text that runs down.
        EXPECT_GT(ink.Height(), 2 * ink.Width()) << "button " << i << " reads downwards";
        // The sums of the sides are twice the centres, so a difference of 4 allows the text to lie
        // 2 px off the middle, which avoids dividing and rounding.
        EXPECT_LE(std::abs((ink.left + ink.right) - (rect.left + rect.right)), 4) << "centred across the column";
    }
    std::string shot = g_shot;
    shot.insert(shot.size() - 4, "_side");
    windriver::save_screen(shot);
    frame.DestroyWindow();
}

// In the XP look the button under the mouse stands over its image's drop
// shade: the image moves a pixel up and left, the shade shows below it.
TEST(ToolBarView, TheHotButtonStandsOverItsDropShade)
{
    // The look is chosen for the whole program, before the frame and bar are made. The last line
    // of the test sets it back for those that follow.
    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManagerXP));
    CVrxPToolbarImageList images;
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, &images);
    TestMdiFrame frame;
    ASSERT_TRUE(OpenBarFrame(frame, "drop shade", CRect(40, 40, 440, 340)));
    CVrxPToolBar bar;
    ASSERT_TRUE(CreateBarOn(frame, bar));
    ASSERT_TRUE(bar.LoadToolbarResource(IDR_TEST_TOOLBAR));
    ASSERT_TRUE(DockAndShow(frame, bar));
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    const COLORREF colour = ImageCentre(images, 0);
    // Finds the first pixel of the image's colour, row by row from the top. The same scan is used
    // for the cold and the hot button, so the difference between the two points is the image's
    // shift.
    auto corner = [&]() {
        const CRect rect = bar.ButtonAt(0)->rect;
        for (int y = rect.top; y < rect.bottom; y++)
            for (int x = rect.left; x < rect.right; x++)
                if (BarPixel(bar, x, y) == colour)
                    return CPoint(x, y);
        return CPoint(-1, -1);
    };
    // Measured before the pointer is sent to the button, so it gives the place of the image at
    // rest. The point (-1, -1) would mean that the image was not drawn at all.
    const CPoint cold = corner();
    ASSERT_NE(CPoint(-1, -1), cold);
    windriver::send_mouse(MOUSEEVENTF_MOVE, ScreenCentre(bar, 0));
    ASSERT_TRUE(windriver::pump_until([&] { return bar.GetHotIndex() == 0; }, 3000));
    // With the image at rest at (7, 6), the hot one has to begin at (6, 5).
    EXPECT_EQ(CPoint(cold.x - 1, cold.y - 1), corner());
    std::string shot = g_shot;
    shot.insert(shot.size() - 4, "_shade");
    windriver::save_screen(shot);
    frame.DestroyWindow();
    CVrxPToolBar::SetSharedList(CVrxPToolBar::listImages, nullptr);
    CVrxPToolBar::ForgetDefaultImages();
    CVrxPVisualManager::SelectClass(nullptr);
}

// In every look a separator is drawn in its own place on a bar docked at
// the top and on one docked at the side.
// Two toolbars share the top row of a frame that narrows until they no
// longer fit: the second one gives up its end first, the first keeps its
// length; widened again, both show whole. The screen is kept narrowed.
TEST(ToolBarView, ARowTooShortCutsTheLastToolbarFirst)
{
    TestMdiFrame frame;
    ASSERT_TRUE(OpenBarFrame(frame, "narrow", CRect(40, 40, 640, 340)));
    CVrxPToolBar bars[2];
    const char* const texts[] = {"New", "Open", "Save", "Cut", "Copy", "Paste"};
    for (UINT nBar = 0; nBar < 2; nBar++)
    {
        ASSERT_TRUE(CreateBarOn(frame, bars[nBar], dockedBarStyle, dockedBarId + nBar));
        for (UINT i = 0; i < 6; i++)
            bars[nBar].InsertButtonCopy(CVrxPToolbarButton(100 * (nBar + 1) + i, -1, texts[i]));
    }
    ASSERT_TRUE(DockAndShow(frame, bars[0]));
    CRect rectFirst;
    bars[0].GetWindowRect(&rectFirst);
    // A rectangle of one pixel, 4 px right of the first bar and level with its top, is enough to
    // say where the second bar goes: into the same row, behind the first.
    CRect rectNext(rectFirst.right + 4, rectFirst.top, rectFirst.right + 5, rectFirst.top + 1);
    frame.GetBarManager().DockControlBar(&bars[1], CVrxPDockBar::idTop, &rectNext);
    frame.RecalcLayout();
    windriver::pump();
    CVrxPDockBar* pTop = bars[0].GetDockSite();
    ASSERT_EQ(1, pTop->GetRows().GetCount());
    ASSERT_EQ(bars[0].GetDockBarRow(), bars[1].GetDockBarRow());
    const auto length = [](CWnd& wnd) {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect.Width();
    };
    const int nFirst = length(bars[0]);
    const int nSecond = length(bars[1]);
    // The row is about to lose half of the second bar's length. That half must exceed the bar's
    // minimum, or the second bar alone could not take up the loss.
    ASSERT_GT(nSecond / 2, bars[1].GetMinimumSize().cx);

    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    // SetWindowPos takes the outer width, so the borders are added to the client width wanted.
    // With bars of 200 and 180 px the client area becomes 200 + 90 = 290 px wide.
    const int nBorders = rectFrame.Width() - rectClient.Width();
    frame.SetWindowPos(nullptr, 0, 0, nFirst + nSecond / 2 + nBorders, rectFrame.Height(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    windriver::pump();
    CRect rectRow;
    pTop->GetClientRect(&rectRow);
    EXPECT_EQ(nFirst, length(bars[0]));
    EXPECT_EQ(rectRow.Width() - nFirst, length(bars[1]));
    CRect rectSecond;
    bars[1].GetWindowRect(&rectSecond);
    // Brings the bar's screen rectangle into the dock bar's client coordinates, where it can be
    // compared with the end of the row.
    pTop->ScreenToClient(&rectSecond);
    EXPECT_EQ(rectRow.right, rectSecond.right) << "cut at the row's end";
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    windriver::pump();
    std::string shot = g_shot;
    shot.insert(shot.size() - 4, "_narrow");
    windriver::save_screen(shot);

    frame.SetWindowPos(nullptr, 0, 0, rectFrame.Width(), rectFrame.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    windriver::pump();
    // Both lengths must return to what they were, so the cut was only a matter of layout and the
    // bar still knows its full length.
    EXPECT_EQ(nFirst, length(bars[0]));
    EXPECT_EQ(nSecond, length(bars[1]));
    frame.DestroyWindow();
}

TEST(ToolBarView, SeparatorsInEveryLook)
{
    const struct
    {
        const char* suffix;
        CRuntimeClass* look;
    } looks[] = {{"_separators_base", nullptr},
                 {"_separators_xp", RUNTIME_CLASS(CVrxPVisualManagerXP)},
                 {"_separators_winxp", RUNTIME_CLASS(CVrxPWinXPVisualManager)},
                 {"_separators_2003", RUNTIME_CLASS(CVrxPVisualManager2003)},
                 {"_separators_vs2005", RUNTIME_CLASS(CVrxPVisualManagerVS2005)},
                 {"_separators_2007", RUNTIME_CLASS(CVrxPVisualManager2007)}};
    for (const auto& look : looks)
    {
        SCOPED_TRACE(look.suffix);
        // Set before the frame is created, so that everything in this round is laid out and
        // painted in the one look. A null class stands for the base look.
        CVrxPVisualManager::SelectClass(look.look);
        TestMdiFrame frame;
        ASSERT_TRUE(OpenBarFrame(frame, "separators", CRect(40, 40, 480, 400)));
        CVrxPToolBar bars[2];
        for (CVrxPToolBar& bar : bars)
        {
            ASSERT_TRUE(CreateBarOn(frame, bar, dockedBarStyle, &bar == &bars[0] ? dockedBarId : dockedBarId + 1));
            for (int i = 0; i < 6; i++)
            {
                CString text;
                text.Format("B%d", i);
                bar.InsertButtonCopy(CVrxPToolbarButton(600 + i, -1, text));
                // True for i = 1 and i = 3, which gives B0 B1, a separator, B2 B3, a separator, B4
                // B5. The limit keeps a separator from ending the bar.
                if (i % 2 == 1 && i < 5)
                    bar.InsertSeparatorAt();
            }
        }
        ASSERT_TRUE(DockAndShow(frame, bars[0]));
        // The first bar stays at the top and the second goes to the left side, so each look has to
        // draw its separators both upright and lying.
        frame.GetBarManager().DockControlBar(&bars[1], CVrxPDockBar::idLeft, nullptr);
        frame.RecalcLayout();
        windriver::pump();
        for (CVrxPToolBar& bar : bars)
            for (int i = 0; i < bar.ButtonCount(); i++)
            {
                if (!bar.ButtonAt(i)->IsSeparator())
                    continue;
                // The separator's line differs from the face around it.
                const CRect rect = bar.ButtonAt(i)->rect;
                std::vector<COLORREF> colours;
                for (int y = rect.top; y < rect.bottom; y++)
                    for (int x = rect.left; x < rect.right; x++)
                    {
                        const COLORREF colour = BarPixel(bar, x, y);
                        // Collects the different colours inside the separator's own rectangle. A
                        // separator that was not drawn, or drawn outside its place, leaves only
                        // the plain face, which is one colour and fails the check on a flat
                        // background.
                        if (std::find(colours.begin(), colours.end(), colour) == colours.end())
                            colours.push_back(colour);
                    }
                EXPECT_GE(colours.size(), 2u) << i;
            }
        std::string shot = g_shot;
        shot.insert(shot.size() - 4, look.suffix);
        windriver::save_screen(shot);
        // Everything made in this look goes before the next one is selected at the top of the
        // loop.
        frame.DestroyWindow();
    }
    CVrxPVisualManager::SelectClass(nullptr);
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Google Test has taken its own options out of the arguments by now, so only the remaining
    // ones are looked at for the picture's path. The present name is passed along as the default.
    g_shot = windriver::shot_path(argc, argv, g_shot);
    return RUN_ALL_TESTS();
}
