#pragma once

// The buttons of a tasks pane's navigation toolbar: plain locked buttons
// (Back, Forward, Home, Close), Back and Forward dropping their history,
// and the button that lists the pane's pages.

#include "toolbars/CVrxPToolbarMenuButton.h"

#include <vector>

class CVrxPTasksPane;

// The tasks pane a button serves: the window itself, or the pane whose
// toolbar the window is.
CVrxPTasksPane* VrxPTasksPaneOf(CWnd* pWnd);

class CTasksPaneNavigateButton : public CVrxPToolbarButton
{
    DECLARE_SERIAL(CTasksPaneNavigateButton)
public:
    CTasksPaneNavigateButton();
    // The image is the toolbar's own.
    CTasksPaneNavigateButton(UINT nID, int nImage, LPCTSTR lpszText);
};

class CTasksPaneHistoryButton : public CVrxPToolbarMenuButton
{
    DECLARE_SERIAL(CTasksPaneHistoryButton)
public:
    CTasksPaneHistoryButton();
    CTasksPaneHistoryButton(UINT nID, int nImage, LPCTSTR lpszText, BOOL bUserImage);

    // The pane is the parent when it is a tasks pane, or the parent's
    // parent when the parent is the pane's toolbar. Always a drop-down.
    void AttachToParent(CWnd* pParent) override;
    // The arrow part is known before the button is first drawn.
    void OnPositionChanged() override;
    // The items become the pane's back names (Back) or forward names
    // (Forward), newest step first, each sending the button's command.
    void RebuildHistoryMenu();
    CVrxPTasksPane* OwningPane() const { return m_pPane; }
    const std::vector<CString>& PageNames() const { return m_pageNames; }

private:
    CVrxPTasksPane* m_pPane = nullptr;
    std::vector<CString> m_pageNames;
};

class CTasksPaneMenuButton : public CVrxPToolbarMenuButton
{
    DECLARE_SERIAL(CTasksPaneMenuButton)
public:
    CTasksPaneMenuButton();
    explicit CTasksPaneMenuButton(HMENU hMenu);

    // As the history button's.
    void AttachToParent(CWnd* pParent) override;
    // The pane's pages as they are when the popup opens.
    HMENU BuildMenuHandle() const override;
    // The popup hangs from the button's right end.
    CVrxPPopupMenu* AllocatePopupMenu() override;
    CVrxPTasksPane* OwningPane() const { return m_pPane; }

private:
    CVrxPTasksPane* m_pPane = nullptr;
};
