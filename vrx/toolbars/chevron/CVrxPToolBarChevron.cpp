// The toolbar's side of its chevron: showing it, keeping it last while the
// buttons are replaced, and moving what does not fit a docked bar into it.

#include "toolbars/CVrxPToolBar.h"

#include "toolbars/chevron/CCustomizeButton.h"

// Switching on twice keeps the existing chevron and only changes its command and label, so
// pointers to it stay valid. Switching off detaches and deletes it, and leaves the quick-customise
// flag as it was.
void CVrxPToolBar::ShowCustomizeButton(BOOL bOn, UINT nCommand, LPCTSTR lpszLabel, BOOL bQuickCustomize)
{
    if (bOn)
    {
        if (m_pCustomizeButton != nullptr)
        {
            m_pCustomizeButton->customizeCommand = nCommand;
            m_pCustomizeButton->label = lpszLabel != nullptr ? lpszLabel : "";
        }
        else
            ReattachCustomizeButton(new CCustomizeButton(nCommand, lpszLabel));
        m_bQuickCustomize = bQuickCustomize;
    }
    else if (CCustomizeButton* pChevron = DetachCustomizeButton())
        delete pChevron;
    // Before the window exists the settings are only stored.
    if (m_hWnd != NULL)
        RecalcBarLayout();
}

// The caller owns the returned chevron and must delete it or hand it to ReattachCustomizeButton.
// The chevron has to be the last button, because the tail is removed without a check.
CCustomizeButton* CVrxPToolBar::DetachCustomizeButton()
{
    CCustomizeButton* pChevron = m_pCustomizeButton;
    if (pChevron == nullptr)
        return nullptr;
    const int nIndex = ButtonCount() - 1;
    m_buttons.RemoveTail();
    // An index kept here would point past the end, or at whatever button is appended next.
    if (m_nHot == nIndex)
        m_nHot = -1;
    if (m_nPressed == nIndex)
        m_nPressed = -1;
    if (m_nKeyboard == nIndex)
        m_nKeyboard = -1;
    m_pCustomizeButton = nullptr;
    // These are bare pointers to the bar's buttons, which may be replaced while the chevron is
    // detached.
    pChevron->hiddenButtons.clear();
    return pChevron;
}

// Null is accepted, so the result of DetachCustomizeButton can be passed straight back. Buttons
// added later would end up behind the chevron, so this comes last.
void CVrxPToolBar::ReattachCustomizeButton(CCustomizeButton* pChevron)
{
    if (pChevron == nullptr)
        return;
    pChevron->AttachToParent(this);
    m_buttons.AddTail(pChevron);
    m_pCustomizeButton = pChevron;
}

// The buttons must already be laid out in a row or column, and the chevron's rectangle must hold
// its size, since both are read here before they are changed.
void CVrxPToolBar::LayoutCustomizeButton(const CRect& rectClient, BOOL bHorizontal)
{
    CCustomizeButton* pChevron = m_pCustomizeButton;
    if (pChevron == nullptr)
        return;
    pChevron->hiddenButtons.clear();
    const BOOL bDocked = !IsFloatingInMiniFrame();
    if (bDocked && !customizeMode)
    {
        const int nChevron = bHorizontal ? pChevron->rect.Width() : pChevron->rect.Height();
        const int nEnd = bHorizontal ? rectClient.right : rectClient.bottom;
        // A hidden button leaves no gap: the ones after it move up.
        int nShift = 0;
        const int nLast = ButtonCount() - 2;
        for (int i = 0; i <= nLast; i++)
        {
            // Take a 200 wide bar, a 12 wide chevron with a command, and buttons 100, 100 and 40
            // wide. The limit is 188: the second button would end at 200 and is hidden, and the
            // third moves from 200 to 100, ends at 140 and stays.
            CVrxPToolbarButton* pButton = ButtonAt(i);
            if (!pButton->visible)
                continue;
            CRect rect = pButton->rect;
            if (bHorizontal)
                rect.OffsetRect(-nShift, 0);
            else
                rect.OffsetRect(0, -nShift);
            // The last button may take the chevron's place while the chevron
            // has nothing to show.
            const BOOL bReserve =
                pChevron->customizeCommand != 0 || !pChevron->hiddenButtons.empty() || i != nLast;
            // In such a bar without a chevron command, a last button ending at 195 stays while
            // nothing is hidden, as its limit is 200; after a hidden button its limit is 188.
            const int nLimit = bReserve ? nEnd - nChevron : nEnd;
            if ((bHorizontal ? rect.right : rect.bottom) > nLimit)
            {
                nShift += bHorizontal ? pButton->rect.Width() : pButton->rect.Height();
                pChevron->hiddenButtons.push_back(pButton);
                rect.SetRectEmpty();
            }
            // Only buttons that moved or were hidden are stored and told of it.
            if (rect != pButton->rect)
            {
                pButton->rect = rect;
                pButton->OnPositionChanged();
            }
        }
    }
    CRect& rectChevron = pChevron->rect;
    if ((pChevron->customizeCommand == 0 && pChevron->hiddenButtons.empty()) || !bDocked || customizeMode)
        rectChevron.SetRectEmpty();
    else if (bHorizontal)
        rectChevron.SetRect(rectClient.right - rectChevron.Width(), rectClient.top, rectClient.right,
                            rectClient.bottom);
    else
        rectChevron.SetRect(rectClient.left, rectClient.bottom - rectChevron.Height(), rectClient.right,
                            rectClient.bottom);
}
