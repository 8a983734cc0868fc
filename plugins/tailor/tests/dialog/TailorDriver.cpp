// Drives korvo.exe with tailor.dll from outside, as a user would: types an
// image path, analyses it, reads the block grid, opens the customer
// configuration, edits a block's fields, chooses a file row and the output,
// generates, and compares the new image with one the test builds from the
// same inputs through the cores. --shot=<file.bmp> names the picture of the
// main view; the customer configuration's and the simulated box's pictures
// go beside it.

#include "BlockFieldEditor.h"
#include "BlockScript.h"
#include "ConfigGeneration.h"
#include "FlashImageAnalysis.h"
#include "HiddenProgram.h"
#include "ImageBuilder.h"
#include "NewFlashImage.h"
#include "PresetPacker.h"
#include "KorvoProcess.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

using namespace windriver;

namespace {

const char kKorvoExe[] = "..\\dist\\korvo.exe";
const char kTailorDll[] = "..\\dist\\tailor.dll";
const char kTitle[] = "TAILOR";
const char kVersion[] = "BOX-V2.5";
const uint32_t kImageSize = 0x100000;

// Control ids of the view and the dialogs, as a user meets them.
const int kImagePath = 2020;
const int kAnalyse = 2018;
const int kBrowseImage = 2019;
const int kClear = 2021;
const int kBlockCount = 2004;
const int kExpert = 2051;
const int kScriptPath = 2023;
const int kSoftwareVersion = 2005;
const int kStart = 2044;
const int kExport = 2046;
const int kOutputPath = 2000;
const int kGenerate = 2045;
// Grid cells count up from here, ten ids to a row: row 3, column 5 is 10000 + 30 + 5 = 10035. A
// column number must therefore stay below 10.
const int kFirstCell = 10000;

// Covers the EM values that the customer configuration test looks for: kernel with 0 and serial
// with 3 appear among the field blocks, logo with 1 gets a file row. The \\n in serial's text
// reaches the script as a backslash and an n, not as a line break.
const char kScript[] =
    "FLASH=1048576\n"
    "ID=0x10\nname=kernel\nEM=0\nOFFSET=16\n"
    "##[speed][0][0][8],[mode][2][8][3][0][7][1]##\n"
    "ID=0x11\nname=logo\nEM=1\nOFFSET=0\n"
    "ID=0\nname=serial\nEM=3\nOFFSET=32\n"
    "##[serial][0][0][16][Serial number\\nof the box]##\n";

// The simulated set-top box's flash as zim's dump brings it home; the
// driver's script writes it beside the driver.
const char kBoxImage[] = "stbsim-flash.bin";

// Unlike kScript, which lies beside the image as a file, this script travels inside one: gzip
// packs it and dm_image stores it as the "toolcfg" block.
const char kSheetScript[] =
    "CFGHEADER=toolcfg\n"
    "SHEETID=2\nSHEETINFO=[Name][Value][Min][Max][Desc]\n"
    "BLOCKINFO=[kernel]\nOFFSET=0\nEM=0\nINDEX=10\n"
    "##[speed][0][0][8];\n";

std::string g_shot = "tailor.bmp";

// These offsets and lengths are repeated in fixture_image and in the grid test's expected texts,
// so they have to change together. The checksum 0x0BADF00D shows up there as "0BADF00D",
// kNoCrcWord as "4352434E".
std::vector<FlashBlockEntry> fixture_entries()
{
  using image_builder::entry;
  FlashBlockEntry fonts = entry(0x12, 0x40000, 0x1000, "fonts");
  fonts.alignment = kAlignTo64K;
  return { entry(0x01, 0x10000, 0x40, "ssdata", 0x0BADF00D), entry(0x10, 0x20000, 0x4000, "kernel"),
           entry(0x11, 0x30000, 0x800, "logo", kNoCrcWord), fonts };
}

// A 1 MB bank-form image whose "ssdata" block carries the version text.
std::vector<uint8_t> fixture_image()
{
  std::vector<uint8_t> image =
      image_builder::bank_image(kImageSize, 0x800, fixture_entries(), 0x400, 0x200);
  image_builder::fill_pattern(image, 0x10000, 0x40, 1);
  // Comes after the pattern fill, which would overwrite it. sizeof takes the closing 0 along, nine
  // bytes for "BOX-V2.5", so the text ends before the filler behind it.
  std::memcpy(&image[0x10000], kVersion, sizeof kVersion);
  image_builder::fill_pattern(image, 0x20000, 0x4000, 2);
  image_builder::fill_pattern(image, 0x30000, 0x800, 3);
  image_builder::fill_pattern(image, 0x40000, 0x1000, 4);
  image_builder::fill_pattern(image, 0x400, 0x200, 5);
  return image;
}

std::vector<uint8_t> read_bytes(const std::string& path)
{
  const std::string text = read_file(path);
  return std::vector<uint8_t>(text.begin(), text.end());
}

// A 1 MB DM-form image: one header at 0x1000 with "ssdata", "kernel" and,
// when given, the packed spreadsheet script as "toolcfg".
std::vector<uint8_t> dm_image(const std::vector<uint8_t>& packed_script)
{
  using image_builder::entry;
  // Entry offsets count from the header at 0x1000: 0x100 puts ssdata at 0x1100, 0x200 puts kernel
  // at 0x1200 and 0x800 puts toolcfg at 0x1800. kernel ends at 0x1600, so the script does not
  // touch it.
  std::vector<FlashBlockEntry> entries = { entry(0x01, 0x100, 0x40, "ssdata"), entry(0x10, 0x200, 0x400, "kernel") };
  if (!packed_script.empty())
    entries.push_back(entry(0x20, 0x800, static_cast<uint32_t>(packed_script.size()), "toolcfg"));
  std::vector<uint8_t> image(kImageSize, 0);
  image_builder::place_dm_header(image, 0x1000, 0x400000, entries);
  std::memcpy(&image[0x1100], kVersion, sizeof kVersion);
  image_builder::fill_pattern(image, 0x1200, 0x400, 6);
  std::copy(packed_script.begin(), packed_script.end(), image.begin() + 0x1800);
  return image;
}

std::vector<uint8_t> logo_file()
{
  // 0x900 bytes, longer than the 0x800 of the fixture's logo, so generating has to store a larger
  // block and change its length field.
  std::vector<uint8_t> bytes(0x900);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<uint8_t>(i * 5 + 1);
  return bytes;
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes)
{
  // The unnamed stream is closed when the statement ends, so korvo.exe finds the whole file.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<uint8_t> bytes_of(const std::string& text)
{
  return std::vector<uint8_t>(text.begin(), text.end());
}

// What the dialogs should write: the fixture analysed, kernel's fields set to
// 171 and choice 3, logo replaced by the row file.
std::vector<uint8_t> golden_image(const std::string& image_path, const std::string& logo_path)
{
  FlashImageAnalysis analysis;
  EXPECT_TRUE(analysis.analyse(fixture_image(), image_path, false).ok());
  std::istringstream script(kScript);
  BlockScript blocks;
  EXPECT_TRUE(blocks.parse(script, kImageSize).ok());
  // The editor works on analysis.image itself, so write_back has to come before source.bytes takes
  // the image; otherwise 171 and choice 3 would be missing from the golden bytes.
  BlockFieldEditor editor(analysis.image.edit(), analysis.bank_entries, blocks.blocks[0]);
  EXPECT_EQ(2u, editor.load().loaded);
  FieldInput speed;
  speed.text = "171";
  FieldInput mode;
  // The same index that the test sets with CB_SETCURSEL in the field editor; the two must change
  // together.
  mode.selected = 3;
  EXPECT_EQ(kTailorDone, editor.write_back({ speed, mode }));

  ConfigGeneration generation(blocks.blocks);
  GenerationRequest request;
  // Reads the logo from disk, so the caller must have written that file before.
  EXPECT_TRUE(generation.read_files({ logo_path }, "", "", request).ok());
  GenerationImage source;
  source.bytes = analysis.image;
  source.entries = analysis.bank_entries;
  source.bank_header_position = analysis.bank_header_position;
  source.config_length = analysis.config_length;
  GenerationResult result = generation.generate(source, request);
  EXPECT_TRUE(result.ok());
  return result.image.bytes;
}

// Answers the process's message box that shows over an open dialog.
std::string answer_message_box_over(DWORD process, HWND dialog, DWORD limit_ms)
{
  // Dialog and message box share the class #32770, so the dialog is told apart by its handle. If
  // no box comes in time, the text "<no message box>" goes back and makes the caller's comparison
  // fail.
  HWND box = wait_for(
      [process, dialog] {
        for (HWND window : top_windows(process)) {
          if (window != dialog && class_of(window) == "#32770")
            return window;
        }
        return HWND(NULL);
      },
      limit_ms);
  if (box == NULL)
    return "<no message box>";
  const std::string text = message_box_text(box);
  press_button(box, IDOK);
  // Waits until the box is gone, so that a search that follows cannot find it again.
  wait_until([box] { return !::IsWindow(box); });
  return text;
}

std::string sibling_shot(const std::string& suffix)
{
  std::string path = g_shot;
  // The suffix goes before the extension: "tailor.bmp" with "_config" becomes "tailor_config.bmp".
  // The name needs a dot, since substr throws when given npos as its start.
  std::size_t dot = path.rfind('.');
  return path.substr(0, dot) + suffix + path.substr(dot);
}

// One korvo.exe serves all tests, and its view keeps its state between them. Googletest runs them
// in the order they are written unless told to shuffle: the first analyses the fixture image, the
// export and generate tests build on that, and the later ones clear the view themselves. Run
// alone, those two would find no analysed image.
class TailorInKorvo : public ::testing::Test {
protected:
  static void SetUpTestSuite()
  {
    s_folder = make_folder(program_folder() + "tailor-e2e", { program_folder() + kTailorDll });
    s_image_path = s_folder + "box.bin";
    write_file(s_image_path, fixture_image());
    // The script's file name is the version text inside the image. No test types this path, yet
    // the customer configuration is expected to show this script's blocks, so the two names have
    // to match.
    write_file(s_folder + kVersion, bytes_of(kScript));
    s_korvo = new KorvoProcess;
    // Nothing is asserted here; if the program or its window does not appear, SetUp reports it for
    // each test.
    if (s_korvo->start(kKorvoExe, s_folder) && s_korvo->wait_for_main_window() != NULL) {
      // Room for the block grid in the pictures.
      ::ShowWindow(s_korvo->main_window(), SW_MAXIMIZE);
      if (HWND child = wait_for([] { return s_korvo->child_titled(kTitle); }))
        ::SendMessageA(s_korvo->mdi_client(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child), 0);
    }
  }

  static void TearDownTestSuite()
  {
    delete s_korvo;
    s_korvo = nullptr;
  }

  void SetUp() override
  {
    ASSERT_NE(nullptr, s_korvo->main_window()) << "korvo.exe did not show its main window";
    HWND child = wait_for([] { return s_korvo->child_titled(kTitle); });
    ASSERT_NE(nullptr, child) << "no child window titled " << kTitle;
    HWND edit = wait_for([child] { return find_descendant(child, kImagePath); });
    ASSERT_NE(nullptr, edit);
    // Each test gets a new fixture object, so the form is looked up anew. It has to be the direct
    // parent of the controls, because GetDlgItem searches direct children only.
    m_view = ::GetParent(edit);
  }

  // Clear runs no dialog of its own, so it can be pressed and waited for:
  // a posted click would land after text typed just behind it.
  void clear_view() const
  {
    ::SendMessageA(m_view, WM_COMMAND, MAKEWPARAM(kClear, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(m_view, kClear)));
  }

  // Gives NULL when the grid has no such cell. Tests use that both to wait for the last row and to
  // prove that no further one follows.
  HWND cell(int row, int column) const { return ::GetDlgItem(m_view, kFirstCell + 10 * row + column); }
  std::string item_text(HWND dialog, int id) const { return text_of(::GetDlgItem(dialog, id)); }

  static std::string s_folder;
  static std::string s_image_path;
  static KorvoProcess* s_korvo;
  HWND m_view = NULL;
};

std::string TailorInKorvo::s_folder;
std::string TailorInKorvo::s_image_path;
KorvoProcess* TailorInKorvo::s_korvo = nullptr;

}  // namespace

TEST_F(TailorInKorvo, AnalysesTheTypedImageAndShowsItsBlockTable)
{
  set_edit_text(m_view, kImagePath, s_image_path);
  press_button(m_view, kAnalyse);
  // press_button does not wait for the analysis, so the last cell of the last row is taken as the
  // sign that the grid is complete.
  ASSERT_TRUE(wait_until([this] { return cell(3, 5) != NULL; })) << "no grid after the analysis";

  // The first four columns come from fixture_entries: id, length, checksum and name. Lengths are
  // hexadecimal and padded to eight places, so 0x40 becomes six blanks and "40".
  const char* expected[4][6] = {
    { "01", "      40", "0BADF00D", "ssdata", "01020304", "2010-05-17 1" },
    { "10", "    4000", "11223344", "kernel", "01020304", "2010-05-17 1" },
    { "11", "     800", "4352434E", "logo", "01020304", "2010-05-17 1" },
    { "12", "    1000", "11223344", "fonts", "01020304", "2010-05-17 1" },
  };
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 6; ++column)
      EXPECT_EQ(expected[row][column], text_of(cell(row, column))) << row << ", " << column;
  }
  EXPECT_EQ(NULL, cell(4, 0));
  EXPECT_EQ("4", item_text(m_view, kBlockCount));
  EXPECT_EQ(kVersion, item_text(m_view, kSoftwareVersion));
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(m_view, kAnalyse)));
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(m_view, kBrowseImage)));

  RECT header;
  RECT third;
  ::GetWindowRect(::GetDlgItem(m_view, 2038), &header);
  ::GetWindowRect(cell(3, 2), &third);
  // 84 pixels for four rows makes 21 each; row 0 already lies one row below the header.
  EXPECT_EQ(header.top + 84, third.top) << "the cell of row 3 lies four rows below its header";
  EXPECT_TRUE(save_settled_screen(g_shot));
}

TEST_F(TailorInKorvo, ExportWithoutAnOutputPathIsRefused)
{
  press_button(m_view, kExport);
  EXPECT_EQ("Please select a file to be exported!", answer_message_box(s_korvo->process_id()));
}

TEST_F(TailorInKorvo, GeneratesTheCustomerConfiguration)
{
  const std::string logo_path = s_folder + "logo.bin";
  const std::string output_path = s_folder + "new.bin";
  write_file(logo_path, logo_file());
  ::DeleteFileA(output_path.c_str());

  press_button(m_view, kStart);
  const DWORD process = s_korvo->process_id();
  HWND config = wait_for([process] { return find_top_window(process, "#32770", "Customer Config"); });
  ASSERT_NE(nullptr, config) << "the customer configuration did not open";
  // Ids run in groups: 20000 up for blocks edited by fields, 20100 for file rows, 20200 for their
  // paths and 20300 for the "...." controls. The script has one file block, so 20101 must not
  // exist.
  EXPECT_EQ("kernel", item_text(config, 20000));
  EXPECT_EQ("serial", item_text(config, 20001));
  EXPECT_EQ("logo", item_text(config, 20100));
  EXPECT_EQ("....", item_text(config, 20300));
  EXPECT_EQ(NULL, ::GetDlgItem(config, 20101));

  press_button(config, 20000);
  HWND editor = wait_for([process] { return find_top_window(process, "#32770", "kernel"); });
  ASSERT_NE(nullptr, editor) << "the field editor did not open";
  EXPECT_EQ("speed", item_text(editor, 30000));
  EXPECT_EQ("mode", item_text(editor, 30001));
  // Field n has its caption at 30000 + n and its input at 31000 + n: an edit for speed, a combo
  // box for mode. CB_SETCURSEL sends no CBN_SELCHANGE, so the choice has to be picked up from the
  // control itself.
  set_edit_text(editor, 31000, "171");
  ::SendMessageA(::GetDlgItem(editor, 31001), CB_SETCURSEL, 3, 0);
  press_button(editor, IDOK);
  EXPECT_TRUE(wait_until([editor] { return !::IsWindow(editor); }));

  set_edit_text(config, 20200, logo_path);
  set_edit_text(config, kOutputPath, output_path);
  EXPECT_TRUE(save_settled_screen(sibling_shot("_config")));

  press_button(config, kGenerate);
  // The part after << runs only when the wait fails; it then fetches and closes the message box
  // that held Generate up.
  ASSERT_TRUE(wait_until([config] { return !::IsWindow(config); }))
      << "Generate did not finish: " << answer_message_box(process, IDOK, 1000);
  const std::string written = read_file(output_path);
  const std::vector<uint8_t> golden = golden_image(s_image_path, logo_path);
  ASSERT_EQ(golden.size(), written.size());
  EXPECT_TRUE(std::memcmp(golden.data(), written.data(), golden.size()) == 0) << "the new image differs";
  // kernel starts at 0x20000 and the script says OFFSET=16, so speed lands at 0x20010. The cast is
  // needed because 171 in a signed char reads as -85.
  EXPECT_EQ(171, static_cast<uint8_t>(written[0x20010]));
  // logo is entry 2 of the header at 0x800: 12 bytes, two entries of 48 and 8 more lead to its
  // length at 0x874. It must now hold the row file's size instead of 0x800.
  EXPECT_EQ(0x900u, FlashBlockEntry::read_u32(reinterpret_cast<const uint8_t*>(written.data()) + 0x800 + 12 + 2 * 48 + 8));
}

// In a window lower than the form's template, but high enough for what it
// shows before an analysis, the form has no scroll bar; the block table
// that the analysis shows needs one.
TEST_F(TailorInKorvo, TheFormScrollsOnlyOverWhatItShows)
{
  clear_view();
  HWND child = s_korvo->child_titled(kTitle);
  ::SendMessageA(s_korvo->mdi_client(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0);
  ::SetWindowPos(child, NULL, 0, 0, 900, 320, SWP_NOZORDER | SWP_NOMOVE);
  const auto vertical_bar = [this] { return (::GetWindowLongA(m_view, GWL_STYLE) & WS_VSCROLL) != 0; };
  ::Sleep(300);
  // Absence cannot be waited for, as wait_until would succeed at once on the old state. The pause
  // before this gives a bar caused by the resize time to appear.
  EXPECT_FALSE(vertical_bar()) << "a scroll bar over the hidden part of the template";
  set_edit_text(m_view, kImagePath, s_image_path);
  press_button(m_view, kAnalyse);
  EXPECT_TRUE(wait_until(vertical_bar)) << "no scroll bar over the block table";
  clear_view();
  EXPECT_TRUE(wait_until([&] { return !vertical_bar(); }));
  ::SendMessageA(s_korvo->mdi_client(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child), 0);
}

TEST_F(TailorInKorvo, ClearEmptiesTheGridAndEnablesTheAnalysis)
{
  clear_view();
  ASSERT_TRUE(wait_until([this] { return cell(0, 0) == NULL; }));
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(m_view, kAnalyse)));
  EXPECT_EQ("", item_text(m_view, kImagePath));
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(m_view, kStart)));
}

TEST_F(TailorInKorvo, InExpertModeTheScriptIsChosenByTheUser)
{
  clear_view();
  ::SendMessageA(::GetDlgItem(m_view, kExpert), BM_SETCHECK, BST_CHECKED, 0);
  // BM_SETCHECK sends the form no click notification, so expert mode can take effect only when a
  // later step, such as the analysis, reads the box.
  set_edit_text(m_view, kImagePath, s_image_path);
  press_button(m_view, kAnalyse);
  ASSERT_TRUE(wait_until([this] { return cell(0, 0) != NULL; }));
  EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(m_view, kScriptPath)));
  EXPECT_EQ("", item_text(m_view, kScriptPath));
  press_button(m_view, kStart);
  EXPECT_EQ("Please select script file!", answer_message_box(s_korvo->process_id()));
  ::SendMessageA(::GetDlgItem(m_view, kExpert), BM_SETCHECK, BST_UNCHECKED, 0);
  // Unchecking is just as silent, so it takes Clear to hide the script path again and leave normal
  // mode to the tests that follow.
  clear_view();
  EXPECT_TRUE(wait_until([this] { return !::IsWindowVisible(::GetDlgItem(m_view, kScriptPath)); }));
}

TEST_F(TailorInKorvo, AnImageWithoutItsSpreadsheetScriptCannotBeParsed)
{
  const std::string path = s_folder + "plain-dm.bin";
  write_file(path, dm_image({}));
  clear_view();
  set_edit_text(m_view, kImagePath, path);
  press_button(m_view, kAnalyse);
  // The empty script leaves two blocks, so this is the grid's last cell and row 2 must not exist.
  ASSERT_TRUE(wait_until([this] { return cell(1, 5) != NULL; }));
  EXPECT_EQ(NULL, cell(2, 0));
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(m_view, kExport))) << "the DM form has no configuration area";
  press_button(m_view, kStart);
  EXPECT_EQ("Wrong binary file, can not parse it!", answer_message_box(s_korvo->process_id()));
}

TEST_F(TailorInKorvo, TheImagesSpreadsheetScriptIsUnpackedParsedAndHandedOn)
{
  const std::string script = s_folder + "sheet.cfg";
  write_file(script, bytes_of(kSheetScript));
  ::DeleteFileA((script + ".gz").c_str());
  // gzip puts sheet.cfg.gz in the place of sheet.cfg. With -f it overwrites without asking, a
  // question nobody could answer in a hidden window.
  ASSERT_TRUE(run_hidden_and_wait("\"" + program_folder() + "..\\dist\\gzip.exe\" -f \"" + script + "\""));
  const std::string path = s_folder + "script-dm.bin";
  write_file(path, dm_image(read_bytes(script + ".gz")));

  clear_view();
  set_edit_text(m_view, kImagePath, path);
  press_button(m_view, kAnalyse);
  ASSERT_TRUE(wait_until([this] { return cell(2, 3) != NULL; }));
  EXPECT_EQ("toolcfg", text_of(cell(2, 3)));
  press_button(m_view, kStart);

  // Past the script, the workbook needs the spreadsheet program: where none
  // answers, its absence is what stops the start.
  const DWORD process = s_korvo->process_id();
  // Looks for the titled dialog first and falls back to any dialog, so a message box that stops
  // the start ends the wait too.
  HWND next = wait_for([process] {
    HWND dialog = find_top_window(process, "#32770", "New Format");
    return dialog != NULL ? dialog : find_dialog(process);
  });
  ASSERT_NE(nullptr, next);
  if (text_of(next) == "New Format") {
    // The workbook went out unchanged, so the new image is the analysed one
    // with its blocks laid out again.
    const std::string output_path = s_folder + "new-dm.bin";
    ::DeleteFileA(output_path.c_str());
    set_edit_text(next, 2000, output_path);
    press_button(next, 2001);
    // The message box opens over the New Format dialog, whose handle is passed so that it is not
    // mistaken for the box.
    EXPECT_EQ("The New Flash File Created Successful!", answer_message_box_over(process, next, 60000));
    FlashImageAnalysis analysis;
    ASSERT_TRUE(analysis.analyse(read_bytes(path), path, false).ok());
    NewFlashImage golden;
    // The expected bytes come from a fresh analysis of the input file, laid out without the
    // workbook in between.
    ASSERT_TRUE(golden.lay_out(analysis.record_copy, analysis.image).ok());
    EXPECT_TRUE(read_bytes(output_path) == golden.image) << "the new image differs";
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(next, 2001))) << "save stays disabled";
    press_button(next, IDCANCEL);
  } else {
    EXPECT_EQ("Couldn't start Excel and get Application object.", answer_message_box(process));
    EXPECT_EQ("Wrong binary file, can not create xls!", answer_message_box(process));
  }
}

// The box's own image carries its spreadsheet script and preset table: the
// workbook goes out through the spreadsheet program and comes back unchanged,
// so the new image holds the same blocks, the preset table packed anew.
TEST_F(TailorInKorvo, TheSimulatedBoxsImageGoesThroughTheWorkbookIntoANewImage)
{
  const std::string path = s_folder + "box-dump.bin";
  ASSERT_TRUE(::CopyFileA((program_folder() + kBoxImage).c_str(), path.c_str(), FALSE)) << "no image of the box";
  clear_view();
  set_edit_text(m_view, kImagePath, path);
  press_button(m_view, kAnalyse);
  ASSERT_TRUE(wait_until([this] { return cell(10, 5) != NULL; })) << "no grid after the analysis";
  EXPECT_EQ(NULL, cell(11, 0));
  EXPECT_EQ("11", item_text(m_view, kBlockCount));
  EXPECT_EQ("STBSIM-SW 1.0.0", item_text(m_view, kSoftwareVersion));
  const char* names[] = { "boot", "ssdata", "toolcfg", "preset", "irkey", "syscfg",
                          "hwinfo", "logo", "kernel", "rootfs", "userdb" };
  for (int row = 0; row < 11; ++row) {
    EXPECT_EQ(names[row], text_of(cell(row, 3))) << row;
    EXPECT_EQ("2024-03-18 0", text_of(cell(row, 5))) << row;
  }
  EXPECT_TRUE(save_settled_screen(sibling_shot("_box")));

  press_button(m_view, kStart);
  const DWORD process = s_korvo->process_id();
  HWND dialog = wait_for([process] {
    HWND made = find_top_window(process, "#32770", "New Format");
    return made != NULL ? made : find_dialog(process);
  }, 60000);
  ASSERT_NE(nullptr, dialog) << "neither the New Format dialog nor a message";
  // Unlike the test before, a message box here is a failure, and its text goes into the report.
  ASSERT_EQ("New Format", text_of(dialog)) << message_box_text(dialog);

  const std::string output_path = s_folder + "box-new.bin";
  ::DeleteFileA(output_path.c_str());
  set_edit_text(dialog, 2000, output_path);
  press_button(dialog, 2001);
  EXPECT_EQ("The New Flash File Created Successful!", answer_message_box_over(process, dialog, 60000));
  press_button(dialog, IDCANCEL);

  FlashImageAnalysis before;
  FlashImageAnalysis after;
  ASSERT_TRUE(before.analyse(read_bytes(path), path, false).ok());
  ASSERT_TRUE(after.analyse(read_bytes(output_path), output_path, false).ok());
  ASSERT_EQ(before.records.size(), after.records.size());
  // The packer reuses its working files in s_folder, so each unpacked table is kept in a vector of
  // its own before the next run replaces them.
  PresetPacker packer(s_folder, run_hidden_and_wait);
  // The workbook must not move anything: blocks keep their header position and offset, and outside
  // preset also their data and checksum. preset is packed anew and its packed bytes may differ, so
  // its tables are compared after unpacking.
  for (std::size_t i = 0; i < before.records.size(); ++i) {
    const BlockRecord& old_block = before.records[i];
    const BlockRecord& new_block = after.records[i];
    EXPECT_EQ(old_block.entry.name_text(), new_block.entry.name_text());
    EXPECT_EQ(old_block.header_position, new_block.header_position) << old_block.entry.name_text();
    EXPECT_EQ(old_block.entry.offset, new_block.entry.offset) << old_block.entry.name_text();
    if (old_block.entry.name_text() != "preset") {
      EXPECT_TRUE(old_block.data == new_block.data) << old_block.entry.name_text();
      EXPECT_EQ(old_block.entry.crc, new_block.entry.crc) << old_block.entry.name_text();
      continue;
    }
    std::vector<uint8_t> old_table;
    std::vector<uint8_t> new_table;
    ASSERT_TRUE(packer.unpack_preset(old_block.data.bytes(), old_table).ok());
    ASSERT_TRUE(packer.unpack_preset(new_block.data.bytes(), new_table).ok());
    EXPECT_TRUE(old_table == new_table) << "the preset table changed on its way through the workbook";
  }
}

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has taken its own options out of argv by now, and the rest is searched for the
  // picture name. This has to come before the tests run, since they read g_shot.
  g_shot = shot_path(argc, argv, g_shot);
  return RUN_ALL_TESTS();
}
