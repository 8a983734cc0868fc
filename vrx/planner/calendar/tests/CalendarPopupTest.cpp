// Calendar menu buttons on two docked toolbars of one command: a press
// opens the calendar popup on the button's month with no day selected, and
// a day picked in it reaches every button of the command, closes the popup
// and sends the command once. The popup is one of the menu chain, opened
// from a toolbar or as the submenu of a calendar item in a menu.

#include "CalendarWindowFixture.h"

#include "CCalendarPopup.h"
#include "CVrxPCalendarMenuButton.h"

#include "docking/VrxPBarStyles.h"
#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/tests/TestMdiFrame.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
// The calendar buttons carry the first command and a plain menu item the second, so the frame's
// list of commands shows which of them was sent.
constexpr UINT popupCommand = 0x8131;
constexpr UINT otherCommand = 0x8133;

// The pixels a drawing leaves in a small memory bitmap.
std::vector<COLORREF> Pixels(CWnd* pWnd, const CRect& rect, const std::function<void(CDC*)>& draw)
{
    CClientDC screen(pWnd);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    // Made compatible with the screen DC, since a new memory DC holds a monochrome bitmap and a
    // bitmap made from it would lose the colours. The size is right by bottom, so that the
    // coordinates in rect address the bitmap directly.
    bitmap.CreateCompatibleBitmap(&screen, rect.right, rect.bottom);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // A fixed background gives pixels that the drawing leaves untouched the same value in each
    // picture, so two results can be compared whole.
    dc.FillSolidRect(&rect, RGB(250, 250, 250));
    draw(&dc);
    std::vector<COLORREF> pixels;
    for (int y = rect.top; y < rect.bottom; ++y)
    {
        for (int x = rect.left; x < rect.right; ++x)
            pixels.push_back(::GetPixel(dc.GetSafeHdc(), x, y));
    }
    // Locals are destroyed in reverse order, the bitmap before the DC, and GDI does not delete a
    // bitmap that is still selected.
    dc.SelectObject(pOld);
    return pixels;
}
}

// Puts a copy of its calendar item at the top of every menu opened from a
// point, as an application adds items while a menu is prepared.
class CalendarItemFrame : public TestMdiFrame
{
public:
    // Not owned. While it is null, menus open unchanged.
    const CVrxPToolbarButton* calendarItem = nullptr;

protected:
    BOOL OnPopupMenuShown(CVrxPPopupMenu* pPopup) override
    {
        // A popup opened from an item, such as the calendar submenu, is skipped; only the menu at
        // the root of a chain gets the copy.
        if (calendarItem != nullptr && !pPopup->HasOpeningItem())
            pPopup->InsertItemCopy(*calendarItem, 0);
        return TRUE;
    }
};

// Adds a frame with two docked toolbars to the calendar fixture. Each bar has a calendar button of
// the same command at index 0, so a test can open the popup from the first button and see whether
// the second one follows.
class CalendarPopupTest : public CalendarWindowTest
{
protected:
    void SetUp() override
    {
        CalendarWindowTest::SetUp();
        ASSERT_TRUE(frame.Create(nullptr, "calendar buttons", WS_OVERLAPPEDWINDOW, CRect(60, 60, 660, 460)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        for (UINT i = 0; i < 2; i++)
        {
            ASSERT_TRUE(bars[i].CreateWithDefaultStyle(&frame, 0x50402808, 0xE840 + i));
            buttons[i] = new CVrxPCalendarMenuButton(popupCommand, i == 0 ? "Date" : "Date too");
            // The time of day is there to tell two outcomes apart: a cancelled popup leaves 9:30
            // in place, a picked day replaces it with midnight.
            buttons[i]->SetDate(COleDateTime(2026, 3, 17, 9, 30, 0), FALSE);
            ASSERT_EQ(bars[i].InsertButtonAt(buttons[i]), 0);
            bars[i].AllowDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(&bars[i]);
            ASSERT_NE(nullptr, bars[i].GetDockSite());
            bars[i].RecalcBarLayout();
        }
        frame.RecalcLayout();
        frame.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(frame.GetSafeHwnd());
        // Clicks go to the window in front when they are sent.
        ASSERT_TRUE(windriver::pump_until_in_front(frame.GetSafeHwnd())) << "the frame came in front";
    }
    void TearDown() override
    {
        // A test may end with its popup still open; it is closed here, before the frame with the
        // button goes.
        if (buttons[0]->OpenPopup() != nullptr)
            buttons[0]->OpenPopup()->DestroyWindow();
        frame.DestroyWindow();
        CalendarWindowTest::TearDown();
    }
    // Takes screen coordinates. Each step waits until the system reports the new pointer or button
    // state, so the press cannot overtake the move.
    void ClickScreen(POINT screen)
    {
        WaitForPointer(MouseTo(nullptr, screen));
        Button(true);
        WaitForKey(VK_LBUTTON, true);
        Button(false);
        WaitForKey(VK_LBUTTON, false);
    }
    // Opens the popup with a real click on the first button. The result is null if none appears
    // within two seconds, so callers have to check it.
    CCalendarPopup* OpenFirst()
    {
        CRect button = buttons[0]->rect;
        // A button's rect is in client coordinates of its bar.
        bars[0].ClientToScreen(&button);
        ClickScreen(button.CenterPoint());
        windriver::pump_until([this] { return buttons[0]->OpenPopup() != nullptr; }, 2000);
        return buttons[0]->OpenPopup();
    }

    CalendarItemFrame frame;
    CVrxPToolBar bars[2];
    CVrxPCalendarMenuButton* buttons[2] = {};
};

TEST_F(CalendarPopupTest, ThePopupOpensOnTheButtonsMonthWithNoDaySelected)
{
    CCalendarPopup* pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    CVrxPMonthCalendar& popupCalendar = pPopup->CalendarBar().Calendar();
    EXPECT_EQ(popupCalendar.FirstMonth(), 3);
    EXPECT_EQ(popupCalendar.FirstYear(), 2026);
    // The button's date chooses the month only; 17 March itself is not selected.
    EXPECT_EQ(popupCalendar.SelectedCount(), 0);
    EXPECT_FALSE(popupCalendar.ShowsWeekNumbers());
    CRect popupRect;
    pPopup->GetWindowRect(&popupRect);
    CRect button = buttons[0]->rect;
    bars[0].ClientToScreen(&button);
    // Under the button, over its last row.
    EXPECT_EQ(popupRect.TopLeft(), CPoint(button.left, button.bottom - 1));
}

TEST_F(CalendarPopupTest, ADayPickedReachesEveryButtonClosesThePopupAndSendsTheCommandOnce)
{
    CCalendarPopup* pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    CVrxPMonthCalendar& popupCalendar = pPopup->CalendarBar().Calendar();
    CRect cell;
    ASSERT_TRUE(popupCalendar.GetDayCellRect(2026, 3, 25, &cell));
    popupCalendar.ClientToScreen(&cell);
    // The pick destroys the popup, so its window handle is kept for the wait and pPopup is not
    // used after the click.
    const HWND hPopup = pPopup->GetSafeHwnd();
    // Drops whatever the opening click has sent, so the count below covers the pick alone.
    frame.commands.clear();
    ClickScreen(cell.CenterPoint());
    EXPECT_TRUE(windriver::pump_until([hPopup] { return !::IsWindow(hPopup); }, 2000));
    // Time for a second command, which must not come.
    windriver::pump_for(100);
    EXPECT_EQ(buttons[0]->OpenPopup(), nullptr);
    // The popup belongs to the first button, yet the button on the other bar must hold the new
    // date too, at midnight instead of 9:30.
    for (CVrxPCalendarMenuButton* pButton : buttons)
        EXPECT_EQ(pButton->GetDate(), COleDateTime(2026, 3, 25, 0, 0, 0));
    EXPECT_EQ(std::count(frame.commands.begin(), frame.commands.end(), popupCommand), 1);
}

TEST_F(CalendarPopupTest, ThePopupIsTheMenuChainsActivePopupAndEscapeClosesIt)
{
    CCalendarPopup* pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(CVrxPPopupMenu::ActivePopup(), pPopup);
    EXPECT_EQ(CVrxPPopupMenu::OpenPopupCount(), 1);
    // The hooks live as long as the chain: present with one popup open, gone again below once the
    // count is 0.
    EXPECT_TRUE(CVrxPPopupMenu::MenuHooksInstalled());
    EXPECT_EQ(::GetFocus(), pPopup->CalendarBar().Calendar().GetSafeHwnd()) << "the calendar takes the keys";
    const HWND hPopup = pPopup->GetSafeHwnd();
    frame.commands.clear();
    Key(VK_ESCAPE, true);
    Key(VK_ESCAPE, false);
    EXPECT_TRUE(windriver::pump_until([hPopup] { return !::IsWindow(hPopup); }, 2000));
    EXPECT_EQ(buttons[0]->OpenPopup(), nullptr);
    EXPECT_EQ(CVrxPPopupMenu::OpenPopupCount(), 0);
    EXPECT_FALSE(CVrxPPopupMenu::MenuHooksInstalled());
    EXPECT_TRUE(frame.commands.empty());
    // Escape leaves the date untouched, down to its time of day.
    EXPECT_EQ(buttons[0]->GetDate(), COleDateTime(2026, 3, 17, 9, 30, 0));
}

TEST_F(CalendarPopupTest, EscapeClosesTheMonthListFirstAndThenThePopup)
{
    CCalendarPopup* pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    CVrxPMonthCalendar& popupCalendar = pPopup->CalendarBar().Calendar();
    CRect block;
    popupCalendar.GetMonthRect(0, &block);
    // Half a cell below the top of the block, in the middle of its width, is the month's title,
    // where a press opens the month list.
    WaitForPointer(MouseTo(&popupCalendar, POINT{block.CenterPoint().x, block.top + popupCalendar.CellSize().cy / 2 + 1}));
    Button(true);
    ASSERT_TRUE(windriver::pump_until([&popupCalendar] { return popupCalendar.IsMonthPickerOpen() != FALSE; }, 2000));
    const HWND hPopup = pPopup->GetSafeHwnd();
    // The button is still held down here, so Escape has to end the list in the middle of the
    // press.
    Key(VK_ESCAPE, true);
    Key(VK_ESCAPE, false);
    EXPECT_TRUE(windriver::pump_until([&popupCalendar] { return !popupCalendar.IsMonthPickerOpen(); }, 2000));
    // The release comes after the list has closed and must not choose a month; March is checked
    // below.
    Button(false);
    windriver::pump_for(100);
    ASSERT_TRUE(::IsWindow(hPopup)) << "the first Escape ends only the month list";
    EXPECT_EQ(popupCalendar.FirstMonth(), 3);
    Key(VK_ESCAPE, true);
    Key(VK_ESCAPE, false);
    EXPECT_TRUE(windriver::pump_until([hPopup] { return !::IsWindow(hPopup); }, 2000));
}

TEST_F(CalendarPopupTest, ACalendarItemOpensItsCalendarAsASubmenuAndAPickClosesTheWholeChain)
{
    frame.calendarItem = buttons[0];
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, otherCommand, "Other");
    CRect client;
    frame.GetClientRect(&client);
    frame.ClientToScreen(&client);
    CVrxPPopupMenu* pMenu = new CVrxPPopupMenu;
    ASSERT_TRUE(pMenu->CreatePopup(&frame, client.left + 40, client.top + 120, hMenu));
    const HWND hMenuWindow = pMenu->GetSafeHwnd();
    // The frame has put its copy of the calendar item in front of "Other".
    ASSERT_EQ(pMenu->ItemCount(), 2);
    CVrxPToolbarButton* pItem = pMenu->ItemAt(0);
    // The inserted copy keeps the class of the button, which is what lets it open a calendar
    // instead of acting as a plain item.
    ASSERT_TRUE(pItem->IsKindOf(RUNTIME_CLASS(CVrxPCalendarMenuButton)));
    // Waits until the menu has painted before the item's rectangle is used as a target for the
    // click.
    windriver::pump_until_painted(hMenuWindow);
    CRect rectItem = pItem->rect;
    pMenu->MenuBar()->ClientToScreen(&rectItem);
    ClickScreen(rectItem.CenterPoint());
    // The active popup is at first the menu itself, so a non-null pointer would prove nothing; the
    // cast succeeds only once the calendar is on top.
    ASSERT_TRUE(windriver::pump_until(
        [] { return dynamic_cast<CCalendarPopup*>(CVrxPPopupMenu::ActivePopup()) != nullptr; }, 2000));
    CCalendarPopup* pCalendarPopup = static_cast<CCalendarPopup*>(CVrxPPopupMenu::ActivePopup());
    // The calendar is linked to the menu as its owner and to the copied item as its button, not to
    // buttons[0].
    EXPECT_EQ(pCalendarPopup->FindOwnerPopup(), pMenu);
    EXPECT_EQ(pCalendarPopup->MenuButton(), pItem);
    EXPECT_EQ(CVrxPPopupMenu::OpenPopupCount(), 2);
    CVrxPMonthCalendar& popupCalendar = pCalendarPopup->CalendarBar().Calendar();
    EXPECT_EQ(popupCalendar.FirstMonth(), 3);
    CRect cell;
    ASSERT_TRUE(popupCalendar.GetDayCellRect(2026, 3, 9, &cell));
    popupCalendar.ClientToScreen(&cell);
    frame.commands.clear();
    ClickScreen(cell.CenterPoint());
    // The handle is that of the root menu, so its end shows that the pick closed more than the
    // calendar on top.
    EXPECT_TRUE(windriver::pump_until([hMenuWindow] { return !::IsWindow(hMenuWindow); }, 2000));
    // Time for a second command, which must not come.
    windriver::pump_for(100);
    EXPECT_EQ(CVrxPPopupMenu::OpenPopupCount(), 0);
    // The day was picked through the copy in the menu, yet both toolbar buttons of the command
    // take it over.
    for (CVrxPCalendarMenuButton* pButton : buttons)
        EXPECT_EQ(pButton->GetDate(), COleDateTime(2026, 3, 9, 0, 0, 0));
    EXPECT_EQ(std::count(frame.commands.begin(), frame.commands.end(), popupCommand), 1);
    EXPECT_EQ(std::count(frame.commands.begin(), frame.commands.end(), otherCommand), 0);
}

TEST_F(CalendarPopupTest, NoCalendarOpensWhileTheToolbarsAreCustomised)
{
    // The flag is static and shared by all toolbars, so it is put back before the checks and
    // cannot reach other tests.
    CVrxPToolBar::customizeMode = TRUE;
    CRect button = buttons[0]->rect;
    bars[0].ClientToScreen(&button);
    // Called directly, so the return value shows that the button declined the click.
    const BOOL bOpened = buttons[0]->HandleClick(&bars[0], FALSE);
    CVrxPToolBar::customizeMode = FALSE;
    EXPECT_FALSE(bOpened);
    EXPECT_EQ(buttons[0]->OpenPopup(), nullptr);
}

TEST_F(CalendarPopupTest, ATornOffCalendarShowsTheButtonsDate)
{
    CCalendarPopup* pPopup = OpenFirst();
    ASSERT_NE(pPopup, nullptr);
    // The popup has no selection of its own, so the day found in the torn-off bar below can only
    // come from the button.
    ASSERT_TRUE(CVrxPMonthCalendar::IsNullDate(pPopup->CalendarBar().Calendar().GetFirstSelectedDate()));
    CVrxPCalendarBar* pTorn = pPopup->TearOffToToolbar(&frame, 0xE848, "Date");
    ASSERT_NE(pTorn, nullptr);
    EXPECT_EQ(pTorn->CommandId(), popupCommand);
    EXPECT_FALSE(pTorn->Calendar().IsMultiSelect());
    // The selection holds the day alone; the button's 9:30 is dropped.
    EXPECT_EQ(pTorn->Calendar().GetFirstSelectedDate(), COleDateTime(2026, 3, 17, 0, 0, 0));
    EXPECT_EQ(pTorn->Calendar().FirstMonth(), 3);
    EXPECT_EQ(pTorn->Calendar().FirstYear(), 2026);
    CString title;
    pTorn->GetWindowText(title);
    EXPECT_STREQ(title, "Date");
    pTorn->DestroyWindow();
    // The torn-off bar belongs to the caller, who destroys the window first and then the object.
    delete pTorn;
}

TEST_F(CalendarPopupTest, TheButtonIsLongerByItsDropDownArrow)
{
    CVrxPToolbarButton* pPlain = new CVrxPToolbarButton(0x8132, -1, "Date");
    // The calendar button keeps index 0, so this one follows it. Both show the text "Date", which
    // leaves the arrow as the only difference in width.
    ASSERT_EQ(bars[0].InsertButtonAt(pPlain), 1);
    bars[0].RecalcBarLayout();
    // The comparison needs the button in its menu mode, which may be set only after some messages
    // have run.
    windriver::pump_until([this] { return buttons[0]->menuMode; }, 2000);
    EXPECT_TRUE(buttons[0]->menuMode);
    EXPECT_EQ(buttons[0]->rect.Width() - pPlain->rect.Width(), CVrxPToolbarMenuButton::ArrowPartLength());
}

// On a toolbar a calendar button draws, hot or pressed, as a menu button
// without a command: no split between its face and its arrow, none of its
// area kept as an arrow part. In the customise dialog's command list it
// shows the drop-down arrow. A menu button that carries the command is
// drawn beside it to show what a split looks like.
TEST_F(CalendarPopupTest, TheButtonDrawsAsAMenuButtonWithoutACommand)
{
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, otherCommand, "Other");
    CVrxPToolbarMenuButton split(popupCommand, hMenu, -1, "Date");
    // Command 0 makes this the reference picture; the other buttons carry the command or lack the
    // arrow.
    CVrxPToolbarMenuButton plain(0, hMenu, -1, "Date");
    ::DestroyMenu(hMenu);
    CVrxPToolbarButton noArrow(popupCommand, -1, "Date");
    CVrxPCalendarMenuButton& calendarButton = *buttons[0];
    calendarButton.text = "Date";
    // The casts give the list one element type, which the loop needs to deduce it. All the buttons
    // are attached to the same bar, so they draw under the same conditions.
    for (CVrxPToolbarButton* pButton : {static_cast<CVrxPToolbarButton*>(&split), static_cast<CVrxPToolbarButton*>(&plain),
                                        &noArrow})
        pButton->AttachToParent(&bars[0]);
    const CRect rect(0, 0, 64, 24);
    for (const BOOL bPressed : {FALSE, TRUE})
    {
        SCOPED_TRACE(bPressed ? "pressed" : "hot");
        // Draws one button in the hot or pressed state and restores its style afterwards, so that
        // the next picture starts from the button's own style.
        const auto face = [&](CVrxPToolbarButton& button) {
            return Pixels(&bars[0], rect, [&](CDC* pDC) {
                const UINT nStyle = button.style;
                if (bPressed)
                    button.style |= CVrxPToolbarButton::stylePressed;
                button.Draw(pDC, rect, nullptr, TRUE, FALSE, TRUE, TRUE, TRUE);
                button.style = nStyle;
            });
        };
        const std::vector<COLORREF> drawn = face(calendarButton);
        EXPECT_EQ(drawn, face(plain));
        // The counter-check: if a split looked no different, the equality above would prove
        // nothing.
        EXPECT_NE(face(split), face(plain)) << "a split shows";
        EXPECT_TRUE(calendarButton.arrowPart.IsRectEmpty());
    }
    const CRect row(0, 0, 160, 20);
    const auto listed = [&](CVrxPToolbarButton& button) {
        return Pixels(&bars[0], row, [&](CDC* pDC) { button.DrawInCommandList(pDC, row, FALSE); });
    };
    EXPECT_EQ(listed(calendarButton), listed(plain));
    // The same counter-check for the list: without an arrow the row must look different.
    EXPECT_NE(listed(noArrow), listed(plain)) << "the arrow shows";
    // Drawing as if it had no command must not cost the button its command.
    EXPECT_EQ(calendarButton.commandId, popupCommand);
}
