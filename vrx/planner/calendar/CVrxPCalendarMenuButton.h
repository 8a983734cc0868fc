#pragma once

// A toolbar or menu button that carries a date; every button of one
// command shows the same date, and the class keeps the last date of each
// command.
//
// Archive, after the menu button's: CVrxPStoredCalendarButton. The date is
// not stored: a loaded button takes that of another live button of its
// command.

#include "calendar/CVrxPStoredCalendarButton.h"
#include "collections/CMap.h"
#include "ole/COleDateTime.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

class CCalendarPopup;

class CVrxPCalendarMenuButton : public CVrxPToolbarMenuButton
{
    DECLARE_SERIAL(CVrxPCalendarMenuButton)
public:
    using CVrxPDateTable = CMap<UINT, UINT, COleDateTime, const COleDateTime&>;

    CVrxPCalendarMenuButton();
    CVrxPCalendarMenuButton(UINT nID, LPCTSTR lpszText, int nImage = -1);
    ~CVrxPCalendarMenuButton() override;

    void Serialize(CArchive& ar) override;
    void AssignFrom(const CVrxPToolbarButton& other) override;
    BOOL OpensWithoutMenu() const override { return TRUE; }
    // Shows its label on menu bars and in menus; wherever it is, it has
    // the drop-down arrow, having no items to decide by.
    void AttachToParent(CWnd* pParent) override;
    // On a toolbar a press anywhere on the button opens the calendar, or
    // closes the open one; menu bars and menus open it as any menu.
    BOOL HandleClick(CWnd* pBar, BOOL bDelayed) override;
    // Drawn as a menu button without a command, whatever its own: no split
    // between face and arrow, no arrow part kept, and the arrow shown in
    // the customise dialog's command list.
    void Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal, BOOL bCustomize,
              BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled) override;
    int DrawInCommandList(CDC* pDC, const CRect& rectRow, BOOL bSelected) override;
    CVrxPPopupMenu* AllocatePopupMenu() override;
    // The open calendar popup, or null.
    CCalendarPopup* OpenPopup() const;

    // With bNotifyOthers every other button and every calendar bar of the
    // command shows the date too.
    virtual void SetDate(const COleDateTime& date, BOOL bNotifyOthers);
    void SetToday();
    const COleDateTime& GetDate() const { return m_date; }
    int Value(int nIndex) const { return m_stored.values[nIndex]; }
    void SetValue(int nIndex, int nValue) { m_stored.values[nIndex] = nValue; }

    // Every calendar menu button of the command but pExcept takes the date.
    static void ApplyToButtons(UINT nCommand, const COleDateTime& date, const CVrxPCalendarMenuButton* pExcept);
    static CVrxPDateTable& SharedDates();

private:
    COleDateTime m_date;
    CVrxPStoredCalendarButton m_stored;
};
