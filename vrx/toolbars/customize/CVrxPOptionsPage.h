#pragma once

// The customise sheet's Options page: check boxes that edit the library's
// toolbar and menu options at once (they are stored with the toolbars'
// parameters), and a button that forgets which commands were used, the
// record the shortened menus are made from.

#include "dialogs/CPropertyPage.h"

class CVrxPOptionsPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CVrxPOptionsPage)
public:
    // bMenuBar: the frame has a menu bar, so the personalised menus apply.
    // nSheetFlags: the sheet's flags (Look 2000 shown, large icons hidden).
    CVrxPOptionsPage(BOOL bMenuBar, UINT nSheetFlags);

    BOOL OnInitDialog() override;

    BOOL GetTooltips() const { return m_bTooltips; }
    BOOL GetShortcutKeys() const { return m_bShortcutKeys; }
    BOOL GetRecentlyUsedFirst() const { return m_bRecentlyUsedFirst; }
    BOOL GetFullMenusAfterDelay() const { return m_bFullMenusAfterDelay; }
    BOOL GetLargeIcons() const { return m_bLargeIcons; }
    BOOL GetLook2000() const { return m_bLook2000; }

protected:
    afx_msg void OnTooltips();
    afx_msg void OnShortcutKeys();
    afx_msg void OnRecentlyUsedFirst();
    afx_msg void OnFullMenusAfterDelay();
    afx_msg void OnLargeIcons();
    afx_msg void OnLook2000();
    afx_msg void OnResetUsage();

    DECLARE_MESSAGE_MAP()

private:
    BOOL Checked(UINT nID) const;
    void Remove(UINT nID);

    BOOL m_bTooltips;
    BOOL m_bShortcutKeys;
    BOOL m_bRecentlyUsedFirst;
    BOOL m_bFullMenusAfterDelay;
    BOOL m_bLargeIcons;
    BOOL m_bLook2000;
    BOOL m_bMenuBar;
    UINT m_nSheetFlags;
};
