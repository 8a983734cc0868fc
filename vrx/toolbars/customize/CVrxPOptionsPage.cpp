/*
 * Turns clicks on a property page's check boxes into immediate changes of the library-wide
 * toolbar, menu and look settings. The constructor copies the current settings into members,
 * OnInitDialog shows them and takes away the controls that do not apply, and a check box handler
 * then reads its box, keeps the value for the getters and passes it on. The page has no apply or
 * cancel step of its own.
 */
#include "toolbars/customize/CVrxPOptionsPage.h"

#include "app/AfxMessageBox.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

IMPLEMENT_DYNAMIC(CVrxPOptionsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVrxPOptionsPage, CPropertyPage)
    ON_BN_CLICKED(VrxPIdcTooltips, OnTooltips)
    ON_BN_CLICKED(VrxPIdcShortcutKeys, OnShortcutKeys)
    ON_BN_CLICKED(VrxPIdcRecentlyUsedFirst, OnRecentlyUsedFirst)
    ON_BN_CLICKED(VrxPIdcFullMenusAfterDelay, OnFullMenusAfterDelay)
    ON_BN_CLICKED(VrxPIdcLargeIcons, OnLargeIcons)
    ON_BN_CLICKED(VrxPIdcLook2000, OnLook2000)
    ON_BN_CLICKED(VrxPIdcResetUsage, OnResetUsage)
END_MESSAGE_MAP()

CVrxPOptionsPage::CVrxPOptionsPage(BOOL bMenuBar, UINT nSheetFlags)
    : CPropertyPage(VrxPIddOptionsPage), m_bTooltips(CVrxPToolBar::showTooltips),
      m_bShortcutKeys(CVrxPToolBar::showShortcutKeys), m_bRecentlyUsedFirst(CVrxPMenuBar::recentlyUsedMenus),
      m_bFullMenusAfterDelay(CVrxPToolBar::showAllMenusAfterDelay), m_bLargeIcons(CVrxPToolBar::largeIcons),
      m_bLook2000(CVrxPVisualManager::Instance()->look2000), m_bMenuBar(bMenuBar), m_nSheetFlags(nSheetFlags)
{
}

// Gives exactly TRUE or FALSE: a box in the indeterminate state counts as not checked.
BOOL CVrxPOptionsPage::Checked(UINT nID) const
{
    return IsDlgButtonChecked(static_cast<int>(nID)) == BST_CHECKED;
}

// Disables as well as hides, because a hidden control that is still enabled can answer its access
// key. The id must belong to the page's template, since the control is used straight away.
void CVrxPOptionsPage::Remove(UINT nID)
{
    CWnd* pControl = GetDlgItem(static_cast<int>(nID));
    pControl->ShowWindow(SW_HIDE);
    pControl->EnableWindow(FALSE);
}

BOOL CVrxPOptionsPage::OnInitDialog()
{
    if (!CPropertyPage::OnInitDialog())
        return FALSE;
    // Only the page's copy is cleared: with CVrxPToolBar::largeIcons TRUE, GetLargeIcons gives
    // FALSE while the toolbars' setting stays as it was.
    if ((m_nSheetFlags & CVrxPToolbarCustomize::optionNoLargeIcons) != 0)
        m_bLargeIcons = FALSE;
    // CheckDlgButton sends no BN_CLICKED, so filling the boxes does not run the handlers that
    // write the settings.
    CheckDlgButton(VrxPIdcTooltips, m_bTooltips ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(VrxPIdcShortcutKeys, m_bShortcutKeys ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(VrxPIdcRecentlyUsedFirst, m_bRecentlyUsedFirst ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(VrxPIdcFullMenusAfterDelay, m_bFullMenusAfterDelay ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(VrxPIdcLargeIcons, m_bLargeIcons ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(VrxPIdcLook2000, m_bLook2000 ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(VrxPIdcShortcutKeys)->EnableWindow(m_bTooltips);
    GetDlgItem(VrxPIdcFullMenusAfterDelay)->EnableWindow(m_bRecentlyUsedFirst);
    // Must follow the EnableWindow calls above, which could otherwise enable
    // VrxPIdcFullMenusAfterDelay again after Remove had disabled it.
    if (CVrxPToolBar::BasicCommands().IsEmpty() || !m_bMenuBar)
        for (UINT nID : {VrxPIdcRecentlyUsedFirst, VrxPIdcResetUsage, VrxPIdcPersonalCaption, VrxPIdcPersonalLine,
                         VrxPIdcFullMenusAfterDelay})
            Remove(nID);
    // The two flags work in opposite senses: with flags of 0 the Look 2000 box is removed and the
    // large icons box stays.
    if ((m_nSheetFlags & CVrxPToolbarCustomize::optionLook2000) == 0)
        Remove(VrxPIdcLook2000);
    if ((m_nSheetFlags & CVrxPToolbarCustomize::optionNoLargeIcons) != 0)
        Remove(VrxPIdcLargeIcons);
    return TRUE;
}

// Shortcut keys are shown within tooltips, so their box is greyed with tooltips off, but its tick
// and setting are kept for when they come back.
void CVrxPOptionsPage::OnTooltips()
{
    m_bTooltips = Checked(VrxPIdcTooltips);
    CVrxPToolBar::showTooltips = m_bTooltips;
    GetDlgItem(VrxPIdcShortcutKeys)->EnableWindow(m_bTooltips);
}

void CVrxPOptionsPage::OnShortcutKeys()
{
    m_bShortcutKeys = Checked(VrxPIdcShortcutKeys);
    CVrxPToolBar::showShortcutKeys = m_bShortcutKeys;
}

// The full-menus box follows this one in the same way, keeping its own value while greyed.
void CVrxPOptionsPage::OnRecentlyUsedFirst()
{
    m_bRecentlyUsedFirst = Checked(VrxPIdcRecentlyUsedFirst);
    CVrxPMenuBar::recentlyUsedMenus = m_bRecentlyUsedFirst;
    GetDlgItem(VrxPIdcFullMenusAfterDelay)->EnableWindow(m_bRecentlyUsedFirst);
}

void CVrxPOptionsPage::OnFullMenusAfterDelay()
{
    m_bFullMenusAfterDelay = Checked(VrxPIdcFullMenusAfterDelay);
    CVrxPToolBar::showAllMenusAfterDelay = m_bFullMenusAfterDelay;
}

void CVrxPOptionsPage::OnLargeIcons()
{
    m_bLargeIcons = Checked(VrxPIdcLargeIcons);
    CVrxPToolBar::SetLargeIcons(m_bLargeIcons);
}

void CVrxPOptionsPage::OnLook2000()
{
    m_bLook2000 = Checked(VrxPIdcLook2000);
    CVrxPVisualManager::Instance()->ApplyLook2000Option(m_bLook2000);
}

// Any answer but Yes leaves the usage record as it is.
void CVrxPOptionsPage::OnResetUsage()
{
    CString question;
    question.LoadString(VrxPIdsResetUsageQuestion);
    if (AfxMessageBox(question, MB_YESNO) == IDYES)
        CVrxPCommandUsage::Global().Reset();
}
