#pragma once

// The customise sheet's Menu page: which application menu the menu bar
// shows while customising (the default menu or a document type's), reset
// of that menu to its resource, a floating preview of a context menu that
// takes dropped commands, reset of a context menu, and the menu animation
// and drop-shade options, written back when the page goes. Whatever the
// bar showed is stored in the menu store before the bar shows another
// menu, so the user's edits are kept per menu.

#include "controls/CComboBox.h"
#include "dialogs/CPropertyPage.h"
#include "toolbars/CVrxPPopupMenu.h"

class CDocTemplate;
class CVrxPMenuBar;

class CVrxPMenuPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CVrxPMenuPage)
public:
    // The last item of the animation combo stands for the system's choice.
    static constexpr const char* animationNames[] = {"None", "Unfold", "Slide", "Fade", "[Default]"};
    static constexpr const char cantCreatePreview[] = "Can't create context menu!";

    CVrxPMenuPage(CFrameWnd* pFrame, BOOL bAutoFill);

    BOOL OnInitDialog() override;

    // The active document type changed: its menu is chosen. FALSE when the
    // combo does not list the template. Without bKeepShown the menu shown
    // until now is not stored again.
    BOOL SelectDocTemplate(CDocTemplate* pTemplate, BOOL bKeepShown);
    void OnPreviewClosed(CVrxPPopupMenu* pPreview);
    // Remembers where the preview stands and stores its items.
    void StorePreview();

    // The frame's menu bar, or null.
    static CVrxPMenuBar* FrameMenuBar(CFrameWnd* pFrame);
    // The menu bar the page edits: the frame's own, else the first living
    // one anywhere (in a frame of a kind that keeps no menu bar of its
    // own); null when there is none.
    static CVrxPMenuBar* FindMenuBar(CFrameWnd* pFrame);
    // Where the next preview opens: where the last one stood.
    static CPoint previewPosition;

    CVrxPMenuBar* GetMenuBar() const { return m_pMenuBar; }
    HMENU GetShownMenu() const { return m_hShownMenu; }
    HMENU GetStartingMenu() const { return m_hStartingMenu; }
    CVrxPPopupMenu* GetPreview() const { return m_pPreview; }
    UINT GetPreviewMenuId() const { return m_nPreviewMenuId; }

protected:
    afx_msg void ShowApplicationMenu();
    afx_msg void OpenContextPreview();
    afx_msg void ResetApplicationMenu();
    afx_msg void ResetContextMenu();
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void ReadChoices();
    // The bar shows the menu unless it shows it already.
    void ShowOnBar(HMENU hMenu);
    // Stores what the bar shows now under the shown menu.
    void StoreShownMenu();
    void ShowControl(int nID, BOOL bShow);
    BOOL Confirm(const CString& name) const;
    HMENU ResetTemplateMenu(CDocTemplate* pTemplate, HMENU hOld);
    HMENU ResetDefaultMenu(HMENU hOld);
    // The frame relays out the bar when it answers the reset message.
    void TellMenuReset(UINT nMenuId);

    CComboBox m_applicationMenus;
    CComboBox m_contextMenus;
    CComboBox m_animations;
    CFrameWnd* m_pFrame;
    BOOL m_bAutoFill;
    UINT m_nSheetFlags;
    CString m_description;
    CString m_contextName;
    CString m_applicationName;
    int m_nAnimation;
    BOOL m_bShadows;
    CVrxPMenuBar* m_pMenuBar;
    HMENU m_hStartingMenu;
    HMENU m_hShownMenu;
    CVrxPPopupMenu* m_pPreview;
    UINT m_nPreviewMenuId;
    BOOL m_bDefaultShownFirst;
};
