// Planner appointments dropped on a month calendar's day: which drags the
// calendar takes, the frame it draws over the day under the pointer, and a
// real drag from the linked planner onto a day.

#include "PlannerWindowFixture.h"

#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "calendar/CVrxPMonthCalendar.h"

#include "files/CSharedFile.h"
#include "gdi/CClientDC.h"
#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"

#include <cstring>
#include <functional>

namespace
{
using Names = std::vector<std::string>;

// The calendar's pixels of a rectangle, read from its window.
std::vector<COLORREF> PixelsOf(CWnd* pWnd, const CRect& rect)
{
    CClientDC dc(pWnd);
    std::vector<COLORREF> pixels;
    // Pixels are gathered row by row in client coordinates, without the right and bottom edges, so
    // index i stands for x = left + i % width and y = top + i / width. The frame test turns
    // indexes back into points by this rule, so the two loops must keep their order.
    for (int y = rect.top; y < rect.bottom; ++y)
    {
        for (int x = rect.left; x < rect.right; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    }
    return pixels;
}
}

// Puts a one-month calendar beside the planner in the same parent window. Most tests play the part
// of OLE by calling the calendar's drop target directly with data offered from source through
// data, and the last test drags with the real mouse.
class CalendarDropTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        // OLE must be running on the thread before a window can register as a drop target, so this
        // precedes the creation of the windows. TearDown balances it last, when the windows are
        // gone.
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
        PlannerWindowTest::SetUp();
        // The planner takes x from 0 to 400 and the calendar starts at 420, so neither covers the
        // other while pixels are read or the mouse drags between them.
        ctrl->SetWindowPos(nullptr, 0, 0, 400, 520, SWP_NOZORDER);
        ctrl->SwitchView(CVrxPPlannerView::typeMonth, false);
        // The 10 by 10 size is provisional: the size of a month is known only after the layout has
        // run, and the window is then resized to hold a single block.
        ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(420, 10, 430, 20), &parent, 7));
        calendar.SetFirstMonth(5, 2026);
        calendar.RecalcLayout(FALSE);
        const CSize month = calendar.MonthSize();
        calendar.SetWindowPos(nullptr, 0, 0, month.cx + 1, month.cy + 1, SWP_NOMOVE | SWP_NOZORDER);
        calendar.SetPlanner(ctrl);
        parent.SetForegroundWindow();
        windriver::pump();
        ASSERT_EQ(calendar.MonthCount(), 1);
        // Notes caused by the setup itself are dropped, so a test compares just what its own steps
        // send.
        parent.notes.clear();
    }
    void TearDown() override
    {
        // The calendar lets go of the planner first, before its own window is destroyed and the
        // base fixture is torn down.
        calendar.SetPlanner(nullptr);
        calendar.DestroyWindow();
        data.Release();
        PlannerWindowTest::TearDown();
        ::OleUninitialize();
    }

    CRect Cell(int nDay) const
    {
        CRect cell;
        // A day without a cell is reported with its number, but the test goes on with whatever the
        // rectangle holds.
        EXPECT_TRUE(calendar.GetDayCellRect(2026, 5, nDay, &cell)) << nDay;
        return cell;
    }

    // Data as another planner's drag brings it: one appointment of 12 May.
    void OfferPlannerData()
    {
        CVrxPAppointment appointment;
        appointment.SetInterval(COleDateTime(2026, 5, 12, 9, 30, 0), COleDateTime(2026, 5, 12, 10, 0, 0));
        appointment.SetDescription("dragged");
        CSharedFile file;
        ASSERT_TRUE(CVrxPPlannerManagerCtrl::WriteAppointmentsToFile(&file, {&appointment}));
        // Detach hands the memory block over to the data source, so the file no longer frees it
        // when it goes out of scope.
        source.CacheGlobalData(static_cast<CLIPFORMAT>(CVrxPPlannerManagerCtrl::ClipboardFormat()), file.Detach());
        data.Attach(&source, FALSE);
    }
    void OfferText()
    {
        // Six bytes are the five letters and the closing zero that CF_TEXT requires.
        HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, 6);
        std::memcpy(::GlobalLock(hText), "hello", 6);
        ::GlobalUnlock(hText);
        source.CacheGlobalData(CF_TEXT, hText);
        data.Attach(&source, FALSE);
    }

    std::vector<CVrxPAppointment*> StoredOn(int nDay) const
    {
        std::vector<CVrxPAppointment*> found;
        // The range runs from midnight to 23:59:59, one second short of the next day.
        const COleDateTime day(2026, 5, nDay, 0, 0, 0);
        ctrl->Storage()->Query(found, day, day + COleDateTimeSpan(0, 23, 59, 59));
        return found;
    }

    CVrxPMonthCalendar calendar;
    COleDataSource source;
    // Attached without auto-release, so it does not own the source. Being declared after source,
    // it is also destroyed before it.
    COleDataObject data;
};

TEST_F(CalendarDropTest, TheCalendarsWindowTakesDropsWhileItLives)
{
    // The target belongs to the calendar object and not to its window, so this reference stays
    // good while the window is destroyed and created again below.
    CVrxPPlannerDragTarget& target = calendar.DropTarget();
    EXPECT_EQ(target.CalendarOwner(), &calendar);
    EXPECT_EQ(target.Owner(), nullptr);
    EXPECT_EQ(target.GetRegisteredWindow(), calendar.GetSafeHwnd());
    calendar.DestroyWindow();
    EXPECT_EQ(target.GetRegisteredWindow(), static_cast<HWND>(NULL));
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(420, 10, 600, 200), &parent, 7));
    EXPECT_EQ(target.GetRegisteredWindow(), calendar.GetSafeHwnd()) << "a window made again takes drops again";
}

// Each case drags over one point and drops there through the calendar's
// drop target. May 2026 begins on a Friday and ends on a Sunday, so the
// single block shows 30 April before the 1st and 1 June after the 31st.
TEST_F(CalendarDropTest, OnlyPlannerDataOverADayOfTheMonthGoesToAWritablePlanner)
{
    // The values index the points array below, so both must keep the same order.
    enum Where
    {
        day20,
        lastOfApril,
        firstOfJune,
        caption,
    };
    const struct
    {
        const char* name;
        bool bLinked;
        bool bPlannerData;
        bool bReadOnly;
        Where where;
        DWORD dwKeyState;
        // The effect handed to OnDropEx, while the next field is what enter and over must answer.
        // The link case shows that they are judged apart: hovering without keys answers move, yet
        // a drop asked to link is refused.
        DROPEFFECT dropDefault;
        DROPEFFECT over;
        DROPEFFECT dropped;
    } cases[] = {
        {"move", true, true, false, day20, 0, DROPEFFECT_MOVE, DROPEFFECT_MOVE, DROPEFFECT_MOVE},
        {"copy", true, true, false, day20, MK_CONTROL, DROPEFFECT_COPY, DROPEFFECT_COPY, DROPEFFECT_COPY},
        {"link", true, true, false, day20, 0, DROPEFFECT_LINK, DROPEFFECT_MOVE, DROPEFFECT_NONE},
        {"no planner", false, true, false, day20, 0, DROPEFFECT_MOVE, DROPEFFECT_NONE, DROPEFFECT_NONE},
        {"foreign data", true, false, false, day20, 0, DROPEFFECT_MOVE, DROPEFFECT_NONE, DROPEFFECT_NONE},
        {"read-only", true, true, true, day20, 0, DROPEFFECT_MOVE, DROPEFFECT_NONE, DROPEFFECT_NONE},
        {"April", true, true, false, lastOfApril, 0, DROPEFFECT_MOVE, DROPEFFECT_NONE, DROPEFFECT_NONE},
        {"June", true, true, false, firstOfJune, 0, DROPEFFECT_MOVE, DROPEFFECT_NONE, DROPEFFECT_NONE},
        {"no date", true, true, false, caption, 0, DROPEFFECT_MOVE, DROPEFFECT_NONE, DROPEFFECT_NONE},
    };
    const CSize cellSize = calendar.CellSize();
    CRect block;
    ASSERT_TRUE(calendar.GetMonthRect(0, &block));
    const POINT points[] = {
        Cell(20).CenterPoint(),
        Cell(1).CenterPoint() - CSize(cellSize.cx, 0),
        Cell(31).CenterPoint() + CSize(cellSize.cx, 0),
        CPoint(block.CenterPoint().x, block.top + cellSize.cy / 2),
    };
    // These two checks guard the geometry of the points. The 31st is a Sunday, so 1 June lies to
    // its right only in a layout whose weeks do not end on Sunday.
    ASSERT_EQ(calendar.DateFromPoint(points[lastOfApril], nullptr, nullptr), COleDateTime(2026, 4, 30, 0, 0, 0));
    ASSERT_EQ(calendar.DateFromPoint(points[firstOfJune], nullptr, nullptr), COleDateTime(2026, 6, 1, 0, 0, 0));

    CVrxPPlannerDragTarget& target = calendar.DropTarget();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The data object lets go before the source is emptied. Without the emptying, the foreign
        // data case would still offer the planner format left by the case before it.
        data.Release();
        source.Empty();
        if (c.bPlannerData)
            OfferPlannerData();
        else
            OfferText();
        calendar.SetPlanner(c.bLinked ? ctrl : nullptr);
        ctrl->SetReadOnly(c.bReadOnly);
        // Going back to 12 May gives an accepted drop a date to change. After the move case the
        // planner already stands on 20 May, and the copy case could not show that its drop went
        // there.
        ctrl->GoToDate(Day(2026, 5, 12), false);
        windriver::pump();
        parent.notes.clear();
        // Accepted drops stay in the storage from case to case, so growth is compared and not a
        // fixed count: copy starts with the appointment that move left behind.
        const size_t nBefore = StoredOn(20).size();
        const POINT point = points[c.where];

        EXPECT_EQ(target.OnDragEnter(&calendar, &data, c.dwKeyState, point), c.over);
        EXPECT_EQ(calendar.DropHighlight(), c.over != DROPEFFECT_NONE ? Cell(20) : CRect());
        EXPECT_EQ(target.OnDragOver(&calendar, &data, c.dwKeyState, point), c.over);
        EXPECT_EQ(target.OnDropEx(&calendar, &data, c.dropDefault, DROPEFFECT_COPY | DROPEFFECT_MOVE, point),
                  c.dropped);
        EXPECT_TRUE(calendar.DropHighlight().IsRectEmpty());
        windriver::pump();
        if (c.dropped == DROPEFFECT_NONE)
        {
            EXPECT_EQ(StoredOn(20).size(), nBefore);
            EXPECT_TRUE(parent.notes.empty()) << "a refused drop asks the planner nothing";
            continue;
        }
        // Both move and copy are noted as an add, because the data did not come from a drag of
        // this planner's own appointment.
        EXPECT_EQ(parent.Names(), (Names{"begin", "add", "date", "drop", "end"}));
        const std::vector<CVrxPAppointment*> stored = StoredOn(20);
        ASSERT_EQ(stored.size(), nBefore + 1);
        EXPECT_EQ(stored.back()->GetStart(), COleDateTime(2026, 5, 20, 9, 30, 0)) << "the time of day stays";
        EXPECT_EQ(ctrl->CurrentDate(), COleDateTime(2026, 5, 20, 0, 0, 0));
    }
}

// The frame is drawn over the day as the drag passes and leaves no trace:
// only the pixels of a 2-pixel band inside the cell change, and they come
// back when the drag moves on, leaves or drops.
TEST_F(CalendarDropTest, TheDayUnderTheDragIsFramedAndTheFrameIsErased)
{
    OfferPlannerData();
    // The calendar is painted in full before its plain picture is taken, or a late paint would
    // count as a change.
    calendar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    windriver::pump();
    const CRect cells[] = {Cell(20), Cell(21)};
    CRect band = cells[0];
    band.UnionRect(&band, &cells[1]);
    // Three pixels around the two cells are watched as well, so a frame that spills over its cell
    // is noticed.
    band.InflateRect(3, 3);
    const std::vector<COLORREF> plain = PixelsOf(&calendar, band);
    const auto changes = [&] {
        const std::vector<COLORREF> now = PixelsOf(&calendar, band);
        std::vector<CPoint> changed;
        for (size_t i = 0; i < now.size(); ++i)
        {
            if (now[i] != plain[i])
                changed.emplace_back(band.left + static_cast<int>(i) % band.Width(),
                                     band.top + static_cast<int>(i) / band.Width());
        }
        return changed;
    };
    // Every changed pixel lies in the frame of the cell, and the frame
    // shows along all four of its sides.
    const auto expectFramed = [&](const CRect& cell) {
        const std::vector<CPoint> changed = changes();
        CRect inner = cell;
        // In a cell 20 pixels wide, columns 0, 1, 18 and 19 belong to the frame and 2 to 17 must
        // stay as they were. A changed corner pixel counts for both of its sides.
        inner.DeflateRect(2, 2);
        bool sides[4] = {};
        for (const CPoint& p : changed)
        {
            EXPECT_TRUE(cell.PtInRect(p) && !inner.PtInRect(p)) << p.x << "," << p.y;
            sides[0] = sides[0] || p.x < inner.left;
            sides[1] = sides[1] || p.x >= inner.right;
            sides[2] = sides[2] || p.y < inner.top;
            sides[3] = sides[3] || p.y >= inner.bottom;
        }
        EXPECT_TRUE(sides[0] && sides[1] && sides[2] && sides[3]) << changed.size() << " pixels changed";
    };
    CVrxPPlannerDragTarget& target = calendar.DropTarget();
    CRect block;
    ASSERT_TRUE(calendar.GetMonthRect(0, &block));

    EXPECT_EQ(target.OnDragEnter(&calendar, &data, 0, cells[0].CenterPoint()), DROPEFFECT_MOVE);
    expectFramed(cells[0]);
    // Moving by one pixel stays in the same day, and the frame must still be there afterwards.
    EXPECT_EQ(target.OnDragOver(&calendar, &data, 0, cells[0].CenterPoint() + CSize(1, 1)), DROPEFFECT_MOVE);
    expectFramed(cells[0]);
    EXPECT_EQ(target.OnDragOver(&calendar, &data, 0, cells[1].CenterPoint()), DROPEFFECT_MOVE);
    // The band covers both cells, so this also proves that the frame around the 20th is gone.
    expectFramed(cells[1]);
    EXPECT_EQ(target.OnDragOver(&calendar, &data, 0, CPoint(block.CenterPoint().x, block.top + 2)),
              DROPEFFECT_NONE);
    EXPECT_TRUE(changes().empty()) << "a place without a day erases the frame";
    EXPECT_EQ(target.OnDragOver(&calendar, &data, 0, cells[1].CenterPoint()), DROPEFFECT_MOVE);
    expectFramed(cells[1]);
    target.OnDragLeave(&calendar);
    EXPECT_TRUE(changes().empty()) << "leaving erases the frame";
    EXPECT_EQ(target.OnDragEnter(&calendar, &data, 0, cells[0].CenterPoint()), DROPEFFECT_MOVE);
    // The planner turns read-only after the frame is drawn, so the drop is refused while a frame
    // is still showing.
    ctrl->SetReadOnly(true);
    EXPECT_EQ(target.OnDropEx(&calendar, &data, DROPEFFECT_MOVE, DROPEFFECT_MOVE, cells[0].CenterPoint()),
              DROPEFFECT_NONE);
    EXPECT_TRUE(changes().empty()) << "a drop erases the frame, taken or not";
}

// An appointment dragged with the mouse out of the linked planner onto a
// day of the calendar moves there with its time of day, as an update.
TEST_F(CalendarDropTest, AnAppointmentDraggedFromThePlannerOntoADayMovesThere)
{
    ASSERT_EQ(ctrl->DragTarget().GetRegisteredWindow(), ctrl->GetSafeHwnd());
    CVrxPAppointment* pAppointment =
        AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "move me");
    // The appointment needs a layout before its text rectangle can be asked for, so the planner
    // reloads and paints first.
    Reload();
    ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const POINT from = Middle(pAppointment->GetTextRect(COleDateTime(2026, 5, 12, 0, 0, 0)));
    POINT to = Cell(20).CenterPoint();
    // Both ends of the drag are given in the planner's client coordinates, so the calendar's point
    // is converted and lies beyond the planner's right edge.
    calendar.MapWindowPoints(ctrl, &to, 1);

    ASSERT_TRUE(RealDrag(from, to));

    // The notes of the drop, from the second begin to the first end, lie inside those of the drag.
    // An update stands where foreign data gives an add, since the stored appointment itself is
    // changed.
    EXPECT_EQ(parent.Names(),
              (Names{"begin", "begin", "before-update", "update", "date", "drop", "end", "drag", "end"}));
    EXPECT_TRUE(StoredOn(12).empty());
    const std::vector<CVrxPAppointment*> moved = StoredOn(20);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0]->GetStart(), COleDateTime(2026, 5, 20, 10, 0, 0));
    EXPECT_EQ(moved[0]->GetDescription(), CString("move me"));
    EXPECT_TRUE(calendar.DropHighlight().IsRectEmpty());
}
