/*
 * Edits menus in place: the live menu bar is switched to the menu picked in a combo, and what the
 * user makes of its buttons is kept in the global menu store under the menu's handle.
 * ShowApplicationMenu calls StoreShownMenu before ShowOnBar, and edits would be lost the other way
 * round. m_hShownMenu is the menu being edited, m_hStartingMenu the one OnDestroy puts back.
 * Context menus take a parallel path through a floating popup, stored by StorePreview. A reset
 * loads a menu under a new handle, so templates, child frames and the bar are moved to it before
 * the old one is destroyed.
 */
#include "toolbars/customize/CVrxPMenuPage.h"

#include "app/AfxMessageBox.h"
#include "app/CWinApp.h"
#include "app/ResourceChain.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPContextMenuManager.h"
#include "foundation/VrxPMessages.h"
#include "frames/CDocument.h"
#include "frames/CMDIChildWnd.h"
#include "frames/CMultiDocTemplate.h"
#include "frames/CView.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/VrxPToolBarResources.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

IMPLEMENT_DYNAMIC(CVrxPMenuPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVrxPMenuPage, CPropertyPage)
    ON_CBN_SELCHANGE(VrxPIdcApplicationMenus, ShowApplicationMenu)
    ON_CBN_SELCHANGE(VrxPIdcContextMenus, OpenContextPreview)
    ON_BN_CLICKED(VrxPIdcResetApplicationMenu, ResetApplicationMenu)
    ON_BN_CLICKED(VrxPIdcResetContextMenu, ResetContextMenu)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPoint CVrxPMenuPage::previewPosition(100, 100);

// The animation and shadow choices start from the toolbar class's shared settings and stay local
// to the page until OnDestroy writes them back.
CVrxPMenuPage::CVrxPMenuPage(CFrameWnd* pFrame, BOOL bAutoFill)
    : CPropertyPage(VrxPIddMenuPage), m_pFrame(pFrame), m_bAutoFill(bAutoFill), m_nSheetFlags(0),
      m_nAnimation(CVrxPToolBar::menuAnimation), m_bShadows(CVrxPToolBar::menuShadows), m_pMenuBar(nullptr),
      m_hStartingMenu(NULL), m_hShownMenu(NULL), m_pPreview(nullptr), m_nPreviewMenuId(0),
      m_bDefaultShownFirst(FALSE)
{
}

// A null frame fails both casts and gives null. The frame's own menuBar pointer may be null too,
// and the bar may have no window yet, so FindMenuBar checks both.
CVrxPMenuBar* CVrxPMenuPage::FrameMenuBar(CFrameWnd* pFrame)
{
    if (CVrxPMDIFrameWnd* pMdiFrame = dynamic_cast<CVrxPMDIFrameWnd*>(pFrame))
        return pMdiFrame->GetFrameHelper().menuBar;
    if (CVrxPFrameWnd* pPlainFrame = dynamic_cast<CVrxPFrameWnd*>(pFrame))
        return pPlainFrame->GetFrameHelper().menuBar;
    return nullptr;
}

CVrxPMenuBar* CVrxPMenuPage::FindMenuBar(CFrameWnd* pFrame)
{
    // With two frames each edits its own menus.
    if (CVrxPMenuBar* pOwn = FrameMenuBar(pFrame); pOwn != nullptr && pOwn->GetSafeHwnd() != NULL)
        return pOwn;
    for (POSITION pos = CVrxPToolBar::AllToolbars().GetHeadPosition(); pos != NULL;)
    {
        auto* pBar = dynamic_cast<CVrxPMenuBar*>(CVrxPToolBar::AllToolbars().GetNext(pos));
        // The handle must map back to this very object. A bar without a window has a NULL handle,
        // which maps to null and is passed over.
        if (pBar != nullptr && CWnd::FromHandlePermanent(pBar->GetSafeHwnd()) == pBar)
            return pBar;
    }
    return nullptr;
}

// An ID the dialog template does not have is ignored.
void CVrxPMenuPage::ShowControl(int nID, BOOL bShow)
{
    if (CWnd* pControl = GetDlgItem(nID))
        pControl->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

BOOL CVrxPMenuPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_applicationMenus.SubclassDlgItem(VrxPIdcApplicationMenus, this);
    m_contextMenus.SubclassDlgItem(VrxPIdcContextMenus, this);
    m_animations.SubclassDlgItem(VrxPIdcMenuAnimations, this);
    // Outside a customise sheet the flags stay 0, which hides the shadow and animation options
    // further down.
    if (const CVrxPToolbarCustomize* pSheet = dynamic_cast<CVrxPToolbarCustomize*>(GetParent()))
        m_nSheetFlags = pSheet->GetFlags();
    for (const char* name : animationNames)
        m_animations.AddString(name);
    const int nLast = m_animations.GetCount() - 1;
    // The combo index doubles as the animation value, except for the last entry, which stands for
    // the system's choice. With the five names nLast is 4, so a stored 2 selects "Slide", while
    // systemMenuAnimation, -3 or 9 all become 4, "[Default]". OnDestroy turns 4 back into
    // systemMenuAnimation.
    if (m_nAnimation == CVrxPToolBar::systemMenuAnimation || m_nAnimation < 0 || m_nAnimation > nLast)
        m_nAnimation = nLast;
    m_animations.SetCurSel(m_nAnimation);
    CheckDlgButton(VrxPIdcMenuShadows, m_bShadows ? BST_CHECKED : BST_UNCHECKED);

    if (m_pMenuBar == nullptr)
        m_pMenuBar = FindMenuBar(m_pFrame);
    if (m_pMenuBar != nullptr)
    {
        // The bar points back at the page from here on; OnDestroy clears the pointer, so it does
        // not outlive the page.
        m_pMenuBar->menuPage = this;
        m_hStartingMenu = m_pMenuBar->GetCurrentMenu();
        m_pMenuBar->SetHighlightedIndex(-1);
        // Stores the bar as it stands before anything can switch it, so that ShowOnBar can restore
        // this state when the page closes. The highlight is dropped first, as StoreShownMenu does
        // too.
        CVrxPMenuStore::Global().Store(m_hStartingMenu, m_pMenuBar);
        int nSelect = -1;
        CWinApp* pApp = AfxGetApp();
        // Without auto-fill the position starts as NULL, the loop is skipped and the list gets the
        // default menu alone.
        for (POSITION pos = m_bAutoFill && pApp != nullptr ? pApp->GetFirstDocTemplatePosition() : NULL; pos != NULL;)
        {
            CMultiDocTemplate* pTemplate = dynamic_cast<CMultiDocTemplate*>(pApp->GetNextDocTemplate(pos));
            if (pTemplate == nullptr || pTemplate->m_hMenuShared == NULL)
                continue;
            // Templates that share a resource ID share one entry, the first one met. The check
            // follows each entry's data pointer, which is why the default entry, whose pointer is
            // null, is added after this loop.
            BOOL bListed = FALSE;
            for (int i = 0; i < m_applicationMenus.GetCount() && !bListed; i++)
                bListed = static_cast<CDocTemplate*>(m_applicationMenus.GetItemDataPtr(i))->m_nIDResource ==
                          pTemplate->m_nIDResource;
            if (bListed)
                continue;
            CString name;
            pTemplate->GetDocString(name, CDocTemplate::fileNewName);
            const int nItem = m_applicationMenus.AddString(name);
            m_applicationMenus.SetItemDataPtr(nItem, static_cast<CDocTemplate*>(pTemplate));
            if (pTemplate->m_hMenuShared == m_hStartingMenu)
                nSelect = nItem;
        }
        CString defaultName;
        defaultName.LoadString(VrxPIdsDefaultMenu);
        const int nDefault = m_applicationMenus.AddString(defaultName);
        m_applicationMenus.SetItemDataPtr(nDefault, nullptr);
        // Set before ShowApplicationMenu runs, because that call begins by storing the bar under
        // m_hShownMenu. It also covers a menu the list lacks: its buttons are stored under its own
        // handle once the user picks another entry.
        m_hShownMenu = m_hStartingMenu;
        if (nSelect < 0 && m_hStartingMenu == m_pMenuBar->GetDefaultMenu())
        {
            // ResetDefaultMenu reads this flag to decide that the new default handle also replaces
            // the starting menu.
            m_bDefaultShownFirst = TRUE;
            nSelect = nDefault;
        }
        // A menu the list does not hold (a window's own) stays on the bar
        // until the user picks one: switching now would hide the buttons the
        // user is about to drop there.
        if (nSelect >= 0)
        {
            m_applicationMenus.SetCurSel(nSelect);
            ShowApplicationMenu();
        }
        else
        {
            SetDlgItemText(VrxPIdcMenuDescription, m_description);
        }
    }
    else
    {
        // With no bar to edit, the application menu half is switched off; the context menu half
        // below still works.
        GetDlgItem(VrxPIdcApplicationMenus)->EnableWindow(FALSE);
        GetDlgItem(VrxPIdcResetApplicationMenu)->EnableWindow(FALSE);
        m_description.LoadString(VrxPIdsCantCustomizeMenus);
        SetDlgItemText(VrxPIdcMenuDescription, m_description);
    }

    CString hyphens;
    hyphens.LoadString(VrxPIdsNoContextMenu);
    // The "no menu" entry goes in first and is selected. OpenContextPreview treats index 0 as
    // nothing chosen.
    m_contextMenus.SetCurSel(m_contextMenus.AddString(hyphens));
    if (const CVrxPContextMenuManager* pManager = CVrxPContextMenuManager::Instance())
    {
        CStringList names;
        pManager->ListMenuNames(names);
        for (POSITION pos = names.GetHeadPosition(); pos != NULL;)
            m_contextMenus.AddString(names.GetNext(pos));
        // The "no menu" entry counts as one, so a single named menu gives a count of 2 and enables
        // the combo, while a count of 1 means there are no names to offer.
        const BOOL bAny = m_contextMenus.GetCount() > 1;
        GetDlgItem(VrxPIdcContextMenuLabel)->EnableWindow(bAny);
        m_contextMenus.EnableWindow(bAny);
    }
    else
    {
        for (int nID : {VrxPIdcContextMenuLabel, VrxPIdcContextMenus, VrxPIdcContextMenuHint, VrxPIdcContextMenuGroup,
                        VrxPIdcResetContextMenu})
            ShowControl(nID, FALSE);
    }
    if ((m_nSheetFlags & CVrxPToolbarCustomize::optionMenuShadows) == 0)
        ShowControl(VrxPIdcMenuShadows, FALSE);
    if ((m_nSheetFlags & CVrxPToolbarCustomize::optionMenuAnimations) == 0)
    {
        ShowControl(VrxPIdcMenuAnimationsLabel, FALSE);
        ShowControl(VrxPIdcMenuAnimations, FALSE);
    }
    return TRUE;
}

// Copies the controls into the members. The handlers call it before they use m_contextName or
// m_applicationName, so a reset question names the entry selected now. With no selection the name
// is left empty.
void CVrxPMenuPage::ReadChoices()
{
    const int nApplication = m_applicationMenus.GetCurSel();
    m_applicationName.Empty();
    if (nApplication >= 0)
        m_applicationMenus.GetLBText(nApplication, m_applicationName);
    const int nContext = m_contextMenus.GetCurSel();
    m_contextName.Empty();
    if (nContext >= 0)
        m_contextMenus.GetLBText(nContext, m_contextName);
    m_nAnimation = m_animations.GetCurSel();
    m_bShadows = IsDlgButtonChecked(VrxPIdcMenuShadows) == BST_CHECKED;
}

// A bar that went on to another menu by itself (a document activated) has
// stored the shown menu's buttons as it left it: storing what it shows now
// under the shown menu would put another menu's buttons there.
void CVrxPMenuPage::StoreShownMenu()
{
    if (m_pMenuBar == nullptr || m_hShownMenu == NULL || m_pMenuBar->GetCurrentMenu() != m_hShownMenu)
        return;
    m_pMenuBar->SetHighlightedIndex(-1);
    CVrxPMenuStore::Global().Store(m_hShownMenu, m_pMenuBar);
}

// The bar is built from the menu, then gets back what the user made of it:
// the bar does not read the menu store itself. The menu it shows already
// is left alone, with the buttons the user put there.
void CVrxPMenuPage::ShowOnBar(HMENU hMenu)
{
    // Rebuilding the menu already shown would throw away button changes that have not been stored
    // yet.
    if (hMenu == m_pMenuBar->GetCurrentMenu())
        return;
    m_pMenuBar->BuildFromMenu(hMenu, FALSE, FALSE);
    if (CVrxPMenuStore::Global().HasStored(hMenu) && CVrxPMenuStore::Global().Restore(hMenu, m_pMenuBar))
        m_pMenuBar->AdjustBarLayout();
}

// The bar's buttons are stored under the old handle first, then the bar is switched and
// m_hShownMenu moved on. ResetApplicationMenu and OnDestroy count on m_hShownMenu naming the menu
// that was picked here.
void CVrxPMenuPage::ShowApplicationMenu()
{
    ReadChoices();
    if (m_pMenuBar == nullptr)
        return;
    StoreShownMenu();
    const int nItem = m_applicationMenus.GetCurSel();
    HICON hIcon = NULL;
    HMENU hMenu = NULL;
    m_description.Empty();
    if (nItem >= 0)
    {
        // The item data was stored as a CDocTemplate pointer, so it must be read back as that type
        // before the cast down. The default entry holds null, fails the cast and takes the other
        // branch.
        if (CMultiDocTemplate* pTemplate =
                dynamic_cast<CMultiDocTemplate*>(static_cast<CDocTemplate*>(m_applicationMenus.GetItemDataPtr(nItem))))
        {
            pTemplate->GetDocString(m_description, CDocTemplate::regFileTypeName);
            hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(pTemplate->m_nIDResource));
            if (hIcon == NULL)
                hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
            hMenu = pTemplate->m_hMenuShared;
        }
        else
        {
            m_description.LoadString(VrxPIdsDefaultMenuDescription);
            CWinApp* pApp = AfxGetApp();
            if (pApp != nullptr && pApp->m_pMainWnd != nullptr && pApp->m_pMainWnd->GetSafeHwnd() != NULL)
                hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(pApp->m_pMainWnd->GetSafeHwnd(), GCLP_HICON));
            hMenu = m_pMenuBar->GetDefaultMenu();
        }
        ShowOnBar(hMenu);
    }
    SetDlgItemText(VrxPIdcMenuDescription, m_description);
    SendDlgItemMessage(VrxPIdcMenuIcon, STM_SETICON, reinterpret_cast<WPARAM>(hIcon), 0);
    // With nothing selected this becomes NULL, and the next StoreShownMenu then stores nothing.
    m_hShownMenu = hMenu;
}

// The loaded text serves as the format string and takes the menu's name as its one string
// argument.
BOOL CVrxPMenuPage::Confirm(const CString& name) const
{
    CString format;
    format.LoadString(VrxPIdsResetMenuQuestion);
    CString question;
    question.Format(format, static_cast<LPCTSTR>(name));
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Uses the menu bar without a check, so it may be called only when there is one;
// ResetApplicationMenu makes sure of that before it calls the two reset helpers. A frame that
// answers 0 leaves the layout as it is.
void CVrxPMenuPage::TellMenuReset(UINT nMenuId)
{
    if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != NULL &&
        m_pFrame->SendMessage(VrxTOOLBAR_RESETMENU, nMenuId, 0) != 0)
        m_pMenuBar->AdjustBarLayout();
}

HMENU CVrxPMenuPage::ResetTemplateMenu(CDocTemplate* pTemplate, HMENU hOld)
{
    CMultiDocTemplate* pMulti = dynamic_cast<CMultiDocTemplate*>(pTemplate);
    HMENU hNew = pMulti != nullptr ? ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(pMulti->m_nIDResource)) : NULL;
    // Nothing has been changed up to this point, so a resource that fails to load leaves the old
    // menu fully in use and the caller stops.
    if (hNew == NULL)
        return NULL;
    pMulti->m_hMenuShared = hNew;
    m_pMenuBar->BuildFromMenu(hNew, FALSE, FALSE);
    // The child frames of open documents hold the menu handle themselves. Each one found through a
    // view gets the new handle, since the caller destroys the old one.
    for (POSITION pos = pMulti->GetFirstDocPosition(); pos != NULL;)
    {
        CDocument* pDoc = pMulti->GetNextDoc(pos);
        for (POSITION view = pDoc->GetFirstViewPosition(); view != NULL;)
            if (CMDIChildWnd* pChild = dynamic_cast<CMDIChildWnd*>(pDoc->GetNextView(view)->GetParentFrame()))
                pChild->SetHandles(hNew, pMulti->m_hAccelTable);
    }
    TellMenuReset(pMulti->m_nIDResource);
    // Stored after the frame has been told, so that what it changes on the bar while answering is
    // part of the stored state.
    CVrxPMenuStore::Global().Store(hNew, m_pMenuBar);
    // If the menu to put back at the end is the one being replaced, it must follow to the new
    // handle, or OnDestroy would show a destroyed menu.
    if (hOld == m_hStartingMenu)
        m_hStartingMenu = hNew;
    return hNew;
}

// Works like ResetTemplateMenu, but the bar and its frame hold the default menu, so both are
// handed the new handle. A default menu ID of 0 means there is no resource to reload, and nothing
// changes.
HMENU CVrxPMenuPage::ResetDefaultMenu(HMENU hOld)
{
    const UINT nMenuId = m_pMenuBar->GetDefaultMenuId();
    HMENU hNew = nMenuId != 0 ? ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(nMenuId)) : NULL;
    if (hNew == NULL)
        return NULL;
    m_pMenuBar->OnDefaultMenuLoaded(hNew);
    m_pMenuBar->BuildFromMenu(hNew, TRUE, FALSE);
    TellMenuReset(nMenuId);
    m_pMenuBar->HandDefaultMenuToFrame(hNew);
    CVrxPMenuStore::Global().Store(hNew, m_pMenuBar);
    if (m_bDefaultShownFirst || hOld == m_hStartingMenu)
        m_hStartingMenu = hNew;
    return hNew;
}

// The helpers return the new handle, or NULL when nothing was replaced. The old handle is read
// before they run, because they overwrite the place it is kept in.
void CVrxPMenuPage::ResetApplicationMenu()
{
    ReadChoices();
    const int nItem = m_applicationMenus.GetCurSel();
    if (m_pMenuBar == nullptr || nItem < 0 || !Confirm(m_applicationName))
        return;
    CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_applicationMenus.GetItemDataPtr(nItem));
    const HMENU hOld = pTemplate != nullptr ? dynamic_cast<CMultiDocTemplate*>(pTemplate)->m_hMenuShared
                                            : m_pMenuBar->GetDefaultMenu();
    const HMENU hNew = pTemplate != nullptr ? ResetTemplateMenu(pTemplate, hOld) : ResetDefaultMenu(hOld);
    if (hNew == NULL)
        return;
    m_hShownMenu = hNew;
    if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != NULL)
        m_pFrame->OnUpdateFrameMenu(m_hStartingMenu);
    // The old menu goes last, after the frame has been given a live handle. Its store entry is
    // dropped with it: entries are found by handle, and Windows may give the same value to a later
    // menu.
    CVrxPMenuStore::Global().Discard(hOld);
    ::DestroyMenu(hOld);
    m_pMenuBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Closes the open preview, if there is one, and opens one for the selected name. The reset button
// is disabled at the start and enabled again only when a new preview stands, so the early returns
// leave it off.
void CVrxPMenuPage::OpenContextPreview()
{
    GetDlgItem(VrxPIdcResetContextMenu)->EnableWindow(FALSE);
    const CVrxPContextMenuManager* pManager = CVrxPContextMenuManager::Instance();
    if (pManager == nullptr)
        return;
    m_nPreviewMenuId = 0;
    if (m_pPreview != nullptr)
    {
        StorePreview();
        CVrxPPopupMenu* pPreview = m_pPreview;
        // Cleared before the window is destroyed, so that OnPreviewClosed finds no match for it.
        // Otherwise it would set the combo back to the first entry, and the selection this call is
        // about to read would be gone.
        m_pPreview = nullptr;
        pPreview->DestroyWindow();
    }
    ReadChoices();
    if (m_contextMenus.GetCurSel() <= 0)
        return;
    UINT nMenuId = 0;
    HMENU hMenu = pManager->FindMenu(m_contextName, &nMenuId);
    if (hMenu == NULL)
    {
        ::MessageBeep(static_cast<UINT>(-1));
        return;
    }
    // The menu found by name is a container; the commands to show are in its first popup.
    HMENU hContent = ::GetSubMenu(hMenu, 0);
    if (hContent == NULL)
        return;
    m_nPreviewMenuId = nMenuId;
    // A captioned window the user moves aside while dragging commands into
    // it; the manager's menu outlives it.
    CVrxPPopupMenu* pPreview = new CVrxPPopupMenu(this, m_contextName);
    pPreview->destroyMenuHandle = FALSE;
    CWnd* pParent = m_pFrame != nullptr ? m_pFrame->GetTopLevelFrame() : nullptr;
    // A popup that fails deletes itself.
    if (!pPreview->CreatePopup(pParent, previewPosition.x, previewPosition.y, hContent, FALSE, FALSE))
    {
        AfxMessageBox(cantCreatePreview);
        return;
    }
    // Set once the popup exists, since a failed one has deleted itself and its pointer must not be
    // kept.
    m_pPreview = pPreview;
    GetDlgItem(VrxPIdcResetContextMenu)->EnableWindow(TRUE);
}

void CVrxPMenuPage::StorePreview()
{
    if (m_pPreview == nullptr || m_pPreview->GetSafeHwnd() == NULL)
        return;
    CRect rect;
    m_pPreview->GetWindowRect(&rect);
    // Kept in a static, so the place is remembered for the next preview even after this page is
    // gone.
    previewPosition = rect.TopLeft();
    CVrxPMenuStore::Global().Store(m_pPreview->MenuHandle(), m_pPreview->MenuBar());
}

// Handles a preview that closes while the page still points at it: its items are stored and the
// combo and reset button go back to "no menu". When the page closes the preview itself, m_pPreview
// is already null and that part is skipped.
void CVrxPMenuPage::OnPreviewClosed(CVrxPPopupMenu* pPreview)
{
    if (m_pPreview != nullptr && m_pPreview == pPreview)
    {
        StorePreview();
        m_pPreview = nullptr;
        if (m_contextMenus.GetSafeHwnd() != NULL)
            m_contextMenus.SetCurSel(0);
        if (CWnd* pReset = GetDlgItem(VrxPIdcResetContextMenu))
            pReset->EnableWindow(FALSE);
    }
    m_nPreviewMenuId = 0;
}

void CVrxPMenuPage::ResetContextMenu()
{
    const CVrxPContextMenuManager* pManager = CVrxPContextMenuManager::Instance();
    ReadChoices();
    if (pManager == nullptr || !Confirm(m_contextName))
        return;
    UINT nMenuId = 0;
    HMENU hMenu = pManager->FindMenu(m_contextName, &nMenuId);
    if (hMenu == NULL)
    {
        ::MessageBeep(static_cast<UINT>(-1));
        return;
    }
    if (m_pPreview == nullptr)
        return;
    // The open preview is refilled from the original menu and the frame may then adjust it.
    // OpenContextPreview stores that state, closes the window and opens a new one for the same
    // name at the same place.
    m_pPreview->MenuBar()->FillFromMenu(::GetSubMenu(hMenu, 0));
    if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != NULL)
        m_pFrame->SendMessage(VrxTOOLBAR_RESETCONTEXTMENU, nMenuId, reinterpret_cast<LPARAM>(m_pPreview));
    OpenContextPreview();
    // Tested again because OpenContextPreview replaces the pointer and leaves it null if no new
    // popup could be made.
    if (m_pPreview != nullptr)
        m_pPreview->MenuBar()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CVrxPMenuPage::SelectDocTemplate(CDocTemplate* pTemplate, BOOL bKeepShown)
{
    int nItem = -1;
    // The default entry's data is null, so a null template selects the default menu.
    for (int i = 0; i < m_applicationMenus.GetCount() && nItem < 0; i++)
        if (m_applicationMenus.GetItemDataPtr(i) == pTemplate)
            nItem = i;
    if (nItem < 0)
        return FALSE;
    // With m_hShownMenu at NULL, the StoreShownMenu call inside ShowApplicationMenu returns
    // without storing.
    if (!bKeepShown)
        m_hShownMenu = NULL;
    // Read before ShowApplicationMenu switches the bar, so closing the page returns to the menu
    // that was on the bar when this call came.
    if (m_pMenuBar != nullptr)
        m_hStartingMenu = m_pMenuBar->GetCurrentMenu();
    m_applicationMenus.SetCurSel(nItem);
    ShowApplicationMenu();
    return TRUE;
}

void CVrxPMenuPage::OnDestroy()
{
    // Must run while the child controls still exist; the base class handler comes last.
    ReadChoices();
    const int nLast = m_animations.GetCount() - 1;
    CVrxPToolBar::menuAnimation = m_nAnimation == nLast ? CVrxPToolBar::systemMenuAnimation : m_nAnimation;
    if (m_pMenuBar != nullptr && m_pMenuBar->GetSafeHwnd() != NULL)
    {
        // The user's last edits are stored before the bar is switched back to the starting menu,
        // whose own stored buttons ShowOnBar then restores.
        StoreShownMenu();
        ShowOnBar(m_hStartingMenu);
    }
    // Another page may have taken the bar over since, and its pointer is left alone.
    if (m_pMenuBar != nullptr && m_pMenuBar->menuPage == this)
        m_pMenuBar->menuPage = nullptr;
    if (m_pPreview != nullptr)
    {
        StorePreview();
        CVrxPPopupMenu* pPreview = m_pPreview;
        m_pPreview = nullptr;
        pPreview->DestroyWindow();
    }
    CVrxPToolBar::menuShadows = m_bShadows;
    CPropertyPage::OnDestroy();
}
