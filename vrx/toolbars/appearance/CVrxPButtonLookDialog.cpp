/*
 * Edits a working copy of one button's look. The constructor takes the current choice from the
 * button, OnInitDialog puts it into the controls, and the click handlers change the members and
 * mostly leave it to UpdateControls to work out what is enabled. OnOK reads the controls again,
 * checks them and only then writes to the button. OnNewImage and OnEditImage work apart from this
 * and change the user image list as soon as the editor returns OK. The button and the list are
 * held by plain pointers and must outlive the dialog.
 */
#include "toolbars/appearance/CVrxPButtonLookDialog.h"

#include "app/AfxMessageBox.h"
#include "app/CWinThread.h"
#include "core/CException.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/VrxPLibraryResources.h"
#include "frames/CFrameWnd.h"
#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"
#include "gdi/CPaintDC.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/appearance/CVrxPEditButtonImageDialog.h"
#include "toolbars/appearance/VrxPAppearanceResources.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVrxPButtonLookDialog, CDialog)

BEGIN_MESSAGE_MAP(CVrxPButtonLookDialog, CDialog)
    ON_BN_CLICKED(VrxPIdcImageOnly, OnImageOnly)
    ON_BN_CLICKED(VrxPIdcTextOnly, OnTextOnly)
    ON_BN_CLICKED(VrxPIdcImageAndText, OnImageAndText)
    ON_BN_CLICKED(VrxPIdcUserImage, OnUserImage)
    ON_BN_CLICKED(VrxPIdcDefaultImage, OnDefaultImage)
    ON_BN_CLICKED(VrxPIdcImagePicker, OnPickerChange)
    ON_BN_CLICKED(VrxPIdcNewImage, OnNewImage)
    ON_BN_CLICKED(VrxPIdcEditImage, OnEditImage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CVrxPButtonLookDialog::CVrxPButtonLookDialog(CVrxPToolbarButton* pButton, CVrxPToolbarImageList* pUserImages,
                                             CWnd* pParent, int nFirstImage, BOOL bMenuItem)
    : CDialog(VrxPIddButtonLook, pParent), m_pButton(pButton), m_pUserImages(pUserImages),
      m_nFirstImage(nFirstImage), m_nSelectedImage(pButton->GetEffectiveImage()), m_bShowImage(pButton->imageShown),
      m_bShowText(FALSE), m_bMenuItem(bMenuItem), m_bUserImage(pButton->userImage), m_pUserTool(nullptr)
{
    if (CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance())
        m_pUserTool = pTools->LookupTool(pButton->commandId);
    // With neither a user tool nor a default image behind the command, only a user image can be
    // chosen, so the dialog starts on that source whatever the button says.
    if (m_pUserTool == nullptr && CVrxPToolBar::DefaultImageOf(pButton->commandId) < 0)
        m_bUserImage = TRUE;
    // The command manager can hide a menu item's image while the button's own imageShown is still
    // set; OnOK writes the choice back there.
    if (bMenuItem && CVrxPCommandManager::Get().IsShownWithoutImage(pButton->commandId))
        m_bShowImage = FALSE;
    // Menu items and buttons with their text below start with text shown, which matches
    // OnInitDialog disabling image only for them.
    m_bShowText = bMenuItem || (pButton->textBelow ? TRUE : pButton->textShown);
}

// m_pickerButtons owns the buttons and the picker was given the same pointers, so the picker is
// emptied before they are deleted.
CVrxPButtonLookDialog::~CVrxPButtonLookDialog()
{
    m_picker.Clear();
    while (!m_pickerButtons.IsEmpty())
        delete m_pickerButtons.RemoveHead();
}

// New and Edit change the list itself, so a borrowed list can be picked from but leaves both
// buttons disabled.
BOOL CVrxPButtonLookDialog::OwnsUserImages() const
{
    return m_pUserImages != nullptr && !m_pUserImages->IsBorrowed();
}

BOOL CVrxPButtonLookDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog())
        return FALSE;
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != nullptr && pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    m_userImageRadio.SubclassDlgItem(VrxPIdcUserImage, this);
    m_defaultImageRadio.SubclassDlgItem(VrxPIdcDefaultImage, this);
    m_defaultImagePlace.SubclassDlgItem(VrxPIdcDefaultImagePlace, this);
    m_textEdit.SubclassDlgItem(VrxPIdcButtonText, this);
    m_newButton.SubclassDlgItem(VrxPIdcNewImage, this);
    m_picker.SubclassDlgItem(VrxPIdcImagePicker, this);
    m_editButton.SubclassDlgItem(VrxPIdcEditImage, this);

    // Without a user image list only the default image remains; if the button has no image either,
    // both looks that need one are disabled.
    if (m_pUserImages != nullptr)
    {
        m_picker.SetImages(m_pUserImages);
        FillPicker();
        m_picker.SelectById(m_nSelectedImage);
    }
    else
    {
        m_picker.EnableWindow(FALSE);
        m_userImageRadio.EnableWindow(FALSE);
        if (m_nSelectedImage < 0)
        {
            ::EnableWindow(::GetDlgItem(m_hWnd, VrxPIdcImageOnly), FALSE);
            ::EnableWindow(::GetDlgItem(m_hWnd, VrxPIdcImageAndText), FALSE);
        }
    }
    // A locked button has the default source checked even while m_bUserImage is TRUE. OnOK takes
    // the source from the radio button, not from the member.
    const BOOL bDefaultSource = !m_bUserImage || m_pButton->locked;
    m_defaultImageRadio.SetCheck(bDefaultSource ? BST_CHECKED : BST_UNCHECKED);
    m_userImageRadio.SetCheck(bDefaultSource ? BST_UNCHECKED : BST_CHECKED);

    // Text only is also the fallback for a button that shows neither part: without an image,
    // m_bShowText is forced to TRUE.
    UINT nLook = VrxPIdcTextOnly;
    if (m_bShowImage)
        nLook = m_bShowText ? VrxPIdcImageAndText : VrxPIdcImageOnly;
    else
    {
        m_bShowText = TRUE;
        m_picker.EnableWindow(FALSE);
    }
    CheckRadioButton(VrxPIdcImageOnly, VrxPIdcImageAndText, nLook);

    m_strButtonText = m_pButton->text;
    // "Copy\tCtrl+C" splits at the tab into "Copy" for the edit box and "Ctrl+C", which OnOK joins
    // on again. The user therefore never edits the accelerator.
    const int nTab = m_strButtonText.Find('\t');
    if (nTab >= 0)
    {
        m_strAccelerator = m_strButtonText.Mid(nTab + 1);
        m_strButtonText = m_strButtonText.Left(nTab);
    }
    CFrameWnd* pFrame = m_pParentWnd != nullptr ? m_pParentWnd->GetTopLevelFrame() : nullptr;
    if (pFrame != nullptr)
        pFrame->GetMessageString(m_pButton->commandId, m_strDescription);

    if (m_bMenuItem || m_pButton->textBelow)
        ::EnableWindow(::GetDlgItem(m_hWnd, VrxPIdcImageOnly), FALSE);

    // OnPaint draws on the dialog itself, so the placeholder's rectangle is converted to dialog
    // coordinates and then trimmed to the image size. Shared images of 20 by 12 give an area of at
    // most 16 by 12, because defaultImageLimit caps each side.
    m_defaultImagePlace.GetClientRect(&m_rectDefaultImage);
    m_defaultImagePlace.MapWindowPoints(this, &m_rectDefaultImage);
    CSize sizeImage(defaultImageLimit, defaultImageLimit);
    if (CVrxPToolbarImageList* pShared = CVrxPToolBar::SharedImages())
        sizeImage = CSize(std::min(static_cast<int>(pShared->GetImageSize().cx), defaultImageLimit),
                          std::min(static_cast<int>(pShared->GetImageSize().cy), defaultImageLimit));
    m_rectDefaultImage.right = std::min(m_rectDefaultImage.right, m_rectDefaultImage.left + sizeImage.cx);
    m_rectDefaultImage.bottom = std::min(m_rectDefaultImage.bottom, m_rectDefaultImage.top + sizeImage.cy);

    // This recomputes the state of the picker and the two source buttons, so it overrides what was
    // set for them above. The look buttons disabled above are not touched by it.
    UpdateControls();
    m_textEdit.SetWindowText(m_strButtonText);
    SetDlgItemText(VrxPIdcLookDescription, m_strDescription);
    return TRUE;
}

void CVrxPButtonLookDialog::FillPicker()
{
    m_picker.Clear();
    while (!m_pickerButtons.IsEmpty())
        delete m_pickerButtons.RemoveHead();
    for (int nImage = m_nFirstImage; m_pUserImages != nullptr && nImage < m_pUserImages->GetCount(); nImage++)
    {
        CVrxPToolbarButton* pButton = new CVrxPToolbarButton(0, nImage);
        m_picker.AddButton(pButton);
        m_pickerButtons.AddTail(pButton);
    }
    m_picker.RedrawWindow();
}

void CVrxPButtonLookDialog::UpdateControls()
{
    const BOOL bLocked = m_pButton->locked;
    // The text of a user tool's menu item cannot be changed here.
    m_textEdit.EnableWindow(m_bShowText && !(m_bMenuItem && m_pUserTool != nullptr));
    // Picking needs an image to be shown, a list, the user source and an unlocked button. New also
    // needs a list that is not borrowed, and Edit a selected image on top of that.
    const BOOL bPicker = m_bShowImage && m_pUserImages != nullptr && m_bUserImage && !bLocked;
    m_picker.EnableWindow(bPicker);
    m_newButton.EnableWindow(bPicker && OwnsUserImages());
    m_editButton.EnableWindow(bPicker && OwnsUserImages() && m_nSelectedImage >= 0);
    m_userImageRadio.EnableWindow(m_bShowImage && m_pUserImages != nullptr && !bLocked);
    // For a user tool the default source stays available in every look, even on a locked button.
    m_defaultImageRadio.EnableWindow(
        m_pUserTool != nullptr ||
        (m_bShowImage && CVrxPToolBar::DefaultImageOf(m_pButton->commandId) >= 0 && !bLocked));
    // What OnPaint shows can depend on m_bShowImage, so the area is repainted after each change.
    InvalidateRect(&m_rectDefaultImage);
}

void CVrxPButtonLookDialog::SetLook(BOOL bShowImage, BOOL bShowText)
{
    m_bShowImage = bShowImage;
    m_bShowText = bShowText;
    UpdateControls();
}

void CVrxPButtonLookDialog::OnImageOnly()
{
    SetLook(TRUE, FALSE);
}

void CVrxPButtonLookDialog::OnTextOnly()
{
    SetLook(FALSE, TRUE);
}

void CVrxPButtonLookDialog::OnImageAndText()
{
    SetLook(TRUE, TRUE);
}

void CVrxPButtonLookDialog::OnUserImage()
{
    // The index held so far may belong to the default images, so it is dropped before
    // UpdateControls runs, which then disables Edit. Until a picture is picked, OnOK refuses any
    // look with an image.
    m_nSelectedImage = -1;
    m_bUserImage = TRUE;
    m_defaultImageRadio.SetCheck(BST_UNCHECKED);
    UpdateControls();
    m_picker.SelectById(-1);
}

void CVrxPButtonLookDialog::OnDefaultImage()
{
    // OnOK does not use this index for the default source; it asks DefaultImageOf again.
    m_nSelectedImage = m_pButton->GetEffectiveImage();
    m_bUserImage = FALSE;
    m_userImageRadio.SetCheck(BST_UNCHECKED);
    UpdateControls();
}

void CVrxPButtonLookDialog::OnPickerChange()
{
    const CVrxPToolbarButton* pSelected = m_picker.GetSelected();
    // Nothing selected becomes -1, which disables Edit and fails the image check in OnOK.
    m_nSelectedImage = pSelected != nullptr ? pSelected->GetEffectiveImage() : -1;
    m_editButton.EnableWindow(m_nSelectedImage >= 0 && OwnsUserImages());
}

// Either way the editor is given the caller's bitmap, and the callers put that same bitmap into
// the image list after TRUE.
BOOL CVrxPButtonLookDialog::RunImageEditor(CBitmap& bitmap, int nBitsPerPixel)
{
    if (CVrxPToolbarCustomize* pSheet = CVrxPToolbarCustomize::ActiveSheet())
        return pSheet->EditButtonImage(this, &bitmap, nBitsPerPixel);
    CVrxPEditButtonImageDialog editor(&bitmap, this, nBitsPerPixel);
    return editor.DoModal() == IDOK;
}

void CVrxPButtonLookDialog::OnEditImage()
{
    if (m_pUserImages == nullptr || m_nSelectedImage < 0)
        return;
    try
    {
        // The image is drawn into a bitmap of its own and written back only after OK, so a
        // cancelled edit leaves the list unchanged.
        const CSize size = m_pUserImages->GetImageSize();
        CClientDC dcPicker(&m_picker);
        CBitmap bitmap;
        if (!bitmap.CreateCompatibleBitmap(&dcPicker, size.cx, size.cy))
            AfxThrowResourceException();
        {
            CDC dcMemory;
            dcMemory.CreateCompatibleDC(&dcPicker);
            CBitmap* pOld = dcMemory.SelectObject(&bitmap);
            const CRect rect(0, 0, size.cx, size.cy);
            dcMemory.FillSolidRect(&rect, editBackground);
            // The list's transparent colour is switched to the fill colour for this drawing only,
            // and is put back even when BeginDraw fails, since the picker draws from the same
            // list.
            const COLORREF colorOld = m_pUserImages->ChangeTransparentColor(editBackground);
            CVrxPImageDrawState state;
            if (m_pUserImages->BeginDraw(state))
            {
                m_pUserImages->DrawImage(&dcMemory, 0, 0, m_nSelectedImage);
                m_pUserImages->EndDraw(state);
            }
            m_pUserImages->ChangeTransparentColor(colorOld);
            // The bitmap must be out of the memory DC before the editor gets it, as GDI allows a
            // bitmap in only one DC at a time.
            dcMemory.SelectObject(pOld);
        }
        if (RunImageEditor(bitmap, m_pUserImages->GetBitsPerPixel()))
        {
            // The image keeps its index, so the picker needs only a redraw and no refill.
            m_pUserImages->OverwriteImage(m_nSelectedImage, static_cast<HBITMAP>(bitmap.GetSafeHandle()));
            m_picker.RedrawWindow();
        }
    }
    catch (CException* pException)
    {
        // The exception arrives by pointer and is released with Delete. A bitmap that could not be
        // created above ends here too.
        pException->Delete();
        AfxMessageBox(VrxPIdsInternalError);
    }
}

void CVrxPButtonLookDialog::OnNewImage()
{
    if (m_pUserImages == nullptr)
        return;
    try
    {
        const CSize size = m_pUserImages->GetImageSize();
        CClientDC dcPicker(&m_picker);
        CBitmap bitmap;
        if (!bitmap.CreateCompatibleBitmap(&dcPicker, size.cx, size.cy))
        {
            AfxMessageBox(VrxPIdsCantCreateImage);
            return;
        }
        {
            CDC dcMemory;
            dcMemory.CreateCompatibleDC(&dcPicker);
            CBitmap* pOld = dcMemory.SelectObject(&bitmap);
            // A new image starts as a plain area in the button face colour, not in editBackground.
            const CRect rect(0, 0, size.cx, size.cy);
            ::FillRect(dcMemory.GetSafeHdc(), &rect, ::GetSysColorBrush(COLOR_BTNFACE));
            dcMemory.SelectObject(pOld);
        }
        if (!RunImageEditor(bitmap, m_pUserImages->GetBitsPerPixel()))
            return;
        // The image is appended only after the editor's OK. The picker has no button for the new
        // index yet, so it is refilled before that index is selected.
        const int nImage = m_pUserImages->AppendImage(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
        if (nImage < 0)
        {
            AfxMessageBox(VrxPIdsCantCreateImage);
            return;
        }
        FillPicker();
        m_picker.SelectById(nImage);
    }
    catch (CException* pException)
    {
        pException->Delete();
        AfxMessageBox(VrxPIdsInternalError);
    }
}

void CVrxPButtonLookDialog::OnOK()
{
    const BOOL bImageOnly = IsDlgButtonChecked(VrxPIdcImageOnly) == BST_CHECKED;
    const BOOL bTextOnly = IsDlgButtonChecked(VrxPIdcTextOnly) == BST_CHECKED;
    // Each part is shown unless the other one is chosen alone, so with neither button checked both
    // are TRUE.
    m_bShowImage = !bTextOnly;
    m_bShowText = !bImageOnly;
    m_bUserImage = m_userImageRadio.GetCheck() == BST_CHECKED;
    m_textEdit.GetWindowText(m_strButtonText);

    // The user source takes the picked image, and anything else the command's default. Index 0
    // lets a user tool pass the check below even when its command has no default image.
    int nImage = CVrxPToolBar::DefaultImageOf(m_pButton->commandId);
    if (m_bUserImage)
        nImage = m_nSelectedImage;
    else if (m_pUserTool != nullptr)
        nImage = 0;
    // Both checks return before the button is touched, so a refused OK keeps the dialog open and
    // the button as it was. Text only needs no image, and image only accepts an empty text.
    if (m_bShowImage && nImage < 0)
    {
        AfxMessageBox(VrxPIdsSelectImage);
        m_picker.SetFocus();
        return;
    }
    if (m_bShowText && m_strButtonText.IsEmpty())
    {
        AfxMessageBox(VrxPIdsEnterText);
        m_textEdit.SetFocus();
        return;
    }
    m_pButton->userImage = m_bUserImage;
    m_pButton->AssignImage(nImage);
    // After the image: the user's choice stands over what the image implies.
    const BOOL bShowText = m_pButton->textBelow ? m_pButton->textShown : m_bShowText;
    // A menu item keeps its own imageShown, and the image choice goes to the command manager under
    // the command id. With the text below, textShown also stays as the button had it.
    if (m_bMenuItem)
    {
        m_pButton->ChooseShownParts(m_pButton->imageShown, bShowText);
        CVrxPCommandManager::Get().SetShowImage(m_pButton->commandId, m_bShowImage, nImage);
    }
    else
        m_pButton->ChooseShownParts(m_bShowImage, bShowText);
    m_pButton->text = m_strButtonText;
    if (!m_strAccelerator.IsEmpty())
        m_pButton->text += "\t" + m_strAccelerator;
    EndDialog(IDOK);
}

void CVrxPButtonLookDialog::OnPaint()
{
    // Constructed before any return, because it is the paint DC that validates the window; without
    // it WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (m_pUserTool != nullptr)
    {
        m_pUserTool->PaintIcon(&dc, m_rectDefaultImage);
        return;
    }
    // A locked button draws itself as its bar does, image only, whatever
    // it shows there.
    if (m_pButton->locked)
    {
        // The parent may be something other than a CVrxPToolBar; the button is then drawn with a
        // null image list.
        const CVrxPToolBar* pBar = dynamic_cast<const CVrxPToolBar*>(m_pButton->parent);
        const BOOL bTextShown = m_pButton->textShown;
        const BOOL bImageShown = m_pButton->imageShown;
        // This is the caller's live button, not a copy, so both flags are changed only for the one
        // Draw call and restored straight after it.
        m_pButton->textShown = FALSE;
        m_pButton->imageShown = TRUE;
        m_pButton->Draw(&dc, m_rectDefaultImage, pBar != nullptr ? pBar->ImagesFor(*m_pButton) : nullptr, TRUE, FALSE,
                        FALSE, FALSE, TRUE);
        m_pButton->textShown = bTextShown;
        m_pButton->imageShown = bImageShown;
        return;
    }
    // For text only the list stays null and the area is left blank, as it is for a command without
    // a default image.
    CVrxPToolbarImageList* pImages = m_bShowImage ? CVrxPToolBar::SharedImages() : nullptr;
    const int nImage = CVrxPToolBar::DefaultImageOf(m_pButton->commandId);
    if (pImages == nullptr || nImage < 0)
        return;
    CVrxPImageDrawState state;
    if (pImages->BeginDraw(state, m_rectDefaultImage.Width(), m_rectDefaultImage.Height()))
    {
        pImages->DrawImage(&dc, m_rectDefaultImage.left, m_rectDefaultImage.top, nImage);
        pImages->EndDraw(state);
    }
}
