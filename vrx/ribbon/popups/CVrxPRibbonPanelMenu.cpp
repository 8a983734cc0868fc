#include "ribbon/popups/CVrxPRibbonPanelMenu.h"

#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/pickers/CVrxPRibbonPaletteButton.h"
#include "themes/CVrxPVisualManager.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVrxPRibbonPanelMenu, CVrxPPopupMenu)

BEGIN_MESSAGE_MAP(CVrxPRibbonPanelMenu, CVrxPPopupMenu)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace
{
// WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP: the popup draws the border.
constexpr DWORD barStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP;
constexpr UINT barId = 1;
} // namespace

CVrxPRibbonPanelMenu::CVrxPRibbonPanelMenu(CVrxPRibbonPanel* pPanel) : m_panelMenuBar(pPanel)
{
    // The opening animation draws menu rows off screen; the elements paint
    // their own way.
    noAnimation = TRUE;
}

CVrxPRibbonPanelMenu::CVrxPRibbonPanelMenu(CVrxPRibbonCategory* pCategory, int nWidth, int nHeight)
    : m_panelMenuBar(pCategory, nWidth, nHeight)
{
    noAnimation = TRUE;
}

CVrxPRibbonPanelMenu::CVrxPRibbonPanelMenu(CWnd* pRibbonWnd, const CVrxPRibbonElementArray& elements)
    : m_panelMenuBar(pRibbonWnd, elements)
{
    noAnimation = TRUE;
}

CVrxPRibbonPanelMenu::CVrxPRibbonPanelMenu(CVrxPRibbonPaletteButton* pPalette) : m_panelMenuBar(pPalette)
{
    noAnimation = TRUE;
    const CSize sizeMenu = m_panelMenuBar.GetPanel()->PaletteMenuSize();
    if (!pPalette->IsResizableDropDown() || sizeMenu.cx <= 0 || sizeMenu.cy <= 0)
    {
        return;
    }
    // Every look answers one border for all four sides, as the popup's own
    // sizing reads it: split as a packed size, the height part was always 0.
    const int nBorder = CVrxPVisualManager::Instance()->QueryRibbonPanelMenuBorderSize(this);
    EnableResizeGripper(sizeMenu.cx + 2 * nBorder, sizeMenu.cy + 2 * nBorder);
}

CVrxPRibbonPanelMenu::~CVrxPRibbonPanelMenu() = default;

void CVrxPRibbonPanelMenu::ScrollByWheel(short zDelta)
{
    CVrxPRibbonPanel* pPanel = m_panelMenuBar.GetPanel();
    CScrollBar* pScrollBar = pPanel != nullptr ? pPanel->GetPaletteScrollBar() : nullptr;
    if (pScrollBar == nullptr || !::IsWindow(pScrollBar->GetSafeHwnd()))
    {
        return;
    }
    const UINT nCode = zDelta > 0 ? SB_LINEUP : SB_LINEDOWN;
    for (int nTurns = std::abs(zDelta) / WHEEL_DELTA; nTurns > 0; --nTurns)
    {
        m_panelMenuBar.SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(pScrollBar->GetSafeHwnd()));
    }
}

int CVrxPRibbonPanelMenu::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
    {
        return -1;
    }
    if (!m_panelMenuBar.CreateWithDefaultStyle(this, MenuBarStyle(barStyle), barId))
    {
        return -1;
    }
    return 0;
}

BOOL CVrxPRibbonPanelMenu::IsRibbonMainPanelMenu() const
{
    CVrxPRibbonPanel* pPanel = m_panelMenuBar.GetPanel();
    return pPanel != nullptr && pPanel->ServesAsMainPanel();
}

// The main panel hears of presses beside its bar too: one on the main
// button, which the popup may cover, closes it.
void CVrxPRibbonPanelMenu::OnLButtonDown(UINT nFlags, CPoint point)
{
    const HWND hWnd = GetSafeHwnd();
    CVrxPPopupMenu::OnLButtonDown(nFlags, point);
    CVrxPRibbonPanel* pPanel = m_panelMenuBar.GetPanel();
    if (!::IsWindow(hWnd) || !IsRibbonMainPanelMenu() || pPanel == nullptr)
    {
        return;
    }
    ClientToScreen(&point);
    m_panelMenuBar.ScreenToClient(&point);
    pPanel->PressAt(point);
}

int CVrxPRibbonPanelMenu::VisualManagerOption() const
{
    if (m_panelMenuBar.IsFixedSize())
    {
        return CVrxPPopupMenu::VisualManagerOption();
    }
    return CVrxPVisualManager::Instance()->QueryRibbonPanelMenuBorderSize(const_cast<CVrxPRibbonPanelMenu*>(this));
}

BOOL CVrxPRibbonPanelMenu::OnMenuKey(UINT nKey)
{
    if (m_panelMenuBar.HandleNavigationKey(nKey))
    {
        return TRUE;
    }
    return CVrxPPopupMenu::OnMenuKey(nKey);
}

void CVrxPRibbonPanelMenu::OnPanelHover(BOOL)
{
}

void CVrxPRibbonPanelMenu::PaintOverFrame(CDC& dc)
{
    m_panelMenuBar.PaintOverFrame(&dc);
}
