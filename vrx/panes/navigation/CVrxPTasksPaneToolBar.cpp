// The tasks pane's navigation toolbar: made with the window, across the top
// of the pane while it shows.

#include "panes/navigation/CVrxPTasksPane.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPResourceScope.h"
#include "panes/navigation/CTasksPaneToolBar.h"
#include "panes/navigation/CTasksPaneToolBarButtons.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"
#include "panes/navigation/VrxPNavigationResources.h"
#include "windows/FrameworkMessages.h"

#include <optional>

// The caption tips use the back, forward and other panes texts too and keep pointers to them, so a
// changed text shows in both places.
const char CVrxPTasksPane::backText[] = "Back";
const char CVrxPTasksPane::forwardText[] = "Forward";
const char CVrxPTasksPane::homeText[] = "Home";
const char CVrxPTasksPane::closeText[] = "Close";
const char CVrxPTasksPane::otherPanesText[] = "Other Task Panes";

namespace
{
constexpr UINT toolBarId = 1;
// WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS
// | CBRS_FLYBY | CBRS_HIDE_INPLACE | CBRS_GRIPPER; the gripper goes after.
constexpr DWORD toolBarStyle = 0x50402838;
} // namespace

// True for a pane in a tabbed bar, or one floating in a mini frame that isn't a task pane mini
// frame. A pane docked by itself has neither and gets FALSE.
BOOL CVrxPTasksPane::NeedsNavigationToolBar() const
{
    if (GetTabbedBar() != nullptr)
        return TRUE;
    const CVrxPMiniFrameWnd* pFrame = GetMiniFrame();
    return pFrame != nullptr && dynamic_cast<const CVrxPTaskPaneMiniFrameWnd*>(pFrame) == nullptr;
}

BOOL CVrxPTasksPane::ShowsNavigationToolBar() const
{
    // A single page leaves nothing to navigate to, so the toolbar stays hidden then even when
    // navigationToolBar asks for it.
    return toolBar.GetSafeHwnd() != NULL && CountPages() > 1 && (navigationToolBar || NeedsNavigationToolBar());
}

// Builds the toolbar in a fixed order: window and styles, images, then the buttons from left to
// right. The pane must have its window already, as it becomes the toolbar's parent.
BOOL CVrxPTasksPane::CreateNavigationToolBar()
{
    if (m_hWnd == NULL || !toolBar.CreateWithDefaultStyle(this, toolBarStyle, toolBarId))
        return FALSE;
    toolBar.SetBarStyle(toolBar.GetBarStyle() & ~static_cast<DWORD>(CBRS_GRIPPER));
    toolBar.SetOwner(this);
    toolBar.commandsToFrame = FALSE;

    const BOOL bHighColor = VrxPGlobals().CanShowHighColorImages();
    UINT nBitmap = bHighColor ? VrxPIdbTasksPaneNavigationHighColor : VrxPIdbTasksPaneNavigation;
    CSize imageSize = bHighColor ? CSize(16, 16) : CSize(12, 12);
    // Buttons are 4 pixels larger than their images each way: 16 by 16 images get 20 by 20
    // buttons, 12 by 12 ones get 16 by 16.
    CSize buttonSize(imageSize.cx + 4, imageSize.cy + 4);
    if (toolBarBitmap != 0)
    {
        nBitmap = toolBarBitmap;
        // A bitmap set without an image size keeps the sizes chosen above, and toolBarButtonSize
        // is then not looked at. With images of 24 by 24 and no button size, the buttons become 28
        // by 28.
        if (toolBarImageSize != CSize(0, 0))
        {
            imageSize = toolBarImageSize;
            buttonSize = toolBarButtonSize != CSize(0, 0) ? toolBarButtonSize
                                                           : CSize(imageSize.cx + 4, imageSize.cy + 4);
        }
    }
    // Only the library's own bitmap is one of its resources.
    std::optional<CVrxPResourceScope> scope;
    if (toolBarBitmap == 0)
        scope.emplace();
    toolBar.LoadNavigationImages(nBitmap, imageSize, buttonSize);
    // Ended right after the images are loaded, so that the menu and buttons made below don't run
    // inside the library's resource scope.
    scope.reset();

    toolBar.DeleteAllButtons();
    // Both pointers would otherwise still refer to buttons just deleted. They stay null when
    // historyDropDowns is off, so code using them has to check.
    toolBar.backButton = nullptr;
    toolBar.forwardButton = nullptr;
    const auto AddStep = [this](UINT nId, int nImage, LPCTSTR lpszText, CTasksPaneHistoryButton*& pHistory) {
        if (!historyDropDowns)
        {
            toolBar.InsertButtonAt(new CTasksPaneNavigateButton(nId, nImage, lpszText));
            return;
        }
        auto* pButton = new CTasksPaneHistoryButton(nId, nImage, lpszText, FALSE);
        pButton->messageReceiver = this;
        // A negative index means the toolbar didn't take the button, so it is still ours to
        // delete, and the history pointer stays null.
        if (toolBar.InsertButtonAt(pButton) < 0)
        {
            delete pButton;
            return;
        }
        pHistory = pButton;
    };
    AddStep(idBack, CTasksPaneToolBar::backImage, backText, toolBar.backButton);
    AddStep(idForward, CTasksPaneToolBar::forwardImage, forwardText, toolBar.forwardButton);
    toolBar.InsertButtonAt(new CTasksPaneNavigateButton(idHome, CTasksPaneToolBar::homeImage, homeText));
    toolBar.InsertSeparatorAt();
    const HMENU hPageMenu = BuildPageMenu();
    auto* pMenu = new CTasksPaneMenuButton(hPageMenu);
    // The handle is gone as soon as the menu button has been made from it; nothing further down
    // may use hPageMenu.
    if (hPageMenu != NULL)
        ::DestroyMenu(hPageMenu);
    pMenu->textShown = TRUE;
    pMenu->imageShown = FALSE;
    pMenu->locked = TRUE;
    pMenu->text = defaultCaption;
    pMenu->messageReceiver = this;
    toolBar.InsertButtonAt(pMenu);
    toolBar.InsertButtonAt(new CTasksPaneNavigateButton(idClose, CTasksPaneToolBar::closeImage, closeText));
    return TRUE;
}

// Cuts the toolbar's strip off the top of rest, or leaves rest whole when the toolbar doesn't
// show. With rest starting at 0 and a bar 24 pixels high, the caller goes on from 24.
void CVrxPTasksPane::PlaceNavigationToolBar(CRect& rest)
{
    const CRect old = toolBarRect;
    // Emptied first, so that both a missing and a hidden toolbar leave an empty rectangle.
    toolBarRect.SetRectEmpty();
    if (toolBar.GetSafeHwnd() == NULL)
        return;
    if (ShowsNavigationToolBar())
    {
        const int nHeight = toolBar.CalcBarSize(FALSE, TRUE).cy;
        toolBarRect = CRect(rest.left, rest.top, rest.right, rest.top + nHeight);
        toolBar.SetWindowPos(nullptr, toolBarRect.left, toolBarRect.top, toolBarRect.Width(), nHeight,
                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        toolBar.LayoutButtons();
        rest.top = toolBarRect.bottom;
    }
    else if (toolBar.IsWindowVisible())
    {
        // Only hides the window; its place and size are kept, and the next showing sets them anew.
        toolBar.SetWindowPos(nullptr, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    }
    if (old != toolBarRect)
    {
        // The old strip is repainted as well, since tasks may now lie where the toolbar was.
        InvalidateRect(&old);
        InvalidateRect(&toolBarRect);
    }
}

void CVrxPTasksPane::ShowTaskPrompt(UINT nCommand) const
{
    CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent();
    // A command of -1 stands for no task and brings back the idle message.
    if (pTarget != nullptr && pTarget->GetSafeHwnd() != NULL)
        pTarget->SendMessage(WM_SETMESSAGESTRING, nCommand == static_cast<UINT>(-1) ? CVrxPToolBar::idleMessageId : nCommand, 0);
}
