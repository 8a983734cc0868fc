/*
 * Edits the quick access toolbar's commands on a dialog page, working on a copy in the right-hand
 * list box. FillCategories loads the combo box with category pointers as item data, and
 * OnCategoryChosen turns the chosen pointer into the contents of the left-hand list. Adding,
 * removing, moving and resetting change the right-hand list and then refresh the buttons that
 * depend on it. OnOK reads the ids back from that list and hands them to the ribbon bar; until
 * then these handlers leave the toolbar alone. The page also works without a ribbon bar, offering
 * just the custom categories.
 */
#include "ribbon/CVrxPRibbonCustomizePage.h"

#include "dialogs/CDataExchange.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "frames/CFrameWnd.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonCustomCategory.h"
#include "ribbon/CVrxPRibbonCustomize.h"
#include "ribbon/CVrxPRibbonKeysDialog.h"
#include "ribbon/VrxPRibbonResources.h"
#include "toolbars/VrxPToolBarResources.h"
#include "toolbars/CVrxPToolbarButton.h"

// Supplies the runtime class that the IsKindOf test in OnCategoryChosen needs to recognise a
// custom category.
IMPLEMENT_DYNAMIC(CVrxPRibbonCustomCategory, CObject)
IMPLEMENT_DYNCREATE(CVrxPRibbonCustomizePage, CVrxPPropertyPage)

BEGIN_MESSAGE_MAP(CVrxPRibbonCustomizePage, CVrxPPropertyPage)
    ON_CBN_SELENDOK(IDC_VRXP_RIBBON_CATEGORY, OnCategoryChosen)
    ON_BN_CLICKED(IDC_VRXP_RIBBON_ADD, OnAdd)
    ON_BN_CLICKED(IDC_VRXP_RIBBON_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_VRXP_RIBBON_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_VRXP_RIBBON_DOWN, OnMoveDown)
    ON_BN_CLICKED(IDC_VRXP_RIBBON_RESET, OnReset)
    ON_BN_CLICKED(IDC_VRXP_RIBBON_KEYBOARD, OnKeyboard)
    ON_LBN_SELCHANGE(IDC_VRXP_RIBBON_QAT_COMMANDS, OnQuickAccessSelected)
    ON_LBN_SELCHANGE(IDC_VRXP_RIBBON_COMMANDS, OnCommandSelected)
    ON_LBN_DBLCLK(IDC_VRXP_RIBBON_COMMANDS, OnAdd)
    ON_LBN_DBLCLK(IDC_VRXP_RIBBON_QAT_COMMANDS, OnRemove)
END_MESSAGE_MAP()

namespace
{
// Seen by the user; the code recognises a separator by its null item data, not by this text.
const TCHAR kCategorySeparator[] = _T("----------");
}

// An index of -1 means no category is selected yet. Without a ribbon bar the "show below" box
// starts out checked.
CVrxPRibbonCustomizePage::CVrxPRibbonCustomizePage(CVrxPRibbonBar* pRibbonBar)
    : CVrxPPropertyPage(IDD_VRXP_RIBBON_CUSTOMIZE),
      m_pRibbonBar(pRibbonBar),
      m_listCommands(pRibbonBar, TRUE),
      m_listQuickAccess(pRibbonBar, TRUE),
      m_nCategory(-1),
      m_bShowBelow(pRibbonBar == nullptr || !pRibbonBar->IsQuickAccessToolbarAbove())
{
}

CVrxPRibbonCustomizePage::~CVrxPRibbonCustomizePage()
{
    for (INT_PTR i = 0; i < m_customCategories.GetSize(); ++i)
        delete m_customCategories[i];
}

// Call this before the dialog is initialised: FillCategories runs once, from OnInitDialog, and a
// category added later would not reach the combo box.
void CVrxPRibbonCustomizePage::AddCustomCategory(CVrxPRibbonCustomCategory* pCategory)
{
    m_customCategories.Add(pCategory);
}

void CVrxPRibbonCustomizePage::DoDataExchange(CDataExchange* pDX)
{
    CVrxPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VRXP_RIBBON_CATEGORY, m_comboCategory);
    DDX_Control(pDX, IDC_VRXP_RIBBON_COMMANDS, m_listCommands);
    DDX_Control(pDX, IDC_VRXP_RIBBON_QAT_COMMANDS, m_listQuickAccess);
    DDX_Control(pDX, IDC_VRXP_RIBBON_UP, m_buttonUp);
    DDX_Control(pDX, IDC_VRXP_RIBBON_DOWN, m_buttonDown);
    // Carries the combo selection both ways, so m_nCategory has to follow a selection changed from
    // code; OnCategoryChosen sees to that.
    DDX_CBIndex(pDX, IDC_VRXP_RIBBON_CATEGORY, m_nCategory);
    DDX_Check(pDX, IDC_VRXP_RIBBON_SHOW_BELOW, m_bShowBelow);
}

BOOL CVrxPRibbonCustomizePage::OnInitDialog()
{
    // Has to come first, because it runs the data exchange that binds the control members used
    // below.
    CVrxPPropertyPage::OnInitDialog();
    CWnd* pParent = GetParent();
    // The page lends its title to this kind of parent; another host keeps its own caption.
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CVrxPRibbonCustomize)))
    {
        CString strTitle;
        GetWindowText(strTitle);
        pParent->SetWindowText(strTitle);
    }
    // The lists were made by the template before they had their class.
    m_listCommands.SetItemHeight(0, CVrxPRibbonCommandList::ItemHeight());
    m_listQuickAccess.SetItemHeight(0, CVrxPRibbonCommandList::ItemHeight());
    m_buttonUp.UseMenuGlyph(CVrxPMenuGlyphs::arrowUpWide);
    m_buttonDown.UseMenuGlyph(CVrxPMenuGlyphs::arrowDownLarge);
    FillCategories();
    if (m_comboCategory.GetCount() > 0)
    {
        m_comboCategory.SetCurSel(0);
        // Setting the selection from code sends no notification, so the handler is called directly
        // to fill the left list.
        OnCategoryChosen();
    }
    if (m_pRibbonBar != nullptr)
    {
        CList<UINT, UINT> ids;
        m_pRibbonBar->GetQuickAccessIds(ids);
        m_listQuickAccess.ShowIds(ids);
    }
    UpdateQuickAccessButtons();
    return TRUE;
}

// Builds the combo in groups: custom categories, main category, ordinary categories, context
// categories. With one custom, a main, two ordinary and one context category, the separators land
// at indexes 1, 3 and 6 and the context category at 7. The order relies on a combo box that does
// not sort, since AddString would otherwise place the entries by text.
void CVrxPRibbonCustomizePage::FillCategories()
{
    // The pointer is converted to CObject* before it becomes an integer, so that OnCategoryChosen
    // can cast it back to the same type and test its class.
    auto add = [this](LPCTSTR lpszText, CObject* pData) {
        const int nIndex = m_comboCategory.AddString(lpszText);
        m_comboCategory.SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
    };
    for (INT_PTR i = 0; i < m_customCategories.GetSize(); ++i)
        add(m_customCategories[i]->name, m_customCategories[i]);
    if (m_customCategories.GetSize() > 0)
        add(kCategorySeparator, nullptr);
    if (m_pRibbonBar == nullptr)
        return;
    if (CVrxPRibbonCategory* pMain = m_pRibbonBar->GetMainCategory())
    {
        add(CVrxPToolbarButton::TextWithoutMnemonics(pMain->GetName()), pMain);
        add(kCategorySeparator, nullptr);
    }
    CArray<CVrxPRibbonCategory*, CVrxPRibbonCategory*> contextCategories;
    for (int i = 0; i < m_pRibbonBar->CategoryCount(); ++i)
    {
        CVrxPRibbonCategory* pCategory = m_pRibbonBar->CategoryAt(i);
        // A nonzero context id marks a context category; these are held back so that they follow
        // the ordinary ones.
        if (pCategory->GetContextId() != 0)
            contextCategories.Add(pCategory);
        else
            add(CVrxPToolbarButton::TextWithoutMnemonics(pCategory->GetName()), pCategory);
    }
    if (contextCategories.GetSize() > 0)
        add(kCategorySeparator, nullptr);
    for (INT_PTR i = 0; i < contextCategories.GetSize(); ++i)
    {
        CVrxPRibbonCategory* pCategory = contextCategories[i];
        CString strText = CVrxPToolbarButton::TextWithoutMnemonics(pCategory->GetName());
        CString strContext;
        // A context named "Tables" and a category named "Layout" give "Tables | Layout"; if the
        // context has no name to offer, the category name stands alone.
        if (m_pRibbonBar->GetContextName(pCategory->GetContextId(), strContext))
            strText = CVrxPToolbarButton::TextWithoutMnemonics(strContext) + _T(" | ") + strText;
        add(strText, pCategory);
    }
}

void CVrxPRibbonCustomizePage::OnCategoryChosen()
{
    UpdateData();
    int nIndex = m_comboCategory.GetCurSel();
    if (nIndex < 0)
        return;
    CObject* pData = reinterpret_cast<CObject*>(m_comboCategory.GetItemData(nIndex));
    if (pData == nullptr)
    {
        // A separator line stands for the category after it; a main category
        // followed only by context ones puts two lines in a row.
        while (pData == nullptr)
        {
            // A separator with nothing after it, as when there are custom categories but no ribbon
            // bar, leaves the left list as it was.
            if (++nIndex >= m_comboCategory.GetCount())
                return;
            pData = reinterpret_cast<CObject*>(m_comboCategory.GetItemData(nIndex));
        }
        m_comboCategory.SetCurSel(nIndex);
        // UpdateData ran before the selection moved, so the member still holds the separator's
        // index and is corrected by hand.
        m_nCategory = nIndex;
    }
    // Item data carries no type, so the runtime class decides how the list is filled: custom
    // categories bring plain ids, ribbon categories their elements.
    if (pData->IsKindOf(RUNTIME_CLASS(CVrxPRibbonCustomCategory)))
        m_listCommands.ShowIds(static_cast<CVrxPRibbonCustomCategory*>(pData)->ids);
    else if (pData->IsKindOf(RUNTIME_CLASS(CVrxPRibbonCategory)))
        m_listCommands.ShowCategory(static_cast<CVrxPRibbonCategory*>(pData));
    UpdateAddButton();
}

void CVrxPRibbonCustomizePage::UpdateAddButton()
{
    CVrxPBaseRibbonElement* pElement = m_listCommands.SelectedElement();
    // A command already in the toolbar list cannot be added again, but elements with id 0 are
    // exempt because the id cannot tell them apart.
    const BOOL bCanAdd =
        pElement != nullptr && (pElement->CommandId() == 0 || m_listQuickAccess.IndexOfCommand(pElement->CommandId()) < 0);
    GetDlgItem(IDC_VRXP_RIBBON_ADD)->EnableWindow(bCanAdd);
}

void CVrxPRibbonCustomizePage::UpdateQuickAccessButtons()
{
    // With three entries, selecting index 0 enables Down but not Up, and index 2 the reverse. No
    // selection gives -1, which disables Up, Down and Remove.
    const int nSelected = m_listQuickAccess.GetCurSel();
    m_buttonUp.EnableWindow(nSelected > 0);
    m_buttonDown.EnableWindow(nSelected >= 0 && nSelected < m_listQuickAccess.GetCount() - 1);
    GetDlgItem(IDC_VRXP_RIBBON_REMOVE)->EnableWindow(nSelected >= 0);
}

void CVrxPRibbonCustomizePage::OnCommandSelected()
{
    UpdateAddButton();
}

void CVrxPRibbonCustomizePage::OnQuickAccessSelected()
{
    UpdateQuickAccessButtons();
}

void CVrxPRibbonCustomizePage::OnAdd()
{
    // A double-click in the left list also lands here, whatever the state of the Add button, so
    // the result of the insertion decides whether to go on.
    if (m_listQuickAccess.InsertCommand(m_listCommands.SelectedElement(), TRUE))
    {
        const int nSelected = m_listCommands.GetCurSel();
        // Stepping to the next command lets repeated clicks add a run of them; at the last one the
        // selection stays.
        if (nSelected + 1 < m_listCommands.GetCount())
            m_listCommands.SetCurSel(nSelected + 1);
    }
    UpdateAddButton();
    UpdateQuickAccessButtons();
}

void CVrxPRibbonCustomizePage::OnRemove()
{
    const int nSelected = m_listQuickAccess.GetCurSel();
    if (nSelected < 0)
        return;
    m_listQuickAccess.DeleteString(static_cast<UINT>(nSelected));
    // The selection stays at the same place or falls back to the new last entry: removing index 2
    // of three gives min(2, 1) = 1. An emptied list gives -1, which clears the selection.
    m_listQuickAccess.SetCurSel(std::min(nSelected, m_listQuickAccess.GetCount() - 1));
    // The removed command may be the one selected on the left, which can now be added again.
    UpdateAddButton();
    UpdateQuickAccessButtons();
}

void CVrxPRibbonCustomizePage::MoveSelected(int nStep)
{
    const int nSelected = m_listQuickAccess.GetCurSel();
    const int nTarget = nSelected + nStep;
    // The test on nSelected is needed by itself: with no selection, -1 plus a step of 1 gives
    // target 0, which would pass the other checks.
    if (nSelected < 0 || nTarget < 0 || nTarget >= m_listQuickAccess.GetCount())
        return;
    CString strText;
    m_listQuickAccess.GetText(nSelected, strText);
    // Text and data are read before the deletion, which discards both.
    const DWORD_PTR data = m_listQuickAccess.GetItemData(nSelected);
    m_listQuickAccess.DeleteString(static_cast<UINT>(nSelected));
    // Because the entry is already gone, nTarget is its final index in both directions: moving B
    // down in A, B, C leaves A, C, then inserts at 2 to give A, C, B.
    m_listQuickAccess.InsertString(nTarget, strText);
    m_listQuickAccess.SetItemData(nTarget, data);
    m_listQuickAccess.SetCurSel(nTarget);
    UpdateQuickAccessButtons();
}

void CVrxPRibbonCustomizePage::OnMoveUp()
{
    MoveSelected(-1);
}

void CVrxPRibbonCustomizePage::OnMoveDown()
{
    MoveSelected(1);
}

void CVrxPRibbonCustomizePage::OnReset()
{
    if (m_pRibbonBar == nullptr)
        return;
    CString strFormat;
    strFormat.LoadString(VrxPIdsResetToolbarPrompt);
    CString strTitle;
    strTitle.LoadString(IDS_VRXP_RIBBON_QAT_TITLE);
    CString strPrompt;
    // The cast passes a plain character pointer, as a variable argument list requires.
    strPrompt.Format(strFormat, static_cast<LPCTSTR>(strTitle));
    if (MessageBox(strPrompt, nullptr, MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return;
    CList<UINT, UINT> ids;
    m_pRibbonBar->QuickAccessToolbar().ListDefaultCommandIds(ids);
    // Refills the list on the page; the toolbar itself takes the defaults when OK is pressed.
    m_listQuickAccess.ShowIds(ids);
    UpdateAddButton();
    UpdateQuickAccessButtons();
}

void CVrxPRibbonCustomizePage::OnKeyboard()
{
    CVrxPRibbonKeysDialog dialog(m_pRibbonBar, this);
    dialog.DoModal();
}

void CVrxPRibbonCustomizePage::OnOK()
{
    // Fetches the check box into m_bShowBelow before it is used below.
    UpdateData();
    if (m_pRibbonBar != nullptr)
    {
        CList<UINT, UINT> ids;
        m_listQuickAccess.ListCommandIds(ids);
        m_pRibbonBar->QuickAccessToolbar().ReloadCommandList(ids);
        // The page stores "below" while the bar stores "above", hence the negation here and in the
        // constructor.
        m_pRibbonBar->SetQuickAccessToolbarAbove(!m_bShowBelow);
        // Comes after both changes, so that one layout covers the new commands and the new
        // position.
        m_pRibbonBar->RelayoutAfterChange();
    }
    CVrxPPropertyPage::OnOK();
}
