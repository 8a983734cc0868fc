/*
 * Runs a toolbar customising session: a property sheet that gathers commands into named categories
 * and holds the frame in customise mode while it is open. The constructor builds the pages and,
 * when asked, walks the application's menus, and each accepted command ends up as a button copy in
 * its category and in the list of all commands. Those lists own their buttons, and the list and
 * combo fillers hand out only pointers to them. Create shows the sheet and turns the mode on; the
 * end of the window turns it off, enables the windows again and deletes the object.
 */
#include "toolbars/CVrxPToolbarCustomize.h"

#include "app/CWinApp.h"
#include "controls/CComboBox.h"
#include "controls/CListBox.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/ole/CVrxPOleDocIPFrameWnd.h"
#include "docking/ole/CVrxPOleIPFrameWnd.h"
#include "docking/CVrxPReBar.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/CVrxPMouseManager.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPMessages.h"
#include "frames/CMultiDocTemplate.h"
#include "panes/navigation/CVrxPOutlookBar.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPBaseToolBar.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/customize/CVrxPCustomizePage.h"
#include "toolbars/customize/CVrxPKeyboardPage.h"
#include "toolbars/customize/CVrxPMenuPage.h"
#include "toolbars/customize/CVrxPMousePage.h"
#include "toolbars/customize/CVrxPUserToolsPage.h"
#include "toolbars/customize/CVrxPOptionsPage.h"
#include "toolbars/customize/CVrxPToolbarsPage.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

IMPLEMENT_DYNAMIC(CVrxPToolbarCustomize, CPropertySheet)

BEGIN_MESSAGE_MAP(CVrxPToolbarCustomize, CPropertySheet)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_HELP, OnHelpRequest)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace
{
// Set once the window exists and cleared when that same sheet is destroyed, so it is null whenever
// no sheet is open.
CVrxPToolbarCustomize* s_pActiveSheet = nullptr;

// Bars and the windows that hold them stay enabled: a disabled window is
// no drop target, and buttons are dropped on the bars.
BOOL HostsBars(CWnd* pWnd)
{
    return dynamic_cast<CVrxPToolBar*>(pWnd) != nullptr || dynamic_cast<CVrxPDockBar*>(pWnd) != nullptr ||
           dynamic_cast<CVrxPReBar*>(pWnd) != nullptr || dynamic_cast<CVrxPOutlookBar*>(pWnd) != nullptr;
}

// The buttons go before the list, because a CObList does not delete the objects it points to.
void DeleteList(CObList* pList)
{
    while (!pList->IsEmpty())
        delete pList->RemoveHead();
    delete pList;
}
} // namespace

// The pages are created on the heap and deleted by the destructor. Optional pages stay null when
// their flag or manager rules them out, so code that uses one must test the pointer first, as
// OnCommand does with the tools page.
CVrxPToolbarCustomize::CVrxPToolbarCustomize(CFrameWnd* pFrame, BOOL bAutoFill, UINT nFlags,
                                             const CList<CRuntimeClass*, CRuntimeClass*>* pExtraPages)
    : CPropertySheet(title, pFrame), m_pFrame(pFrame), m_bAutoFill(bAutoFill), m_nFlags(nFlags & ~optionUnused),
      m_bKeepMnemonics((nFlags & optionKeepMnemonics) != 0), m_bUserToolbars(FALSE),
      m_pCommandsPage(new CVrxPCustomizePage), m_pToolbarsPage(new CVrxPToolbarsPage(pFrame)),
      m_pKeyboardPage(nullptr), m_pMenuPage(nullptr), m_pMousePage(nullptr), m_pToolsPage(nullptr), m_pOptionsPage(nullptr), m_bCreated(FALSE)
{
    AddPage(m_pCommandsPage);
    AddPage(m_pToolbarsPage);
    if ((m_nFlags & optionNoToolsPage) == 0 && CVrxPUserToolsManager::Instance() != nullptr)
    {
        m_pToolsPage = new CVrxPUserToolsPage;
        AddPage(m_pToolsPage);
    }
    // The keyboard page is made only when the frame has an accelerator table loaded, as well as a
    // keyboard manager.
    if (CVrxPKeyboardManager::Instance() != nullptr && pFrame != nullptr && pFrame->m_hAccelTable != NULL)
    {
        m_pKeyboardPage = new CVrxPKeyboardPage(pFrame, bAutoFill);
        AddPage(m_pKeyboardPage);
    }
    const BOOL bMenuBar = CVrxPMenuPage::FrameMenuBar(pFrame) != nullptr;
    if (bMenuBar || CVrxPContextMenuManager::Instance() != nullptr)
    {
        m_pMenuPage = new CVrxPMenuPage(pFrame, bAutoFill);
        AddPage(m_pMenuPage);
    }
    if (CVrxPMouseManager::Instance() != nullptr)
    {
        m_pMousePage = new CVrxPMousePage;
        AddPage(m_pMousePage);
    }
    if (pExtraPages != nullptr)
    {
        for (POSITION pos = pExtraPages->GetHeadPosition(); pos != NULL;)
        {
            CPropertyPage* pPage = static_cast<CPropertyPage*>(pExtraPages->GetNext(pos)->CreateObject());
            // CreateObject gives null for a class without dynamic creation; such a page is skipped
            // and the others are still added.
            if (pPage == nullptr)
                continue;
            m_extraPages.AddTail(pPage);
            AddPage(pPage);
        }
    }
    // The flag has to go before the options page is made, since that page receives m_nFlags in its
    // constructor.
    if (!CVrxPVisualManager::Instance()->OffersLook2000Option())
        m_nFlags &= ~optionLook2000;
    m_pOptionsPage = new CVrxPOptionsPage(bMenuBar, m_nFlags);
    AddPage(m_pOptionsPage);
    m_pCommandsPage->SetAllCommandsName(allCommandsName);
    m_pToolbarsPage->ShowTextLabelsOption((m_nFlags & optionTextLabels) != 0);
    if (bAutoFill)
        RegisterFrameMenus();
    // This entry has command id 0, so HoldsRealCommand does not count it. Unless real commands
    // share its category, the category is listed only when empty ones are asked for.
    CVrxPToolbarMenuButton newMenu(0, NULL, -1, newMenuText);
    RegisterCommand(newMenuCategory, newMenu);
}

CVrxPToolbarCustomize::~CVrxPToolbarCustomize()
{
    // The map holds only pointers, so the lists can be deleted during the walk; RemoveAll then
    // drops the dangling entries.
    for (POSITION pos = m_categories.GetStartPosition(); pos != NULL;)
    {
        CString name;
        CObject* pList = nullptr;
        m_categories.GetNextAssoc(pos, name, pList);
        DeleteList(static_cast<CObList*>(pList));
    }
    m_categories.RemoveAll();
    delete m_pCommandsPage;
    delete m_pToolbarsPage;
    delete m_pKeyboardPage;
    delete m_pMenuPage;
    delete m_pMousePage;
    delete m_pToolsPage;
    delete m_pOptionsPage;
    while (!m_extraPages.IsEmpty())
        delete m_extraPages.RemoveHead();
}

void CVrxPToolbarCustomize::AllowUserDefinedToolbars(BOOL bAllow)
{
    m_bUserToolbars = bAllow;
    m_pToolbarsPage->AllowUserDefinedToolbars(bAllow);
}

CString CVrxPToolbarCustomize::CleanText(const CString& text) const
{
    // "&Open...\tCtrl+O" becomes "Open...", or "&Open..." when mnemonics are kept. The shortcut
    // part goes either way.
    CString clean = text;
    if (!m_bKeepMnemonics)
        clean.Remove('&');
    const int nTab = clean.Find('\t');
    if (nTab >= 0)
        clean = clean.Left(nTab);
    return clean;
}

// Files a copy of the button under the category, creating the category at its first command, then
// does the same for the list of all commands. Buttons that cannot be edited, forbidden commands,
// unknown user tools and commands without any text are dropped before a category is made, so no
// rejected command leaves an empty category behind.
void CVrxPToolbarCustomize::RegisterCommand(LPCTSTR lpszCategory, const CVrxPToolbarButton& button)
{
    if (!button.AllowsEditing())
        return;
    for (POSITION pos = CVrxPToolBar::ForbiddenCommands().GetHeadPosition(); pos != NULL;)
        if (CVrxPToolBar::ForbiddenCommands().GetNext(pos) == button.commandId)
            return;
    CString text = button.text;
    text.Trim();
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    const BOOL bToolCommand = pTools != nullptr && pTools->IsToolCommandId(button.commandId);
    if (bToolCommand)
    {
        // A user tool is listed under its current name, whatever text the button carries, and an
        // id within the tools' range that has no tool is not listed.
        const CVrxPUserTool* pTool = pTools->LookupTool(button.commandId);
        if (pTool == nullptr)
            return;
        text = pTool->name;
    }
    if (text.IsEmpty())
    {
        CString resource;
        if (resource.LoadString(button.commandId))
        {
            // Command strings hold the status text, a newline and the tip. "Opens a file\nOpen"
            // gives "Open"; a string without a newline gives no text, and the command is dropped.
            const int nNewLine = resource.Find('\n');
            if (nNewLine >= 0)
                text = resource.Mid(nNewLine + 1);
        }
    }
    else
    {
        text = CleanText(text);
    }
    if (text.IsEmpty())
        return;

    CObject* pObject = nullptr;
    CObList* pList = nullptr;
    if (m_categories.Lookup(lpszCategory, pObject))
    {
        pList = static_cast<CObList*>(pObject);
        for (POSITION pos = pList->GetHeadPosition(); pos != NULL;)
        {
            CVrxPToolbarButton* pListed = static_cast<CVrxPToolbarButton*>(pList->GetNext(pos));
            // Id -1 does not tell commands apart, so such entries are compared by text. For every
            // other id, 0 included, the id alone decides.
            const BOOL bSameId = button.commandId != static_cast<UINT>(-1) && pListed->commandId == button.commandId;
            const BOOL bSameText = button.commandId == static_cast<UINT>(-1) &&
                                   pListed->commandId == static_cast<UINT>(-1) && pListed->text == button.text;
            if (bSameId || bSameText)
            {
                if (pListed->text.IsEmpty())
                    pListed->text = button.text;
                return;
            }
        }
    }
    else
    {
        pList = new CObList;
        m_categories.SetAt(lpszCategory, pList);
        // The list of all commands stays out of the names because ListedCategories adds it itself,
        // at the end.
        if (CString(lpszCategory) != allCommandsName)
            m_categoryNames.AddTail(lpszCategory);
    }
    // Creating the copy through its runtime class keeps the button's derived kind, such as a menu
    // button. The caller's button may be a temporary, as in RegisterMenuCommands, so it is never
    // stored itself.
    CVrxPToolbarButton* pCopy = static_cast<CVrxPToolbarButton*>(button.GetRuntimeClass()->CreateObject());
    pCopy->AssignFrom(button);
    pCopy->text = text;
    if (bToolCommand)
        pCopy->AssignImage(0);
    pList->AddTail(pCopy);
    // The inner call gets the original button and makes a second copy, so each list deletes its
    // own buttons. It goes no deeper than one level, because there the category is the list of all
    // commands.
    if (CString(lpszCategory) != allCommandsName)
        RegisterCommand(allCommandsName, button);
    pCopy->OnAddedToCommandsPage();
}

// Walks a menu and its submenus. With no category given, each popup's text names the category for
// everything below it, so a command in a popup nested under File is still filed under File. The
// path grows with each level and serves only to build customizeName. A null menu counts as empty.
void CVrxPToolbarCustomize::RegisterMenuCommands(HMENU hMenu, LPCTSTR lpszCategory, LPCTSTR lpszPath)
{
    const int nItems = hMenu != NULL ? ::GetMenuItemCount(hMenu) : 0;
    for (int i = 0; i < nItems; i++)
    {
        const UINT nID = ::GetMenuItemID(hMenu, i);
        char buffer[maxItemText] = "";
        ::GetMenuString(hMenu, static_cast<UINT>(i), buffer, sizeof(buffer), MF_BYPOSITION);
        CString text = buffer;
        if (!m_bKeepMnemonics)
            text.Remove('&');
        // GetMenuItemID gives 0 for a separator and -1 for an item that opens a submenu.
        if (nID == 0)
            continue;
        if (nID == static_cast<UINT>(-1))
        {
            CString category = lpszCategory != nullptr ? CString(lpszCategory) : text;
            // The category name loses its mnemonic even when item texts keep theirs, so "&File" is
            // always filed as "File".
            if (lpszCategory == nullptr)
                category.Remove('&');
            const CString path = CString(lpszPath != nullptr ? lpszPath : "") + text;
            RegisterMenuCommands(::GetSubMenu(hMenu, i), category, path);
            continue;
        }
        const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
        // Inside a popup the tools placeholder is replaced by one entry for each user tool. On the
        // top level it has no category to fill and is registered like any other command.
        if (lpszCategory != nullptr && pTools != nullptr && nID == pTools->toolsMenuCommand)
        {
            RegisterUserToolCommands(lpszCategory);
            continue;
        }
        CVrxPToolbarButton button(nID, -1, text);
        if (lpszPath != nullptr)
        {
            CString name;
            const CString full = CString(lpszPath) + text;
            BOOL bUpper = FALSE;
            // Joins path and text into one name, dropping spaces, raising the letter after each,
            // and stopping at the shortcut's tab. Path "File" with text "Save as\tF12" gives
            // "FileSaveAs".
            for (int j = 0; j < full.GetLength() && full[j] != '\t'; j++)
            {
                if (full[j] == ' ')
                {
                    bUpper = TRUE;
                    continue;
                }
                name += bUpper ? static_cast<char>(toupper(static_cast<unsigned char>(full[j]))) : full[j];
                bUpper = FALSE;
            }
            button.customizeName = name;
        }
        // A command that sits directly on the menu bar has no popup to name its category, so it
        // goes only into the list of all commands.
        RegisterCommand(lpszCategory != nullptr ? lpszCategory : allCommandsName, button);
    }
}

void CVrxPToolbarCustomize::RegisterUserToolCommands(LPCTSTR lpszCategory)
{
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    if (pTools == nullptr)
        return;
    for (POSITION pos = pTools->GetTools().GetHeadPosition(); pos != NULL;)
    {
        const CVrxPUserTool* pTool = static_cast<const CVrxPUserTool*>(pTools->GetTools().GetNext(pos));
        // RegisterCommand looks the tool up again by its id and takes the name from there.
        RegisterCommand(lpszCategory, CVrxPToolbarButton(pTool->commandId, 0, pTool->name));
    }
}

// Template menus are read before the frame's own. A command met twice in a category is filed once,
// so where the menus differ, the text met first is kept.
void CVrxPToolbarCustomize::RegisterFrameMenus()
{
    if (CWinApp* pApp = AfxGetApp())
    {
        for (POSITION pos = pApp->GetFirstDocTemplatePosition(); pos != NULL;)
            if (CMultiDocTemplate* pTemplate = dynamic_cast<CMultiDocTemplate*>(pApp->GetNextDocTemplate(pos)))
                if (pTemplate->m_hMenuShared != NULL)
                    RegisterMenuCommands(pTemplate->m_hMenuShared, nullptr, nullptr);
    }
    if (m_pFrame == nullptr)
        return;
    HMENU hMenu = m_pFrame->m_hMenuDefault;
    // The menu bar's default menu is used only when the frame has no default menu. If both are
    // missing, the handle stays null and nothing is registered.
    if (hMenu == NULL)
        if (const CVrxPMenuBar* pBar = CVrxPMenuPage::FrameMenuBar(m_pFrame))
            hMenu = pBar->GetDefaultMenu();
    RegisterMenuCommands(hMenu, nullptr, nullptr);
}

// Gives null for a name that was never registered. The list stays the sheet's, so callers must not
// delete it.
const CObList* CVrxPToolbarCustomize::GetCategory(LPCTSTR lpszCategory) const
{
    CObject* pObject = nullptr;
    return m_categories.Lookup(lpszCategory, pObject) ? static_cast<CObList*>(pObject) : nullptr;
}

LPCTSTR CVrxPToolbarCustomize::CommandTextById(UINT nID) const
{
    const CObList* pList = GetCategory(allCommandsName);
    for (POSITION pos = pList != nullptr ? pList->GetHeadPosition() : NULL; pos != NULL;)
    {
        const CVrxPToolbarButton* pButton = static_cast<CVrxPToolbarButton*>(pList->GetNext(pos));
        if (pButton->commandId == nID)
            return pButton->text;
    }
    return nullptr;
}

void CVrxPToolbarCustomize::ListAllCommands(CListBox& list) const
{
    list.ResetContent();
    const CObList* pList = GetCategory(allCommandsName);
    for (POSITION pos = pList != nullptr ? pList->GetHeadPosition() : NULL; pos != NULL;)
    {
        const CVrxPToolbarButton* pButton = static_cast<CVrxPToolbarButton*>(pList->GetNext(pos));
        // Rows carry the command id as item data, so entries without a usable id are left out.
        if (pButton->commandId == 0 || pButton->commandId == static_cast<UINT>(-1))
            continue;
        const int nRow = list.AddString(CVrxPCustomizePage::RowText(*pButton, *pList, TRUE));
        // AddString reports a failure as a negative number, and then there is no row to attach the
        // id to.
        if (nRow >= 0)
            list.SetItemData(nRow, pButton->commandId);
    }
}

int CVrxPToolbarCustomize::CountCommandsNamed(LPCTSTR lpszText, const CObList& list)
{
    // Compares the stored texts exactly, case included; a result above 1 means the text alone does
    // not identify a command.
    int nCount = 0;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        if (static_cast<CVrxPToolbarButton*>(list.GetNext(pos))->text == lpszText)
            nCount++;
    return nCount;
}

CVrxPToolbarCustomize* CVrxPToolbarCustomize::ActiveSheet()
{
    return s_pActiveSheet;
}

// Ids 0 and -1 mark entries without a command of their own, such as the new-menu entry, so a
// category made up of these alone counts as empty.
BOOL CVrxPToolbarCustomize::HoldsRealCommand(const CObList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
    {
        const UINT nID = static_cast<CVrxPToolbarButton*>(list.GetNext(pos))->commandId;
        if (nID != 0 && nID != static_cast<UINT>(-1))
            return TRUE;
    }
    return FALSE;
}

// Categories come in the order they were first registered, with the list of all commands always
// last, even when empty ones are left out. Its pointer is null if nothing was registered. The
// names are kept apart from the map because the map has no order.
std::vector<std::pair<CString, CObList*>> CVrxPToolbarCustomize::ListedCategories(BOOL bIncludeEmpty) const
{
    std::vector<std::pair<CString, CObList*>> listed;
    for (POSITION pos = m_categoryNames.GetHeadPosition(); pos != NULL;)
    {
        const CString& name = m_categoryNames.GetNext(pos);
        const CObList* pCategory = GetCategory(name);
        if (pCategory != nullptr && (bIncludeEmpty || HoldsRealCommand(*pCategory)))
            listed.emplace_back(name, const_cast<CObList*>(pCategory));
    }
    listed.emplace_back(allCommandsName, const_cast<CObList*>(GetCategory(allCommandsName)));
    return listed;
}

void CVrxPToolbarCustomize::ListCategoriesInListBox(CListBox& list, BOOL bIncludeEmpty) const
{
    // AddString returns the row where the name landed, which in a sorted box need not be the last,
    // so the pointer is attached to that row. Rows are added to whatever the box already holds.
    for (const auto& category : ListedCategories(bIncludeEmpty))
        list.SetItemDataPtr(list.AddString(category.first), category.second);
}

void CVrxPToolbarCustomize::ListCategoriesInCombo(CComboBox& combo, BOOL bIncludeEmpty) const
{
    for (const auto& category : ListedCategories(bIncludeEmpty))
        combo.SetItemDataPtr(combo.AddString(category.first), category.second);
}

BOOL CVrxPToolbarCustomize::ApproveShortcut(ACCEL*)
{
    // Accepts every shortcut without looking at the accelerator.
    return TRUE;
}

void CVrxPToolbarCustomize::NoteToolbarVisibility(CVrxPToolBar* pBar, BOOL bShown)
{
    m_pToolbarsPage->SetToolbarCheck(pBar, bShown);
}

BOOL CVrxPToolbarCustomize::Create()
{
    DWORD dwExStyle = 0;
    // The sheet follows the frame's right-to-left layout, which has to be settled before the
    // window is created.
    if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != NULL && (m_pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        dwExStyle |= WS_EX_LAYOUTRTL;
    if (!CPropertySheet::Create(m_pFrame, static_cast<DWORD>(-1), dwExStyle))
        return FALSE;
    // From here on the window's end also deletes the object. Set any earlier, a failed creation
    // would let PostNcDestroy delete an object that the caller still holds.
    m_bCreated = TRUE;
    ToggleCustomizeMode(TRUE);
    return TRUE;
}

int CVrxPToolbarCustomize::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPropertySheet::OnCreate(lpCreateStruct) == -1)
        return -1;
    if ((m_nFlags & optionContextHelp) != 0)
        ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    s_pActiveSheet = this;
    return 0;
}

// Close takes Cancel's place below the pages, with room around it.
BOOL CVrxPToolbarCustomize::OnInitDialog()
{
    // The base call comes first, since MFC hides and disables the standard buttons of a modeless
    // sheet there. Close is then shown and enabled again below.
    CPropertySheet::OnInitDialog();
    CWnd* pClose = GetDlgItem(IDCANCEL);
    CWnd* pOK = GetDlgItem(IDOK);
    pClose->SetWindowText(closeText);
    pClose->ShowWindow(SW_SHOW);
    pClose->EnableWindow(TRUE);
    // The default style moves from OK to Close, so that only one button is drawn as the default.
    pClose->ModifyStyle(0, BS_DEFPUSHBUTTON);
    pOK->ModifyStyle(BS_DEFPUSHBUTTON, 0);

    CRect close;
    // Measured before the sheet grows: the old top is the base for Close's new place and for the
    // Help button's row.
    pClose->GetWindowRect(&close);
    ScreenToClient(&close);
    // The sheet already ends in its row of buttons: it grows only by what
    // the Close button moves down, so the margin under it stays the sheet's.
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + closeButtonDrop,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect client;
    GetClientRect(&client);
    // The left edge comes from the client width after the resize: 400 wide with a button of 75
    // puts it at 400 - 75 - 8 = 317, leaving 8 at the right.
    pClose->SetWindowPos(nullptr, client.Width() - close.Width() - 8, close.top + closeButtonDrop, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    SetUpHelpButton(close);
    return TRUE;
}

// Help shows as an image only, on the left of the Close button's old row.
void CVrxPToolbarCustomize::SetUpHelpButton(const CRect& closeBefore)
{
    CWnd* pHelp = GetDlgItem(helpButtonId);
    if (pHelp == nullptr)
        return;
    // Help is disabled as well as hidden, so that the keyboard cannot reach it either.
    if ((m_nFlags & optionNoHelp) != 0)
    {
        pHelp->ShowWindow(SW_HIDE);
        pHelp->EnableWindow(FALSE);
        return;
    }
    m_helpButton.SubclassWindow(pHelp->GetSafeHwnd());
    m_helpButton.ShowWindow(SW_SHOW);
    m_helpButton.EnableWindow(TRUE);
    m_helpButton.LoadBitmapSet(VrxPGlobals().CanShowHighColorImages() ? VrxPIdbHelpButton
                                                                              : VrxPIdbHelpButtonFewColors);
    // The text is removed before the button is measured, and SWP_NOSIZE keeps the size while the
    // button is moved.
    m_helpButton.SetWindowText("");
    m_helpButton.MeasureContent();
    m_helpButton.SetWindowPos(nullptr, 8, closeBefore.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CVrxPToolbarCustomize::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDCANCEL)
    {
        const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
        // Closing is refused while a user tool fails validation: the tools page comes to the front
        // and the sheet stays open. Without a tools page the check is skipped, because the user
        // would have nowhere to correct the entry.
        if (pTools != nullptr && m_pToolsPage != nullptr && !ValidateUserTools(pTools->GetTools()))
        {
            SetActivePage(m_pToolsPage);
            return TRUE;
        }
        // DestroyWindow ends in PostNcDestroy, which deletes this object, so no member may be
        // touched after it.
        DestroyWindow();
        return TRUE;
    }
    if (LOWORD(wParam) == helpButtonId && HIWORD(wParam) == BN_CLICKED)
    {
        // The frame gets the index of the active page and the sheet itself. The message is sent,
        // not posted, so the sheet still exists while it is handled.
        if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->SendMessage(VrxTOOLBAR_CUSTOMIZEHELP, GetActiveIndex(), reinterpret_cast<LPARAM>(this));
        return TRUE;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

void CVrxPToolbarCustomize::OnDestroy()
{
    // The test keeps a sheet that is going away from clearing the pointer of another one that has
    // become active since.
    if (s_pActiveSheet == this)
        s_pActiveSheet = nullptr;
    CPropertySheet::OnDestroy();
}

// A control's help pops up from the application's help file; anything else
// is the frame's to answer, as the Help button is.
LRESULT CVrxPToolbarCustomize::OnHelpRequest(WPARAM, LPARAM lParam)
{
    const HELPINFO* pInfo = reinterpret_cast<const HELPINFO*>(lParam);
    if ((m_nFlags & optionContextHelp) != 0 && pInfo != nullptr && pInfo->iContextType == HELPINFO_WINDOW)
    {
        // The help id is the control id plus helpIdBase, the same sum that HelpIdTable stores for
        // its pairs.
        if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->WinHelp(helpIdBase + static_cast<DWORD>(pInfo->iCtrlId), HELP_CONTEXTPOPUP);
        return TRUE;
    }
    if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != NULL)
        m_pFrame->SendMessage(VrxTOOLBAR_CUSTOMIZEHELP, GetActiveIndex(), reinterpret_cast<LPARAM>(this));
    return TRUE;
}

// The message may come up from a page with the page as its window: the
// clicked control is the deepest visible child under the point. A menu
// asked for by keyboard (point -1, -1) is for the window as given.
void CVrxPToolbarCustomize::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CVrxPWorkspace* pWorkspace = VrxPWorkspaceInstance();
    if ((m_nFlags & optionContextHelp) == 0 || pWorkspace == nullptr || pWnd == nullptr)
        return;
    HWND hClicked = pWnd->GetSafeHwnd();
    if (point.x != -1 || point.y != -1)
        for (;;)
        {
            CPoint client = point;
            ::ScreenToClient(hClicked, &client);
            // ChildWindowFromPointEx looks only at direct children, hence one level for each pass.
            // It returns the window itself when no child lies under the point, and null when the
            // point is outside, and either one ends the descent.
            const HWND hChild = ::ChildWindowFromPointEx(hClicked, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
            if (hChild == NULL || hChild == hClicked)
                break;
            hClicked = hChild;
        }
    pWorkspace->ShowHelpContextMenu(CWnd::FromHandle(hClicked), reinterpret_cast<DWORD_PTR>(HelpIdTable()));
}

const DWORD* CVrxPToolbarCustomize::HelpIdTable()
{
    static const DWORD controls[] = {16601, 16602, 16603, 16611, 16612, 16613, 16614, 16615, 16616,
                                     16617, 16621, 16622, 16623, 16624, 16625, 16626, 16631, 16632,
                                     16633, 16634, 16601, 16641, 16642, 16643, 16644, 16645, 16646,
                                     16647, 16651, 16652, 16653, 16654, 16655, 16656, 16657};
    // The table is built on the first call and kept for good, so the returned pointer stays valid.
    // It holds control id and help id in turn, and the closing pair of zeros is what WinHelp reads
    // as the end.
    static const std::vector<DWORD> table = [] {
        std::vector<DWORD> pairs;
        for (DWORD control : controls)
        {
            pairs.push_back(control);
            pairs.push_back(control + helpIdBase);
        }
        pairs.push_back(0);
        pairs.push_back(0);
        return pairs;
    }();
    return table.data();
}

// A window that failed on its way up leaves the object to the caller.
void CVrxPToolbarCustomize::PostNcDestroy()
{
    CPropertySheet::PostNcDestroy();
    if (!m_bCreated)
        return;
    // The mode has to end before the deletion, since switching it off works through m_disabled and
    // the frame pointer.
    ToggleCustomizeMode(FALSE);
    delete this;
}

// A window that was disabled before customising stays disabled after it.
void CVrxPToolbarCustomize::ToggleCustomizeMode(BOOL bOn)
{
    HCURSOR hOldCursor = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    HWND hFrame = m_pFrame != nullptr ? m_pFrame->GetSafeHwnd() : NULL;
    if (bOn && hFrame != NULL)
    {
        // The list starts empty for each session, and DisableFloatingFrames adds to it afterwards,
        // so one pass at the end restores child windows and floating panes alike.
        m_disabled.RemoveAll();
        for (HWND hChild = ::GetWindow(hFrame, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        {
            // FromHandlePermanent gives null for a window without a lasting MFC object. Such a
            // window hosts no bars as far as HostsBars can tell, so it is disabled.
            if (HostsBars(CWnd::FromHandlePermanent(hChild)) || !::IsWindowEnabled(hChild))
                continue;
            ::EnableWindow(hChild, FALSE);
            m_disabled.AddTail(hChild);
        }
        DisableFloatingFrames();
    }
    else if (!bOn)
    {
        while (!m_disabled.IsEmpty())
        {
            HWND hChild = m_disabled.RemoveHead();
            // A window may have been destroyed while the sheet was open, so each handle is tested
            // before use.
            if (::IsWindow(hChild))
                ::EnableWindow(hChild, TRUE);
        }
    }
    // Holds back the frame's drawing while its bars change mode, so they appear once in their
    // final state. Windows locks one window at a time, and the call with NULL below must follow or
    // the frame would stay unpainted.
    if (hFrame != NULL)
        ::LockWindowUpdate(hFrame);
    CVrxPToolBar::SetCustomizeMode(bOn);
    if (hFrame != NULL)
    {
        ::SendMessage(hFrame, VrxTOOLBAR_CUSTOMIZE, bOn, 0);
        ::LockWindowUpdate(NULL);
        // After customising, focus goes back to the active child frame, if it is not the main
        // frame itself. The message is posted, so it is handled only after the sheet's destruction
        // has run its course.
        if (!bOn)
            if (CFrameWnd* pActive = m_pFrame->GetActiveFrame())
                if (pActive != m_pFrame && pActive->GetSafeHwnd() != NULL)
                    pActive->PostMessage(WM_SETFOCUS, 0, 0);
    }
    ::SetCursor(hOldCursor);
}

// Floating panes wait with the frame; floating toolbars take drops.
void CVrxPToolbarCustomize::DisableFloatingFrames()
{
    // Each supported kind of frame is tried in turn for its bar manager. A null frame or one of
    // another kind matches none of them, and floating windows are then left as they are.
    CVrxPFrameBarManager* pManager = nullptr;
    if (CVrxPMDIFrameWnd* pMdiFrame = dynamic_cast<CVrxPMDIFrameWnd*>(m_pFrame))
        pManager = &pMdiFrame->GetBarManager();
    else if (CVrxPFrameWnd* pPlainFrame = dynamic_cast<CVrxPFrameWnd*>(m_pFrame))
        pManager = &pPlainFrame->GetBarManager();
    else if (CVrxPOleIPFrameWnd* pInPlaceFrame = dynamic_cast<CVrxPOleIPFrameWnd*>(m_pFrame))
        pManager = &pInPlaceFrame->GetBarManager();
    else if (CVrxPOleDocIPFrameWnd* pDocInPlaceFrame = dynamic_cast<CVrxPOleDocIPFrameWnd*>(m_pFrame))
        pManager = &pDocInPlaceFrame->GetBarManager();
    if (pManager == nullptr)
        return;
    for (POSITION pos = pManager->GetMiniFrames().GetHeadPosition(); pos != NULL;)
    {
        CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(pManager->GetMiniFrames().GetNext(pos));
        // Frames that are already disabled are skipped and not recorded, so they are not enabled
        // by mistake when the session ends.
        if (pMiniFrame == nullptr || pMiniFrame->GetSafeHwnd() == NULL || !pMiniFrame->IsWindowEnabled() ||
            dynamic_cast<CVrxPBaseToolBar*>(pMiniFrame->GetHostedBar()) != nullptr)
            continue;
        pMiniFrame->EnableWindow(FALSE);
        m_disabled.AddTail(pMiniFrame->GetSafeHwnd());
    }
}
