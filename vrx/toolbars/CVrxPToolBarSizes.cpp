// The sizes of buttons and images: one set shared by every unlocked bar,
// one set per locked bar, their large copies and the menus' sizes.

#include "toolbars/CVrxPToolBar.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarLayout.h"
#include "toolbars/VrxPTextMeasureDC.h"

#include <algorithm>

// Works out how large buttons and images are, from either the static sizes shared by unlocked bars
// or the sizes a locked bar keeps for itself. The setters store the normal sizes and derive the
// large ones from them; with the large icons option off, both are equal. The large sizes therefore
// have to be derived again after each change of a normal size or of the option. The getters pick a
// set at the time of the call, so unlocked bars see new shared sizes without being updated one by
// one.
CSize CVrxPToolBar::buttonSize(defaultButtonWidth, defaultButtonHeight);
CSize CVrxPToolBar::imageSize(defaultImageWidth, defaultImageHeight);
CSize CVrxPToolBar::largeButtonSize(defaultButtonWidth, defaultButtonHeight);
CSize CVrxPToolBar::largeImageSize(defaultImageWidth, defaultImageHeight);
// A width of -1 means that no menu size was set; the menu getters then fall back to the shared
// sizes.
CSize CVrxPToolBar::menuButtonSize(-1, -1);
CSize CVrxPToolBar::menuImageSize(-1, -1);

CSize CVrxPToolBar::ScaleForLargeIcons(CSize size)
{
    const CVrxPToolbarLayout::Extent scaled = CVrxPToolbarLayout::ScaleForLargeIcons({size.cx, size.cy});
    return CSize(scaled.cx, scaled.cy);
}

void CVrxPToolBar::SetSizes(int cxButton, int cyButton, int cxImage, int cyImage)
{
    buttonSize = CSize(cxButton, cyButton);
    imageSize = CSize(cxImage, cyImage);
    // Has to come after the two assignments, since it derives the large sizes from them.
    MatchLargeSizesToOption();
    // The large lists hold images of the scaled size; without them the
    // others are drawn scaled.
    for (int i = 0; i < imageListKinds; i++)
    {
        // The large lists are scaled whether or not the option is on, so SetLargeIcons can switch
        // it later without touching the lists.
        const CSize size = IsLargeList(i) ? ScaleForLargeIcons(imageSize) : imageSize;
        SharedList(static_cast<ImageListKind>(i))->SetImageSize(size);
    }
    if (userImages != nullptr)
        userImages->SetImageSize(imageSize);
}

// The sizes are stored even on an unlocked bar, but the getters read them only once the bar is
// locked.
void CVrxPToolBar::SetOwnSizes(int cxButton, int cyButton, int cxImage, int cyImage)
{
    m_sizeOwnButton = CSize(cxButton, cyButton);
    m_sizeOwnImage = CSize(cxImage, cyImage);
    m_sizeOwnLargeButton = largeIcons ? ScaleForLargeIcons(m_sizeOwnButton) : m_sizeOwnButton;
    m_sizeOwnLargeImage = largeIcons ? ScaleForLargeIcons(m_sizeOwnImage) : m_sizeOwnImage;
    for (int i = 0; i < imageListKinds; i++)
        if (m_ownLists[i] != nullptr)
            m_ownLists[i]->SetImageSize(IsLargeList(i) ? ScaleForLargeIcons(m_sizeOwnImage) : m_sizeOwnImage);
}

// Locks this bar at the sizes the other one has now, so a later SetSizes no longer changes the
// sizes it uses.
void CVrxPToolBar::TakeImagesAndSizesOf(const CVrxPToolBar& other)
{
    m_bLocked = TRUE;
    m_bFollowsLargeIcons = other.m_bFollowsLargeIcons;
    // An unlocked bar is sized as every unlocked bar is.
    m_sizeOwnButton = other.m_bLocked ? other.m_sizeOwnButton : buttonSize;
    m_sizeOwnImage = other.m_bLocked ? other.m_sizeOwnImage : imageSize;
    m_sizeOwnLargeButton = other.m_bLocked ? other.m_sizeOwnLargeButton : largeButtonSize;
    m_sizeOwnLargeImage = other.m_bLocked ? other.m_sizeOwnLargeImage : largeImageSize;
    // This test is wider than the one for the sizes: an unlocked bar can have images of its own
    // while its sizes are the shared ones.
    const BOOL bOwn = other.m_bLocked || other.HasOwnImages();
    for (ImageListKind kind : {listImages, listCold, listDisabled, listLarge, listLargeCold, listLargeDisabled})
        m_ownLists[kind] = bOwn ? other.m_ownLists[kind] : SharedList(kind);
}

void CVrxPToolBar::SetMenuSizes(CSize sizeButton, CSize sizeImage)
{
    menuButtonSize = sizeButton;
    menuImageSize = sizeImage;
}

CSize CVrxPToolBar::GetEffectiveImageSize() const
{
    // Following large icons only selects the large field. While the option is off that field holds
    // the normal size, so the option need not be tested here.
    if (m_bLocked)
        return m_bFollowsLargeIcons ? m_sizeOwnLargeImage : m_sizeOwnImage;
    return m_bFollowsLargeIcons ? largeImageSize : imageSize;
}

CSize CVrxPToolBar::GetEffectiveButtonSize() const
{
    CSize size;
    if (m_bLocked)
        size = m_bFollowsLargeIcons ? m_sizeOwnLargeButton : m_sizeOwnButton;
    else
        size = m_bFollowsLargeIcons ? largeButtonSize : buttonSize;
    // The extra size is added to the result and never stored, so it cannot build up and always
    // comes from the current visual manager.
    if (AllowsButtonPadding())
        size += CVrxPVisualManager::Instance()->QueryButtonExtraSize();
    return size;
}

CSize CVrxPToolBar::EffectiveMenuImageSize()
{
    return menuImageSize.cx != -1 ? menuImageSize : imageSize;
}

CSize CVrxPToolBar::EffectiveMenuButtonSize()
{
    return menuButtonSize.cx != -1 ? menuButtonSize : buttonSize;
}

int CVrxPToolBar::EffectiveButtonWidth() const
{
    if (ShowsButtonAsMenuItem(nullptr))
        return menuButtonSize.cx > 0 ? menuButtonSize.cx : buttonSize.cx;
    return GetEffectiveButtonSize().cx;
}

int CVrxPToolBar::EffectiveButtonHeight() const
{
    // Set by ComputeTextLabelHeight when a label needs more room than a button; the measured
    // height is then used as it is.
    if (m_bTallLabelRows)
        return m_nLabelRowHeight;
    int nButton;
    if (ShowsButtonAsMenuItem(nullptr))
        nButton = menuButtonSize.cy > 0 ? menuButtonSize.cy : buttonSize.cy;
    else
        nButton = GetEffectiveButtonSize().cy;
    const CVrxPGlobals& globals = VrxPGlobals();
    // A button is never lower than a line of text: a height of 22 with text of 16 gives 22, while
    // text of 30 gives 30.
    return std::max(IsAlignedHorizontally() ? globals.textHeight : globals.verticalTextHeight, nButton);
}

void CVrxPToolBar::MatchLargeSizesToOption()
{
    largeButtonSize = largeIcons ? ScaleForLargeIcons(buttonSize) : buttonSize;
    largeImageSize = largeIcons ? ScaleForLargeIcons(imageSize) : imageSize;
}

void CVrxPToolBar::SetLargeIcons(BOOL bOn)
{
    const BOOL bWasOn = largeIcons;
    const CSize sizeWasButton = largeButtonSize;
    const CSize sizeWasImage = largeImageSize;
    // Reduced to TRUE or FALSE so that the comparison below holds: an argument of 2 on an option
    // already on counts as no change.
    largeIcons = bOn != FALSE;
    MatchLargeSizesToOption();
    // Reading the options must not lay the frame out before its bars are
    // back; the option may have been read, or written, without its sizes.
    if (largeIcons == bWasOn && largeButtonSize == sizeWasButton && largeImageSize == sizeWasImage)
        return;
    CObList& all = AllToolbars();
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(all.GetNext(pos));
        if (pBar->m_bLocked)
        {
            // Scaled from the normal size, not from the previous large one, so switching the
            // option repeatedly does not enlarge the bar further.
            const CSize sizeButton = largeIcons ? ScaleForLargeIcons(pBar->m_sizeOwnButton) : pBar->m_sizeOwnButton;
            const CSize sizeImage = largeIcons ? ScaleForLargeIcons(pBar->m_sizeOwnImage) : pBar->m_sizeOwnImage;
            // A bar already at those sizes is left as it is.
            if (pBar->m_sizeOwnLargeButton == sizeButton && pBar->m_sizeOwnLargeImage == sizeImage)
                continue;
            pBar->m_sizeOwnLargeButton = sizeButton;
            pBar->m_sizeOwnLargeImage = sizeImage;
        }
        pBar->RecalcBarLayout();
    }
}

int CVrxPToolBar::ComputeTextLabelHeight()
{
    // Cleared first, so that each early return leaves EffectiveButtonHeight with the plain button
    // height.
    m_bTallLabelRows = FALSE;
    if (!m_bTextLabels || !IsAlignedHorizontally() || m_hWnd == NULL)
        return 0;
    const CSize sizeButton = GetEffectiveButtonSize();
    const VrxPTextMeasureDC measure;
    CDC* pDC = measure.GetDC();
    int nHeight = 0;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL;)
    {
        CVrxPToolbarButton* pButton = static_cast<CVrxPToolbarButton*>(m_buttons.GetNext(pos));
        if (pButton->IsSeparator() || !pButton->visible)
            continue;
        // Set, like a missing text, before the button is measured; both stay on the button
        // afterwards.
        pButton->textBelow = TRUE;
        if (pButton->text.IsEmpty())
            LoadButtonTextFromResource(*pButton);
        nHeight = std::max(nHeight, static_cast<int>(pButton->MeasureSize(pDC, sizeButton, TRUE).cy));
    }
    m_nLabelRowHeight = nHeight;
    // With buttons 22 high, a tallest label button of 36 gives rows of 36; one of exactly 22
    // leaves the flag off.
    m_bTallLabelRows = nHeight > sizeButton.cy;
    return nHeight;
}

