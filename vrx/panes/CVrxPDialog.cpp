/*
 * Puts a popup guard in front of a dialog's message handling and paints the dialog's background.
 * Messages and commands go to m_guard first and reach CDialog only when the guard leaves them.
 * Erasing paints the brush or bitmap, and the control colour handler makes labels transparent so
 * that this background shows through them. During a modal run the resource scope lasts from
 * DoModal to PreInitDialog.
 */
#include "panes/CVrxPDialog.h"

#include "gdi/CDC.h"

IMPLEMENT_DYNAMIC(CVrxPDialog, CDialog)

BEGIN_MESSAGE_MAP(CVrxPDialog, CDialog)
    ON_WM_ACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

CVrxPDialog::CVrxPDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), backgroundBitmap(NULL), bitmapPlacement(-1), deleteBitmap(FALSE),
      usesLibraryResources(FALSE), m_guard(this), m_pPopup(nullptr)
{
}

CVrxPDialog::~CVrxPDialog()
{
    backgroundBrush.DeleteObject();
}

void CVrxPDialog::SetCurrentPopupMenu(CVrxPPopupMenu* pPopup)
{
    m_pPopup = pPopup;
    // NULL is passed on as well: it makes the guard drop its mouse hook.
    m_guard.SetActivePopup(pPopup);
}

BOOL CVrxPDialog::PreTranslateMessage(MSG* pMsg)
{
    if (m_guard.FilterMessage(pMsg))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

INT_PTR CVrxPDialog::DoModal()
{
    if (usesLibraryResources)
        m_resourceScope = std::make_unique<CVrxPResourceScope>();
    const INT_PTR result = CDialog::DoModal();
    // A template that failed to load never reaches PreInitDialog.
    m_resourceScope.reset();
    return result;
}

void CVrxPDialog::PreInitDialog()
{
    // The template is loaded by now; ending the scope before the base call keeps it from covering
    // OnInitDialog and the rest of the modal run.
    m_resourceScope.reset();
    CDialog::PreInitDialog();
}

BOOL CVrxPDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_guard.FilterCommand(wParam))
        return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

void CVrxPDialog::OnActivate(UINT nState, CWnd* pWndOther, BOOL)
{
    m_guard.TrackActivation(nState != WA_INACTIVE, pWndOther);
}

BOOL CVrxPDialog::OnNcActivate(BOOL bActive)
{
    // The adjusted state goes straight to DefWindowProc, so the caption can stay drawn active
    // while another window has the activation.
    return static_cast<BOOL>(DefWindowProc(WM_NCACTIVATE, m_guard.AdjustNcActive(bActive), 0));
}

BOOL CVrxPDialog::OnEraseBkgnd(CDC* pDC)
{
    const BOOL bHasBrush = backgroundBrush.GetSafeHandle() != NULL;
    if (!bHasBrush && backgroundBitmap == NULL)
        return static_cast<BOOL>(Default());
    CRect rectClient;
    GetClientRect(&rectClient);
    // Tiles cover the whole client area and need no fill below them. Other placements can leave
    // parts uncovered, so the area is erased first, by the brush or, without one, by the default
    // handling.
    if (bitmapPlacement != placeTiled || backgroundBitmap == NULL)
    {
        if (!bHasBrush)
            Default();
        else
            pDC->FillRect(&rectClient, &backgroundBrush);
    }
    if (backgroundBitmap != NULL)
        PaintBackgroundBitmap(pDC, rectClient);
    return TRUE;
}

void CVrxPDialog::PaintBackgroundBitmap(CDC* pDC, const CRect& rectClient)
{
    BITMAP info = {};
    ::GetObject(backgroundBitmap, sizeof(info), &info);
    const int cx = info.bmWidth;
    const int cy = info.bmHeight;
    // A failed GetObject leaves both sizes zero, and a zero step would keep the tiling loops from
    // ever ending.
    if (cx <= 0 || cy <= 0)
        return;
    auto draw = [&](int x, int y) {
        ::DrawState(pDC->GetSafeHdc(), NULL, NULL, reinterpret_cast<LPARAM>(backgroundBitmap), 0, x, y, cx, cy,
                    DST_BITMAP);
    };
    switch (bitmapPlacement)
    {
    case placeTiled:
        for (int y = rectClient.top; y < rectClient.bottom; y += cy)
            for (int x = rectClient.left; x < rectClient.right; x += cx)
                draw(x, y);
        break;
    case placeTopRight:
        draw(rectClient.right - cx, rectClient.top);
        break;
    case placeBottomLeft:
        draw(rectClient.left, rectClient.bottom - cy);
        break;
    case placeBottomRight:
        draw(rectClient.right - cx, rectClient.bottom - cy);
        break;
    // placeTopLeft and the constructor's -1 both end here.
    default:
        draw(rectClient.left, rectClient.top);
        break;
    }
}

HBRUSH CVrxPDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if ((backgroundBrush.GetSafeHandle() != NULL || backgroundBitmap != NULL) && nCtlColor == CTLCOLOR_STATIC &&
        pWnd != nullptr)
    {
        char className[16] = {};
        ::GetClassName(pWnd->GetSafeHwnd(), className, sizeof(className));
        // Read-only edit controls send CTLCOLOR_STATIC too; the class test leaves them to the base
        // handling.
        if (lstrcmpi(className, "Static") == 0 || lstrcmpi(className, "Button") == 0)
        {
            pDC->SetBkMode(TRANSPARENT);
            return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
        }
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CVrxPDialog::OnDestroy()
{
    if (deleteBitmap && backgroundBitmap != NULL)
    {
        ::DeleteObject(backgroundBitmap);
        // Cleared so that a later erase does not use the deleted handle.
        backgroundBitmap = NULL;
    }
    m_guard.ForgetOwner();
    m_pPopup = nullptr;
    CDialog::OnDestroy();
}

void CVrxPDialog::OnSysColorChange()
{
    CDialog::OnSysColorChange();
    m_guard.FollowSysColorChange();
}

void CVrxPDialog::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CDialog::OnSettingChange(uFlags, lpszSection);
    m_guard.FollowSettingChange();
}
