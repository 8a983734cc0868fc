// The planner under real mouse and keys: a click picks a day, a release
// over a selected appointment's text (a click or a double click) opens its
// in-place edit (Enter and Tab keep the text, Esc drops it, and an
// appointment deleted meanwhile keeps nothing), and Esc while an edge is
// dragged puts the times back.

#include "PlannerWindowFixture.h"

#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
void Key(WORD wKey)
{
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = wKey;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, input, sizeof(INPUT));
}
}

// Notes each of its drawing and edit operations the planner reaches, and
// does the base's work.
class NotingAppointment : public CVrxPAppointment
{
public:
    std::vector<std::string> calls;

    bool EndInPlaceEdit(bool bCancel) override
    {
        calls.push_back("end");
        return CVrxPAppointment::EndInPlaceEdit(bCancel);
    }
    void Draw(CDC* pDC, CVrxPPlannerView* pView, const COleDateTime& date) override
    {
        calls.push_back("draw");
        CVrxPAppointment::Draw(pDC, pView, date);
    }
    void DrawAllPieces(CDC* pDC, CVrxPPlannerView* pView) override
    {
        calls.push_back("all pieces");
        CVrxPAppointment::DrawAllPieces(pDC, pView);
    }
    bool BeginInPlaceEdit(CWnd* pParent) override
    {
        calls.push_back("begin");
        return CVrxPAppointment::BeginInPlaceEdit(pParent);
    }
    CVrxPAppointmentEditBox* CreateEditWindow(CWnd* pParent) override
    {
        calls.push_back("create");
        return CVrxPAppointment::CreateEditWindow(pParent);
    }
    void DestroyEditWindow() override
    {
        calls.push_back("destroy");
        CVrxPAppointment::DestroyEditWindow();
    }
};

class PlannerInputTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        PlannerWindowTest::SetUp();
        parent.SetForegroundWindow();
        ctrl->SetFocus();
        EXPECT_TRUE(windriver::pump_until(
            [this] { return ::GetFocus() == ctrl->GetSafeHwnd() && windriver::painted(parent.GetSafeHwnd()); }));
    }

    void Click(POINT point)
    {
        WaitForPointer(RealMouseTo(ctrl, point));
        RealButton(true);
        WaitForKey(VK_LBUTTON, true);
        RealButton(false);
        WaitForKey(VK_LBUTTON, false);
    }
    CWnd* EditBox() const { return ctrl->GetDlgItem(CVrxPPlannerManagerCtrl::editWindowId); }
    // Runs messages until the edit shows the "xy" typed at its end.
    void WaitForTyped() const
    {
        windriver::pump_until([this] {
            CString text;
            if (EditBox() != nullptr)
                EditBox()->GetWindowText(text);
            return text.Right(2) == "xy";
        });
    }

    // Opens the edit of an appointment in the day view and types "xy" at
    // the end of its text.
    CVrxPAppointment* OpenEditAndType()
    {
        CVrxPAppointment* pAppointment =
            AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "talk");
        Reload();
        ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const RECT text = pAppointment->GetTextRect(COleDateTime(2026, 5, 12, 0, 0, 0));
        Click(POINT{text.right - 20, (text.top + text.bottom) / 2});
        EXPECT_TRUE(pAppointment->IsSelected());
        EXPECT_TRUE(windriver::pump_until([this] { return EditBox() != nullptr; }, 2000));
        Key(VK_END);
        Key('X');
        Key('Y');
        WaitForTyped();
        parent.notes.clear();
        return pAppointment;
    }
};

// The pointer over an appointment shows what a press there would do: its
// grip the move cursor, an edge the view resizes by the resize cursor across
// that edge, anything else the control's own cursor.
TEST_F(PlannerInputTest, ThePointerShowsWhatAPressOnAnAppointmentWouldDo)
{
    const COleDateTime day(2026, 5, 12, 0, 0, 0);
    CVrxPAppointment* pTimed =
        AddAppointment(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "timed");
    CVrxPAppointment* pLong =
        AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 14, 15, 0, 0), "long");
    HCURSOR hOwn = reinterpret_cast<HCURSOR>(::GetClassLongPtr(ctrl->GetSafeHwnd(), GCLP_HCURSOR));
    ASSERT_NE(hOwn, nullptr);
    const auto system = [](LPCTSTR pszId) { return ::LoadCursor(nullptr, pszId); };
    const struct
    {
        int nView;
        CVrxPAppointment* pAppointment;
        int nCode;
        HCURSOR hCursor;
    } cases[] = {
        {CVrxPPlannerView::typeDay, pTimed, CVrxPPlannerView::hitAppointmentGrip, system(IDC_SIZEALL)},
        {CVrxPPlannerView::typeDay, pTimed, CVrxPPlannerView::hitAppointmentTop, system(IDC_SIZENS)},
        {CVrxPPlannerView::typeDay, pTimed, CVrxPPlannerView::hitAppointmentBottom, system(IDC_SIZENS)},
        {CVrxPPlannerView::typeDay, pTimed, CVrxPPlannerView::hitAppointmentBody, hOwn},
        {CVrxPPlannerView::typeWeek, pTimed, CVrxPPlannerView::hitAppointmentGrip, system(IDC_SIZEALL)},
        {CVrxPPlannerView::typeWeek, pTimed, CVrxPPlannerView::hitAppointmentTop, hOwn},
        {CVrxPPlannerView::typeWeek, pLong, CVrxPPlannerView::hitAppointmentLeft, system(IDC_SIZEWE)},
        {CVrxPPlannerView::typeMonth, pLong, CVrxPPlannerView::hitAppointmentRight, system(IDC_SIZEWE)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "view " << c.nView << ", code " << c.nCode);
        ctrl->SwitchView(c.nView);
        ctrl->GoToDate(day);
        Reload();
        ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const CVrxPPlannerView* pView = ctrl->CurrentView();
        // The finish edge lies in the long appointment's last piece.
        const COleDateTime pieceDay = CVrxPPlannerView::DateOnly(
            c.nCode == CVrxPPlannerView::hitAppointmentRight ? c.pAppointment->GetFinish() : c.pAppointment->GetStart());
        const RECT piece = c.pAppointment->GetDrawRect(pieceDay);
        // A point whose neighbours give the code too.
        const auto gives = [&](int x, int y) { return pView->HitTest(POINT{x, y}) == c.nCode; };
        POINT point = {-1, -1};
        for (int y = piece.top; y < piece.bottom && point.x < 0; ++y)
        {
            for (int x = piece.left; x < piece.right && point.x < 0; ++x)
            {
                if (gives(x, y) && gives(x - 1, y - 1) && gives(x + 1, y + 1))
                    point = POINT{x, y};
            }
        }
        ASSERT_GE(point.x, 0) << "no point of the appointment gives the code";
        ctrl->ClientToScreen(&point);
        ::SetCursorPos(point.x, point.y);
        ::SetCursor(nullptr);
        ctrl->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(ctrl->GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(::GetCursor(), c.hCursor);
    }
}

TEST_F(PlannerInputTest, AClickOnADayMakesItTheCurrentAndSelectedDay)
{
    ctrl->SwitchView(CVrxPPlannerView::typeWeek);
    parent.notes.clear();
    const CVrxPPlannerView* pView = ctrl->CurrentView();
    const COleDateTime day = pView->RangeStart() + COleDateTimeSpan(4, 0, 0, 0);
    Click(Middle(pView->DayCells()[4]));
    EXPECT_EQ(ctrl->CurrentDate(), day);
    // The week view selects whole days.
    EXPECT_EQ(pView->SelectionStart(), day);
    EXPECT_EQ(pView->SelectionEnd(), day + COleDateTimeSpan(0, 23, 59, 59));
    EXPECT_FALSE(ctrl->IsCapturing());
    ASSERT_FALSE(parent.notes.empty());
    EXPECT_EQ(parent.notes.front().name, "date");
}

TEST_F(PlannerInputTest, EnterAndTabInTheInPlaceEditKeepTheTextThroughTheParentEscDropsIt)
{
    const struct
    {
        WORD wKey;
        const char* pszText;
        std::vector<std::string> notes;
    } keys[] = {
        {VK_RETURN, "talkxy", {"before-update", "update"}},
        {VK_TAB, "talkxy", {"before-update", "update"}},
        {VK_ESCAPE, "talk", {}},
    };
    for (const auto& k : keys)
    {
        CVrxPAppointment* pAppointment = OpenEditAndType();
        Key(k.wKey);
        windriver::pump_until([this] { return EditBox() == nullptr; }, 2000);
        EXPECT_EQ(EditBox(), nullptr) << k.wKey;
        EXPECT_FALSE(pAppointment->IsEditing()) << k.wKey;
        EXPECT_EQ(pAppointment->GetDescription(), CString(k.pszText)) << k.wKey;
        EXPECT_EQ(parent.Names(), k.notes) << k.wKey;
        ctrl->DeleteAllAppointments(true);
        // The next click is not the second of a double click.
        windriver::pump_for(::GetDoubleClickTime());
    }
}

// An appointment of a class of its own is asked to draw itself, and to
// open, end and close its edit.
TEST_F(PlannerInputTest, AnAppointmentOfItsOwnClassDrawsAndEditsItself)
{
    auto* pAppointment = new NotingAppointment;
    pAppointment->SetInterval(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0));
    pAppointment->SetDescription("talk");
    ctrl->Storage()->Add(pAppointment);
    Reload();
    ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(pAppointment->calls, (std::vector<std::string>{"draw", "all pieces"}));
    pAppointment->calls.clear();
    const RECT text = pAppointment->GetTextRect(COleDateTime(2026, 5, 12, 0, 0, 0));
    Click(POINT{text.right - 20, (text.top + text.bottom) / 2});
    ASSERT_TRUE(windriver::pump_until([this] { return EditBox() != nullptr; }, 2000));
    Key(VK_RETURN);
    windriver::pump_until([this] { return EditBox() == nullptr; }, 2000);
    EXPECT_EQ(EditBox(), nullptr);
    // The repaints between draw it again. The focus loss of the closing edit
    // box asks for an end once more, which finds no edit.
    std::vector<std::string> edit = pAppointment->calls;
    edit.erase(std::remove_if(edit.begin(), edit.end(),
                              [](const std::string& call) { return call == "draw" || call == "all pieces"; }),
               edit.end());
    EXPECT_EQ(edit, (std::vector<std::string>{"begin", "create", "end", "destroy", "end"}));
}

// While the edit is open the clipboard commands are the edit's own: a copy
// puts its selected text there and no appointment; a paste brings it back.
TEST_F(PlannerInputTest, TheClipboardCommandsGoToAnOpenInPlaceEdit)
{
    OpenEditAndType();
    EXPECT_TRUE(ctrl->CanCopySelection());
    EditBox()->SendMessage(EM_SETSEL, 0, -1);
    EXPECT_FALSE(ctrl->CopySelection());
    ASSERT_TRUE(::OpenClipboard(nullptr));
    const auto* pszText = static_cast<const char*>(::GlobalLock(::GetClipboardData(CF_TEXT)));
    const std::string text = pszText != nullptr ? pszText : "";
    ::GlobalUnlock(::GetClipboardData(CF_TEXT));
    const bool bPlannerData = ::IsClipboardFormatAvailable(CVrxPPlannerManagerCtrl::ClipboardFormat()) != FALSE;
    ::CloseClipboard();
    EXPECT_EQ(text, "talkxy");
    EXPECT_FALSE(bPlannerData);
    EXPECT_TRUE(ctrl->CanPasteClipboard());
    EditBox()->SendMessage(EM_SETSEL, 4, 4);
    EXPECT_FALSE(ctrl->PasteAtDate(COleDateTime(0.0)));
    char szEdit[64] = {};
    EditBox()->GetWindowText(szEdit, sizeof(szEdit));
    EXPECT_STREQ(szEdit, "talktalkxyxy");
    EXPECT_TRUE(parent.notes.empty()) << "no change operation runs";
}

// An appointment that goes while its edit is open closes the edit without
// committing it: its focus loss finds no edit in progress.
TEST_F(PlannerInputTest, AnAppointmentDeletedWhileEditedCommitsNothing)
{
    OpenEditAndType();
    EXPECT_TRUE(ctrl->DeleteAllAppointments(true));
    windriver::pump_until([this] { return EditBox() == nullptr; }, 2000);
    EXPECT_EQ(EditBox(), nullptr);
    EXPECT_EQ(parent.Names(), (std::vector<std::string>{"remove-all"}));
}

TEST_F(PlannerInputTest, AVetoedEditPutsTheOldTextBack)
{
    CVrxPAppointment* pAppointment = OpenEditAndType();
    parent.answer = [](const PlannerNote& note) { return note.name == "before-update" ? -1 : 0; };
    Key(VK_RETURN);
    windriver::pump_until([this] {
        return std::any_of(parent.notes.begin(), parent.notes.end(),
                           [](const PlannerNote& note) { return note.name == "before-update"; });
    });
    EXPECT_EQ(pAppointment->GetDescription(), CString("talk"));
}

class PlannerDoubleClickTest : public PlannerInputTest,
                               public ::testing::WithParamInterface<bool>
{
};

// A real double click on an appointment's text: the parent hears of it
// with the point; the second press drops the edit the first release
// started (held down past its delay, no edit opens), and the second
// release starts it again. Enter then keeps the typed text, Esc drops it.
TEST_P(PlannerDoubleClickTest, ADoubleClickEditsAtTheSecondRelease)
{
    const bool bCommit = GetParam();
    CVrxPAppointment* pAppointment =
        AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "talk");
    Reload();
    ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const RECT text = pAppointment->GetTextRect(COleDateTime(2026, 5, 12, 0, 0, 0));
    const POINT point = {text.right - 20, (text.top + text.bottom) / 2};
    WaitForPointer(RealMouseTo(ctrl, point));
    parent.notes.clear();
    // Queued together, so the first release's timer cannot tick before the
    // second press is handled.
    RealButton(true);
    RealButton(false);
    RealButton(true);
    // Three times the edit timer's delay.
    windriver::pump_for(::GetDoubleClickTime());
    EXPECT_TRUE(pAppointment->IsSelected());
    EXPECT_EQ(EditBox(), nullptr) << "the double click stops the first release's edit";
    std::vector<PlannerNote> doubleClicks;
    for (const PlannerNote& note : parent.notes)
    {
        if (note.name == "dblclk")
            doubleClicks.push_back(note);
    }
    ASSERT_EQ(doubleClicks.size(), 1u);
    EXPECT_EQ(doubleClicks.front().wParam & MK_LBUTTON, static_cast<WPARAM>(MK_LBUTTON));
    EXPECT_EQ(doubleClicks.front().lParam, MAKELPARAM(point.x, point.y));
    RealButton(false);
    ASSERT_TRUE(windriver::pump_until([this] { return EditBox() != nullptr; }, 2000));
    EXPECT_TRUE(pAppointment->IsEditing());
    Key(VK_END);
    Key('X');
    Key('Y');
    WaitForTyped();
    Key(bCommit ? VK_RETURN : VK_ESCAPE);
    windriver::pump_until([this] { return EditBox() == nullptr; }, 2000);
    EXPECT_EQ(EditBox(), nullptr);
    EXPECT_FALSE(pAppointment->IsEditing());
    EXPECT_EQ(pAppointment->GetDescription(), CString(bCommit ? "talkxy" : "talk"));
}

INSTANTIATE_TEST_SUITE_P(EnterOrEsc, PlannerDoubleClickTest, ::testing::Values(true, false));

class PlannerResizeTest : public PlannerInputTest,
                          public ::testing::WithParamInterface<bool>
{
};

// Drags the start edge of a three-day appointment back one day, then
// presses Esc (the times come back, nothing is asked) or releases (the
// parent is asked and the new start kept).
TEST_P(PlannerResizeTest, EscDuringAResizeRestoresTheTimes)
{
    const bool bEscape = GetParam();
    ctrl->SwitchView(CVrxPPlannerView::typeWeek);
    const COleDateTime start(2026, 5, 12, 10, 0, 0);
    const COleDateTime finish(2026, 5, 14, 15, 0, 0);
    CVrxPAppointment* pAppointment = AddAppointment(start, finish, "trip");
    Reload();
    ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const CVrxPPlannerView* pView = ctrl->CurrentView();
    const COleDateTime day = CVrxPPlannerView::DateOnly(start);
    const int nDay = CVrxPPlannerView::DaysBetween(pView->RangeStart(), day);
    ASSERT_GE(nDay, 1);
    const RECT piece = pAppointment->GetDrawRect(day);
    const RECT edit = pAppointment->GetEditRect(day);
    const POINT edge = {edit.left + 2, (piece.top + piece.bottom) / 2};
    ASSERT_EQ(pView->HitTest(edge), CVrxPPlannerView::hitAppointmentLeft);
    parent.notes.clear();

    WaitForPointer(RealMouseTo(ctrl, edge));
    RealButton(true);
    windriver::pump_until([this] { return ctrl->IsCapturing(); }, 2000);
    ASSERT_TRUE(ctrl->IsCapturing());
    RealMouseTo(ctrl, Middle(pView->DayCells()[nDay - 1]));
    ASSERT_TRUE(windriver::pump_until([&] { return pAppointment->GetStart() != start; }, 1000));
    EXPECT_EQ(pAppointment->GetStart(), day - COleDateTimeSpan(1, 0, 0, 0));
    if (bEscape)
    {
        Key(VK_ESCAPE);
        windriver::pump_until([&] { return pAppointment->GetStart() == start; });
    }
    RealButton(false);
    windriver::pump_until([this] { return !ctrl->IsCapturing(); }, 2000);
    EXPECT_FALSE(ctrl->IsCapturing());
    if (bEscape)
    {
        EXPECT_EQ(pAppointment->GetStart(), start);
        EXPECT_EQ(pAppointment->GetFinish(), finish);
        for (const PlannerNote& note : parent.notes)
            EXPECT_TRUE(note.name != "before-update" && note.name != "update") << note.name;
    }
    else
    {
        EXPECT_EQ(pAppointment->GetStart(), day - COleDateTimeSpan(1, 0, 0, 0));
        std::vector<std::string> updates;
        for (const PlannerNote& note : parent.notes)
        {
            if (note.name == "before-update" || note.name == "update")
                updates.push_back(note.name);
        }
        EXPECT_EQ(updates, (std::vector<std::string>{"before-update", "update"}));
    }
}

INSTANTIATE_TEST_SUITE_P(EscapeOrRelease, PlannerResizeTest, ::testing::Values(true, false));

// In the day view: pressing on the lower edge of an appointment and moving
// down two rows stretches its end by two rows.
TEST_F(PlannerInputTest, DraggingTheLowerEdgeInTheDayViewResizesByRows)
{
    CVrxPAppointment* pAppointment =
        AddAppointment(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0), "stretch");
    Reload();
    ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const CVrxPPlannerView* pView = ctrl->CurrentView();
    const RECT piece = pAppointment->GetDrawRect(COleDateTime(2026, 5, 12, 0, 0, 0));
    const POINT edge = {(piece.left + piece.right) / 2, piece.bottom - 2};
    ASSERT_EQ(pView->HitTest(edge), CVrxPPlannerView::hitAppointmentBottom);
    WaitForPointer(RealMouseTo(ctrl, edge));
    RealButton(true);
    windriver::pump_until([this] { return ctrl->IsCapturing(); }, 2000);
    ASSERT_TRUE(ctrl->IsCapturing());
    RealMouseTo(ctrl, POINT{edge.x, edge.y + 2 * pView->RowHeight()});
    const COleDateTime finish(2026, 5, 12, 12, 0, 0);
    EXPECT_TRUE(windriver::pump_until([&] { return pAppointment->GetFinish() == finish; }, 2000));
    RealButton(false);
    windriver::pump_until([this] { return !ctrl->IsCapturing(); }, 2000);
    EXPECT_FALSE(ctrl->IsCapturing());
    EXPECT_EQ(pAppointment->GetStart(), COleDateTime(2026, 5, 12, 9, 0, 0));
    EXPECT_EQ(pAppointment->GetFinish(), finish);
}

// A resize step repaints only the days the appointment touches; what the
// window then shows is what a repaint of the whole window shows, also where
// the shrunk appointment's shade lay and in the neighbouring day.
TEST_F(PlannerInputTest, AResizeStepShowsWhatAWholeRepaintShows)
{
    ctrl->CurrentView()->SetShownRange(COleDateTime(2026, 5, 12, 0, 0, 0), COleDateTime(2026, 5, 14, 23, 59, 59));
    CVrxPAppointment* pAppointment =
        AddAppointment(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 11, 0, 0), "stretch");
    AddAppointment(COleDateTime(2026, 5, 12, 10, 0, 0), COleDateTime(2026, 5, 12, 12, 0, 0), "beside");
    AddAppointment(COleDateTime(2026, 5, 13, 9, 0, 0), COleDateTime(2026, 5, 13, 12, 0, 0), "next day");
    Reload();
    ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const CVrxPPlannerView* pView = ctrl->CurrentView();
    ASSERT_EQ(pView->DayCells().size(), 3u);
    const RECT piece = pAppointment->GetDrawRect(COleDateTime(2026, 5, 12, 0, 0, 0));
    const POINT edge = {(piece.left + piece.right) / 2, piece.bottom - 2};
    ASSERT_EQ(pView->HitTest(edge), CVrxPPlannerView::hitAppointmentBottom);
    WaitForPointer(RealMouseTo(ctrl, edge));
    RealButton(true);
    windriver::pump_until([this] { return ctrl->IsCapturing(); }, 2000);
    ASSERT_TRUE(ctrl->IsCapturing());
    // Down two rows, then back up three: the end lands a row above its
    // start, so the longer appointment's pixels must all be gone.
    RealMouseTo(ctrl, POINT{edge.x, edge.y + 2 * pView->RowHeight()});
    ASSERT_TRUE(
        windriver::pump_until([&] { return pAppointment->GetFinish() == COleDateTime(2026, 5, 12, 13, 0, 0); }, 2000));
    RealMouseTo(ctrl, POINT{edge.x, edge.y - pView->RowHeight()});
    ASSERT_TRUE(
        windriver::pump_until([&] { return pAppointment->GetFinish() == COleDateTime(2026, 5, 12, 10, 0, 0); }, 2000));
    windriver::pump_until_painted(ctrl->GetSafeHwnd());

    CRect client;
    ctrl->GetClientRect(&client);
    const auto grab = [&](CBitmap& bitmap) {
        CClientDC window(ctrl);
        CDC dc;
        dc.CreateCompatibleDC(&window);
        bitmap.CreateCompatibleBitmap(&window, client.Width(), client.Height());
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.BitBlt(0, 0, client.Width(), client.Height(), &window, 0, 0, SRCCOPY);
        dc.SelectObject(pOld);
    };
    CBitmap stepped;
    grab(stepped);
    ctrl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CBitmap whole;
    grab(whole);
    RealButton(false);
    windriver::pump_until([this] { return !ctrl->IsCapturing(); }, 2000);

    const auto pixels = [&](CBitmap& bitmap) {
        std::vector<DWORD> bits(static_cast<size_t>(client.Width()) * client.Height());
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = client.Width();
        info.bmiHeader.biHeight = -client.Height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        CClientDC window(ctrl);
        ::GetDIBits(window.GetSafeHdc(), static_cast<HBITMAP>(bitmap.GetSafeHandle()), 0, client.Height(),
                    bits.data(), &info, DIB_RGB_COLORS);
        return bits;
    };
    const std::vector<DWORD> a = pixels(stepped);
    const std::vector<DWORD> b = pixels(whole);
    int nDiffering = 0;
    for (size_t i = 0; i < a.size(); ++i)
        nDiffering += a[i] != b[i] ? 1 : 0;
    EXPECT_EQ(nDiffering, 0);
    // The window showed the planner at all: the next day's appointment
    // differs from the empty cell below it.
    const RECT next = ctrl->Appointments().back()->GetDrawRect(COleDateTime(2026, 5, 13, 0, 0, 0));
    const size_t inside = static_cast<size_t>((next.top + 4) * client.Width() + next.left + 20);
    const size_t below = static_cast<size_t>((next.bottom + 20) * client.Width() + next.left + 20);
    EXPECT_NE(b[inside], b[below]);
}
