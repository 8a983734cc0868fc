#pragma once

// The navigation toolbar across the top of a tasks pane: Back, Forward,
// Home, and the page menu's button filling the rest of the row. Its
// commands and their updates go to the pane, its owner.

#include "foundation/CVrxPToolbarImageList.h"
#include "toolbars/CVrxPToolBar.h"

class CTasksPaneHistoryButton;

class CTasksPaneToolBar : public CVrxPToolBar
{
    DECLARE_SERIAL(CTasksPaneToolBar)
public:
    // The images' order in the navigation strip.
    enum NavigationImage
    {
        backImage,
        forwardImage,
        homeImage,
        closeImage
    };

    CTasksPaneToolBar();
    ~CTasksPaneToolBar() override;

    // The pane's strip holds it: no frame lays it out, lists or closes it.
    BOOL IsDockedInFrame() const override { return FALSE; }
    BOOL CanBeClosed() const override { return FALSE; }
    BOOL IsListedOnToolbarsPage() const override { return FALSE; }
    // The bar's own layout, then the pane's.
    void RecalcBarLayout() override;
    // The page menu's button stretches to the right end (at least three
    // times as wide as high) and Close, having no room, is hidden.
    void LayoutButtons() override;
    // The page menu's button tells what it does, the others their names.
    CString TooltipText(const CVrxPToolbarButton& button) const override;

    // The history menus follow the pane's history.
    void RefreshHistoryMenus();
    // The page menu's button shows the text (the current page's name).
    void SetMenuButtonText(LPCTSTR lpszText);
    // Images and button sizes: the bitmap's images are imageSize each.
    BOOL LoadNavigationImages(UINT nBitmapId, CSize imageSize, CSize buttonSize);
    CSize GetOwnButtonSize() const { return m_buttonSize; }

    // Set only with the history drop-downs.
    CTasksPaneHistoryButton* backButton = nullptr;
    CTasksPaneHistoryButton* forwardButton = nullptr;

protected:
    CSize MeasureButton(CDC& dc, const CVrxPToolbarButton& button) const override;
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CVrxPToolbarImageList m_images;
    CSize m_buttonSize;
};
