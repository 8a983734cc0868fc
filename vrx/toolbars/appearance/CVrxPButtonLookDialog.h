#pragma once

// How one toolbar or menu button looks: image only, text only or both, its
// text, and whether its image is the command's default image or one of the
// user images, which New... and Edit... create and change in the image
// editor. OK writes the choice into the button (and, for a menu item, into
// the command manager); Cancel leaves the button alone, but images made or
// edited stay in the user image list.

#include "collections/CList.h"
#include "controls/CButton.h"
#include "controls/CEdit.h"
#include "controls/CStatic.h"
#include "dialogs/CDialog.h"
#include "strings/CRect.h"
#include "toolbars/appearance/CVrxPImagePicker.h"

class CBitmap;
class CVrxPToolbarButton;
class CVrxPToolbarImageList;
class CVrxPUserTool;

class CVrxPButtonLookDialog : public CDialog
{
    DECLARE_DYNAMIC(CVrxPButtonLookDialog)
public:
    // The default image is shown no larger than this.
    static constexpr int defaultImageLimit = 16;
    // The background a user image is edited on.
    static constexpr COLORREF editBackground = RGB(192, 192, 192);

    CVrxPButtonLookDialog(CVrxPToolbarButton* pButton, CVrxPToolbarImageList* pUserImages, CWnd* pParent,
                          int nFirstImage, BOOL bMenuItem);
    ~CVrxPButtonLookDialog() override;

    BOOL OnInitDialog() override;

    CVrxPImagePicker& Picker() { return m_picker; }
    int GetSelectedImage() const { return m_nSelectedImage; }
    BOOL ShowsImage() const { return m_bShowImage; }
    BOOL ShowsText() const { return m_bShowText; }
    BOOL UsesUserImage() const { return m_bUserImage; }
    const CRect& DefaultImageRect() const { return m_rectDefaultImage; }

protected:
    void OnOK() override;
    void FillPicker();
    void UpdateControls();
    // The editor on the bitmap, through the open customise sheet when there
    // is one; TRUE after OK.
    BOOL RunImageEditor(CBitmap& bitmap, int nBitsPerPixel);

    afx_msg void OnImageOnly();
    afx_msg void OnTextOnly();
    afx_msg void OnImageAndText();
    afx_msg void OnUserImage();
    afx_msg void OnDefaultImage();
    afx_msg void OnPickerChange();
    afx_msg void OnNewImage();
    afx_msg void OnEditImage();
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    BOOL OwnsUserImages() const;
    void SetLook(BOOL bShowImage, BOOL bShowText);

    CButton m_userImageRadio;
    CButton m_defaultImageRadio;
    CStatic m_defaultImagePlace;
    CEdit m_textEdit;
    CButton m_newButton;
    CVrxPImagePicker m_picker;
    CButton m_editButton;
    CString m_strButtonText;
    CString m_strDescription;
    CVrxPToolbarButton* m_pButton;
    CVrxPToolbarImageList* m_pUserImages;
    int m_nFirstImage;
    CList<CVrxPToolbarButton*, CVrxPToolbarButton*> m_pickerButtons;
    int m_nSelectedImage;
    BOOL m_bShowImage;
    BOOL m_bShowText;
    BOOL m_bMenuItem;
    BOOL m_bUserImage;
    CRect m_rectDefaultImage;
    CString m_strAccelerator;
    CVrxPUserTool* m_pUserTool;
};
