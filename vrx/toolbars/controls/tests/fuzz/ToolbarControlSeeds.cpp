// Writes the seeds of toolbar_control_archive_fuzz with the records' own
// writers: toolbar_controls_seeds <corpus root> makes
// <corpus root>/toolbar_control_archive_fuzz/<seed>.
#include "ControlArchiveInput.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/tests/fuzz/SeedFile.h"
#include "toolbars/controls/CVrxPStoredComboBox.h"
#include "toolbars/controls/CVrxPStoredEditBox.h"

#include <cstdio>
#include <string>

namespace
{
// The flag must suit the version the header names, because the fuzz target works out its own flag
// from the header when it reads the seed.
template <typename Record, typename Flag>
void Write(const std::string& root, const char* seed, unsigned char header, Record& record, Flag flag)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        record.Serialize(ar, flag);
    }
    // Every byte starts as the header; the record then overwrites all from index 1 on, which
    // leaves the header in front.
    std::vector<unsigned char> bytes(1 + static_cast<size_t>(file.GetLength()), header);
    file.SeekToBegin();
    file.Read(bytes.data() + 1, static_cast<UINT>(bytes.size() - 1));
    WriteSeedFile(root, "toolbar_control_archive_fuzz", seed, bytes);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: toolbar_controls_seeds <corpus root>\n");
        return 2;
    }
    const std::string root = argv[1];
    CVrxPStoredComboBox combo;
    combo.selection = 1;
    combo.text = "Release";
    combo.contextMenuId = 0x8A;
    const char* entries[] = {"Debug", "Release", "Profile"};
    // Adds one data value per text, 0x100 to 0x102; the fuzz target aborts on a record whose two
    // counts differ.
    for (DWORD i = 0; i < 3; i++)
    {
        combo.entries.AddTail(entries[i]);
        combo.entryData.AddTail(0x100 + i);
    }
    Write(root, "combo-three-entries-no-workspace", ControlArchiveHeader(false, 0), combo, false);
    // Index 2 gives header byte 4 and version 0x60410.
    Write(root, "combo-three-entries-with-menu-id", ControlArchiveHeader(false, 2), combo,
          CVrxPStoredComboBox::CarriesContextMenuId(controlArchiveVersions[2]));
    CVrxPStoredComboBox empty;
    Write(root, "combo-empty", ControlArchiveHeader(false, 6), empty, true);

    CVrxPStoredEditBox edit;
    edit.text = "12*3";
    edit.contextMenuId = 0x8B;
    edit.calculator = TRUE;
    // Writes the same edit box once per version: for i = 3 the header is 7, the version 0x6071F
    // and the seed "edit-version-3".
    for (size_t i = 0; i < controlArchiveVersionCount; i++)
    {
        const std::string seed = "edit-version-" + std::to_string(i);
        Write(root, seed.c_str(), ControlArchiveHeader(true, i), edit, controlArchiveVersions[i]);
    }
    return 0;
}
