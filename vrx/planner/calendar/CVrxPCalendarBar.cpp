/*
 * Wraps one month calendar in a toolbar window and passes on what the user does in it. The style
 * bits are kept in the bar and pushed into the calendar on creation and at each SetStyle; OnSize
 * then keeps the calendar as large as the bar. Selection changes go to the owner as a message. A
 * picked day is first handed to the calendar menu buttons of the command, and only then is the
 * command sent, so its handler finds the new date in place.
 */
#include "CVrxPCalendarBar.h"

#include "CCalendarPopup.h"
#include "CVrxPCalendarMenuButton.h"
#include "calendar/CVrxPStoredCalendarBar.h"

#include "docking/VrxPBarStyles.h"
#include "files/CArchive.h"
#include "foundation/VrxPMessages.h"
#include "windows/FrameworkMessages.h"

IMPLEMENT_SERIAL(CVrxPCalendarBar, CVrxPPopupMenuBar, 1)

BEGIN_MESSAGE_MAP(CVrxPCalendarBar, CVrxPPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace
{
// The bar's border styles on any side.
constexpr DWORD barBorderAny = 0x0F00;
}

CVrxPCalendarBar::CVrxPCalendarBar()
{
    m_bLocked = TRUE;
    m_nPressed = -1;
    // The looks paint a popup menu's image column; a calendar has none.
    noImageColumn = TRUE;
    showTooltips = TRUE;
}

// A bar made this way reports no selection changes to its owner, because OnSelectionChanged stops
// at m_bNotify; picked days still go through OnDatePicked.
CVrxPCalendarBar::CVrxPCalendarBar(COleDateTime date, UINT nCommandId) : CVrxPCalendarBar()
{
    m_bNotify = FALSE;
    m_nCommandId = nCommandId;
    m_calendar.SetSelection(date, FALSE, TRUE, TRUE);
}

// Only the first selected date is taken from the source. Style and notification start from the
// defaults, so notification is on even when the source had it off. The cast is needed because
// Calendar() is not const.
CVrxPCalendarBar::CVrxPCalendarBar(const CVrxPCalendarBar& source, UINT nCommandId, BOOL bMultiple)
    : CVrxPCalendarBar()
{
    m_nCommandId = nCommandId;
    m_calendar.SetSelection(const_cast<CVrxPCalendarBar&>(source).Calendar().GetFirstSelectedDate(), FALSE, TRUE,
                            TRUE);
    m_nStyle = bMultiple ? (m_nStyle | styleMultipleSelection) : (m_nStyle & ~styleMultipleSelection);
}

CVrxPCalendarBar::~CVrxPCalendarBar()
{
    if (m_calendar.GetSafeHwnd() != NULL)
        m_calendar.DestroyWindow();
}

BOOL CVrxPCalendarBar::Create(CWnd* pParent, DWORD dwStyle, UINT nID, BOOL bMultiple)
{
    // With the default 27, TRUE gives 31 and FALSE leaves 27, since value 4 is not set in it.
    m_nStyle = bMultiple ? (m_nStyle | styleMultipleSelection) : (m_nStyle & ~styleMultipleSelection);
    return CreateWithDefaultStyle(pParent, dwStyle, nID);
}

BOOL CVrxPCalendarBar::CreateEmbedded(CWnd* pParent, const RECT& rect, UINT nID, BOOL bMultiple, DWORD dwStyle)
{
    // Both settings must precede Create: OnCreate reads m_bBordered when it picks the calendar's
    // window style.
    m_calendar.SetFillWindow(TRUE);
    m_bBordered = TRUE;
    if (!Create(pParent, dwStyle | CBRS_ALIGN_TOP, nID, bMultiple))
        return FALSE;
    // The bar's own borders go, leaving the calendar's WS_BORDER as the frame.
    SetBarStyle(GetBarStyle() & ~(barBorderAny | CBRS_BORDER_3D));
    MoveBarWindow(CRect(rect), TRUE, NULL);
    SetOwner(pParent);
    // The control id doubles as the command, so a picked day reaches the parent as WM_COMMAND with
    // this id.
    m_nCommandId = nID;
    commandsToFrame = FALSE;
    return TRUE;
}

void CVrxPCalendarBar::ApplyStyleToCalendar()
{
    m_calendar.SetMultiSelect((m_nStyle & styleMultipleSelection) != 0, FALSE);
    m_calendar.SetWeekNumbers((m_nStyle & styleWeekNumbers) != 0);
    m_calendar.RecalcLayout(TRUE);
}

int CVrxPCalendarBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    ApplyStyleToCalendar();
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | (m_bBordered ? WS_BORDER : 0);
    // Created with an empty rectangle; OnSize gives the calendar its real size.
    if (!m_calendar.Create(dwStyle, CRect(0, 0, 0, 0), this, calendarId))
        return -1;
    PositionBar(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE, NULL);
    return 0;
}

void CVrxPCalendarBar::OnSize(UINT nType, int cx, int cy)
{
    CVrxPToolBar::OnSize(nType, cx, cy);
    // A size message can arrive before the calendar has its window, hence the check.
    if (m_calendar.GetSafeHwnd() != NULL)
        m_calendar.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The bar has nothing to type into: the calendar takes the keys.
void CVrxPCalendarBar::OnSetFocus(CWnd*)
{
    if (m_calendar.GetSafeHwnd() != NULL)
        m_calendar.SetFocus();
}

CSize CVrxPCalendarBar::MeasureButtonsExtent(BOOL)
{
    // The month block is 0 by 0 until a layout has run, so one is run here before measuring.
    if (m_calendar.MonthSize().cx == 0 && m_calendar.MonthSize().cy == 0)
        m_calendar.RecalcLayout(FALSE);
    CSize size(m_calendar.MonthSize().cx + 2 * m_calendar.HorizontalMargin(),
               m_calendar.MonthSize().cy + 2 * m_calendar.VerticalMargin());
    if (m_calendar.TodayButtonShown())
    {
        CRect button;
        m_calendar.TodayButton().GetClientRect(&button);
        // For example, a block 140 high with margins of 5 and a button 20 high gives 140 + 10 + 20
        // + 10 = 180.
        size.cy += button.Height() + 10;
    }
    return size;
}

CWnd* CVrxPCalendarBar::OwnerOrParent() const
{
    CWnd* pOwner = GetOwner();
    return pOwner != nullptr ? pOwner : GetParent();
}

UINT CVrxPCalendarBar::ShowCommandPrompt(UINT) const
{
    return SendOwnCommandPrompt(m_nCommandId);
}

void CVrxPCalendarBar::SetStyle(int nValue, int nMask)
{
    // Only bits in the mask change: from 27, value 0 with mask 2 gives 25, which turns week
    // numbers off and keeps the rest.
    m_nStyle = (m_nStyle & ~nMask) | (nValue & nMask);
    // Without multiple selection any selected day is dropped, even if the style was already
    // single, and the change is announced.
    if ((m_nStyle & styleMultipleSelection) == 0 && m_calendar.SelectedCount() > 0)
    {
        m_calendar.ClearSelection();
        m_calendar.NotifySelectionChanged();
    }
    ApplyStyleToCalendar();
}

void CVrxPCalendarBar::OnSelectionChanged()
{
    if (!m_bNotify || GetSafeHwnd() == NULL)
        return;
    if (CWnd* pOwner = OwnerOrParent())
        pOwner->SendMessage(VrxM_CALENDAR_ON_SELCHANGED, 0, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

// Inside a calendar popup the opening button takes the date and its command is run through the
// popup. In every other case the bar updates the buttons itself and sends its own command to the
// owner, or to the parent if it has no owner.
BOOL CVrxPCalendarBar::OnDatePicked(COleDateTime date)
{
    CWnd* pParent = GetParent();
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CCalendarPopup)))
    {
        CCalendarPopup* pPopup = static_cast<CCalendarPopup*>(pParent);
        if (CVrxPCalendarMenuButton* pButton = pPopup->MenuButton())
        {
            pButton->SetDate(date, TRUE);
            // The calendar reports the pick from its own handlers and goes
            // with the popup: the chain closes once they have returned.
            pPopup->ExecuteCommand(pButton->commandId);
            return TRUE;
        }
    }
    CVrxPCalendarMenuButton::ApplyToButtons(m_nCommandId, date, nullptr);
    // Written here as well because ApplyToButtons records a date only when it finds a button, and
    // the command may have none.
    CVrxPCalendarMenuButton::SharedDates().SetAt(m_nCommandId, date);
    if (CWnd* pOwner = OwnerOrParent())
        pOwner->SendMessage(WM_COMMAND, m_nCommandId, 0);
    return TRUE;
}

void CVrxPCalendarBar::Serialize(CArchive& ar)
{
    CVrxPPopupMenuBar::Serialize(ar);
    CVrxPStoredCalendarBar stored;
    // Filled in for both directions; when loading, the archive's values replace these and are
    // copied back below.
    stored.notify = m_bNotify;
    stored.commandId = m_nCommandId;
    stored.Serialize(ar);
    if (ar.IsStoring())
        return;
    m_bNotify = stored.notify;
    m_nCommandId = stored.commandId;
    m_calendar.RecalcLayout(TRUE);
}
