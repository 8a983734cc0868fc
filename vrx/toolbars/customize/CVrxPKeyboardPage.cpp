/*
 * Edits an accelerator table through a working copy, m_entries. SelectAccelTable fills the copy
 * from the chosen table, SelectKeyCommand lists the entries bound to the chosen command, and
 * AssignShortcut and RemoveShortcut change the copy and pass it to the keyboard manager through
 * InstallWorkingCopy. Rows of the shortcut list hold indexes into m_entries, so they must be
 * listed again after entries are erased or reloaded. m_pOwner is the template whose table is being
 * edited, or null for the frame's.
 */
#include "toolbars/customize/CVrxPKeyboardPage.h"

#include "app/CWinApp.h"
#include "app/ResourceChain.h"
#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "frames/CFrameWnd.h"
#include "frames/CMultiDocTemplate.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/CVrxPCustomizePage.h"
#include "toolbars/customize/VrxPCustomizeResources.h"
#include "toolbars/customize/VrxPResetAllShortcuts.h"

IMPLEMENT_DYNAMIC(CVrxPKeyboardPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVrxPKeyboardPage, CPropertyPage)
    ON_CBN_SELCHANGE(VrxPIdcCategories, SelectKeyCategory)
    ON_LBN_SELCHANGE(VrxPIdcKeyCommands, SelectKeyCommand)
    ON_LBN_SELCHANGE(VrxPIdcCurrentKeys, SelectShortcut)
    ON_CBN_SELCHANGE(VrxPIdcAccelTables, SelectAccelTable)
    ON_EN_UPDATE(VrxPIdcNewShortcut, CheckCapturedKey)
    ON_BN_CLICKED(VrxPIdcAssignShortcut, AssignShortcut)
    ON_BN_CLICKED(VrxPIdcRemoveShortcut, RemoveShortcut)
    ON_BN_CLICKED(VrxPIdcResetShortcuts, ResetAllShortcuts)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
// The bits that make two entries the same key; FNOINVERT does not count.
constexpr BYTE keyBits = FVIRTKEY | FSHIFT | FCONTROL | FALT;
} // namespace

CVrxPKeyboardPage::CVrxPKeyboardPage(CFrameWnd* pFrame, BOOL bAutoFill)
    : CPropertyPage(VrxPIddKeyboardPage), m_hAccel(NULL), m_pOwner(nullptr), m_pCommand(nullptr),
      m_nChosenEntry(-1), m_pFrame(pFrame), m_bAutoFill(bAutoFill)
{
}

BOOL CVrxPKeyboardPage::OnInitDialog()
{
    if (!CPropertyPage::OnInitDialog())
        return FALSE;
    m_assignedToLabel.SubclassDlgItem(VrxPIdcAssignedToLabel, this);
    m_keyEdit.SubclassDlgItem(VrxPIdcNewShortcut, this);
    m_tables.SubclassDlgItem(VrxPIdcAccelTables, this);
    m_icon.SubclassDlgItem(VrxPIdcAccelIcon, this);
    m_remove.SubclassDlgItem(VrxPIdcRemoveShortcut, this);
    m_shortcuts.SubclassDlgItem(VrxPIdcCurrentKeys, this);
    m_commands.SubclassDlgItem(VrxPIdcKeyCommands, this);
    m_categories.SubclassDlgItem(VrxPIdcCategories, this);
    m_assign.SubclassDlgItem(VrxPIdcAssignShortcut, this);

    if (CVrxPToolbarCustomize* pSheet = dynamic_cast<CVrxPToolbarCustomize*>(GetSheet()))
        pSheet->ListCategoriesInCombo(m_categories, FALSE);
    m_categories.SetCurSel(0);
    // No table is loaded yet, so this lists commands without shortcuts; SelectAccelTable below
    // lists them again with the entries.
    SelectKeyCategory();

    CWinApp* pApp = AfxGetApp();
    if (m_bAutoFill && pApp != nullptr)
    {
        std::vector<UINT> listed;
        for (POSITION pos = pApp->GetFirstDocTemplatePosition(); pos != NULL;)
        {
            CMultiDocTemplate* pTemplate = dynamic_cast<CMultiDocTemplate*>(pApp->GetNextDocTemplate(pos));
            if (pTemplate == nullptr || pTemplate->m_hAccelTable == NULL)
                continue;
            // Templates that share a resource id are listed once, under the first one found.
            bool bListed = false;
            for (UINT nID : listed)
                bListed = bListed || nID == pTemplate->m_nIDResource;
            if (bListed)
                continue;
            listed.push_back(pTemplate->m_nIDResource);
            CString name;
            pTemplate->GetDocString(name, CDocTemplate::fileNewName);
            m_tables.SetItemDataPtr(m_tables.AddString(name), pTemplate);
        }
    }
    if (m_pFrame != nullptr && m_pFrame->m_hAccelTable != NULL)
    {
        CString name;
        name.LoadString(VrxPIdsDefaultAccelTable);
        const int nRow = m_tables.AddString(name);
        // Zero item data marks the frame's own table: SelectAccelTable reads it back as a null
        // template and turns to m_pFrame.
        m_tables.SetItemData(nRow, 0);
        m_tables.SetCurSel(nRow);
        SelectAccelTable();
    }
    // Without a frame table the first template's is chosen. If the combo is empty, SetCurSel
    // selects nothing and SelectAccelTable just clears its state.
    if (m_tables.GetCurSel() < 0)
    {
        m_tables.SetCurSel(0);
        SelectAccelTable();
    }
    return TRUE;
}

void CVrxPKeyboardPage::OnDestroy()
{
    m_entries.clear();
    CPropertyPage::OnDestroy();
}

void CVrxPKeyboardPage::ShowIcon(HICON hIcon)
{
    m_icon.SetIcon(hIcon);
}

void CVrxPKeyboardPage::SelectAccelTable()
{
    // The old state goes first, so the early return for no selection leaves no entries of the
    // previous table behind.
    m_hAccel = NULL;
    m_pOwner = nullptr;
    m_entries.clear();
    const int nRow = m_tables.GetCurSel();
    if (nRow < 0)
    {
        ShowIcon(NULL);
        return;
    }
    CMultiDocTemplate* pTemplate = static_cast<CMultiDocTemplate*>(m_tables.GetItemDataPtr(nRow));
    HICON hIcon = NULL;
    if (pTemplate != nullptr)
    {
        m_hAccel = pTemplate->m_hAccelTable;
        hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(pTemplate->m_nIDResource));
    }
    else if (m_pFrame != nullptr)
    {
        m_hAccel = m_pFrame->m_hAccelTable;
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(m_pFrame->GetSafeHwnd(), GCLP_HICON));
    }
    ShowIcon(hIcon != NULL ? hIcon : ::LoadIcon(NULL, IDI_APPLICATION));
    // Called without a buffer, CopyAcceleratorTable returns the number of entries; the second call
    // fills the vector sized from it.
    const int nCount = m_hAccel != NULL ? ::CopyAcceleratorTable(m_hAccel, nullptr, 0) : 0;
    m_entries.resize(static_cast<size_t>(nCount));
    if (nCount > 0)
        ::CopyAcceleratorTable(m_hAccel, m_entries.data(), nCount);
    m_pOwner = pTemplate;
    SelectKeyCommand();
}

void CVrxPKeyboardPage::SelectKeyCategory()
{
    const int nCategory = m_categories.GetCurSel();
    if (nCategory < 0)
        return;
    m_commands.ResetContent();
    m_shortcuts.ResetContent();
    const CObList* pCategory = static_cast<const CObList*>(m_categories.GetItemDataPtr(nCategory));
    CString name;
    m_categories.GetLBText(nCategory, name);
    const BOOL bAll = name == CVrxPToolbarCustomize::allCommandsName;
    for (POSITION pos = pCategory != nullptr ? pCategory->GetHeadPosition() : NULL; pos != NULL;)
    {
        CVrxPToolbarButton* pButton = static_cast<CVrxPToolbarButton*>(pCategory->GetNext(pos));
        // A shortcut needs a command to send, so ids 0 and -1 are left out here, though the
        // Commands page lists them.
        if (pButton->commandId == 0 || pButton->commandId == static_cast<UINT>(-1))
            continue;
        const int nRow = m_commands.AddString(CVrxPCustomizePage::RowText(*pButton, *pCategory, bAll));
        m_commands.SetItemDataPtr(nRow, pButton);
    }
    // Stays disabled if the category gave no rows; otherwise SelectKeyCommand enables it again.
    m_keyEdit.EnableWindow(FALSE);
    m_commands.SetCurSel(0);
    SelectKeyCommand();
}

void CVrxPKeyboardPage::SelectKeyCommand()
{
    m_description.Empty();
    m_shortcuts.ResetContent();
    // The list has just been emptied, so this sets the chosen entry to -1 and disables Remove.
    SelectShortcut();
    const int nRow = m_commands.GetCurSel();
    if (nRow < 0)
    {
        m_pCommand = nullptr;
        m_keyEdit.EnableWindow(FALSE);
        SetDlgItemText(VrxPIdcKeyDescription, m_description);
        return;
    }
    m_pCommand = static_cast<CVrxPToolbarButton*>(m_commands.GetItemDataPtr(nRow));
    if (m_pFrame != nullptr)
        m_pFrame->GetMessageString(m_pCommand->commandId, m_description);
    // An entry's cmd is 16 bits wide, so the id is cut to its low word before comparing: 0x18005
    // would match 0x8005.
    for (size_t i = 0; i < m_entries.size(); i++)
        if (m_entries[i].cmd == static_cast<WORD>(m_pCommand->commandId))
            ListShortcut(i);
    m_keyEdit.EnableWindow(TRUE);
    SetDlgItemText(VrxPIdcKeyDescription, m_description);
}

void CVrxPKeyboardPage::ListShortcut(size_t nEntry)
{
    CString text;
    CVrxPAccelFormatter(&m_entries[nEntry]).BuildText(text);
    // The row is taken from AddString, as a sorted list may not put the text last. Its data is the
    // index of the entry, not of the row.
    m_shortcuts.SetItemData(m_shortcuts.AddString(text), static_cast<DWORD_PTR>(nEntry));
}

void CVrxPKeyboardPage::SelectShortcut()
{
    const int nRow = m_shortcuts.GetCurSel();
    m_nChosenEntry = nRow >= 0 ? static_cast<int>(m_shortcuts.GetItemData(nRow)) : -1;
    m_remove.EnableWindow(m_nChosenEntry >= 0);
}

// Runs when the key edit updates its text. Assign is enabled only for a captured key that no entry
// of the table uses, so a key already bound must be removed from its command first.
void CVrxPKeyboardPage::CheckCapturedKey()
{
    m_assignedTo.Empty();
    m_assignedToLabel.ShowWindow(SW_HIDE);
    m_assign.EnableWindow(FALSE);
    if (m_keyEdit.IsKeyCaptured())
    {
        const ACCEL& captured = m_keyEdit.GetEntry();
        const ACCEL* pBound = nullptr;
        // Masking with keyBits, 0x1D, drops FNOINVERT: a stored Ctrl key with flags 0x0B becomes
        // 0x09 and matches a captured one with 0x09.
        for (const ACCEL& entry : m_entries)
            if (entry.key == captured.key && (entry.fVirt & keyBits) == (captured.fVirt & keyBits))
                pBound = &entry;
        if (pBound != nullptr)
        {
            const CVrxPToolbarCustomize* pSheet = dynamic_cast<CVrxPToolbarCustomize*>(GetSheet());
            LPCTSTR lpszText = pSheet != nullptr ? pSheet->CommandTextById(pBound->cmd) : nullptr;
            // A key bound to a command the sheet has no text for still counts as taken, and Assign
            // stays disabled.
            m_assignedTo = lpszText != nullptr ? lpszText : unknownCommandText;
        }
        else
        {
            m_assignedTo.LoadString(VrxPIdsUnassigned);
            m_assign.EnableWindow(TRUE);
        }
        m_assignedToLabel.ShowWindow(SW_SHOW);
    }
    SetDlgItemText(VrxPIdcAssignedTo, m_assignedTo);
}

void CVrxPKeyboardPage::InstallWorkingCopy()
{
    // Hands over the whole working copy, not just the change, so m_entries must be complete before
    // the call.
    if (CVrxPKeyboardManager* pManager = CVrxPKeyboardManager::Instance())
        pManager->InstallEntries(m_pOwner, m_entries, m_pFrame);
}

void CVrxPKeyboardPage::AssignShortcut()
{
    if (m_pCommand == nullptr || !m_keyEdit.IsKeyCaptured())
        return;
    ACCEL& captured = m_keyEdit.GetEntry();
    // The command is written into the edit's own entry before the sheet is asked, so
    // ApproveShortcut sees the finished entry. If it refuses, m_entries is untouched and the key
    // stays in the edit.
    captured.cmd = static_cast<WORD>(m_pCommand->commandId);
    CVrxPToolbarCustomize* pSheet = dynamic_cast<CVrxPToolbarCustomize*>(GetSheet());
    if (pSheet != nullptr && !pSheet->ApproveShortcut(&captured))
        return;
    m_entries.push_back(captured);
    InstallWorkingCopy();
    // The new entry is the last one and the earlier indexes have not moved, so adding a single row
    // is enough.
    ListShortcut(m_entries.size() - 1);
    m_keyEdit.ResetKey();
    CheckCapturedKey();
    // CheckCapturedKey has just disabled Assign, and a disabled button must not keep the focus.
    m_commands.SetFocus();
}

void CVrxPKeyboardPage::RemoveShortcut()
{
    if (m_nChosenEntry < 0 || static_cast<size_t>(m_nChosenEntry) >= m_entries.size())
        return;
    // Later entries move down by one: with 2 of 5 erased, 3 and 4 become 2 and 3. The rows still
    // hold the old indexes until SelectKeyCommand lists them again.
    m_entries.erase(m_entries.begin() + m_nChosenEntry);
    InstallWorkingCopy();
    SelectKeyCommand();
    m_commands.SetFocus();
}

void CVrxPKeyboardPage::ResetAllShortcuts()
{
    if (!VrxPResetAllShortcuts(m_pFrame))
        return;
    // Reads the table handle and its entries afresh, since the working copy still holds the
    // shortcuts from before the reset.
    SelectAccelTable();
    // SelectAccelTable returns before listing when no table is selected; this call refreshes the
    // command in that case too.
    SelectKeyCommand();
}
