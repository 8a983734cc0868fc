#include "AboutDialog.h"
#include "ExeDirectory.h"
#include "KorvoResources.h"
#include "app/ResourceChain.h"
#include "dialogs/CDataExchange.h"
#include "strings/CString.h"

namespace {

DWORD icon_file_word(const BYTE* bytes)
{
  return DWORD(bytes[0]) | DWORD(bytes[1]) << 8 | DWORD(bytes[2]) << 16 | DWORD(bytes[3]) << 24;
}

// The image of an icon file that has the system's icon size (else its
// first), made an icon. The file: a 6-byte head whose last two bytes count
// the images, then 16 bytes per image, its width first, its byte count at 8
// and its place in the file at 12.
HICON icon_from_file(const BYTE* file, DWORD size)
{
  constexpr DWORD kHead = 6;
  constexpr DWORD kEntry = 16;
  if (file == nullptr || size < kHead) {
    return nullptr;
  }
  const int wanted = ::GetSystemMetrics(SM_CXICON);
  const DWORD count = DWORD(file[4]) | DWORD(file[5]) << 8;
  const BYTE* image = nullptr;
  DWORD image_size = 0;
  for (DWORD i = 0; i < count && kHead + kEntry * (i + 1) <= size; ++i) {
    const BYTE* entry = file + kHead + kEntry * i;
    const DWORD bytes = icon_file_word(entry + 8);
    const DWORD place = icon_file_word(entry + 12);
    if (place > size || bytes > size - place) {
      continue;
    }
    const int width = entry[0] == 0 ? 256 : entry[0];
    if (image == nullptr || width == wanted) {
      image = file + place;
      image_size = bytes;
    }
  }
  if (image == nullptr) {
    return nullptr;
  }
  return ::CreateIconFromResourceEx(const_cast<BYTE*>(image), image_size, TRUE, 0x00030000, wanted, wanted,
                                    LR_DEFAULTCOLOR);
}

HICON load_picture()
{
  HINSTANCE module = AfxGetResourceHandle();
  HRSRC found = ::FindResource(module, MAKEINTRESOURCE(IDR_KORVO_PICTURE), RT_RCDATA);
  HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
  if (loaded == nullptr) {
    return nullptr;
  }
  return icon_from_file(static_cast<const BYTE*>(::LockResource(loaded)), ::SizeofResource(module, found));
}

}  // namespace

AboutDialog::AboutDialog() : CDialog(IDD_ABOUTBOX)
{
}

AboutDialog::~AboutDialog()
{
  if (picture_ != nullptr) {
    ::DestroyIcon(picture_);
  }
}

void AboutDialog::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ABOUT_LINK, link_);
}

BOOL AboutDialog::OnInitDialog()
{
  CDialog::OnInitDialog();
  picture_ = load_picture();
  SendDlgItemMessage(IDC_ABOUT_PICTURE, STM_SETICON, reinterpret_cast<WPARAM>(picture_), 0);
  CString text;
  text.Format("%s  V%s", kProductWord, kProductVersion);
  SetDlgItemText(IDC_ABOUT_TEXT, text);
  link_.SetURL(get_exe_directory().c_str());
  return TRUE;
}
