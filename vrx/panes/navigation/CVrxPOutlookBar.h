#pragma once

// A docking pane that shows its panes as the pages of an outlook-style
// navigation bar: its client area is one page window (CVrxPOutlookWnd).
// Button panes the user made (custom pages) are kept in the registry, under
// VrxPBuildRegistryPath("VrxPOutlookBars", profile) + the key that
// CVrxPOutlookCustomPages::KeyName gives, value "VrxPOutlookCustomPages".

#include "docking/panes/CVrxPBaseTabbedBar.h"

#include <vector>

class CFont;
class CVrxPOutlookBarPane;
class CVrxPOutlookWnd;

class CVrxPOutlookBar : public CVrxPBaseTabbedBar
{
    DECLARE_DYNCREATE(CVrxPOutlookBar)
public:
    static constexpr UINT pageWindowId = 101;
    static constexpr const char registrySection[] = "VrxPOutlookBars";
    // The first workspace version whose stored pages carry the page window's
    // shown-button count, and one later version that did not write it.
    static constexpr int shownButtonsVersion = 0x60710;
    static constexpr int versionWithoutShownButtons = 0x70000;
    // The style and control bar flags of a custom page.
    static constexpr DWORD customPageStyle = 0x50402808;

    CVrxPOutlookBar();
    ~CVrxPOutlookBar() override;

    // A dockable bar (bar flag 4) may dock on every side and docks itself to
    // its frame; any other joins its frame's bars.
    BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle,
                DWORD dwBarFlags);

    CVrxPOutlookWnd* PageWindow() const { return m_pPages; }
    // The window becomes a page, its label lpszLabel; FALSE when the page
    // window refuses it (control id -1).
    BOOL AddPage(CWnd* pWnd, LPCTSTR lpszLabel, int nImage = -1, BOOL bDetachable = FALSE);
    // A new button pane the bar owns and keeps with its state; null when its
    // window cannot be made or the page window refuses it.
    CVrxPOutlookBarPane* AddCustomPage(UINT nID, LPCTSTR lpszCaption);
    const std::vector<CVrxPOutlookBarPane*>& CustomPages() const { return m_customPages; }

    // Hooks of the page window.
    virtual BOOL AllowsPageActivation(int) { return TRUE; }
    virtual void OnPageActivated(int) {}
    virtual void OnScrollButton(int) {}
    BOOL GetCaptionFollowsActiveTab() const override
    {
        return Mode2003 || CVrxPBaseTabbedBar::GetCaptionFollowsActiveTab();
    }

    // The pages as the tabs of a tab group: panes joined with an outlook
    // docking pane become pages. Only a bar that can float goes with its
    // last page.
    int GetTabCount() const override;
    CWnd* GetTabBar(int nIndex) const override;
    BOOL IsTabVisible(int nIndex) const override;
    CWnd* GetTabWindow() const override;
    CVrxPDockingControlBar* TabBarAtPoint(CPoint point) const override;
    // The upper and the lower stack of page buttons; for a bar that cannot
    // float, its whole client area as the upper.
    void GetTabAreaScreenRects(CRect& rectTop, CRect& rectBottom) const override;
    int ClassifyDockPoint(CPoint point, int nInflate) const override;
    // The caption given to Create, whatever page the window text names.
    void GetBarCaption(CString& text) const override;
    BOOL DestroysWhenEmpty() const override { return CanFloat(); }
    // The last page stays: only one of several floats out.
    BOOL DetachTabBar(CWnd* pWnd, int nIndex, int nMode, BOOL bFlag) override;
    // Nothing joins a 2003-look bar; one that cannot float takes only
    // outlook panes and outlook bars.
    BOOL CanAcceptBar(const CVrxPBaseControlBar* pBar) const override;

    // nIndex -1: the bar's control id; nSubIndex -1: the short key form.
    // FALSE when any part of the state could not be written.
    BOOL StoreToRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) override;
    // FALSE, with no custom page made and the live pages as they were, when
    // the value is missing, short or damaged.
    BOOL RestoreFromRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) override;
    // Whether stored pages of the current workspace carry the shown-button
    // count.
    static BOOL StoredPagesHaveShownButtons();

    BOOL Mode2003 = FALSE;
    // Not owned; null: the library's regular font.
    CFont* PageFont = nullptr;
    CString caption;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

    BOOL InsertTab(CWnd* pWnd, LPCTSTR lpszLabel, BOOL bVisible, BOOL bActivate, BOOL bDetachable) override;
    BOOL RemoveTab(CWnd* pWnd) override;

private:
    // pWnd, already the page window's child, becomes the last page; FALSE,
    // no page changed, when the page window refuses it.
    BOOL AppendPage(CWnd* pWnd, LPCTSTR lpszLabel, int nImage, BOOL bVisible, BOOL bActivate, BOOL bDetachable);
    void DestroyCustomPage(CVrxPOutlookBarPane& page);
    CString CustomPagesKey(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) const;

    CVrxPOutlookWnd* m_pPages = nullptr;
    std::vector<CVrxPOutlookBarPane*> m_customPages;
};
