/*
 * Puts a yes/no question to the user and, on Yes, restores the accelerators before the frame is
 * sent its message; TRUE means the user agreed, even when there was no manager or no live frame
 * window.
 */
#include "toolbars/customize/VrxPResetAllShortcuts.h"

#include "app/AfxMessageBox.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/VrxPMessages.h"
#include "frames/CFrameWnd.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

BOOL VrxPResetAllShortcuts(CFrameWnd* pFrame)
{
    CString question;
    question.LoadString(VrxPIdsResetKeyboardQuestion);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    if (CVrxPKeyboardManager* pManager = CVrxPKeyboardManager::Instance())
        pManager->RestoreDefaultAccelerators();
    if (pFrame != nullptr && ::IsWindow(pFrame->GetSafeHwnd()))
        pFrame->SendMessage(VrxTOOLBAR_RESETKEYBAORD, 0, 0);
    return TRUE;
}
