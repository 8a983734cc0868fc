/*
 * Carries an update handler's calls over to the element, comparing first so that an unchanged
 * state causes neither a notification nor a redraw. The element pointer is used unchecked and must
 * be set beforehand.
 */
#include "ribbon/CVrxPRibbonCommandState.h"

#include "ribbon/CVrxPBaseRibbonElement.h"

void CVrxPRibbonCommandState::Enable(BOOL bOn)
{
    // Set before the comparison, so the call is recorded even when the flag already matches.
    m_bEnableChanged = TRUE;
    BOOL bDisabled = !bOn;
    if (element->DisabledFlag() == bDisabled)
    {
        return;
    }
    element->SetDisabled(bDisabled);
    element->OnEnableChanged(bOn);
    element->Redraw();
}

void CVrxPRibbonCommandState::SetCheck(int nCheck)
{
    BOOL bChecked = nCheck != 0;
    if (element->CheckedFlag() == bChecked)
    {
        return;
    }
    element->SetChecked(bChecked);
    element->OnCheckChanged(bChecked);
    element->Redraw();
}

void CVrxPRibbonCommandState::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
}

void CVrxPRibbonCommandState::SetText(LPCTSTR lpszText)
{
    CString strText = lpszText != nullptr ? lpszText : _T("");
    if (element->GetLabel() == strText)
    {
        return;
    }
    element->AssignLabel(strText);
    element->Redraw();
}
