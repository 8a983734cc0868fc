/*
 * Carries the decisions of command-update handlers over to the buttons of one toolbar. Each call
 * looks up the button at the current index, works out a new style or text, and hands styles to the
 * bar through ChangeButtonStyle. An index without a button is ignored.
 */
#include "toolbars/CVrxPToolbarCmdUI.h"

#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

namespace
{
// The part of a button text before its shortcut column.
CString BeforeTab(const CString& text)
{
    const int nTab = text.Find('\t');
    return nTab < 0 ? text : text.Left(nTab);
}
} // namespace

CVrxPToolbarCmdUI::CVrxPToolbarCmdUI(CVrxPToolBar* pBar) : m_pBar(pBar)
{
    m_nIndexMax = static_cast<UINT>(pBar->ButtonCount());
}

void CVrxPToolbarCmdUI::Enable(BOOL bOn)
{
    // Set before the lookup, so the base class learns that a handler decided the state even when
    // no button is found.
    m_bEnableChanged = TRUE;
    const CVrxPToolbarButton* pButton = m_pBar->ButtonAt(static_cast<int>(m_nIndex));
    if (pButton == nullptr)
        return;
    UINT nStyle = pButton->style & ~CVrxPToolbarButton::styleDisabled;
    if (!bOn)
        nStyle |= CVrxPToolbarButton::styleDisabled;
    m_pBar->ChangeButtonStyle(static_cast<int>(m_nIndex), nStyle);
}

void CVrxPToolbarCmdUI::SetCheck(int nCheck)
{
    const CVrxPToolbarButton* pButton = m_pBar->ButtonAt(static_cast<int>(m_nIndex));
    if (pButton == nullptr)
        return;
    // A state of 5 becomes 1, checked. A negative state passes through and sets neither bit, which
    // leaves the button unchecked.
    if (nCheck > maximumCheckState)
        nCheck = 1;
    UINT nStyle = pButton->style & ~(CVrxPToolbarButton::styleChecked | CVrxPToolbarButton::styleIndeterminate);
    if (nCheck == 1)
        nStyle |= CVrxPToolbarButton::styleChecked;
    else if (nCheck == 2)
        nStyle |= CVrxPToolbarButton::styleIndeterminate;
    m_pBar->ChangeButtonStyle(static_cast<int>(m_nIndex), nStyle | CVrxPToolbarButton::styleCheckBox);
}

void CVrxPToolbarCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
    if (CVrxPToolbarButton* pButton = m_pBar->ButtonAt(static_cast<int>(m_nIndex)))
        pButton->OnSetRadio();
}

void CVrxPToolbarCmdUI::SetText(LPCTSTR lpszText)
{
    CVrxPToolbarButton* pButton = m_pBar->ButtonAt(static_cast<int>(m_nIndex));
    if (pButton == nullptr || lpszText == nullptr)
        return;
    const CString text(lpszText);
    // Only the part before the tab counts: "Open\tCtrl+O" equals "Open", so neither the text nor
    // the layout is touched.
    if (BeforeTab(text) == BeforeTab(pButton->text))
        return;
    pButton->text = text;
    m_pBar->RecalcBarLayout();
}
