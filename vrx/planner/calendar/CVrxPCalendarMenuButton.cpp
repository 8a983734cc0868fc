/*
 * Keeps a date on a toolbar or menu button and keeps it the same across the buttons and calendar
 * bars of one command. SetDate is the centre: it stores the date, records it in the table shared
 * by all buttons and, if asked, passes it to the others. AllocatePopupMenu starts the calendar
 * popup from the button's date, and a day picked there comes back through SetDate. The drawing
 * methods set the command to 0 for the length of the base class's drawing.
 */
#include "CVrxPCalendarMenuButton.h"

#include "CCalendarPopup.h"
#include "CVrxPCalendarBar.h"

#include "files/CArchive.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"

IMPLEMENT_SERIAL(CVrxPCalendarMenuButton, CVrxPToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

namespace
{
// The button's command, hidden from the menu button's drawing for as long
// as it lives.
class HiddenCommand
{
public:
    explicit HiddenCommand(UINT& rCommand) : m_rCommand(rCommand), m_nCommand(rCommand) { rCommand = 0; }
    ~HiddenCommand() { m_rCommand = m_nCommand; }
    HiddenCommand(const HiddenCommand&) = delete;
    HiddenCommand& operator=(const HiddenCommand&) = delete;

private:
    // Refers to the button's own field, so the guard must not outlive the button. The destructor
    // puts the command back however the scope is left.
    UINT& m_rCommand;
    const UINT m_nCommand;
};
}

CVrxPCalendarMenuButton::CVrxPCalendarMenuButton()
{
    SetToday();
}

CVrxPCalendarMenuButton::CVrxPCalendarMenuButton(UINT nID, LPCTSTR lpszText, int nImage) : CVrxPCalendarMenuButton()
{
    commandId = nID;
    text = lpszText != nullptr ? lpszText : "";
    AssignImage(nImage);
}

CVrxPCalendarMenuButton::~CVrxPCalendarMenuButton() = default;

CVrxPCalendarMenuButton::CVrxPDateTable& CVrxPCalendarMenuButton::SharedDates()
{
    static CVrxPDateTable dates;
    return dates;
}

// Changes this button only: the shared table and the other buttons are not told. The stored values
// go back to their defaults too.
void CVrxPCalendarMenuButton::SetToday()
{
    m_date = CVrxPMonthCalendar::Today();
    m_stored = CVrxPStoredCalendarButton();
}

void CVrxPCalendarMenuButton::SetDate(const COleDateTime& date, BOOL bNotifyOthers)
{
    m_date = date;
    // Recorded on every call, with or without notification, so the table holds the date last set
    // for the command.
    SharedDates().SetAt(commandId, date);
    if (parent != nullptr && parent->GetSafeHwnd() != NULL)
        parent->InvalidateRect(&rect, TRUE);
    if (!bNotifyOthers)
        return;
    // The others are set with bNotifyOthers FALSE, which keeps them from notifying back and
    // recursing without end.
    ApplyToButtons(commandId, date, this);
    for (POSITION pos = CVrxPToolBar::AllToolbars().GetHeadPosition(); pos != NULL;)
    {
        CObject* pBar = CVrxPToolBar::AllToolbars().GetNext(pos);
        // The list holds toolbars of many kinds; only calendar bars with this command follow the
        // date.
        if (pBar->IsKindOf(RUNTIME_CLASS(CVrxPCalendarBar)) &&
            static_cast<CVrxPCalendarBar*>(pBar)->CommandId() == commandId)
            static_cast<CVrxPCalendarBar*>(pBar)->Calendar().SelectDate(date);
    }
}

void CVrxPCalendarMenuButton::ApplyToButtons(UINT nCommand, const COleDateTime& date,
                                             const CVrxPCalendarMenuButton* pExcept)
{
    CObList buttons;
    CVrxPToolBar::CollectButtonsByCommand(nCommand, buttons);
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;)
    {
        CObject* pButton = buttons.GetNext(pos);
        if (pButton != pExcept && pButton->IsKindOf(RUNTIME_CLASS(CVrxPCalendarMenuButton)))
            static_cast<CVrxPCalendarMenuButton*>(pButton)->SetDate(date, FALSE);
    }
}

void CVrxPCalendarMenuButton::AssignFrom(const CVrxPToolbarButton& other)
{
    CVrxPToolbarMenuButton::AssignFrom(other);
    // A button of another kind has no date to give, so this one keeps its own.
    if (!other.IsKindOf(RUNTIME_CLASS(CVrxPCalendarMenuButton)))
        return;
    const CVrxPCalendarMenuButton& source = static_cast<const CVrxPCalendarMenuButton&>(other);
    m_date = source.m_date;
    // The base class's assignment has already run, so the date is filed under the command the
    // button has after it.
    SharedDates().SetAt(commandId, m_date);
    m_stored = source.m_stored;
}

void CVrxPCalendarMenuButton::Serialize(CArchive& ar)
{
    CVrxPToolbarMenuButton::Serialize(ar);
    m_stored.Serialize(ar);
    if (ar.IsStoring())
        return;
    // Several matching buttons normally agree on the date; if not, the last in the list wins. With
    // none, the button keeps the date it had, which is today for one just constructed.
    CObList buttons;
    CVrxPToolBar::CollectButtonsByCommand(commandId, buttons);
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;)
    {
        CObject* pButton = buttons.GetNext(pos);
        if (pButton != this && pButton->IsKindOf(RUNTIME_CLASS(CVrxPCalendarMenuButton)))
            m_date = static_cast<CVrxPCalendarMenuButton*>(pButton)->m_date;
    }
}

BOOL CVrxPCalendarMenuButton::HandleClick(CWnd* pBar, BOOL bDelayed)
{
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL || pBar->IsKindOf(RUNTIME_CLASS(CVrxPPopupMenuBar)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CVrxPMenuBar)))
        return CVrxPToolbarMenuButton::HandleClick(pBar, bDelayed);
    // While customising, a press must not open a calendar, but one already open can still be
    // closed.
    if (CVrxPToolBar::customizeMode && popup == nullptr)
        return FALSE;
    // No split part: the whole button drops the calendar down.
    if (!OpenOrCloseDropDown(pBar))
        return FALSE;
    CRect rectButton = rect;
    // Repaints 4 pixels beyond the button on each side.
    rectButton.InflateRect(4, 4);
    pBar->InvalidateRect(&rectButton);
    return TRUE;
}

void CVrxPCalendarMenuButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages,
                                   BOOL bHorizontal, BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder,
                                   BOOL bGreyDisabled)
{
    // In a menu it is an item like any other.
    if (dynamic_cast<const CVrxPPopupMenuBar*>(parent) != nullptr)
    {
        CVrxPToolbarMenuButton::Draw(pDC, rectButton, pImages, bHorizontal, bCustomize, bHighlighted, bDrawBorder,
                                     bGreyDisabled);
        return;
    }
    {
        // The inner block ends the guard right after the drawing, so the real command is back
        // before anything else runs.
        const HiddenCommand hidden(commandId);
        CVrxPToolbarMenuButton::Draw(pDC, rectButton, pImages, bHorizontal, bCustomize, bHighlighted, bDrawBorder,
                                     bGreyDisabled);
    }
    // The base class may have set an arrow area; emptying it leaves no separate part to press.
    arrowPart.SetRectEmpty();
}

int CVrxPCalendarMenuButton::DrawInCommandList(CDC* pDC, const CRect& rectRow, BOOL bSelected)
{
    const HiddenCommand hidden(commandId);
    return CVrxPToolbarMenuButton::DrawInCommandList(pDC, rectRow, bSelected);
}

CVrxPPopupMenu* CVrxPCalendarMenuButton::AllocatePopupMenu()
{
    // The popup gets the date and command as they are now; later changes to the button do not
    // alter these arguments.
    return new CCalendarPopup(m_date, commandId);
}

CCalendarPopup* CVrxPCalendarMenuButton::OpenPopup() const
{
    return dynamic_cast<CCalendarPopup*>(popup);
}

void CVrxPCalendarMenuButton::AttachToParent(CWnd* pParent)
{
    // Without a parent there is no bar to examine, so only the menu mode is set.
    if (pParent == nullptr)
    {
        menuMode = TRUE;
        return;
    }
    // Calls the plain toolbar button's version, passing over the menu button's, so inPopup,
    // textShown and menuMode are set here.
    CVrxPToolbarButton::AttachToParent(pParent);
    inPopup = pParent->IsKindOf(RUNTIME_CLASS(CVrxPPopupMenuBar));
    if (inPopup || pParent->IsKindOf(RUNTIME_CLASS(CVrxPMenuBar)))
        textShown = TRUE;
    menuMode = TRUE;
}
