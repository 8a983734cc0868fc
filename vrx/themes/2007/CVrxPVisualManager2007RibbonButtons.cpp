// The 2007 look's ribbon button faces: edits in one colour, members of a
// buttons group from the group strips (cached per size), the default panel
// button from its cached strip, split and plain buttons from their strips.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPPainter.h"
#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonEdit.h"

namespace
{

// A command part and a menu part image; -1 paints nothing.
struct PartImages
{
    int command;
    int menu;
};

// Both parts are -1 together, which lets PaintSplitButton test the command part alone.
const PartImages noImages = {-1, -1};

} // namespace

// Sorts an element into one kind of face and returns its text colour, or -1 where no colour is
// chosen here. The order of the tests matters: edits leave first, then group members, then the
// default panel button, and only afterwards are idle and disabled elements dropped. Group members
// and default panel buttons are therefore painted even when idle, while split and plain buttons
// get a face only in some active state.
COLORREF CVrxPVisualManager2007::PaintRibbonButtonFace(CDC* pDC, CVrxPBaseRibbonElement* pElement)
{
    if (!IsStyleInForce() || pElement == nullptr)
        return CVrxPVisualManager2003::PaintRibbonButtonFace(pDC, pElement);
    const BOOL bMenuMode = pElement->IsShownInPanelMenu();
    const BOOL bDisabled = pElement->DisabledFlag();
    const BOOL bFocused = pElement->FocusedFlag();
    // Inside a panel menu an element shows neither pressed nor, after the edit test below,
    // checked.
    BOOL bPressed = pElement->PressedFlag() && !bMenuMode;
    BOOL bChecked = pElement->CheckedFlag();
    BOOL bHot = pElement->HighlightedFlag();
    CVrxPRibbonButton* pButton = dynamic_cast<CVrxPRibbonButton*>(pElement);
    // A button that takes side margins is a collapsed panel's.
    const BOOL bDefault = pButton != nullptr && pButton->IsDefaultPanelButton() && !pElement->IsQuickAccess();
    // An open popup makes the button look checked and hides its pressed and hot states, so the
    // face stays steady while the pointer moves over the popup. The helpers that need the true
    // checked state ask the button again.
    if (pElement->PopupOpenFlag() && !bMenuMode)
    {
        bChecked = TRUE;
        bPressed = FALSE;
        bHot = FALSE;
    }
    if (dynamic_cast<CVrxPRibbonEdit*>(pElement) != nullptr)
    {
        // Since an open popup has set bChecked, an edit keeps its highlighted colour while its
        // list is down. Disabled wins over both.
        const COLORREF color = bDisabled ? m_clrRibbonEditDisabled
                                         : (bChecked || bHot ? m_clrRibbonEditHighlighted : m_clrRibbonEditNormal);
        CVrxPPainter painter(*pDC);
        // The same colour at both ends makes the gradient a flat fill.
        painter.PaintGradient(pElement->GetElementRect(), color, color, TRUE, 0, 0);
        return static_cast<COLORREF>(-1);
    }
    if (bMenuMode)
        bChecked = FALSE;

    // A button counts as split only if it has a menu part with some area. For elements that are
    // not ribbon buttons this is false, so pButton is never used as null below.
    const BOOL bSplit = pButton != nullptr && !pButton->GetMenuPartRect().IsRectEmpty();
    const int nPosition = pElement->GetGroupLocation();
    if (nPosition != CVrxPBaseRibbonElement::groupNone && pElement->IsShownInGroup())
        return bSplit ? PaintGroupSplitButton(pDC, pButton, nPosition, bDisabled, bPressed, bChecked, bHot, bMenuMode)
                      : PaintGroupButton(pDC, pElement, nPosition, bDisabled, bPressed, bChecked, bHot);
    if (bDefault)
    {
        // Pressed and highlighted gives 2, highlighted alone 1, checked alone 2. A button held
        // down with the highlight gone returns to 0 even if it is checked.
        const int nImage = bPressed ? (bHot ? 2 : 0) : (bHot ? 1 : (bChecked ? 2 : 0));
        CVrxPControlRenderer* pRenderer = &m_rndRibbonBtnDefault;
        CVrxPRendererCache* pCache = &m_cacheRibbon[3];
        if (CVrxPRibbonContextLook* pLook = ContextLookOf(pElement->GetCategory()))
        {
            pRenderer = &pLook->m_rndBtnDefault;
            pCache = &pLook->m_cache[1];
        }
        PaintCachedThreeSlice(pDC, *pRenderer, *pCache, pElement->GetElementRect(), nImage);
        return m_clrToolbarTextHighlighted;
    }
    // A disabled element gets a face only when it has the focus, so the disabled branches of the
    // split and plain helpers serve just that case when called from here.
    if (bDisabled && !bFocused)
        return m_clrToolbarTextDisabled;
    if (!bDisabled && !bPressed && !bChecked && !bHot)
        return static_cast<COLORREF>(-1);
    if (bSplit)
        return PaintSplitButton(pDC, pButton, bDisabled, bPressed, bChecked, bHot, bMenuMode);
    return PaintPlainButton(pDC, pElement, bDisabled, bPressed, bChecked, bHot);
}

COLORREF CVrxPVisualManager2007::PaintGroupSplitButton(CDC* pDC, CVrxPRibbonButton* pButton, int nPosition,
                                                       BOOL bDisabled, BOOL bPressed, BOOL bChecked, BOOL bHot,
                                                       BOOL bMenuMode)
{
    // The middle position's strips stand unless the switch finds another, so an unknown position
    // is painted as a middle one.
    CVrxPControlRenderer* pCommand = &m_rndRibbonBtnGroupMenuM[0];
    CVrxPControlRenderer* pMenu = &m_rndRibbonBtnGroupMenuM[1];
    CVrxPRendererCache* pCommandCache = &m_cacheRibbonPair2[0];
    CVrxPRendererCache* pMenuCache = &m_cacheRibbonPair2[1];
    switch (nPosition)
    {
    case CVrxPBaseRibbonElement::groupSingle:
        // A single member has both outer ends, so it joins the first position's command part with
        // the last position's menu part. Each strip still brings its own cache.
        pCommand = &m_rndRibbonBtnGroupMenuF[0];
        pCommandCache = &m_cacheRibbonPair1[0];
        pMenu = &m_rndRibbonBtnGroupMenuL[1];
        pMenuCache = &m_cacheRibbonPair3[1];
        break;
    case CVrxPBaseRibbonElement::groupFirst:
        pCommand = &m_rndRibbonBtnGroupMenuF[0];
        pCommandCache = &m_cacheRibbonPair1[0];
        pMenu = &m_rndRibbonBtnGroupMenuF[1];
        pMenuCache = &m_cacheRibbonPair1[1];
        break;
    case CVrxPBaseRibbonElement::groupLast:
        pCommand = &m_rndRibbonBtnGroupMenuL[0];
        pCommandCache = &m_cacheRibbonPair3[0];
        pMenu = &m_rndRibbonBtnGroupMenuL[1];
        pMenuCache = &m_cacheRibbonPair3[1];
        break;
    default:
        break;
    }
    const BOOL bPopup = pButton->PopupOpenFlag() && !bMenuMode;
    // The caller has already set bChecked for an open popup, so the button's own flag is needed to
    // tell a checked button from one that is merely open.
    const BOOL bCheckedNow = pButton->CheckedFlag();
    const BOOL bCommandHot = pButton->CommandPartHighlighted();
    const BOOL bMenuHot = pButton->MenuPartHighlighted();
    PartImages images;
    if (m_nStyleType == 1)
    {
        // In style type 1 the menu part has fewer states. A checked button under the pointer gives
        // {4, 1}, and pressing its command part gives {2, 1}.
        if (bDisabled)
            images = {0, 0};
        else if (bPopup)
            images = {bCheckedNow ? 3 : 0, 3};
        else if (bPressed && bCommandHot)
            images = {2, 1};
        else if (bHot && !bPressed)
            images = {bChecked ? 4 : 1, 1};
        else
            images = {bChecked ? 3 : 0, 0};
    }
    else if (bDisabled)
        images = bChecked ? PartImages{5, 4} : PartImages{0, 0};
    else if (bPopup)
        images = {bCheckedNow ? 3 : 6, 3};
    else if (bPressed && bCommandHot)
        images = {2, bMenuHot ? 1 : 5};
    else if (bCommandHot || bMenuHot)
        images = {bChecked ? (bCommandHot ? 4 : 3) : (bCommandHot ? 1 : 6), bMenuHot ? 1 : 5};
    else
        images = bChecked ? PartImages{3, 5} : PartImages{0, 0};
    // Each part has its own size and therefore its own cache. No branch above yields -1, so both
    // parts are always painted.
    PaintCachedExact(pDC, *pCommand, *pCommandCache, pButton->GetCommandPartRect(), images.command);
    PaintCachedExact(pDC, *pMenu, *pMenuCache, pButton->GetMenuPartRect(), images.menu);
    return static_cast<COLORREF>(-1);
}

COLORREF CVrxPVisualManager2007::PaintGroupButton(CDC* pDC, CVrxPBaseRibbonElement* pElement, int nPosition,
                                                  BOOL bDisabled, BOOL bPressed, BOOL bChecked, BOOL bHot)
{
    CVrxPControlRenderer* pRenderer = &m_rndRibbonBtnGroupM;
    CVrxPRendererCache* pCache = &m_cacheRibbon[6];
    switch (nPosition)
    {
    case CVrxPBaseRibbonElement::groupSingle:
        pRenderer = &m_rndRibbonBtnGroupS;
        pCache = &m_cacheRibbon[4];
        break;
    case CVrxPBaseRibbonElement::groupFirst:
        pRenderer = &m_rndRibbonBtnGroupF;
        pCache = &m_cacheRibbon[5];
        break;
    case CVrxPBaseRibbonElement::groupLast:
        pRenderer = &m_rndRibbonBtnGroupL;
        pCache = &m_cacheRibbon[7];
        break;
    default:
        break;
    }
    // This base state also stands for a button held down without the highlight. The tests below
    // replace it for disabled (0), pressed (2) and highlighted (1, or 4 when checked).
    int nImage = bChecked ? 3 : 0;
    if (bDisabled)
        nImage = 0;
    else if (bPressed && bHot)
        nImage = 2;
    else if (bHot && !bPressed)
        nImage = bChecked ? 4 : 1;
    PaintCachedExact(pDC, *pRenderer, *pCache, pElement->GetElementRect(), nImage);
    // Unlike the split version, this one names a text colour, since the whole button is a single
    // face.
    return bDisabled ? m_clrToolbarTextDisabled : m_clrToolbarTextHighlighted;
}

COLORREF CVrxPVisualManager2007::PaintSplitButton(CDC* pDC, CVrxPRibbonButton* pButton, BOOL bDisabled,
                                                  BOOL bPressed, BOOL bChecked, BOOL bHot, BOOL bMenuMode)
{
    // Both arrays hold the command part at index 0 and the menu part at index 1. The split
    // direction decides only which array is used.
    CVrxPControlRenderer* const pParts = pButton->IsVerticallySplit() ? m_rndRibbonBtnMenuV : m_rndRibbonBtnMenuH;
    const BOOL bPopup = pButton->PopupOpenFlag() && !bMenuMode;
    const BOOL bCheckedNow = pButton->CheckedFlag();
    const BOOL bCommandHot = pButton->CommandPartHighlighted();
    const BOOL bMenuHot = pButton->MenuPartHighlighted();
    PartImages images = noImages;
    if (m_nStyleType == 1)
    {
        // In style type 1 both parts light up together while the pointer is on either. Only
        // pressing the command part or an open popup can give them different images.
        if (bDisabled)
            images = bChecked ? PartImages{2, 2} : noImages;
        else if (bPopup)
            images = {bCheckedNow ? 2 : 4, 2};
        else if (bPressed && bHot)
            images = bCommandHot ? PartImages{1, bCheckedNow ? 2 : 0}
                                 : (bCheckedNow ? PartImages{2, 2} : PartImages{0, 0});
        else if (bHot && !bPressed)
            images = bChecked ? PartImages{3, 3} : PartImages{0, 0};
        else
            images = bChecked ? PartImages{2, 2} : noImages;
    }
    else if (bDisabled)
        images = bChecked ? PartImages{4, 3} : PartImages{3, 3};
    else if (bPopup)
        images = {bCheckedNow ? 2 : 5, 2};
    else if (bCommandHot || bMenuHot)
        images = {bPressed && bCommandHot ? 1 : (bCheckedNow ? (bCommandHot ? 3 : 2) : (bCommandHot ? 0 : 5)),
                  bMenuHot ? 0 : 4};
    else
        images = bChecked ? PartImages{2, 4} : noImages;
    // Testing the command part is enough, because -1 enters only through noImages, which sets
    // both. In the other style types a pointer on the menu part of an unchecked button gives {5,
    // 0}: the menu part is hot and the command part takes its companion image.
    if (images.command >= 0)
    {
        pParts[0].Draw(pDC, pButton->GetCommandPartRect(), images.command, 255);
        pParts[1].Draw(pDC, pButton->GetMenuPartRect(), images.menu, 255);
    }
    return static_cast<COLORREF>(-1);
}

COLORREF CVrxPVisualManager2007::PaintPlainButton(CDC* pDC, CVrxPBaseRibbonElement* pElement, BOOL bDisabled,
                                                  BOOL bPressed, BOOL bChecked, BOOL bHot)
{
    const CRect rect = pElement->GetElementRect();
    const int nSmallHeight = CRect(m_rndRibbonBtnNormal[0].GetInfo().partRect).Height();
    // The large strip is taken for buttons more than one and a half times the small part's height,
    // provided it was loaded. With a small part 22 high, a button of 33 stays small (66 is not
    // above 66) and one of 34 turns large. Multiplying both sides avoids the rounding of a
    // division.
    CVrxPControlRenderer& renderer =
        rect.Height() * 2 > nSmallHeight * 3 && m_rndRibbonBtnNormal[1].HasImages() ? m_rndRibbonBtnNormal[1]
                                                                                    : m_rndRibbonBtnNormal[0];
    int nImage = -1;
    // The disabled image is the fifth and not all strips have it. A strip of four or fewer falls
    // back to the normal hot image 0.
    if (bDisabled)
        nImage = GetRendererImageCount(renderer) > 4 ? 4 : 0;
    else if (bPressed && bHot)
        nImage = 1;
    else if (!bPressed && bHot)
        nImage = bChecked ? 3 : 0;
    else if (bChecked)
        nImage = 2;
    if (nImage >= 0)
        renderer.Draw(pDC, rect, nImage, 255);
    if (bDisabled)
        return m_clrToolbarTextDisabled;
    // Without a face there is no matching text colour either, so -1 goes back. This happens for a
    // button held down with the highlight gone that is not checked.
    return nImage >= 0 ? m_clrToolbarTextHighlighted : static_cast<COLORREF>(-1);
}
