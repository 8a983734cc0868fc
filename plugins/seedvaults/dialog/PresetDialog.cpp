/*
 * Runs the form that turns a source .xls into a preset file. Creating the window makes the browse
 * converter, then fills the project list, derives the project group from the selection and adds
 * the tooltips. A chosen source is loaded by the browse converter to count its rows, which bound
 * the last row the user may enter; OnGenerate checks the fields, loads the source again into a new
 * converter for the group and writes its bytes. Members and controls are kept in step by
 * UpdateData: TRUE reads the controls, FALSE writes them.
 */
#include "PresetDialog.h"
#include "AskOpenFileName.h"
#include "PresetConverterFactory.h"
#include "PresetDialogIds.h"
#include "ProjectList.h"
#include "app/AfxMessageBox.h"
#include "dialogs/CDataExchange.h"
#include "dialogs/CFileDialog.h"
#include <cstdio>
#include <cstring>
#include <vector>

IMPLEMENT_DYNCREATE(CPresetDialog, CFormView)

BEGIN_MESSAGE_MAP(CPresetDialog, CFormView)
  ON_WM_CREATE()
  ON_BN_CLICKED(IDC_GENERATE, OnGenerate)
  ON_BN_CLICKED(IDC_BROWSE_SOURCE, OnBrowseSource)
  ON_BN_CLICKED(IDC_BROWSE_TARGET, OnBrowseTarget)
  ON_BN_CLICKED(IDC_CLEAR, OnClear)
  ON_CBN_SELCHANGE(IDC_PROJECT, OnSelchangeProject)
END_MESSAGE_MAP()

namespace {

// The Windows open dialog takes pairs of strings separated by nulls and ended by an empty string:
// the last \0 and the literal's own terminator make that end. CFileDialog takes bars instead, as
// in the filter below.
constexpr char kSourceFilter[] = "xls files (*.xls)\0*.xls\0All Files (*.*)\0*.*\0";
constexpr char kTargetFilter[] = "BIN files(*.bin)|*.bin|All   files   (*.*)|*.*||";

constexpr ControlTip kControlTips[] = {
  {IDC_BROWSE_SOURCE, "Please select source .xls file you wanna generate into preset."},
  {IDC_BROWSE_TARGET, "Please select preset file name you wanna save."},
  {IDC_GENERATE, "Click here will generate preset file from input .xls file"},
  {IDC_CLEAR, "Click here to clean all content."},
};

}

// The dynamic creation macros need a constructor without arguments; system_ stays null here.
CPresetDialog::CPresetDialog() : CFormView(IDD_PRESET_DIALOG) {}

CPresetDialog::CPresetDialog(HostSystem* system) : CFormView(IDD_PRESET_DIALOG), system_(system) {}

void CPresetDialog::DoDataExchange(CDataExchange* exchange)
{
  CFormView::DoDataExchange(exchange);
  DDX_Text(exchange, IDC_SOURCE_PATH, source_path_);
  DDX_Text(exchange, IDC_TARGET_PATH, target_path_);
  DDX_Text(exchange, IDC_SHOWN_MINIMUM, shown_minimum_);
  DDX_Text(exchange, IDC_SHOWN_MAXIMUM, shown_maximum_);
  DDX_Text(exchange, IDC_LAST_ROW, last_row_);
}

int CPresetDialog::OnCreate(LPCREATESTRUCT create)
{
  if (CFormView::OnCreate(create) == -1)
    return -1;
  // The base converter is enough for load and count_data_rows. take_source uses it without a null
  // check, so it must exist before a source can be chosen.
  browse_converter_ = std::make_unique<PresetConverter>();
  return 0;
}

BOOL CPresetDialog::Create(LPCTSTR class_name, LPCTSTR window_name, DWORD style, const RECT& rect, CWnd* parent,
                           UINT id, CCreateContext* context)
{
  BOOL created = CFormView::Create(class_name, window_name, style, rect, parent, id, context);
  if (!created)
    return FALSE;
  fill_projects();
  // CB_SETCURSEL sends no selection notice, so the handler is called by hand to set the group for
  // the first project. It must follow fill_projects, which makes that selection.
  OnSelchangeProject();
  add_tooltips();
  return created;
}

std::string CPresetDialog::load_project_list()
{
  if (!settings_.set_path_if_exists(kSettingsFile))
    return kDefaultProjectList;
  return project_list_from_setting(settings_.read_key(kSeedvaultsSection, kProjectListKey));
}

void CPresetDialog::fill_projects()
{
  std::vector<std::string> names = split_project_list(load_project_list());
  SendDlgItemMessage(IDC_PROJECT, CB_RESETCONTENT);
  for (const std::string& name : names)
    SendDlgItemMessage(IDC_PROJECT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  SendDlgItemMessage(IDC_PROJECT, CB_SETCURSEL, 0);
  // With a single project there is nothing to choose.
  if (names.size() <= 1)
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PROJECT), FALSE);
}

void CPresetDialog::add_tooltips()
{
  EnableToolTips(TRUE);
  tooltip_.explain_controls(this, kControlTips, std::size(kControlTips));
}

BOOL CPresetDialog::PreTranslateMessage(MSG* message)
{
  // The tooltip sees the message first, since the base class may consume it.
  tooltip_.relay_event(message);
  return CFormView::PreTranslateMessage(message);
}

void CPresetDialog::OnSelchangeProject()
{
  // With nothing selected the group stays as it was.
  LRESULT selected = SendDlgItemMessage(IDC_PROJECT, CB_GETCURSEL);
  if (selected == CB_ERR)
    return;
  LRESULT length = SendDlgItemMessage(IDC_PROJECT, CB_GETLBTEXTLEN, WPARAM(selected));
  if (length == CB_ERR)
    return;
  // The reported length leaves out the terminator that CB_GETLBTEXT writes, hence one char more.
  std::vector<char> name(std::size_t(length) + 1, '\0');
  SendDlgItemMessage(IDC_PROJECT, CB_GETLBTEXT, WPARAM(selected), reinterpret_cast<LPARAM>(name.data()));
  // The leading :: reaches the free function, which the member of the same name hides.
  project_group_ = ::project_group(name.data(), project_group_);
}

void CPresetDialog::show_message(const std::string& text)
{
  AfxMessageBox(text.c_str(), MB_OK);
}

void CPresetDialog::OnBrowseSource()
{
  char path[kOpenFilePathSize] = {};
  if (!ask_open_file_name(m_hWnd, kSourceFilter, path))
    return;
  source_path_ = path;
  UpdateData(FALSE);
  take_source();
}

bool CPresetDialog::take_source()
{
  std::string source(static_cast<LPCTSTR>(source_path_));
  int rows = 0;
  // A failed load leaves rows at 0, so it also runs into the refusal below, which empties the
  // path.
  if (browse_converter_->load(source))
    rows = browse_converter_->count_data_rows();
  else
    show_message(kMessageUnsupportedSource);
  if (rows < kFirstPresetRow) {
    show_message(kMessageSourceWithoutRows);
    source_path_.Empty();
    shown_minimum_ = 0;
    shown_maximum_ = 0;
    UpdateData(FALSE);
    return false;
  }
  // The path and its row bound are set together: OnGenerate skips reading a source equal to
  // taken_source_ and relies on largest_last_row_ belonging to it. A source of 40 rows gives the
  // bounds 3 and 40.
  taken_source_ = source_path_;
  largest_last_row_ = rows;
  shown_maximum_ = rows;
  shown_minimum_ = kFirstPresetRow;
  UpdateData(FALSE);
  return true;
}

void CPresetDialog::OnBrowseTarget()
{
  CFileDialog dialog(FALSE, "bin", "*.bin", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kTargetFilter, this);
  if (dialog.DoModal() != IDOK)
    return;
  target_path_ = dialog.GetPathName();
  UpdateData(FALSE);
}

void CPresetDialog::OnClear()
{
  source_path_.Empty();
  target_path_.Empty();
  // Forgetting the taken source makes the same path, typed again, be read again. largest_last_row_
  // may keep its value, as it is not used before another source is taken.
  taken_source_.Empty();
  last_row_ = 0;
  shown_minimum_ = 0;
  shown_maximum_ = 0;
  UpdateData(FALSE);
}

std::unique_ptr<PresetConverter> CPresetDialog::make_group_converter() const
{
  switch (project_group_) {
  case 1:
    return SatTpProg52Factory().create();
  case 2:
    return SatTp52Factory().create();
  // Group 0, the initial one, and numbers other than 1 and 2 come here.
  default:
    return SatTpProg48Factory().create();
  }
}

void CPresetDialog::OnGenerate()
{
  if (!UpdateData(TRUE))
    return;
  // A typed source is read as a browsed one: its rows bound N.
  if (!source_path_.IsEmpty() && source_path_ != taken_source_ && !take_source())
    return;
  const char* refusal = nullptr;
  // Declared outside the branches because refusal may point into it until the message is shown.
  char range_message[128];
  if (source_path_.IsEmpty()) {
    refusal = kMessageNoSource;
  } else if (target_path_.IsEmpty()) {
    // The checks run in this order and the first that fails gives the message.
    refusal = kMessageNoTarget;
  } else if (last_row_ < kFirstPresetRow || last_row_ > largest_last_row_) {
    std::snprintf(range_message, sizeof range_message, kMessageLastRowOutOfRange, largest_last_row_);
    refusal = range_message;
  }
  if (refusal != nullptr) {
    show_message(refusal);
    UpdateData(FALSE);
    return;
  }

  std::string source(static_cast<LPCTSTR>(source_path_));
  // Opening the file for reading tells whether it can be reached before a converter is made.
  std::FILE* probe = std::fopen(source.c_str(), "rb");
  if (probe == nullptr)
    return;
  std::fclose(probe);

  std::unique_ptr<PresetConverter> converter = make_group_converter();
  if (!converter->load(source)) {
    show_message(kMessageUnsupportedSource);
    return;
  }
  std::vector<uint8_t> preset;
  int size = converter->convert(preset, last_row_);
  std::string summary;
  // Asked for after a failed conversion as well, since the summary then tells of the failure.
  converter->result_message(summary);
  // A failed conversion never opens the target, so a preset already there is not truncated.
  if (size != kConvertFailed) {
    std::string target(static_cast<LPCTSTR>(target_path_));
    std::FILE* output = std::fopen(target.c_str(), "wb");
    bool written = output != nullptr && std::fwrite(preset.data(), 1, preset.size(), output) == preset.size();
    // Closing flushes the last bytes, so an error here means the file is incomplete even if fwrite
    // reported success.
    if (output != nullptr && std::fclose(output) != 0)
      written = false;
    if (!written) {
      // The format's length counts the two characters of %s, which the path replaces, so the
      // buffer has room to spare.
      std::vector<char> text(std::strlen(kMessageTargetNotWritten) + target.size() + 1);
      std::snprintf(text.data(), text.size(), kMessageTargetNotWritten, target.c_str());
      summary = text.data();
    }
  }
  show_message(summary);
}
