/*
 * Lists a frame's toolbars in a check list and carries out the user's changes on the bars
 * themselves. Each row keeps its bar's pointer as item data, and OnSelectionChange turns the
 * current row into m_pSelected, which the buttons' handlers work on. Check marks go through
 * OnCheckChange to the bar, while SetToolbarCheck brings a state back into the list. Creating and
 * deleting bars is left to the frame, asked by message; the page then only updates its rows.
 */
#include "toolbars/customize/CVrxPToolbarsPage.h"

#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/VrxPLibrary.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/controls/CVrxPDropDownFrame.h"
#include "toolbars/customize/CVrxPToolbarTitleDialog.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

IMPLEMENT_DYNAMIC(CVrxPToolbarsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVrxPToolbarsPage, CPropertyPage)
    ON_LBN_SELCHANGE(VrxPIdcToolbarList, OnSelectionChange)
    ON_LBN_DBLCLK(VrxPIdcToolbarList, OnDoubleClick)
    ON_BN_CLICKED(VrxPIdcResetToolbar, OnReset)
    ON_BN_CLICKED(VrxPIdcResetAll, OnResetAll)
    ON_BN_CLICKED(VrxPIdcNewToolbar, OnNew)
    ON_BN_CLICKED(VrxPIdcRenameToolbar, OnRename)
    ON_BN_CLICKED(VrxPIdcDeleteToolbar, OnDelete)
    ON_BN_CLICKED(VrxPIdcTextLabels, OnTextLabels)
END_MESSAGE_MAP()

namespace
{
// The placeholder is for the list only: OnRename reads the window text itself, so it does not end
// up as a bar's real title.
CString NameOf(CVrxPToolBar* pBar)
{
    CString name;
    pBar->GetWindowText(name);
    return name.IsEmpty() ? CString(CVrxPToolbarsPage::untitledName) : name;
}

// The format may do without a %s, as resetAllQuestion does; the name is then ignored.
BOOL Confirm(CWnd* pParent, LPCTSTR lpszFormat, LPCTSTR lpszName)
{
    CString question;
    question.Format(lpszFormat, lpszName);
    return pParent->MessageBox(question, NULL, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
} // namespace

CVrxPToolbarsPage::CVrxPToolbarsPage(CFrameWnd* pFrame)
    : CPropertyPage(VrxPIddToolbarsPage), m_pSelected(nullptr), m_pFrame(pFrame), m_bUserDefined(FALSE),
      m_bTextLabelsOption(FALSE)
{
}

// Takes only a bar with a live window whose permanent handle map entry is this very object, and
// which belongs to the page's own top-level frame. The window test comes first because the later
// calls need a real bar.
BOOL CVrxPToolbarsPage::IsListed(CVrxPToolBar* pBar) const
{
    // A drop-down bar lives only while its button's menu is open.
    if (pBar->GetSafeHwnd() == NULL || CWnd::FromHandlePermanent(pBar->GetSafeHwnd()) != pBar ||
        dynamic_cast<CVrxPDropDownToolBar*>(pBar) != nullptr || !pBar->IsListedOnToolbarsPage())
        return FALSE;
    CFrameWnd* pOwn = m_pFrame != nullptr ? m_pFrame->GetTopLevelFrame() : nullptr;
    if (pOwn == nullptr)
        pOwn = m_pFrame;
    return pBar->GetTopLevelFrame() == pOwn;
}

BOOL CVrxPToolbarsPage::OnInitDialog()
{
    if (!CPropertyPage::OnInitDialog())
        return FALSE;
    // Subclassed before any row is added, because rows, data and check marks all go through
    // m_list.
    m_list.SubclassDlgItem(VrxPIdcToolbarList, this);
    // In a list box without variable row heights, index 0 sets the height for every row.
    m_list.SetItemHeight(0, CVrxPBarCheckList::rowHeight);
    // Read only here, so AllowUserDefinedToolbars, like ShowTextLabelsOption, must be called
    // before the page's window is created.
    if (!m_bUserDefined)
    {
        // Hiding alone would leave the button's access key working.
        EnableButton(VrxPIdcNewToolbar, FALSE);
        for (UINT nID : {VrxPIdcNewToolbar, VrxPIdcRenameToolbar, VrxPIdcDeleteToolbar})
            ::ShowWindow(::GetDlgItem(m_hWnd, nID), SW_HIDE);
    }
    // This list covers the whole library, including bars of other frames, so IsListed has to
    // narrow it.
    CObList& all = VrxPAllToolBars();
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(all.GetNext(pos));
        if (IsListed(pBar))
            AddRow(pBar, FALSE);
    }
    ::ShowWindow(::GetDlgItem(m_hWnd, VrxPIdcTextLabels), m_bTextLabelsOption ? SW_SHOW : SW_HIDE);
    if (m_list.GetCount() > 0)
    {
        // SetCurSel sends no LBN_SELCHANGE, so the handler is called directly; without it
        // m_pSelected would stay null.
        m_list.SetCurSel(0);
        OnSelectionChange();
    }
    return TRUE;
}

// Returns the row, or the list box's negative error code, in which case nothing else is set.
int CVrxPToolbarsPage::AddRow(CVrxPToolBar* pBar, BOOL bSelect)
{
    const int nRow = m_list.AddString(NameOf(pBar));
    if (nRow < 0)
        return nRow;
    m_list.SetItemDataPtr(nRow, pBar);
    // The bar's own style bit is read, so a bar inside a hidden parent still counts as shown.
    m_list.SetCheck(nRow, (pBar->GetStyle() & WS_VISIBLE) != 0);
    m_list.SetItemCheckable(nRow, pBar->CanBeClosed());
    if (bSelect)
    {
        m_list.SetCurSel(nRow);
        m_list.SetTopIndex(nRow);
        OnSelectionChange();
    }
    return nRow;
}

// Searches by pointer, since two bars may have the same title and row numbers shift as rows come
// and go. Gives -1 when the bar has no row.
int CVrxPToolbarsPage::RowOf(CVrxPToolBar* pBar) const
{
    for (int i = 0; i < m_list.GetCount(); i++)
        if (m_list.GetItemDataPtr(i) == pBar)
            return i;
    return -1;
}

void CVrxPToolbarsPage::EnableButton(UINT nID, BOOL bEnable)
{
    ::EnableWindow(::GetDlgItem(m_hWnd, nID), bEnable);
}

// Brings m_pSelected and the buttons in line with the current row. Code that changes the selection
// must call this afterwards; with no row the pointer becomes null and the five controls are
// disabled or unchecked.
void CVrxPToolbarsPage::OnSelectionChange()
{
    const int nRow = m_list.GetCurSel();
    m_pSelected = nRow >= 0 ? static_cast<CVrxPToolBar*>(m_list.GetItemDataPtr(nRow)) : nullptr;
    const BOOL bUser = m_pSelected != nullptr && m_pSelected->IsUserDefinedToolbar();
    EnableButton(VrxPIdcResetToolbar, m_pSelected != nullptr && m_pSelected->CanRestoreOriginal());
    EnableButton(VrxPIdcDeleteToolbar, bUser);
    EnableButton(VrxPIdcRenameToolbar, bUser);
    EnableButton(VrxPIdcTextLabels, m_pSelected != nullptr && m_pSelected->AllowsTextLabels());
    ::SendDlgItemMessage(m_hWnd, VrxPIdcTextLabels, BM_SETCHECK,
                         m_pSelected != nullptr && m_pSelected->HasTextLabels() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CVrxPToolbarsPage::OnTextLabels()
{
    if (m_pSelected == nullptr)
        return;
    m_pSelected->ShowTextLabels(::IsDlgButtonChecked(m_hWnd, VrxPIdcTextLabels) == BST_CHECKED);
}

void CVrxPToolbarsPage::OnDoubleClick()
{
    const int nRow = m_list.GetCurSel();
    if (nRow < 0)
        return;
    m_pSelected = static_cast<CVrxPToolBar*>(m_list.GetItemDataPtr(nRow));
    if (m_pSelected->CanBeClosed())
    {
        // The mark is flipped first because OnCheckChange reads the new state from the list and
        // applies it to the bar.
        m_list.SetCheck(nRow, !m_list.GetCheck(nRow));
        OnCheckChange();
    }
    else
    {
        ::MessageBeep(static_cast<UINT>(-1));
    }
    OnSelectionChange();
}

// The check list's own notification code is caught here, ahead of the message map; other commands
// go to the base class.
BOOL CVrxPToolbarsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == VrxPIdcToolbarList && HIWORD(wParam) == CVrxPBarCheckList::checkChange)
    {
        OnCheckChange();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

// Works on the current row. A bar that can be closed is shown or hidden to match its mark; for one
// that cannot, a removed mark is put back with a beep.
void CVrxPToolbarsPage::OnCheckChange()
{
    const int nRow = m_list.GetCurSel();
    if (nRow < 0)
        return;
    CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(m_list.GetItemDataPtr(nRow));
    if (pBar->CanBeClosed())
    {
        pBar->SetBarShown(m_list.GetCheck(nRow), FALSE, TRUE);
    }
    else if (!m_list.GetCheck(nRow))
    {
        m_list.SetCheck(nRow, 1);
        ::MessageBeep(static_cast<UINT>(-1));
    }
}

// Changes the mark only, not the bar. The list has no window until OnInitDialog has run, so an
// earlier call does nothing.
void CVrxPToolbarsPage::SetToolbarCheck(CVrxPToolBar* pBar, BOOL bShown)
{
    if (m_list.GetSafeHwnd() == NULL)
        return;
    const int nRow = RowOf(pBar);
    if (nRow >= 0)
        m_list.SetCheck(nRow, bShown);
}

void CVrxPToolbarsPage::OnReset()
{
    if (m_pSelected == nullptr)
        return;
    CString name;
    m_pSelected->GetWindowText(name);
    if (Confirm(this, resetQuestion, name))
        m_pSelected->RestoreOriginalState();
}

void CVrxPToolbarsPage::OnResetAll()
{
    if (!Confirm(this, resetAllQuestion, ""))
        return;
    CVrxPCommandManager& commands = CVrxPCommandManager::Get();
    // Cleared and refilled with the default images before any bar is restored, so the bars come
    // back with those images in place.
    commands.Clear();
    for (const auto& image : CVrxPToolBar::DefaultImageMap())
        commands.AssignImage(image.first, image.second, FALSE);
    // Only bars with a row here are restored, and of these only the ones that can be.
    for (int i = 0; i < m_list.GetCount(); i++)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(m_list.GetItemDataPtr(i));
        if (pBar->CanRestoreOriginal())
            pBar->RestoreOriginalState();
    }
}

void CVrxPToolbarsPage::OnNew()
{
    CVrxPToolbarTitleDialog dialog(this);
    if (dialog.DoModal() != IDOK || dialog.name.IsEmpty())
        return;
    if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == NULL)
    {
        ::MessageBeep(MB_ICONASTERISK);
        return;
    }
    // SendMessage returns only after the frame has handled the request, so the name may point into
    // the local dialog. The answer is the new bar's pointer, or 0 for none, which adds no row.
    CVrxPToolBar* pBar = reinterpret_cast<CVrxPToolBar*>(
        m_pFrame->SendMessage(VrxTOOLBAR_CREATE, 0, reinterpret_cast<LPARAM>(dialog.name.GetString())));
    if (pBar != nullptr)
        AddRow(pBar, TRUE);
}

void CVrxPToolbarsPage::OnRename()
{
    if (m_pSelected == nullptr)
        return;
    CVrxPToolbarTitleDialog dialog(this);
    m_pSelected->GetWindowText(dialog.name);
    if (dialog.DoModal() != IDOK)
        return;
    m_pSelected->SetWindowText(dialog.name);
    // A floating bar's caption belongs to the mini frame, so the title is set there too and the
    // frame part redrawn.
    if (m_pSelected->IsFloatingInMiniFrame())
        if (CVrxPMiniFrameWnd* pMiniFrame = m_pSelected->FindMiniFrameParent())
        {
            pMiniFrame->SetWindowText(dialog.name);
            pMiniFrame->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
        }
    // A list box cannot change a row's text in place, and the new name may sort elsewhere:
    // renaming Alpha to Zeta can move it from first to last. The row is therefore removed and
    // added again.
    const int nRow = RowOf(m_pSelected);
    if (nRow >= 0)
        m_list.DeleteString(nRow);
    AddRow(m_pSelected, TRUE);
}

void CVrxPToolbarsPage::OnDelete()
{
    if (m_pSelected == nullptr)
        return;
    CString name;
    m_pSelected->GetWindowText(name);
    if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == NULL)
    {
        ::MessageBeep(MB_ICONASTERISK);
        return;
    }
    if (!Confirm(this, deleteQuestion, name))
        return;
    CVrxPToolBar* pBar = m_pSelected;
    // Looked up before the message, while the bar still exists; after a successful delete pBar
    // must not be used.
    const int nRow = RowOf(pBar);
    if (m_pFrame->SendMessage(VrxTOOLBAR_DELETE, 0, reinterpret_cast<LPARAM>(pBar)) == 0)
    {
        ::MessageBeep(MB_ICONASTERISK);
        return;
    }
    if (nRow >= 0)
        m_list.DeleteString(nRow);
    // m_pSelected still holds the deleted bar until OnSelectionChange replaces it. If that was the
    // last row, SetCurSel(0) selects nothing, GetCurSel gives -1 and m_pSelected becomes null.
    m_list.SetCurSel(0);
    OnSelectionChange();
}
