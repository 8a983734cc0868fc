/*
 * Lets the user edit the user-tools manager's tools through a list and three edit boxes. List
 * events reach the page through CVrxPUserToolsList: a selection runs ShowChosenTool, which fills
 * the edits, while adding, renaming, moving and deleting rows change the manager's tools directly.
 * Typing goes the other way, through ApplyToolEdits into the selected row's tool. The row data
 * ties the two sides together, and m_bShowing keeps the page's own writes from being taken for
 * typing. The sheet, if there is one, is told of selection changes.
 */
#include "toolbars/customize/CVrxPUserToolsPage.h"

#include "app/AfxMessageBox.h"
#include "app/ResourceChain.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include <commdlg.h>

#include <vector>

BEGIN_MESSAGE_MAP(CVrxPUserToolsPage, CPropertyPage)
    ON_EN_UPDATE(VrxPIdcToolCommand, ApplyToolEdits)
    ON_EN_UPDATE(VrxPIdcToolArguments, ApplyToolEdits)
    ON_EN_UPDATE(VrxPIdcToolDirectory, ApplyToolEdits)
    ON_BN_CLICKED(VrxPIdcToolBrowse, BrowseForProgram)
    ON_BN_CLICKED(VrxPIdcToolArgumentsMenu, InsertArgumentsText)
    ON_BN_CLICKED(VrxPIdcToolDirectoryMenu, InsertDirectoryText)
END_MESSAGE_MAP()

namespace
{
// A row of -1, meaning no selection, gives null, so callers can pass SelectedRow() unchecked.
CVrxPUserTool* ToolOfRow(const CVrxPListEditor& list, int nRow)
{
    return nRow >= 0 ? reinterpret_cast<CVrxPUserTool*>(list.RowData(nRow)) : nullptr;
}
} // namespace

void CVrxPUserToolsList::OnRowSelected()
{
    m_page.ShowChosenTool();
}

// The tool is deleted before its row goes. m_pChosen is cleared because the next ShowChosenTool
// would otherwise hand the deleted tool to the sheet's ToolDeselected.
BOOL CVrxPUserToolsList::CanDeleteRow(int nIndex)
{
    if (CVrxPUserToolsManager* pManager = CVrxPUserToolsManager::Instance())
        pManager->DeleteTool(ToolOfRow(*this, nIndex));
    m_page.m_pChosen = nullptr;
    return TRUE;
}

// The row exists before its tool does, so it is taken out again when CreateTool gives none.
void CVrxPUserToolsList::OnRowAdded(int nIndex)
{
    CVrxPUserTool* pTool = m_page.CreateTool();
    if (pTool == nullptr)
    {
        DeleteRow(nIndex);
        return;
    }
    pTool->name = RowText(nIndex);
    SetRowData(nIndex, reinterpret_cast<DWORD_PTR>(pTool));
    // Until now the row had no tool as its data, so the page is filled again with the new one.
    OnRowSelected();
}

void CVrxPUserToolsList::OnRowRenamed(int nIndex)
{
    if (CVrxPUserTool* pTool = ToolOfRow(*this, nIndex))
        pTool->name = RowText(nIndex);
}

// Keeps the order of the manager's tools in step with the rows; OnRowMovedDown does the same the
// other way.
void CVrxPUserToolsList::OnRowMovedUp(int nIndex)
{
    if (CVrxPUserToolsManager* pManager = CVrxPUserToolsManager::Instance())
        pManager->ShiftToolUp(ToolOfRow(*this, nIndex));
}

void CVrxPUserToolsList::OnRowMovedDown(int nIndex)
{
    if (CVrxPUserToolsManager* pManager = CVrxPUserToolsManager::Instance())
        pManager->ShiftToolDown(ToolOfRow(*this, nIndex));
}

CVrxPUserToolsPage::CVrxPUserToolsPage()
    : CPropertyPage(VrxPIddToolsPage), m_tools(*this), m_pChosen(nullptr), m_pSheet(nullptr), m_hArgumentsMenu(NULL),
      m_hDirectoryMenu(NULL), m_bShowing(FALSE)
{
}

// The pickers' menus were loaded for this page; each sheet makes its own.
CVrxPUserToolsPage::~CVrxPUserToolsPage()
{
    for (HMENU hMenu : {m_hArgumentsMenu, m_hDirectoryMenu})
        if (hMenu != NULL)
            ::DestroyMenu(hMenu);
}

BOOL CVrxPUserToolsPage::OnInitDialog()
{
    if (!CPropertyPage::OnInitDialog())
        return FALSE;
    // Null when the parent is another kind of window; the page then works without the sheet's
    // calls.
    m_pSheet = dynamic_cast<CVrxPToolbarCustomize*>(GetParent());
    m_command.SubclassDlgItem(VrxPIdcToolCommand, this);
    m_arguments.SubclassDlgItem(VrxPIdcToolArguments, this);
    m_directory.SubclassDlgItem(VrxPIdcToolDirectory, this);
    m_browse.SubclassDlgItem(VrxPIdcToolBrowse, this);
    m_argumentsMenu.SubclassDlgItem(VrxPIdcToolArgumentsMenu, this);
    m_directoryMenu.SubclassDlgItem(VrxPIdcToolDirectoryMenu, this);
    m_tools.SubclassDlgItem(VrxPIdcToolsList, this);
    m_tools.AddStandardButtons(CVrxPListEditor::buttonNew | CVrxPListEditor::buttonDelete |
                               CVrxPListEditor::buttonMoveUp | CVrxPListEditor::buttonMoveDown);
    // Comes before the manager is read below, so tools and menu ids the sheet sets up at this
    // point are taken in.
    if (m_pSheet != nullptr)
        m_pSheet->PrepareToolsPage();
    const CVrxPUserToolsManager* pManager = CVrxPUserToolsManager::Instance();
    if (pManager != nullptr)
    {
        const CObList& tools = pManager->GetTools();
        for (POSITION pos = tools.GetHeadPosition(); pos != NULL;)
        {
            CVrxPUserTool* pTool = static_cast<CVrxPUserTool*>(tools.GetNext(pos));
            m_tools.InsertRow(pTool->name, reinterpret_cast<DWORD_PTR>(pTool), -1);
        }
        // Each picker shows the first popup of the menu the manager names.
        const struct
        {
            UINT nMenuId;
            CVrxPMenuButton& button;
            // A reference to the page's member, so the menu loaded below is kept there for the
            // destructor to destroy.
            HMENU& hMenu;
        } pickers[] = {{pManager->argumentsMenuId, m_argumentsMenu, m_hArgumentsMenu},
                       {pManager->directoryMenuId, m_directoryMenu, m_hDirectoryMenu}};
        for (const auto& picker : pickers)
        {
            if (picker.nMenuId == 0)
                continue;
            // Loaded only once: if the page's window is created again, the menu already held is
            // used.
            if (picker.hMenu == NULL)
                picker.hMenu = ::LoadMenu(AfxFindResourceHandle(MAKEINTRESOURCE(picker.nMenuId), RT_MENU),
                                          MAKEINTRESOURCE(picker.nMenuId));
            if (picker.hMenu == NULL)
                continue;
            // The popup belongs to the loaded menu and goes with it, so only the loaded menu needs
            // destroying.
            picker.button.menu = ::GetSubMenu(picker.hMenu, 0);
            picker.button.menuOnRight = TRUE;
            picker.button.ShowWindow(SW_SHOW);
        }
    }
    ShowChosenTool();
    return TRUE;
}

void CVrxPUserToolsPage::EnableToolControls()
{
    const BOOL bEnable = m_tools.SelectedRow() >= 0;
    for (CWnd* pControl : std::vector<CWnd*>{&m_command, &m_arguments, &m_directory, &m_browse, &m_argumentsMenu,
                                             &m_directoryMenu})
        pControl->EnableWindow(bEnable);
}

// Writing an edit can raise EN_UPDATE, which runs ApplyToolEdits. Without the flag, setting the
// command would store the previous tool's arguments and directory in the newly selected tool,
// because those edits are not yet rewritten.
void CVrxPUserToolsPage::ShowStrings()
{
    m_bShowing = TRUE;
    m_command.SetWindowText(m_pChosen != nullptr ? m_pChosen->GetCommand() : CString());
    m_arguments.SetWindowText(m_pChosen != nullptr ? m_pChosen->arguments : CString());
    m_directory.SetWindowText(m_pChosen != nullptr ? m_pChosen->initialDirectory : CString());
    m_bShowing = FALSE;
}

// The sheet hears of the old tool before m_pChosen changes, and of the new one only once the edits
// show it. Either may be null.
void CVrxPUserToolsPage::ShowChosenTool()
{
    CVrxPUserTool* pChosen = ToolOfRow(m_tools, m_tools.SelectedRow());
    if (m_pSheet != nullptr)
        m_pSheet->ToolDeselected(m_pChosen);
    m_pChosen = pChosen;
    ShowStrings();
    EnableToolControls();
    if (m_pSheet != nullptr)
        m_pSheet->ToolSelected(m_pChosen);
}

// Without a sheet or a manager there is nothing to validate with, and the base class decides
// alone.
BOOL CVrxPUserToolsPage::OnKillActive()
{
    const CVrxPUserToolsManager* pManager = CVrxPUserToolsManager::Instance();
    if (m_pSheet != nullptr && pManager != nullptr && !m_pSheet->ValidateUserTools(pManager->GetTools()))
        return FALSE;
    return CPropertyPage::OnKillActive();
}

void CVrxPUserToolsPage::ApplyToolEdits()
{
    if (m_bShowing)
        return;
    // Edits go to the selected row's tool rather than m_pChosen. With no such tool the text has
    // nowhere to go, so the edits are cleared and disabled.
    CVrxPUserTool* pTool = ToolOfRow(m_tools, m_tools.SelectedRow());
    if (pTool == nullptr)
    {
        m_pChosen = nullptr;
        ShowStrings();
        EnableToolControls();
        return;
    }
    CString command;
    m_command.GetWindowText(command);
    pTool->ChangeCommand(command);
    m_arguments.GetWindowText(pTool->arguments);
    m_directory.GetWindowText(pTool->initialDirectory);
    EnableToolControls();
}

void CVrxPUserToolsPage::BrowseForProgram()
{
    const CVrxPUserToolsManager* pManager = CVrxPUserToolsManager::Instance();
    CString filter = pManager != nullptr ? pManager->fileDialogFilter : CString();
    if (filter.IsEmpty())
        filter.LoadString(VrxPIdsToolFilter);
    // The dialog wants the filter's parts apart, ending in two NULs.
    std::vector<char> parts(filter.GetLength() + 2, '\0');
    // For example, "A|*.a" has 5 characters and gets 7 bytes: A, NUL, *.a and the two closing
    // NULs.
    for (int i = 0; i < filter.GetLength(); i++)
        parts[static_cast<size_t>(i)] = filter[i] == '|' ? '\0' : filter[i];
    char path[MAX_PATH] = {};
    OPENFILENAME open = {};
    open.lStructSize = sizeof(open);
    open.hwndOwner = m_hWnd;
    open.lpstrFilter = parts.data();
    open.lpstrFile = path;
    open.nMaxFile = MAX_PATH;
    open.lpstrDefExt = pManager != nullptr && !pManager->defaultExtension.IsEmpty()
                           ? static_cast<LPCTSTR>(pManager->defaultExtension)
                           : nullptr;
    open.Flags = OFN_HIDEREADONLY | OFN_EXPLORER;
    // Also zero when the user cancels; the command then stays unchanged.
    if (!::GetOpenFileName(&open))
        return;
    m_command.SetWindowText(path);
    ApplyToolEdits();
}

void CVrxPUserToolsPage::InsertMenuText(const CVrxPMenuButton& button, CEdit& edit)
{
    CString text;
    if (button.chosenCommand == 0 || !text.LoadString(static_cast<UINT>(button.chosenCommand)))
        return;
    // Sent as typed characters, so the text goes in at the caret, replaces any selection and
    // raises EN_UPDATE as typing does. The cast keeps characters above 127 positive: 0xE9 is sent
    // as 233, not as a sign-extended value.
    for (int i = 0; i < text.GetLength(); i++)
        edit.SendMessage(WM_CHAR, static_cast<unsigned char>(text[i]), 0);
}

void CVrxPUserToolsPage::InsertArgumentsText()
{
    InsertMenuText(m_argumentsMenu, m_arguments);
}

void CVrxPUserToolsPage::InsertDirectoryText()
{
    InsertMenuText(m_directoryMenu, m_directory);
}

CVrxPUserTool* CVrxPUserToolsPage::CreateTool()
{
    CVrxPUserToolsManager* pManager = CVrxPUserToolsManager::Instance();
    if (pManager == nullptr)
        return nullptr;
    // Both ends of the id range count: ids 100 to 109 allow 10 tools, and an eleventh is refused
    // with the message.
    const int nMaxTools = static_cast<int>(pManager->lastId - pManager->firstId + 1);
    if (pManager->GetTools().GetCount() >= nMaxTools)
    {
        CString format, message;
        format.LoadString(VrxPIdsToolLimit);
        message.Format(format, nMaxTools);
        AfxMessageBox(message);
        return nullptr;
    }
    return pManager->AppendTool();
}

// Stores what the edits hold once more before the base class finishes.
void CVrxPUserToolsPage::OnOK()
{
    ApplyToolEdits();
    CPropertyPage::OnOK();
}
