// The combo and edit box buttons as rows of the customise dialog's command
// lists: a small picture of the control right of the text, and the state
// of a live button of the same command in the listed copy.

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"
#include "toolbars/controls/CVrxPToolbarEditBoxButton.h"
#include "toolbars/controls/VrxPButtonsByCommand.h"

#include <algorithm>

namespace
{
// The picture fills the row right of its text, ending at the row's right
// edge, no narrower than nMinimum; white, framed in the dark edge colour.
CRect ControlPicture(CDC* pDC, const CRect& rectRow, int nUsedWidth, int nMinimum, int nInset)
{
    const int nWidth = std::max(rectRow.Width() - (nUsedWidth + 10), nMinimum);
    CRect rect(rectRow.right - nWidth, rectRow.top, rectRow.right, rectRow.bottom);
    rect.DeflateRect(nInset, nInset);
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &globals.brushWindow);
    pDC->Draw3dRect(&rect, globals.colorDarkShade, globals.colorDarkShade);
    return rect;
}

template <class Button>
void TakeFromLiveButton(Button& copy)
{
    for (CVrxPToolbarButton* pButton : VrxPCollectButtonsByCommand(copy.commandId, RUNTIME_CLASS(Button)))
        if (pButton != &copy)
        {
            copy.AssignFrom(*pButton);
            return;
        }
}
} // namespace

void CVrxPToolbarComboBoxButton::DrawCommandListPicture(CDC* pDC, const CRect& rectRow, int nUsedWidth)
{
    const CRect rect = ControlPicture(pDC, rectRow, nUsedWidth, 20, 1);
    CRect rectDrop(rect.right - (rect.Height() - 2), rect.top, rect.right, rect.bottom);
    rectDrop.DeflateRect(1, 1);
    CVrxPVisualManager::Instance()->PaintComboDropButton(pDC, rectDrop, FALSE, FALSE, FALSE, this);
}

void CVrxPToolbarComboBoxButton::OnAddedToCommandsPage()
{
    TakeFromLiveButton(*this);
}

void CVrxPToolbarEditBoxButton::DrawCommandListPicture(CDC* pDC, const CRect& rectRow, int nUsedWidth)
{
    ControlPicture(pDC, rectRow, nUsedWidth, 8, 2);
}

void CVrxPToolbarEditBoxButton::OnAddedToCommandsPage()
{
    TakeFromLiveButton(*this);
}
