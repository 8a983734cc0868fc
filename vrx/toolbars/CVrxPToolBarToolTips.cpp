// Each bar keeps a tooltip of its own, with a tool over every button; the
// text is asked for only when a tip is about to show, so a layout stays
// cheap however long the texts are.

#include "toolbars/CVrxPToolBar.h"

#include "controls/CToolTipCtrl.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <cstdlib>
#include <vector>

void CVrxPToolBar::CreateBarToolTip()
{
    m_nToolTipTools = 0;
    CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindToolBar);
}

void CVrxPToolBar::RebuildTooltipTools()
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == NULL)
        return;
    // Tools a hosted window registered are not numbered by index: every
    // tool of the tooltip goes, whatever its id.
    TOOLINFO info = {};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    while (m_pToolTip->SendMessage(TTM_ENUMTOOLS, 0, reinterpret_cast<LPARAM>(&info)))
    {
        m_pToolTip->SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
        info = TOOLINFO();
        info.cbSize = TTTOOLINFOA_V2_SIZE;
    }
    m_nToolTipTools = 0;
    for (int i = 0; i < ButtonCount(); i++)
    {
        CVrxPToolbarButton* pButton = ButtonAt(i);
        if (pButton->IsSeparator())
            continue;
        CString text = TooltipText(*pButton);
        if (!pButton->RegisterHostedTooltip(this, static_cast<UINT_PTR>(i), m_pToolTip, text))
            m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &pButton->rect, static_cast<UINT_PTR>(i) + 1);
        m_nToolTipTools++;
    }
}

BOOL CVrxPToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader->code != TTN_NEEDTEXTA || m_pToolTip == nullptr || pHeader->hwndFrom != m_pToolTip->GetSafeHwnd())
        return CVrxPBaseToolBar::OnNotify(wParam, lParam, pResult);
    // The tip keeps a pointer to the text until it asks again.
    static CString shownText;
    shownText.Empty();
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    TOOLINFO info = {};
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    // A tip without a text does not come up.
    if (!m_bTipsHeldBack && OnToolHitTest(point, &info) != -1 && info.lpszText != nullptr &&
        info.lpszText != LPSTR_TEXTCALLBACK)
        shownText = info.lpszText;
    if (info.lpszText != LPSTR_TEXTCALLBACK)
        std::free(info.lpszText);
    m_pToolTip->SetFont(&VrxPGlobals().fontRegular, FALSE);
    NMTTDISPINFOA* pDispInfo = reinterpret_cast<NMTTDISPINFOA*>(lParam);
    pDispInfo->lpszText = const_cast<LPSTR>(static_cast<LPCTSTR>(shownText));
    pDispInfo->hinst = NULL;
    *pResult = 0;
    return TRUE;
}

void CVrxPToolBar::HoldBackTips(BOOL bHoldBack)
{
    m_bTipsHeldBack = bHoldBack;
    if (bHoldBack && m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->Pop();
}

LRESULT CVrxPToolBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((static_cast<UINT>(wParam) & CVrxPToolTipFactory::kindToolBar) == 0)
        return 0;
    CreateBarToolTip();
    RebuildTooltipTools();
    return 0;
}

CString CVrxPToolBar::TooltipText(const CVrxPToolbarButton& button) const
{
    CString text;
    const BOOL bValidCommand = button.commandId != 0 && button.commandId != static_cast<UINT>(-1);
    if (bValidCommand && !button.userImage && text.LoadString(button.commandId))
    {
        const int nNewline = text.Find('\n');
        text = nNewline >= 0 ? text.Mid(nNewline + 1) : CString();
    }
    if (text.IsEmpty())
    {
        text = button.text;
        text.Remove('&');
    }
    if (text.IsEmpty() || !showShortcutKeys || !bValidCommand)
        return text;
    const CString shortcut = ShortcutText(button.commandId);
    if (!shortcut.IsEmpty())
        text += " (" + shortcut + ")";
    return text;
}

// The first shortcut of the command in the owner frame's accelerators.
CString CVrxPToolBar::ShortcutText(UINT nCommand) const
{
    // The frame the bar docks in, else the frame above it.
    CFrameWnd* pFrame = GetHostFrame();
    if (pFrame == nullptr)
        pFrame = VrxPFindOwnerFrame(const_cast<CVrxPToolBar*>(this));
    HACCEL hAccel = pFrame != nullptr ? pFrame->m_hAccelTable : NULL;
    if (hAccel == NULL && pFrame != nullptr)
        hAccel = pFrame->GetDefaultAccelerator();
    CString text;
    const int nEntries = hAccel != NULL ? ::CopyAcceleratorTable(hAccel, nullptr, 0) : 0;
    if (nEntries <= 0)
        return text;
    std::vector<ACCEL> entries(static_cast<size_t>(nEntries));
    ::CopyAcceleratorTable(hAccel, entries.data(), nEntries);
    for (const ACCEL& entry : entries)
        if (entry.cmd == nCommand)
        {
            CVrxPAccelFormatter(&entry).BuildText(text);
            break;
        }
    return text;
}

INT_PTR CVrxPToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (!showTooltips)
        return -1;
    const INT_PTR nChild = CWnd::OnToolHitTest(point, pTI);
    if (nChild != -1)
        return nChild;
    const CVrxPToolbarButton* pButton = ButtonAt(ButtonIndexAtPoint(point));
    if (pButton == nullptr || pButton->IsSeparator())
        return -1;
    // The frame the bar serves may give the text; else the button's own.
    CString text;
    if (pTI == nullptr || !AskFrameForTooltip(const_cast<CVrxPToolbarButton*>(pButton), text))
        text = TooltipText(*pButton);
    if (text.IsEmpty())
        return -1;
    const UINT nTool = pButton->commandId == static_cast<UINT>(-1) ? 0 : pButton->commandId;
    if (pTI != nullptr)
    {
        pTI->hwnd = m_hWnd;
        pTI->uId = nTool;
        pTI->rect = pButton->rect;
        CString description;
        if (CFrameWnd* pFrame = GetParentFrame(); pFrame != nullptr && nTool != 0)
            pFrame->GetMessageString(nTool, description);
        CVrxPToolTipFactory::SetToolText(pTI, m_pToolTip, CVrxPToolTipFactory::kindToolBar, text, description);
    }
    return static_cast<INT_PTR>(nTool);
}

// A bar in an MDI child asks that child; a drop-down bar's popup is owned
// by the frame of the bar it dropped from, which is found through it.
BOOL CVrxPToolBar::AskFrameForTooltip(CVrxPToolbarButton* pButton, CString& text) const
{
    CFrameWnd* pFrame = VrxPFindOwnerFrame(const_cast<CVrxPToolBar*>(this));
    if (auto* pSlots = dynamic_cast<CVrxPFrameSlots*>(pFrame))
        return pSlots->SupplyButtonTooltip(pButton, text);
    if (auto* pChild = dynamic_cast<CVrxPMDIChildWnd*>(pFrame))
        return pChild->SupplyButtonTooltip(pButton, text);
    return FALSE;
}
