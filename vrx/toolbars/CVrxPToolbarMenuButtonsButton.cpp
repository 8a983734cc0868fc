/*
 * A toolbar button that stands for one system command of an MDI window and leaves its look to the
 * visual manager. Draw adds the button's own pressed bit and passes on to DrawCaption, which can
 * also be called with a pressed state from outside.
 */
#include "toolbars/CVrxPToolbarMenuButtonsButton.h"

#include "files/CArchive.h"
#include "themes/CVrxPVisualManager.h"

IMPLEMENT_SERIAL(CVrxPToolbarMenuButtonsButton, CVrxPToolbarButton, 1)

CVrxPToolbarMenuButtonsButton::CVrxPToolbarMenuButtonsButton() : systemCommand(0) {}

CVrxPToolbarMenuButtonsButton::CVrxPToolbarMenuButtonsButton(UINT nSystemCommand) : systemCommand(nSystemCommand) {}

// Nothing is written or read, not even the base record, so systemCommand does not survive an
// archive.
void CVrxPToolbarMenuButtonsButton::Serialize(CArchive&) {}

void CVrxPToolbarMenuButtonsButton::AssignFrom(const CVrxPToolbarButton& other)
{
    CVrxPToolbarButton::AssignFrom(other);
    // Copying from another kind of button leaves systemCommand as it was.
    if (const CVrxPToolbarMenuButtonsButton* pCaption = dynamic_cast<const CVrxPToolbarMenuButtonsButton*>(&other))
        systemCommand = pCaption->systemCommand;
}

void CVrxPToolbarMenuButtonsButton::Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList*,
                                         BOOL bHorizontal, BOOL bCustomize, BOOL bHighlighted, BOOL bDrawBorder,
                                         BOOL bGreyDisabled)
{
    DrawCaption(pDC, rectButton, bHighlighted, (style & stylePressed) != 0);
}

void CVrxPToolbarMenuButtonsButton::DrawCaption(CDC* pDC, const CRect& rectButton, BOOL bHighlighted,
                                                BOOL bPressed) const
{
    // The pressed bit goes into a local copy, so drawing never changes the button's style.
    const UINT nStyle = bPressed ? style | stylePressed : style;
    CVrxPVisualManager::Instance()->PaintMdiControlButton(pDC, rectButton, systemCommand, nStyle, bHighlighted);
}

CSize CVrxPToolbarMenuButtonsButton::MeasureSize()
{
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE));
}
