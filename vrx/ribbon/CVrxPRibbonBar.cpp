/*
 * Builds the ribbon window, takes in its categories and captions, and turns their state into a
 * layout, a height and a painted picture. A change of category, context or option ends in
 * RecalcLayout, which measures the caption band first and then places tabs, rows, caption and the
 * active category's panels from it. Painting only reads the rectangles that pass stored, so a
 * state change without a layout shows the old geometry. RelayoutAfterChange goes through the owner
 * frame first, because a new height also moves the frame's other contents. Idle messages carry
 * command updates to the active category, the toolbar and the tab row group.
 */
#include "ribbon/CVrxPRibbonBar.h"

#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "windows/FrameworkMessages.h"
#include "gdi/CClientDC.h"
#include "ribbon/mainpanel/CVrxPRibbonMainButton.h"
#include "gdi/CPaintDC.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCommandState.h"
#include "ribbon/CVrxPRibbonContextCaption.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVrxPRibbonBar, CVrxPControlBar)

BEGIN_MESSAGE_MAP(CVrxPRibbonBar, CVrxPControlBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_REGISTERED_MESSAGE(VrxM_UPDATETOOLTIPS, OnUpdateToolTips)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_CONTEXTMENU()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_WM_NCHITTEST()
ON_MESSAGE(WM_DWMCOMPOSITIONCHANGED, OnCompositionChanged)
END_MESSAGE_MAP()

CVrxPRibbonBar::CVrxPRibbonBar()
    : m_pActive(nullptr),
      m_pSavedActive(nullptr),
      m_pMainCategory(nullptr),
      m_pPrintPreviewCategory(nullptr),
      m_bCaptionMode(FALSE),
      m_bQuickAccessAbove(FALSE),
      m_dwOptions(0),
      m_nMdiButtonCount(0),
      m_bMdiButtonsShown(FALSE),
      m_bPrintPreview(FALSE),
      m_bTracking(FALSE),
      m_bCaptured(FALSE),
      m_pToolTip(nullptr),
      m_pTipElement(nullptr)
{
    // Only the pointer is handed over here, as the bar has no window handle until CreateBar.
    m_tabRowElements.SetHostWindow(this);
    m_quickAccess.SetHostWindow(this);
    m_frameButtons.SetHostWindow(this);
}

// Categories in the array, the print-preview one included, are deleted through it. The main
// category is never put in that array, so it needs its own delete.
CVrxPRibbonBar::~CVrxPRibbonBar()
{
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        delete m_categories[i];
    }
    delete m_pMainCategory;
    for (INT_PTR i = 0; i < m_contextCaptions.GetSize(); ++i)
    {
        delete m_contextCaptions[i];
    }
}

BOOL CVrxPRibbonBar::CreateBar(CWnd* pParent, UINT nID, const CRect& rect)
{
    SetBarStyle(CBRS_ALIGN_TOP);
    CString strClass = VrxPMakeWindowClass(_T("VrxPRibbonBar"));
    return CVrxPControlBar::CreateEx(0, strClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, rect, pParent,
                                     nID, 0);
}

int CVrxPRibbonBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes Windows abandon the creation, so the tooltip is made only once the base
    // class has succeeded.
    if (CVrxPControlBar::OnCreate(lpCreateStruct) == -1)
    {
        return -1;
    }
    CreateToolTip();
    return 0;
}

void CVrxPRibbonBar::OnDestroy()
{
    // The tooltip goes while the bar's window still exists, before the base class handles the
    // destruction.
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
    CVrxPControlBar::OnDestroy();
}

CSize CVrxPRibbonBar::CalcBarSize(BOOL, BOOL)
{
    // Both arguments are ignored: the bar is horizontal and stretched in every case, and only its
    // height depends on its contents.
    return CSize(stretchLength, CalcHeight());
}

void CVrxPRibbonBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*)
{
    // No border: the client area is the whole window.
}

void CVrxPRibbonBar::OnNcPaint()
{
}

LRESULT CVrxPRibbonBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // Tests the bar's own style bit, not IsWindowVisible, so a hidden parent does not stop the
    // updates.
    if ((GetStyle() & WS_VISIBLE) == 0)
    {
        return 0;
    }
    // Commands are asked of the owner frame. A bar in some other window falls back to its direct
    // parent.
    CWnd* pTarget = VrxPFindOwnerFrame(this);
    if (pTarget == nullptr)
    {
        pTarget = GetParent();
    }
    // The message's wParam says whether to disable commands that have no handler.
    UpdateCommandStates(pTarget, static_cast<BOOL>(wParam));
    return 0;
}

CVrxPRibbonCategory* CVrxPRibbonBar::AddCategory(CVrxPRibbonCategory* pCategory)
{
    // The owner must be set before SetActiveCategory below, which refuses a category whose bar is
    // not this one.
    pCategory->SetRibbonBar(this);
    m_categories.Add(pCategory);
    // The first visible category added becomes active. Hidden ones, such as context categories,
    // are passed over.
    if (m_pActive == nullptr && pCategory->IsVisible())
    {
        SetActiveCategory(pCategory);
    }
    return pCategory;
}

CVrxPRibbonCategory* CVrxPRibbonBar::CategoryAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_categories.GetSize())
    {
        return nullptr;
    }
    return m_categories[nIndex];
}

void CVrxPRibbonBar::SetMainCategory(CVrxPRibbonCategory* pCategory)
{
    // Deleting the old main category takes its elements along, so the main button pointer is
    // cleared with it; SetMainButton has to be called again for the new category.
    delete m_pMainCategory;
    m_pMainButton = nullptr;
    m_pMainCategory = pCategory;
    pCategory->SetRibbonBar(this);
}

void CVrxPRibbonBar::OpenCategoryPopup(CVrxPRibbonCategory* pCategory)
{
    // The outgoing category loses its highlight, its active state and its area, so nothing of it
    // stays laid out under the popup.
    if (m_pActive != nullptr && m_pActive != pCategory)
    {
        m_pActive->DropHighlight();
        m_pActive->MakeActive(FALSE);
        m_pActive->SetRect(CRect(0, 0, 0, 0));
    }
    // Activated without showing its panels in the bar: the popup shows them.
    m_pActive = pCategory;
    // Sets just the flag, where SetActiveCategory's ordinary path calls MakeActive.
    pCategory->SetActiveFlag(TRUE);
    CVrxPRibbonCategoryTabElement& tab = pCategory->GetTab();
    CClientDC dc(this);
    SelectRibbonFont(dc);
    CRect rectPopup;
    GetClientRect(rectPopup);
    // The popup hangs from the tab's bottom edge at the full client width less 4. With a tab
    // bottom of 24, a panel height of 92 and a client width of 800 it is (0, 24, 796, 116), then
    // moved to screen coordinates.
    rectPopup.top = tab.GetElementRect().bottom;
    rectPopup.bottom = rectPopup.top + pCategory->PanelAreaHeight(&dc);
    rectPopup.right -= 4;
    ClientToScreen(&rectPopup);
    pCategory->OpenAsPopup(rectPopup.left, rectPopup.top, rectPopup.right, rectPopup.bottom);
    tab.Redraw();
}

void CVrxPRibbonBar::SetPrintPreviewCategory(CVrxPRibbonCategory* pCategory)
{
    // Hidden before it is added, so AddCategory cannot make it active when the bar has no active
    // category yet.
    pCategory->SetVisible(FALSE);
    m_pPrintPreviewCategory = AddCategory(pCategory);
}

BOOL CVrxPRibbonBar::SetActiveCategory(CVrxPRibbonCategory* pCategory, BOOL bPopup)
{
    // The null test comes first because the later ones call through the pointer. The main category
    // is refused since it has no tab.
    if (pCategory == nullptr || !pCategory->IsVisible() || pCategory == m_pMainCategory ||
        pCategory->GetRibbonBar() != this)
    {
        return FALSE;
    }
    // The popup path needs the minimised bit alone: with the frame icon bit set too, the masked
    // value is 3 and the ordinary path runs. This test precedes the one for the current category,
    // so choosing the active tab again still opens its popup.
    if (!bPopup && (m_dwOptions & optionsMinimisedMask) == optionMinimised && ::IsWindow(GetSafeHwnd()))
    {
        OpenCategoryPopup(pCategory);
        if (CWnd* pParent = GetParent())
        {
            pParent->SendMessage(VrxM_ON_CHANGE_RIBBON_CATEGORY, 0, reinterpret_cast<LPARAM>(this));
        }
        return TRUE;
    }
    if (pCategory == m_pActive)
    {
        // Choosing the active category again changes nothing, except that a bPopup call on a
        // minimised bar expands it and lays out again. The parent is not notified in this case.
        if (bPopup && IsMinimised())
        {
            pCategory->SetRibbonExpanded(TRUE);
            RelayoutAfterChange();
        }
        return TRUE;
    }
    if (m_pActive != nullptr)
    {
        m_pActive->DropHighlight();
        m_pActive->MakeActive(FALSE);
        m_pActive->SetRect(CRect(0, 0, 0, 0));
    }
    m_pActive = pCategory;
    pCategory->MakeActive(TRUE);
    // Before the window exists only the active pointer and flags change; the layout follows from
    // the first WM_SIZE.
    if (::IsWindow(GetSafeHwnd()))
    {
        if (bPopup && IsMinimised())
        {
            pCategory->SetRibbonExpanded(TRUE);
        }
        RecalcLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    // Sent, not posted, so the parent handles the change before this call returns, with the new
    // category already active and laid out.
    if (CWnd* pParent = GetParent())
    {
        pParent->SendMessage(VrxM_ON_CHANGE_RIBBON_CATEGORY, 0, reinterpret_cast<LPARAM>(this));
    }
    return TRUE;
}

CVrxPBaseRibbonElement* CVrxPRibbonBar::DroppedDownElement()
{
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        if (CVrxPBaseRibbonElement* pFound = m_categories[i]->FindDroppedDown())
        {
            return pFound;
        }
    }
    if (CVrxPBaseRibbonElement* pFound = m_quickAccess.FindDroppedDown())
    {
        return pFound;
    }
    return m_tabRowElements.FindDroppedDown();
}

BOOL CVrxPRibbonBar::ShowsGroupElements(CVrxPRibbonButtonsGroup*)
{
    return TRUE;
}

CVrxPBaseRibbonElement* CVrxPRibbonBar::LookupElementById(UINT nID, BOOL bVisibleOnly)
{
    if (m_pMainCategory != nullptr)
    {
        if (CVrxPBaseRibbonElement* pFound = m_pMainCategory->LookupElementById(nID, bVisibleOnly))
        {
            return pFound;
        }
    }
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        if (bVisibleOnly && !m_categories[i]->IsVisible())
        {
            continue;
        }
        if (CVrxPBaseRibbonElement* pFound = m_categories[i]->LookupElementById(nID, FALSE))
        {
            return pFound;
        }
    }
    return m_tabRowElements.ElementWithId(nID);
}

// The array is emptied first, so earlier contents are lost. Matches are gathered in a fixed order:
// main category, categories, toolbar, tab row; hidden categories are searched too.
void CVrxPRibbonBar::CollectById(UINT nID, CVrxPRibbonElementArray& elements)
{
    elements.RemoveAll();
    if (m_pMainCategory != nullptr)
    {
        m_pMainCategory->CollectById(nID, elements);
    }
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        m_categories[i]->CollectById(nID, elements);
    }
    m_quickAccess.CollectById(nID, elements);
    m_tabRowElements.CollectById(nID, elements);
}

// The insertion index counts back from the end: with five elements, three of them MDI buttons, the
// new one goes in at index 2.
void CVrxPRibbonBar::AddTabRowElement(CVrxPBaseRibbonElement* pElement)
{
    // The MDI caption buttons stay last.
    m_tabRowElements.InsertElement(m_tabRowElements.GetCount() - m_nMdiButtonCount, pElement);
    pElement->SetHostWindow(this);
}

void CVrxPRibbonBar::AddContextCaption(UINT nContextId, LPCTSTR lpszName, int nColor)
{
    CVrxPRibbonContextCaption* pCaption = new CVrxPRibbonContextCaption(nContextId, lpszName, nColor);
    pCaption->SetHostWindow(this);
    m_contextCaptions.Add(pCaption);
}

CVrxPRibbonContextCaption* CVrxPRibbonBar::FindContextCaption(UINT nContextId) const
{
    for (INT_PTR i = 0; i < m_contextCaptions.GetSize(); ++i)
    {
        if (m_contextCaptions[i]->GetContextId() == nContextId)
        {
            return m_contextCaptions[i];
        }
    }
    return nullptr;
}

// Id 0 means no context and is never looked up. On FALSE strName is left as it was.
BOOL CVrxPRibbonBar::GetContextName(UINT nContextId, CString& strName) const
{
    CVrxPRibbonContextCaption* pCaption = nContextId != 0 ? FindContextCaption(nContextId) : nullptr;
    if (pCaption == nullptr)
    {
        return FALSE;
    }
    strName = pCaption->GetLabel();
    return TRUE;
}

CVrxPRibbonCategory* CVrxPRibbonBar::AddContextCategory(CVrxPRibbonCategory* pCategory, UINT nContextId)
{
    pCategory->SetContextId(nContextId);
    // The colour is read once, here, so the context's caption must be added before its categories
    // for them to be tinted.
    if (CVrxPRibbonContextCaption* pCaption = FindContextCaption(nContextId))
    {
        pCategory->SetContextColor(pCaption->GetContextColor());
    }
    pCategory->SetVisible(FALSE);
    return AddCategory(pCategory);
}

void CVrxPRibbonBar::ShowContextCategories(UINT nContextId, BOOL bShow)
{
    if (nContextId == 0)
    {
        return;
    }
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        if (m_categories[i]->GetContextId() == nContextId)
        {
            m_categories[i]->SetVisible(bShow);
        }
    }
    // Hiding the context may have hidden the active category; the first visible one in the array's
    // order replaces it.
    if (m_pActive != nullptr && !m_pActive->IsVisible())
    {
        for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
        {
            if (m_categories[i]->IsVisible())
            {
                SetActiveCategory(m_categories[i]);
                break;
            }
        }
    }
    // Runs even when SetActiveCategory has laid the bar out, because tabs may have come or gone
    // without the active category changing, and the frame must hear of a new height.
    RelayoutAfterChange();
}

BOOL CVrxPRibbonBar::ActivateContextCategory(UINT nContextId)
{
    for (INT_PTR i = 0; nContextId != 0 && i < m_categories.GetSize(); ++i)
    {
        if (m_categories[i]->GetContextId() == nContextId && m_categories[i]->IsVisible())
        {
            return SetActiveCategory(m_categories[i]);
        }
    }
    return FALSE;
}

// TRUE adds the minimised bit and keeps the frame icon bit; FALSE clears both, so it also ends the
// caption-only state. No layout is done here, so the caller has to ask for one.
void CVrxPRibbonBar::SetMinimised(BOOL bMinimised)
{
    m_dwOptions = bMinimised ? (m_dwOptions | optionMinimised) : (m_dwOptions & ~optionsMinimisedMask);
}

void CVrxPRibbonBar::HideToCaption(BOOL bHide)
{
    // Only the frame icon bit changes, so a ribbon that was minimised before is still minimised
    // when shown again.
    m_dwOptions = bHide ? (m_dwOptions | optionFrameIcon) : (m_dwOptions & ~optionFrameIcon);
    RelayoutAfterChange();
}

void CVrxPRibbonBar::SelectRibbonFont(CDC& dc)
{
    dc.SelectObject(&VrxPGlobals().fontRegular);
}

// The edit elements' boxes take the bar's font from here.
LRESULT CVrxPRibbonBar::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(VrxPGlobals().fontRegular.GetSafeHandle());
}

BOOL CVrxPRibbonBar::DrawsQuickAccessOnGlass() const
{
    return IsQuickAccessToolbarAbove() && IsCaptionOnGlass();
}

BOOL CVrxPRibbonBar::IsCaptionOnGlass() const
{
    return m_bCaptionMode && VrxPGlobals().DwmCompositionActive();
}

void CVrxPRibbonBar::SetMainButton(CVrxPRibbonMainButton* pButton)
{
    // SetMainCategory must have been called first, as the main category is used without a test. It
    // owns the button; m_pMainButton is only a reference for layout and painting.
    m_pMainCategory->AddElement(pButton);
    pButton->SetHostWindow(this);
    m_pMainButton = pButton;
}

// Relies on m_nCaptionHeight being current, so RecalcLayout sets it first. The selected font must
// be the ribbon's, since tab widths are measured with it.
void CVrxPRibbonBar::LayoutTabs(CDC* pDC)
{
    const int nTop = m_nCaptionHeight;
    const int nBottom = nTop + tabRowHeight;
    int x = tabGap * 2;
    if (m_pMainButton != nullptr)
    {
        // In caption mode it reaches from the caption band into the tab row.
        const int nSide = m_nCaptionHeight == 0 ? tabRowHeight : nBottom - 2;
        const int nButtonTop = m_nCaptionHeight == 0 ? 0 : 1;
        m_pMainButton->SetElementRect(CRect(tabGap, nButtonTop, tabGap + nSide, nButtonTop + nSide));
        x = tabGap * 3 + nSide;
    }
    // Widths are collected before any tab is placed, because WidenContextTabs may enlarge several
    // of them and each tab's x depends on those before it. Hidden categories keep width 0.
    std::vector<int> widths(static_cast<size_t>(m_categories.GetSize()), 0);
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        if (m_categories[i]->IsVisible())
            widths[static_cast<size_t>(i)] = m_categories[i]->GetTab().RegularSize(pDC).cx;
    }
    WidenContextTabs(pDC, widths);
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        CVrxPRibbonCategoryTabElement& tab = m_categories[i]->GetTab();
        if (!m_categories[i]->IsVisible())
        {
            // An empty rectangle keeps a hidden tab from retaining its old place, and it uses up
            // no gap in the row.
            tab.SetElementRect(CRect(0, 0, 0, 0));
            continue;
        }
        const int nWidth = widths[static_cast<size_t>(i)];
        tab.SetElementRect(CRect(x, nBottom - tab.RegularSize(pDC).cy, x + nWidth, nBottom));
        tab.SetHostWindow(this);
        x += nWidth + tabGap;
    }
}

// CalcHeight, LayoutRows and RecalcLayout all take the row's height from here, so the height asked
// for and the space laid out agree. It is 0 when the toolbar is empty or sits in the caption.
int CVrxPRibbonBar::QuickAccessRowHeight(CDC* pDC)
{
    if (m_quickAccess.GetCount() == 0 || IsQuickAccessToolbarAbove())
    {
        return 0;
    }
    return m_quickAccess.RegularSize(pDC).cy;
}

void CVrxPRibbonBar::LayoutRows(CDC* pDC, const CRect& rectClient)
{
    CRect rectGroup(0, 0, 0, 0);
    if (m_tabRowElements.GetCount() > 0)
    {
        CSize size = m_tabRowElements.RegularSize(pDC);
        // Capped at the row's height and centred in it: a group 18 high starts 3 below the row's
        // top, one 30 high is cut to 24 and starts at the top.
        const int nHeight = std::min(static_cast<int>(size.cy), tabRowHeight);
        const int nTop = m_nCaptionHeight + (tabRowHeight - nHeight) / 2;
        rectGroup = CRect(rectClient.right - size.cx - tabGap, nTop, rectClient.right - tabGap, nTop + nHeight);
    }
    m_tabRowElements.SetElementRect(rectGroup);
    m_tabRowElements.EnsureTexts(pDC);

    // Above the ribbon the caption band places the toolbar.
    if (IsQuickAccessToolbarAbove())
    {
        return;
    }
    CRect rectQuick(0, 0, 0, 0);
    const int nQuickHeight = QuickAccessRowHeight(pDC);
    if (nQuickHeight > 0)
    {
        // A toolbar wider than the bar is cut to the client width less the gap.
        const int nWidth = std::min(static_cast<int>(m_quickAccess.RegularSize(pDC).cx), rectClient.Width() - tabGap);
        rectQuick = CRect(tabGap, rectClient.bottom - nQuickHeight, tabGap + nWidth, rectClient.bottom);
    }
    m_quickAccess.SetElementRect(rectQuick);
    m_quickAccess.EnsureTexts(pDC);
}

int CVrxPRibbonBar::CalcHeight()
{
    CClientDC dc(this);
    SelectRibbonFont(dc);
    // The caption height is measured afresh instead of read from m_nCaptionHeight, as the frame
    // may ask for the height before RecalcLayout has stored it. With no caption, a toolbar row of
    // 22 and panels of 92 the result is 138, or 46 with the panels hidden.
    int nHeight = CalcCaptionHeight(&dc) + tabRowHeight + QuickAccessRowHeight(&dc);
    if (m_pActive != nullptr && !HidesPanels())
    {
        nHeight += m_pActive->PanelAreaHeight(&dc);
    }
    return nHeight;
}

void CVrxPRibbonBar::RecalcLayout()
{
    CClientDC dc(this);
    SelectRibbonFont(dc);
    // Must come first: the tabs, the rows and the category's top are all placed from this value.
    m_nCaptionHeight = CalcCaptionHeight(&dc);
    LayoutTabs(&dc);
    CRect rectClient;
    GetClientRect(rectClient);
    LayoutRows(&dc, rectClient);
    LayoutCaption(&dc, rectClient);
    if (m_pActive == nullptr)
    {
        return;
    }
    CRect rectCategory = rectClient;
    rectCategory.top = m_nCaptionHeight + tabRowHeight;
    rectCategory.bottom -= QuickAccessRowHeight(&dc);
    // Hidden panels, or a bar too low to leave them room, give the category an empty rectangle in
    // place of an inverted one.
    m_pActive->SetRect(HidesPanels() || rectCategory.IsRectEmpty() ? CRect(0, 0, 0, 0) : rectCategory);
    m_pActive->ArrangePanels(&dc);
}

void CVrxPRibbonBar::RelayoutAfterChange()
{
    // Lets options and contexts be set up before the window is created.
    if (!::IsWindow(GetSafeHwnd()))
    {
        return;
    }
    // The frame goes first because it may resize the bar, and the layout below must use the final
    // client area. That layout is still needed when the size stays the same, since no WM_SIZE
    // arrives then.
    if (CFrameWnd* pFrame = VrxPFindOwnerFrame(this))
    {
        pFrame->RecalcLayout();
    }
    RecalcLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPRibbonBar::UpdateCommandStates(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    CVrxPRibbonCommandState state;
    // Only the active category is asked; the others show no panels, which spares their handlers on
    // each idle pass.
    if (m_pActive != nullptr)
    {
        m_pActive->UpdateCommandState(&state, pTarget, bDisableIfNoHandler);
    }
    m_quickAccess.UpdateCommandState(&state, pTarget, bDisableIfNoHandler);
    m_tabRowElements.UpdateCommandState(&state, pTarget, bDisableIfNoHandler);
}

void CVrxPRibbonBar::OnPaint()
{
    CPaintDC dc(this);
    SelectRibbonFont(dc);
    dc.SetBkMode(TRANSPARENT);
    CRect rectClient;
    GetClientRect(rectClient);
    // The category leaves its shade's strip to what is under it.
    dc.FillSolidRect(rectClient, VrxPGlobals().colorBarFace);
    if (m_nCaptionHeight > 0)
    {
        // The caption goes down before everything that may lie in its band: the frame buttons, the
        // context captions, the main button and a toolbar placed above. Painted later, it would
        // cover them.
        CVrxPVisualManager::Instance()->PaintRibbonCaption(&dc, this, m_rectCaption, m_rectCaptionText);
        // Selected again in case the look left another font in the device context.
        SelectRibbonFont(dc);
        m_frameButtons.Paint(&dc);
        for (INT_PTR i = 0; i < m_contextCaptions.GetSize(); ++i)
        {
            m_contextCaptions[i]->Paint(&dc);
        }
    }
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        m_categories[i]->GetTab().Paint(&dc);
    }
    m_tabRowElements.Paint(&dc);
    if (m_pMainButton != nullptr)
    {
        m_pMainButton->Paint(&dc);
    }
    if (m_pActive != nullptr)
    {
        m_pActive->Paint(&dc);
    }
    m_quickAccess.Paint(&dc);
}

BOOL CVrxPRibbonBar::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area itself, so erasing first would only add flicker.
    return TRUE;
}

void CVrxPRibbonBar::OnSize(UINT nType, int cx, int cy)
{
    CVrxPControlBar::OnSize(nType, cx, cy);
    RecalcLayout();
    // Panels move across the whole bar at a new width, not only in the strip
    // a resize uncovers.
    Invalidate(FALSE);
    // WM_SIZE can arrive while the window is being created, before OnCreate has made the tooltip.
    // Its single tool is kept as large as the client area, so tips work over newly gained space.
    if (m_pToolTip != nullptr && ::IsWindow(m_pToolTip->GetSafeHwnd()))
    {
        m_pToolTip->SetToolRect(this, toolTipId, CRect(0, 0, cx, cy));
    }
}
