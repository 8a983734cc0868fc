// The calendar bar: its archive (golden bytes, round trip, damaged input),
// its style rules, its selection notification, and a day clicked in an
// embedded bar reaching every calendar menu button of its command.

#include "CalendarWindowFixture.h"

#include "CVrxPCalendarBar.h"
#include "CVrxPCalendarMenuButton.h"

#include "app/AfxRegisterWndClass.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/VrxPMessages.h"
#include "toolbars/CVrxPToolBar.h"
#include "windows/FrameworkMessages.h"

#include <vector>

namespace
{
// As a little-endian int32 this id is stored as 23 81 00 00, the last four bytes of the golden
// record.
constexpr UINT dateCommand = 0x8123;

// Returns the bytes the bar writes to an archive, read back from a memory file.
std::vector<BYTE> Stored(CVrxPCalendarBar& bar)
{
    CMemFile file;
    {
        // The inner block ends the archive's life before the length is taken; its destructor
        // flushes what is still buffered.
        CArchive ar(&file, CArchive::store);
        bar.Serialize(ar);
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Feeds the bytes to a bar through a loading archive. A short input lets the archive's exception
// pass to the caller, and the archive is destroyed before its file.
void Load(CVrxPCalendarBar& bar, const std::vector<BYTE>& bytes)
{
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    bar.Serialize(ar);
}
}

// A host window that records what a bar sends: prompts and date commands are counted here and
// consumed, while everything else goes on to the base class, selection notifications included.
class CommandCountingParent : public SelectionCountingParent
{
public:
    int nCommands = 0;
    UINT nLastCommand = 0;
    std::vector<WPARAM> prompts;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETMESSAGESTRING)
        {
            prompts.push_back(wParam);
            return 0;
        }
        // Only the low word holds the command id, so the comparison ignores the notification code
        // in the high word.
        if (message == WM_COMMAND && LOWORD(wParam) == dateCommand)
        {
            ++nCommands;
            nLastCommand = LOWORD(wParam);
            return 0;
        }
        return SelectionCountingParent::WindowProc(message, wParam, lParam);
    }
};

class CalendarBarTest : public CalendarWindowTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the host lives entirely within
        // it.
        CalendarWindowTest::SetUp();
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "bar host", WS_POPUP | WS_VISIBLE,
                                  CRect(40, 40, 440, 400), nullptr, 0));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        CalendarWindowTest::TearDown();
    }

    CommandCountingParent host;
};

TEST_F(CalendarBarTest, TheArchiveHoldsNotifyAndTheCommandAfterTheToolbarPart)
{
    CVrxPCalendarBar bar(COleDateTime(2026, 5, 12, 0, 0, 0), dateCommand);
    ASSERT_TRUE(bar.CreateEmbedded(&host, CRect(0, 0, 300, 260), dateCommand, FALSE, WS_CHILD | WS_VISIBLE));
    // The toolbar's alignment and visibility (a locked bar keeps no
    // buttons), then notify off and the command id.
    const std::vector<BYTE> golden = {0x00, 0x20, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0x23, 0x81, 0, 0};
    // The golden bytes are four little-endian int32 values: alignment 0x2000, visible 1, notify 0
    // and command 0x8123.
    EXPECT_EQ(Stored(bar), golden);

    CVrxPCalendarBar loaded;
    // Notify starts out on, so finding it off after the load shows that the value came from the
    // record.
    EXPECT_TRUE(loaded.Notifies());
    Load(loaded, golden);
    EXPECT_FALSE(loaded.Notifies());
    EXPECT_EQ(loaded.CommandId(), dateCommand);
    // The style is not in the record and keeps its default.
    EXPECT_EQ(loaded.GetStyle(), CVrxPCalendarBar::defaultStyle);
    bar.DestroyWindow();
}

TEST_F(CalendarBarTest, DamagedArchivesAreRefused)
{
    CVrxPCalendarBar bar(COleDateTime(2026, 5, 12, 0, 0, 0), dateCommand);
    ASSERT_TRUE(bar.CreateEmbedded(&host, CRect(0, 0, 300, 260), dateCommand, FALSE, WS_CHILD | WS_VISIBLE));
    const std::vector<BYTE> whole = Stored(bar);
    // The cuts leave nothing, half of the second value, and a record lacking only its last byte.
    // In the last case notify is read in full, yet it must not change because the command id
    // fails.
    for (size_t nLength : {size_t(0), size_t(6), whole.size() - 1})
    {
        CVrxPCalendarBar loaded;
        const std::vector<BYTE> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(nLength));
        EXPECT_THROW(Load(loaded, cut), CArchiveException*) << nLength;
        EXPECT_TRUE(loaded.Notifies()) << nLength;
        EXPECT_EQ(loaded.CommandId(), 0u) << nLength;
    }
    bar.DestroyWindow();
}

// The constructor that takes a date turns notification off; the default constructor leaves it on.
TEST_F(CalendarBarTest, ABarMadeForADateSendsNoSelectionNotification)
{
    CVrxPCalendarBar bar(COleDateTime(2026, 5, 12, 0, 0, 0), dateCommand);
    ASSERT_TRUE(bar.CreateEmbedded(&host, CRect(0, 0, 300, 260), dateCommand, TRUE, WS_CHILD | WS_VISIBLE));
    bar.Calendar().SelectDate(COleDateTime(2026, 5, 14, 0, 0, 0));
    // Pumping lets a posted notification arrive, so a count of zero is not just a message still
    // waiting.
    windriver::pump();
    EXPECT_EQ(host.nNotifications, 0);
    bar.DestroyWindow();
}

TEST_F(CalendarBarTest, AStyleWithoutMultipleSelectionEmptiesEvenOneDayWithOneNotification)
{
    CVrxPCalendarBar bar;
    ASSERT_TRUE(bar.CreateEmbedded(&host, CRect(0, 0, 300, 260), dateCommand, FALSE, WS_CHILD | WS_VISIBLE));
    bar.Calendar().SetSelection(COleDateTime(2026, 5, 14, 0, 0, 0), FALSE, FALSE, TRUE);
    ASSERT_EQ(bar.Calendar().SelectedCount(), 1);
    // Clears what setting the selection may have sent, leaving only the style change to be
    // counted.
    host.nNotifications = 0;
    // The new style has the week number flag without multiple selection.
    bar.SetStyle(CVrxPCalendarBar::styleWeekNumbers, 0xFF);
    EXPECT_EQ(bar.Calendar().SelectedCount(), 0);
    EXPECT_EQ(host.nNotifications, 1);
    EXPECT_TRUE(bar.Calendar().ShowsWeekNumbers());
    EXPECT_FALSE(bar.Calendar().IsMultiSelect());
    bar.DestroyWindow();
}

// Goes the whole way from real mouse input to the shared date: the click selects a day, the host
// gets the command, and both buttons take the date.
TEST_F(CalendarBarTest, ADayClickedInAnEmbeddedBarReachesEveryButtonOfItsCommandAndSendsOneCommand)
{
    CVrxPToolBar toolbars[2];
    CVrxPCalendarMenuButton* buttons[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        // The toolbars sit on the fixture's parent and the bar on the host, so the command id is
        // the link between them.
        ASSERT_TRUE(toolbars[i].CreateWithDefaultStyle(&parent, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE830 + i));
        buttons[i] = new CVrxPCalendarMenuButton;
        buttons[i]->commandId = dateCommand;
        ASSERT_EQ(toolbars[i].InsertButtonAt(buttons[i]), 0);
    }
    CVrxPCalendarBar bar(COleDateTime(2026, 5, 12, 0, 0, 0), dateCommand);
    ASSERT_TRUE(bar.CreateEmbedded(&host, CRect(0, 0, 300, 260), dateCommand, FALSE, WS_CHILD | WS_VISIBLE));
    // The click is real input and goes to the window under the pointer, so the host is brought
    // forward first.
    host.SetForegroundWindow();
    windriver::pump();
    CRect cell;
    ASSERT_TRUE(bar.Calendar().GetDayCellRect(2026, 5, 20, &cell));
    WaitForPointer(MouseTo(&bar.Calendar(), cell.CenterPoint()));
    Button(true);
    // The press must have registered before the button is released.
    WaitForKey(VK_LBUTTON, true);
    Button(false);
    EXPECT_TRUE(windriver::pump_until([this] { return host.nCommands > 0; }, 2000));
    // The wait above ends at the first command. Another 50 ms gives a second one time to arrive,
    // so the count of one means something.
    windriver::pump_for(50);
    EXPECT_EQ(host.nCommands, 1);
    for (CVrxPCalendarMenuButton* pButton : buttons)
        EXPECT_EQ(pButton->GetDate(), COleDateTime(2026, 5, 20, 0, 0, 0));
    COleDateTime shared;
    // The date is also kept in a map by command id, apart from the buttons themselves.
    ASSERT_TRUE(CVrxPCalendarMenuButton::SharedDates().Lookup(dateCommand, shared));
    EXPECT_EQ(shared, COleDateTime(2026, 5, 20, 0, 0, 0));
    bar.DestroyWindow();
    for (CVrxPToolBar& toolbar : toolbars)
        toolbar.DestroyWindow();
}

TEST(CalendarMenuButton, TheArchiveHoldsTheFourValuesAndALoadedButtonTakesALiveButtonsDate)
{
    CVrxPCalendarMenuButton source;
    source.commandId = dateCommand;
    // Four different values, 10 to 13, reveal a wrong order as well as a lost value.
    for (int i = 0; i < 4; ++i)
        source.SetValue(i, 10 + i);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        source.Serialize(ar);
    }
    const ULONGLONG nLength = file.GetLength();
    ASSERT_GE(nLength, 16u);
    std::vector<BYTE> tail(16);
    // The menu button's own part comes first and its length is not fixed here, so the four int32
    // values are read as the last 16 bytes.
    file.Seek(static_cast<LONGLONG>(nLength - 16), CFile::begin);
    file.Read(tail.data(), 16);
    EXPECT_EQ(tail, (std::vector<BYTE>{10, 0, 0, 0, 11, 0, 0, 0, 12, 0, 0, 0, 13, 0, 0, 0}));

    file.SeekToBegin();
    CVrxPCalendarMenuButton loaded;
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(loaded.commandId, dateCommand);
    // The last value is 0 in a new button, so 13 can only come from the record.
    EXPECT_EQ(loaded.Value(3), 13);
    // No live button of the command on a toolbar: the date of construction.
    EXPECT_EQ(loaded.GetDate().GetYear(), CVrxPMonthCalendar::Today().GetYear());
}

TEST_F(CalendarBarTest, ThePromptIsTheBarsCommandOrTheIdleMessage)
{
    const struct
    {
        UINT nCommand;
        WPARAM expected;
    } cases[] = {{dateCommand, dateCommand}, {static_cast<UINT>(-1), CVrxPToolBar::idleMessageId}};
    // Each case makes its own bar; the second has -1 as its command and expects the idle message.
    for (const auto& c : cases)
    {
        CVrxPCalendarBar bar(COleDateTime(2026, 5, 12, 0, 0, 0), c.nCommand);
        ASSERT_TRUE(bar.CreateEmbedded(&host, CRect(0, 0, 300, 260), c.nCommand, FALSE, WS_CHILD | WS_VISIBLE));
        // Discards prompts sent while the bar was created.
        host.prompts.clear();
        // The id passed differs from the bar's own, so the prompt shows that the argument is not
        // what counts. For -1 the sum wraps to 0.
        static_cast<CVrxPToolBar&>(bar).ShowCommandPrompt(c.nCommand + 1);
        // Comparing whole vectors also demands that exactly one prompt was sent.
        EXPECT_EQ(host.prompts, std::vector<WPARAM>{c.expected}) << c.nCommand;
        bar.DestroyWindow();
    }
}
