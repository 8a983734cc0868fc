// Writes the seeds of the menu store's harness with the stored bar's own
// writer: menu_store_seeds <corpus root> makes
// <corpus root>/menu_store_fuzz/<seed>, each seed a whole stored file.
#include "StoredButtonSamples.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/tests/fuzz/SeedFile.h"
#include "toolbars/menus/CVrxPStoredMenuBar.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// Takes the bar's stored bytes through a memory file and hands them on with nothing put in front,
// since the harness passes its whole input to Load.
void Write(const std::string& root, const char* seed, CVrxPStoredMenuBar& bar)
{
    CMemFile file;
    {
        // The archive buffers its output, so the inner scope must end and flush it before
        // GetLength is asked for the size.
        CArchive ar(&file, CArchive::store);
        bar.Store(ar);
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(file.GetLength()));
    // Storing leaves the position at the end; without the rewind, Read would get nothing and the
    // seed would be all zero bytes.
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    WriteSeedFile(root, "menu_store_fuzz", seed, bytes);
}

CSampleButton* Button(int nCommand, const char* pszText)
{
    CSampleButton* pButton = new CSampleButton;
    pButton->record.commandId = nCommand;
    pButton->record.text = pszText;
    return pButton;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: menu_store_seeds <corpus root>\n");
        return 2;
    }
    // Shared setting that must be in place before the first Write; the harness sets the same value
    // before it loads.
    sampleStoredVersion = CVrxPStoredButton::visibleFlagVersion;
    const std::string root = argv[1];

    // Nothing is set here, so the seed holds the constructor's defaults and an empty button list.
    CVrxPStoredMenuBar empty;
    Write(root, "no-buttons", empty);

    CVrxPStoredMenuBar edit;
    edit.alignment = 0x2000;
    edit.visible = 1;
    edit.buttons.AddTail(Button(100, "Cu&t\tCtrl+X"));
    edit.buttons.AddTail(Button(0, ""));
    CSampleButton* pHidden = Button(102, "&Paste");
    pHidden->record.visible = 0;
    edit.buttons.AddTail(pHidden);
    edit.title = "Edit";
    // 32767, the largest signed 16-bit value.
    edit.mruLength = 0x7FFF;
    Write(root, "edit-menu-with-hidden-item", edit);

    CVrxPStoredMenuBar submenus;
    submenus.alignment = 0x1000;
    submenus.textLabels = 1;
    // The three buttons share class, command and text and differ only in menuId: 0, 1 and 2.
    for (int i = 0; i < 3; i++)
    {
        CSampleMenuButton* pMenu = new CSampleMenuButton;
        pMenu->record.commandId = -1;
        pMenu->record.text = "More";
        pMenu->menuId = i;
        submenus.buttons.AddTail(pMenu);
    }
    submenus.mruLength = 120;
    Write(root, "repeated-submenu-class", submenus);
    return 0;
}
