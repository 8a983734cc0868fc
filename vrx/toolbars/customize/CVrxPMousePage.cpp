/*
 * Binds a double-click command to each view through the shared mouse manager, with no apply step.
 * Control flows from the view list: a selection change reaches SelectView through OnNotify, which
 * sets m_nCurrentView and brings the radio buttons, command list and description in line with the
 * manager. The button and command list handlers then write to the manager for m_nCurrentView.
 * Command 0 means that a view has no command, and view -1 that no view is selected.
 */
#include "toolbars/customize/CVrxPMousePage.h"

#include "app/CWinThread.h"
#include "app/ResourceChain.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMouseManager.h"
#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVrxPMousePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVrxPMousePage, CPropertyPage)
    ON_LBN_SELCHANGE(VrxPIdcMouseCommands, ChooseViewCommand)
    ON_BN_CLICKED(VrxPIdcNoDoubleClick, ClearViewCommand)
    ON_BN_CLICKED(VrxPIdcAssociateDoubleClick, EnableViewCommand)
END_MESSAGE_MAP()

namespace
{
// Room between the widest name and the column's edge.
const int kColumnPadding = 10;
} // namespace

CVrxPMousePage::CVrxPMousePage() : CPropertyPage(VrxPIddMousePage), m_nCurrentView(-1)
{
}

BOOL CVrxPMousePage::OnInitDialog()
{
    if (!CPropertyPage::OnInitDialog())
        return FALSE;
    m_views.SubclassDlgItem(VrxPIdcMouseViews, this);
    m_commands.SubclassDlgItem(VrxPIdcMouseCommands, this);
    // Both lists are filled before a row is selected, because the selection makes SelectView look
    // for the view's command among the rows of m_commands.
    FillViews();
    if (CVrxPToolbarCustomize* pSheet = dynamic_cast<CVrxPToolbarCustomize*>(GetSheet()))
        pSheet->ListAllCommands(m_commands);
    if (m_views.GetItemCount() > 0)
    {
        // Selecting the row sends LVN_ITEMCHANGED, so SelectView runs through OnNotify. An empty
        // list sends nothing, which is why the other branch calls it directly.
        m_views.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_views.EnsureVisible(0, FALSE);
    }
    else
        SelectView();
    return TRUE;
}

// Sorted by name whatever order the manager gives them in.
void CVrxPMousePage::FillViews()
{
    const CVrxPMouseManager* pManager = CVrxPMouseManager::Instance();
    if (pManager == nullptr)
        return;
    CStringList names;
    pManager->ListViewNames(names);
    const CVrxPGlobals& globals = VrxPGlobals();
    m_icons.Create(globals.smallIconWidth, globals.smallIconHeight, ILC_COLOR32 | ILC_MASK,
                   static_cast<int>(names.GetCount()), 1);
    m_views.SetImageList(&m_icons, LVSIL_SMALL);
    CRect rectClient;
    m_views.GetClientRect(&rectClient);
    m_views.InsertColumn(0, "", LVCFMT_LEFT, rectClient.Width() - 1);
    int nWidest = 0;
    for (POSITION pos = names.GetHeadPosition(); pos != NULL;)
    {
        const CString name = names.GetNext(pos);
        const int nViewId = pManager->LookupViewId(name);
        // Stays -1, no image, for a view without an icon ID or with an icon that fails to load.
        int nImage = -1;
        if (const UINT nIconId = pManager->IconIdForView(nViewId))
        {
            HICON hIcon = ::LoadIcon(AfxFindResourceHandle(MAKEINTRESOURCE(nIconId), RT_GROUP_ICON),
                                     MAKEINTRESOURCE(nIconId));
            if (hIcon != NULL)
            {
                nImage = m_icons.Add(hIcon);
                ::DestroyIcon(hIcon);
            }
        }
        // Finds the first row whose name sorts after the new one. With "Edit" and "Tree" listed,
        // "List" stops at row 1 and pushes "Tree" to row 2; an equal name goes after the one
        // already there.
        int nRow = 0;
        while (nRow < m_views.GetItemCount() && m_views.GetItemText(nRow, 0).Compare(name) <= 0)
            nRow++;
        nRow = m_views.InsertItem(nRow, name, nImage);
        // The ID is widened through a signed type, so a negative value keeps its sign when
        // SelectView narrows it back to int.
        m_views.SetItemData(nRow, static_cast<DWORD_PTR>(static_cast<LONG_PTR>(nViewId)));
        nWidest = std::max(nWidest, m_views.GetStringWidth(name));
    }
    int cxIcon = 0, cyIcon = 0;
    m_icons.GetIconSize(&cxIcon, &cyIcon);
    // Replaces the provisional full width. A widest name of 80 pixels with 16 pixel icons gives 80
    // + 16 + 10 = 106.
    m_views.SetColumnWidth(0, nWidest + cxIcon + kColumnPadding);
}

BOOL CVrxPMousePage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->idFrom == VrxPIdcMouseViews && pHeader->code == LVN_ITEMCHANGED)
    {
        // Moving from one row to another reports both the row left and the row entered. SelectView
        // may therefore run twice; it asks the list for the selection afresh, so the last call
        // settles the page.
        if ((reinterpret_cast<const NMLISTVIEW*>(lParam)->uChanged & LVIF_STATE) != 0)
            SelectView();
        *pResult = 0;
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CVrxPMousePage::SelectView()
{
    const int nRow = m_views.GetNextItem(-1, LVNI_SELECTED);
    m_nCurrentView = nRow >= 0 ? static_cast<int>(static_cast<LONG_PTR>(m_views.GetItemData(nRow))) : -1;
    const CVrxPMouseManager* pManager = CVrxPMouseManager::Instance();
    const UINT nCommand = pManager != nullptr && m_nCurrentView != -1 ? pManager->CommandForView(m_nCurrentView) : 0;
    // Setting the checks, or the list selection below, from code does not send the click and
    // selection notifications, so showing a view's command does not write to the manager.
    CheckDlgButton(VrxPIdcAssociateDoubleClick, nCommand != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(VrxPIdcNoDoubleClick, nCommand != 0 ? BST_UNCHECKED : BST_CHECKED);
    EnableCommandChoice(nCommand != 0);
    if (nCommand != 0)
        ShowViewCommand(nCommand);
    else
    {
        m_commands.SetCurSel(-1);
        ShowDescription(0);
    }
}

void CVrxPMousePage::EnableCommandChoice(BOOL bEnable)
{
    m_commands.EnableWindow(bEnable);
    GetDlgItem(VrxPIdcMouseDescription)->EnableWindow(bEnable);
}

// The sheet's frame is preferred to the main window as the source of the text. Command 0, or
// having no frame at all, blanks the description.
void CVrxPMousePage::ShowDescription(UINT nCommand)
{
    m_description.Empty();
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (CVrxPToolbarCustomize* pSheet = dynamic_cast<CVrxPToolbarCustomize*>(GetSheet()))
        if (pSheet->GetFrame() != nullptr)
            pFrame = pSheet->GetFrame();
    if (nCommand != 0 && pFrame != nullptr)
        pFrame->GetMessageString(nCommand, m_description);
    SetDlgItemText(VrxPIdcMouseDescription, m_description);
}

// The description is set before the search, so a command missing from the list still shows its
// text, with no row selected.
BOOL CVrxPMousePage::ShowViewCommand(UINT nCommand)
{
    ShowDescription(nCommand);
    for (int i = 0; i < m_commands.GetCount(); i++)
    {
        if (m_commands.GetItemData(i) != nCommand)
            continue;
        m_commands.SetCurSel(i);
        m_commands.SetTopIndex(i);
        return TRUE;
    }
    m_commands.SetCurSel(-1);
    return FALSE;
}

// Beeps and stores nothing when no view is selected, the manager is missing or no row is chosen.
void CVrxPMousePage::ChooseViewCommand()
{
    CVrxPMouseManager* pManager = CVrxPMouseManager::Instance();
    const int nRow = m_commands.GetCurSel();
    if (m_nCurrentView == -1 || pManager == nullptr || nRow < 0)
    {
        ::MessageBeep(static_cast<UINT>(-1));
        return;
    }
    const UINT nCommand = static_cast<UINT>(m_commands.GetItemData(nRow));
    ShowDescription(nCommand);
    pManager->SetDoubleClickCommand(m_nCurrentView, nCommand);
}

// The list and description are cleared even when there is no view or manager to write to.
void CVrxPMousePage::ClearViewCommand()
{
    if (CVrxPMouseManager* pManager = CVrxPMouseManager::Instance())
        if (m_nCurrentView != -1)
            pManager->SetDoubleClickCommand(m_nCurrentView, 0);
    EnableCommandChoice(FALSE);
    m_commands.SetCurSel(-1);
    ShowDescription(0);
}

void CVrxPMousePage::EnableViewCommand()
{
    EnableCommandChoice(TRUE);
    CVrxPMouseManager* pManager = CVrxPMouseManager::Instance();
    if (m_nCurrentView == -1 || pManager == nullptr)
    {
        ::MessageBeep(static_cast<UINT>(-1));
        return;
    }
    // The view has command 0, none, until ChooseViewCommand stores the row the user picks.
    pManager->SetDoubleClickCommand(m_nCurrentView, 0);
}
