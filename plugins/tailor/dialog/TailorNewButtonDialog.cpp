/*
 * Builds a modeless dialog that edits the fields of one script block in the view's image.
 * open_field_editor() replaces whatever editor exists; build_controls() loads the fields and
 * creates one label and one value slot for each that loaded. OnOK() gathers the values, loads the
 * block again and writes them back. The pointers open_editor and closed_editor carry the object's
 * lifetime across its own handlers, so opening and closing must go through the free functions
 * here.
 */
#include "TailorNewButtonDialog.h"

#include "BlockFieldEditor.h"
#include "FieldControls.h"
#include "TailorDialog.h"
#include "TailorIds.h"

namespace {

const COLORREF kTipBackColor = 0xACF7BB;
const int kTipWidth = 200;
const int kFieldsPerRow = 4;
const int kColumnWidth = 220;
const int kFieldRowHeight = 25;

// The one open editor. OK and Cancel destroy its window from inside its own
// handlers, so the object itself goes at the next open or close.
TailorNewButtonDialog* open_editor = nullptr;
std::unique_ptr<TailorNewButtonDialog> closed_editor;

// open_editor is cleared before DestroyWindow(), so a nested call returns at once. The object is
// parked in closed_editor because the handler that called this is still running on it.
void retire_field_editor()
{
  if (open_editor == nullptr)
    return;
  TailorNewButtonDialog* editor = open_editor;
  open_editor = nullptr;
  editor->DestroyWindow();
  closed_editor.reset(editor);
}

std::string window_text(CWnd* window)
{
  // The length excludes the terminator that GetWindowText() also writes: for "abc" the buffer is 4
  // bytes, then it is cut back to 3.
  const int length = window->GetWindowTextLength();
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  window->GetWindowText(&text[0], length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

TailorNewButtonDialog::TailorNewButtonDialog(TailorDialog* view, ScriptBlock& block)
    : CDialog(IDD_FIELD_EDITOR), view_(view), block_(block)
{
}

TailorNewButtonDialog::~TailorNewButtonDialog()
{
  // The control objects go first, while their parent window may still exist. After OK or Cancel
  // the window is already gone and the check below skips it.
  labels_.clear();
  values_.clear();
  if (GetSafeHwnd() != nullptr)
    DestroyWindow();
}

BOOL TailorNewButtonDialog::OnInitDialog()
{
  CDialog::OnInitDialog();
  SetWindowText(block_.name.c_str());
  build_controls();
  return TRUE;
}

void TailorNewButtonDialog::build_controls()
{
  if (block_.em == ScriptBlock::DescribedFields) {
    EnableToolTips(TRUE);
    if (tooltip_.create(this)) {
      tooltip_.set_enabled(true);
      tooltip_.set_tip_width(kTipWidth);
      tooltip_.set_back_color(kTipBackColor);
    }
  }
  FlashImageAnalysis& analysis = view_->analysis();
  BlockFieldEditor editor(analysis.image.edit(), analysis.bank_entries, block_);
  FieldLoadResult load = editor.load();
  loaded_ = load.loaded;
  // Only the first loaded_ fields get controls, four to a row. Field 5 lands in column 1, row 1,
  // so x is 220 and y is 25: its label spans 230 to 320 and its value 335 to 447, just short of
  // the next column's label at 450.
  for (std::size_t i = 0; i < loaded_; ++i) {
    const ScriptField& field = block_.fields[i];
    const int x = kColumnWidth * static_cast<int>(i % kFieldsPerRow);
    const int y = kFieldRowHeight * static_cast<int>(i / kFieldsPerRow);
    const UINT index = static_cast<UINT>(i);
    labels_.emplace_back(create_field_static(this, kFieldLabelIdBase + index, field.name.c_str(),
                                             CRect(x + 10, y + 10, x + 100, y + 30)));
    const CRect value_rect(x + 115, y + 10, x + 227, y + 30);
    if (BlockFieldEditor::lists_choices(field)) {
      CComboBox* combo = create_field_combo(this, kFieldValueIdBase + index, value_rect);
      if (combo != nullptr) {
        const uint64_t count = BlockFieldEditor::choice_count(field);
        for (uint64_t k = 0; k < count; ++k)
          combo->AddString(std::to_string(BlockFieldEditor::choice_value(field, uint32_t(k))).c_str());
        combo->SetCurSel(static_cast<int>(BlockFieldEditor::choice_index(field)));
      }
      // A control that could not be created still takes its slot as null, so that index i means
      // the same field in values_, block_.fields and the inputs of OnOK().
      values_.emplace_back(combo);
    } else {
      CEdit* edit = create_field_edit(this, kFieldValueIdBase + index, value_rect);
      if (edit != nullptr)
        edit->SetWindowText(BlockFieldEditor::edit_text(field).c_str());
      values_.emplace_back(edit);
    }
    if (tooltip_.GetSafeHwnd() != nullptr && values_.back())
      tooltip_.add_tool(values_.back().get(), unescape_newlines(field.description).c_str(), nullptr, 0);
  }
  if (!load.message.empty())
    view_->show_error(load.message);
}

BOOL TailorNewButtonDialog::PreTranslateMessage(MSG* message)
{
  if (tooltip_.GetSafeHwnd() != nullptr)
    tooltip_.relay_event(message);
  return CDialog::PreTranslateMessage(message);
}

void TailorNewButtonDialog::OnOK()
{
  std::vector<FieldInput> inputs(loaded_);
  for (std::size_t i = 0; i < loaded_ && i < values_.size(); ++i) {
    CWnd* control = values_[i].get();
    if (control == nullptr)
      continue;
    if (BlockFieldEditor::lists_choices(block_.fields[i])) {
      const LRESULT selected = control->SendMessage(CB_GETCURSEL);
      // With nothing selected the combo returns CB_ERR, which is stored as choice 0.
      inputs[i].selected = selected == CB_ERR ? 0 : static_cast<uint32_t>(selected);
    } else {
      inputs[i].text = window_text(control);
    }
  }
  // Nothing was shown, so nothing is written.
  if (loaded_ > 0) {
    FlashImageAnalysis& analysis = view_->analysis();
    BlockFieldEditor editor(analysis.image.edit(), analysis.bank_entries, block_);
    // The editor used by build_controls() was local, so the block is loaded anew. If another
    // number of fields loads now, the inputs no longer line up with them and the write is skipped.
    // The dialog closes in either case.
    FieldLoadResult load = editor.load();
    if (load.loaded != loaded_ || editor.write_back(inputs) != kTailorDone)
      view_->show_error(load.message.empty() ? kFieldOutsideDataMessage : load.message);
  }
  retire_field_editor();
}

void TailorNewButtonDialog::OnCancel()
{
  retire_field_editor();
}

void open_field_editor(TailorDialog* view, ScriptBlock& block, CWnd* parent)
{
  close_field_editor();
  auto editor = std::make_unique<TailorNewButtonDialog>(view, block);
  if (!editor->Create(IDD_FIELD_EDITOR, parent))
    return;
  editor->ShowWindow(SW_SHOW);
  open_editor = editor.release();
}

void close_field_editor()
{
  // Deletes the editor at once, window included, so this must not be called from one of the
  // editor's own handlers; those use retire_field_editor().
  delete open_editor;
  open_editor = nullptr;
  closed_editor.reset();
}
