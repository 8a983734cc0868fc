// The menu bar's button sizes: text items are a little lower than toolbar
// buttons, and items with images as high as toolbar buttons.

#include "toolbars/CVrxPMenuBar.h"

#include "foundation/CVrxPGlobals.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarMenuButtonsButton.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"

#include <algorithm>

namespace
{
// Text items stand this much lower than the button size they take.
const int kTextItemShrink = 2;
} // namespace

void CVrxPMenuBar::UpdateImageFlag()
{
    m_bHasImages = FALSE;
    for (int i = 0; i < ButtonCount() && !m_bHasImages; i++)
    {
        const CVrxPToolbarButton* pButton = ButtonAt(i);
        if (IsMdiCaptionButton(i) || dynamic_cast<const CVrxPToolbarSystemMenuButton*>(pButton) != nullptr)
            continue;
        m_bHasImages = pButton->imageShown && pButton->GetEffectiveImage() >= 0;
    }
}

int CVrxPMenuBar::ComputeTextLabelHeight()
{
    UpdateImageFlag();
    return EffectiveButtonHeight();
}

int CVrxPMenuBar::EffectiveButtonHeight() const
{
    int nHeight;
    if (m_bHasImages)
        nHeight = GetEffectiveButtonSize().cy;
    else
        nHeight = EffectiveMenuButtonSize().cy - kTextItemShrink;
    const CVrxPGlobals& globals = VrxPGlobals();
    return std::max(nHeight, IsAlignedHorizontally() ? globals.textHeight : globals.verticalTextHeight);
}

int CVrxPMenuBar::EffectiveButtonWidth() const
{
    if (m_bHasImages)
        return GetEffectiveButtonSize().cx;
    return EffectiveMenuButtonSize().cx - kTextItemShrink;
}
