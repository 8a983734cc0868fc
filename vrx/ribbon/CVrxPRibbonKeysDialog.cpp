/*
 * Lets the user pick a category, a command and an accelerator table, then shows the command's keys
 * and adds or removes them. OnTableChosen loads m_entries, and OnCommandChosen filters those by
 * command id into the key list, whose item data are indexes into m_entries. OnKeyChosen turns the
 * chosen row into m_nSelectedEntry for OnRemove, and OnKeyTyped looks a captured key up in
 * m_entries to decide whether it can be assigned. Choosing a category or a table goes on to
 * OnCommandChosen, which rebuilds the key list because a changed m_entries makes the old indexes
 * stale.
 */
#include "ribbon/CVrxPRibbonKeysDialog.h"

#include "app/CWinApp.h"
#include "app/ResourceChain.h"
#include "dialogs/CDataExchange.h"
#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "frames/CFrameWnd.h"
#include "frames/CMultiDocTemplate.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/VrxPRibbonResources.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/customize/VrxPCustomizeResources.h"
#include "toolbars/customize/VrxPResetAllShortcuts.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVrxPRibbonKeysDialog, CVrxPDialog)

BEGIN_MESSAGE_MAP(CVrxPRibbonKeysDialog, CVrxPDialog)
    ON_BN_CLICKED(VrxPIdcAssignShortcut, OnAssign)
    ON_BN_CLICKED(VrxPIdcRemoveShortcut, OnRemove)
    ON_BN_CLICKED(VrxPIdcResetShortcuts, OnResetAll)
    ON_LBN_SELCHANGE(IDC_VRXP_RIBBON_KEY_CATEGORIES, OnCategoryChosen)
    ON_LBN_SELCHANGE(VrxPIdcKeyCommands, OnCommandChosen)
    ON_LBN_SELCHANGE(VrxPIdcCurrentKeys, OnKeyChosen)
    ON_CBN_SELCHANGE(VrxPIdcAccelTables, OnTableChosen)
    ON_EN_UPDATE(VrxPIdcNewShortcut, OnKeyTyped)
END_MESSAGE_MAP()

namespace
{
// The bits that make two entries the same key; FNOINVERT does not count.
constexpr BYTE kKeyBits = FVIRTKEY | FSHIFT | FCONTROL | FALT;
}

CVrxPRibbonKeysDialog::CVrxPRibbonKeysDialog(CVrxPRibbonBar* pRibbonBar, CWnd* pParentWnd)
    : CVrxPDialog(IDD_VRXP_RIBBON_KEYBOARD, pParentWnd),
      m_pRibbonBar(pRibbonBar),
      m_pFrame(pRibbonBar != nullptr ? pRibbonBar->GetTopLevelFrame() : nullptr),
      m_commands(pRibbonBar, FALSE),
      m_pTableOwner(nullptr),
      m_nSelectedEntry(-1),
      m_bListTemplates(FALSE)
{
}

void CVrxPRibbonKeysDialog::DoDataExchange(CDataExchange* pDX)
{
    CVrxPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VRXP_RIBBON_KEY_CATEGORIES, m_categories);
    DDX_Control(pDX, VrxPIdcKeyCommands, m_commands);
    DDX_Control(pDX, VrxPIdcCurrentKeys, m_keys);
    DDX_Control(pDX, VrxPIdcNewShortcut, m_keyEdit);
    DDX_Control(pDX, VrxPIdcAssignedToLabel, m_assignedToLabel);
    DDX_Control(pDX, VrxPIdcAccelTables, m_tables);
    DDX_Control(pDX, VrxPIdcAccelIcon, m_icon);
    DDX_Control(pDX, VrxPIdcAssignShortcut, m_assign);
    DDX_Control(pDX, VrxPIdcRemoveShortcut, m_remove);
    DDX_Text(pDX, VrxPIdcKeyDescription, m_strDescription);
    DDX_Text(pDX, VrxPIdcAssignedTo, m_strAssignedTo);
}

BOOL CVrxPRibbonKeysDialog::OnInitDialog()
{
    CVrxPDialog::OnInitDialog();
    m_commands.SetItemHeight(0, CVrxPRibbonCommandList::ItemHeight());
    if (m_pRibbonBar != nullptr)
    {
        // The main category, when there is one, takes row 0 and shifts the others down by one.
        // OnCategoryChosen relies on this order.
        if (CVrxPRibbonCategory* pMain = m_pRibbonBar->GetMainCategory())
            m_categories.AddString(CVrxPToolbarButton::TextWithoutMnemonics(pMain->GetName()));
        for (int i = 0; i < m_pRibbonBar->CategoryCount(); ++i)
            m_categories.AddString(CVrxPToolbarButton::TextWithoutMnemonics(m_pRibbonBar->CategoryAt(i)->GetName()));
    }
    if (m_categories.GetCount() > 0)
    {
        m_categories.SetCurSel(0);
        // No table is loaded yet, so this shows the command without keys; OnTableChosen fills them
        // in further down.
        OnCategoryChosen();
    }
    if (m_bListTemplates)
        ListTemplates();
    if (m_pFrame != nullptr && m_pFrame->m_hAccelTable != NULL)
    {
        CString strName;
        strName.LoadString(VrxPIdsDefaultAccelTable);
        const int nIndex = m_tables.AddString(strName);
        // Item data 0 marks the frame's own table, since the template rows hold a template pointer
        // that is not null.
        m_tables.SetItemData(nIndex, 0);
        m_tables.SetCurSel(nIndex);
        OnTableChosen();
    }
    // Without a frame table the first template, if any is listed, becomes the chosen one.
    if (m_tables.GetCurSel() < 0 && m_tables.GetCount() > 0)
    {
        m_tables.SetCurSel(0);
        OnTableChosen();
    }
    return TRUE;
}

void CVrxPRibbonKeysDialog::ListTemplates()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    std::vector<UINT> listed;
    for (POSITION pos = pApp->GetFirstDocTemplatePosition(); pos != NULL;)
    {
        CMultiDocTemplate* pTemplate = dynamic_cast<CMultiDocTemplate*>(pApp->GetNextDocTemplate(pos));
        if (pTemplate == nullptr || pTemplate->m_hAccelTable == NULL)
            continue;
        // Templates that share a resource id are offered once, under the name of the first one
        // found.
        if (std::find(listed.begin(), listed.end(), pTemplate->m_nIDResource) != listed.end())
            continue;
        listed.push_back(pTemplate->m_nIDResource);
        CString strName;
        pTemplate->GetDocString(strName, CDocTemplate::fileNewName);
        m_tables.SetItemDataPtr(m_tables.AddString(strName), pTemplate);
    }
}

void CVrxPRibbonKeysDialog::OnTableChosen()
{
    // Starts from an empty copy and no owner, so that with no row chosen nothing of the previous
    // table stays in m_entries.
    m_entries.clear();
    m_pTableOwner = nullptr;
    const int nIndex = m_tables.GetCurSel();
    if (nIndex < 0)
    {
        m_icon.SetIcon(NULL);
        return;
    }
    CMultiDocTemplate* pTemplate = static_cast<CMultiDocTemplate*>(m_tables.GetItemDataPtr(nIndex));
    HACCEL hAccel = NULL;
    HICON hIcon = NULL;
    if (pTemplate != nullptr)
    {
        hAccel = pTemplate->m_hAccelTable;
        hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(pTemplate->m_nIDResource));
    }
    else if (m_pFrame != nullptr)
    {
        hAccel = m_pFrame->m_hAccelTable;
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(m_pFrame->GetSafeHwnd(), GCLP_HICON));
    }
    m_icon.SetIcon(hIcon != NULL ? hIcon : ::LoadIcon(NULL, IDI_APPLICATION));
    // With a null buffer the call returns the number of entries, which sizes the vector for the
    // second call. A null table counts as 0 and leaves the copy empty.
    const int nCount = hAccel != NULL ? ::CopyAcceleratorTable(hAccel, nullptr, 0) : 0;
    m_entries.resize(static_cast<size_t>(nCount));
    if (nCount > 0)
        ::CopyAcceleratorTable(hAccel, m_entries.data(), nCount);
    // Null here means the frame's table; InstallEntries hands the owner on with the entries.
    m_pTableOwner = pTemplate;
    OnCommandChosen();
}

void CVrxPRibbonKeysDialog::OnCategoryChosen()
{
    UpdateData();
    int nIndex = m_categories.GetCurSel();
    if (nIndex < 0 || m_pRibbonBar == nullptr)
        return;
    CVrxPRibbonCategory* pCategory = nullptr;
    // With a main category, row 0 is that one and row 3 is CategoryAt(2); without one, row 3 is
    // CategoryAt(3).
    if (m_pRibbonBar->GetMainCategory() != nullptr)
        pCategory = nIndex == 0 ? m_pRibbonBar->GetMainCategory() : m_pRibbonBar->CategoryAt(nIndex - 1);
    else
        pCategory = m_pRibbonBar->CategoryAt(nIndex);
    m_commands.ShowCategory(pCategory);
    m_keyEdit.EnableWindow(FALSE);
    if (m_commands.GetCount() > 0)
        m_commands.SetCurSel(0);
    OnCommandChosen();
}

void CVrxPRibbonKeysDialog::OnCommandChosen()
{
    m_strDescription.Empty();
    m_keys.ResetContent();
    // The emptied list has no selection, so this sets m_nSelectedEntry to -1 and disables Remove
    // before any new keys are listed.
    OnKeyChosen();
    CVrxPBaseRibbonElement* pCommand = m_commands.SelectedElement();
    if (pCommand == nullptr)
    {
        m_keyEdit.EnableWindow(FALSE);
        UpdateData(FALSE);
        return;
    }
    if (m_pFrame != nullptr)
        m_pFrame->GetMessageString(pCommand->CommandId(), m_strDescription);
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        // An accelerator stores its command as a WORD, so the element's id is cut to 16 bits
        // before the two are compared.
        if (m_entries[i].cmd != static_cast<WORD>(pCommand->CommandId()))
            continue;
        CString strKey;
        CVrxPAccelFormatter(&m_entries[i]).BuildText(strKey);
        // The row keeps the entry's index, as rows and entries do not match up: a command bound by
        // entries 2 and 7 gets just two rows.
        m_keys.SetItemData(m_keys.AddString(strKey), i);
    }
    m_keyEdit.EnableWindow(TRUE);
    UpdateData(FALSE);
}

void CVrxPRibbonKeysDialog::OnKeyChosen()
{
    const int nIndex = m_keys.GetCurSel();
    m_nSelectedEntry = nIndex >= 0 ? static_cast<int>(m_keys.GetItemData(nIndex)) : -1;
    m_remove.EnableWindow(m_nSelectedEntry >= 0);
}

// Prefers the label of the ribbon element, then its tooltip after loading its texts. For an id
// that the ribbon does not have it turns to the string resource, and question marks stay if that
// gives no name.
CString CVrxPRibbonKeysDialog::CommandName(UINT nID) const
{
    CVrxPBaseRibbonElement* pElement = m_pRibbonBar != nullptr ? m_pRibbonBar->LookupElementById(nID, FALSE) : nullptr;
    if (pElement != nullptr)
    {
        if (!pElement->GetLabel().IsEmpty())
            return pElement->GetLabel();
        pElement->LoadTextsFromResource();
        return pElement->ComposeTooltip();
    }
    CString strName = _T("????");
    CString strResource;
    if (strResource.LoadString(nID))
    {
        // The string's second part, after the status-bar text, names it.
        const int nBreak = strResource.Find(_T('\n'));
        // From "Saves the document\nSave" this takes "Save". Without a line break the string is
        // status-bar text alone and is not used.
        if (nBreak >= 0)
            strName = strResource.Mid(nBreak + 1);
    }
    return strName;
}

// Starts with the label hidden and Assign disabled, so an edit without a captured key leaves them
// that way.
void CVrxPRibbonKeysDialog::OnKeyTyped()
{
    m_strAssignedTo.Empty();
    m_assignedToLabel.ShowWindow(SW_HIDE);
    m_assign.EnableWindow(FALSE);
    if (m_keyEdit.IsKeyCaptured())
    {
        const ACCEL& captured = m_keyEdit.GetEntry();
        const ACCEL* pBound = nullptr;
        for (const ACCEL& entry : m_entries)
        {
            // Virtual-key and modifier bits must agree as well as the key code, so Ctrl+S and
            // Ctrl+Shift+S are different keys. If several entries match, the last one is named.
            if (entry.key == captured.key && (entry.fVirt & kKeyBits) == (captured.fVirt & kKeyBits))
                pBound = &entry;
        }
        if (pBound != nullptr)
        {
            m_strAssignedTo = CommandName(pBound->cmd);
        }
        else
        {
            m_strAssignedTo.LoadString(VrxPIdsUnassigned);
            // A key that is already bound must be removed from its command first, because Assign
            // opens for unbound keys alone.
            m_assign.EnableWindow(TRUE);
        }
        m_assignedToLabel.ShowWindow(SW_SHOW);
    }
    UpdateData(FALSE);
}

void CVrxPRibbonKeysDialog::InstallEntries()
{
    if (CVrxPKeyboardManager* pManager = CVrxPKeyboardManager::Instance())
        pManager->InstallEntries(m_pTableOwner, m_entries, m_pFrame);
}

void CVrxPRibbonKeysDialog::OnAssign()
{
    CVrxPBaseRibbonElement* pCommand = m_commands.SelectedElement();
    if (pCommand == nullptr || !m_keyEdit.IsKeyCaptured())
        return;
    ACCEL entry = m_keyEdit.GetEntry();
    entry.cmd = static_cast<WORD>(pCommand->CommandId());
    m_entries.push_back(entry);
    InstallEntries();
    CString strKey;
    CVrxPAccelFormatter(&entry).BuildText(strKey);
    // The new entry was pushed at the end, so its index is the size less one; the row can then be
    // removed like those listed by OnCommandChosen.
    m_keys.SetItemData(m_keys.AddString(strKey), m_entries.size() - 1);
    m_keyEdit.ResetKey();
    // Run again after the reset, so that the label and the Assign button follow the key edit's new
    // state.
    OnKeyTyped();
    m_commands.SetFocus();
}

void CVrxPRibbonKeysDialog::OnRemove()
{
    if (m_nSelectedEntry < 0 || static_cast<size_t>(m_nSelectedEntry) >= m_entries.size())
        return;
    m_entries.erase(m_entries.begin() + m_nSelectedEntry);
    InstallEntries();
    // Erasing moves the later entries down by one: after entry 2 goes, entry 5 is entry 4. The
    // list is rebuilt so that its item data match again.
    OnCommandChosen();
    m_commands.SetFocus();
}

void CVrxPRibbonKeysDialog::OnResetAll()
{
    // The reset changes the tables themselves, so the private copy is read again.
    if (VrxPResetAllShortcuts(m_pFrame))
        OnTableChosen();
}
