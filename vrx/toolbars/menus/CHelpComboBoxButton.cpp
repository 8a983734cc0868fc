/*
 * Keeps the help combo's prompt with the button through construction, archiving and assignment,
 * each time letting the combo base class do its own part first.
 */
#include "toolbars/menus/CHelpComboBoxButton.h"

#include "files/CArchive.h"

IMPLEMENT_SERIAL(CHelpComboBoxButton, CVrxPToolbarComboBoxButton, 1)

CHelpComboBoxButton::CHelpComboBoxButton() : CVrxPToolbarComboBoxButton(0, -1, CBS_DROPDOWN, 0)
{
}

CHelpComboBoxButton::CHelpComboBoxButton(UINT nID, int nWidth, LPCTSTR lpszPrompt)
    : CVrxPToolbarComboBoxButton(nID, -1, CBS_DROPDOWN, nWidth), m_prompt(lpszPrompt != nullptr ? lpszPrompt : "")
{
}

void CHelpComboBoxButton::Serialize(CArchive& ar)
{
    CVrxPToolbarComboBoxButton::Serialize(ar);
    if (ar.IsStoring())
        ar << m_prompt;
    else
        ar >> m_prompt;
}

void CHelpComboBoxButton::AssignFrom(const CVrxPToolbarButton& other)
{
    CVrxPToolbarComboBoxButton::AssignFrom(other);
    // A source of another class has no prompt to give, so the present one stays.
    if (const CHelpComboBoxButton* pSource = dynamic_cast<const CHelpComboBoxButton*>(&other))
        m_prompt = pSource->m_prompt;
}
