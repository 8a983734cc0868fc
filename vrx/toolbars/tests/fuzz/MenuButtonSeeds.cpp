// Writes the seeds of the menu button archive harness with the menu
// button's own writer: menu_button_seeds <corpus root> makes
// <corpus root>/menu_button_archive_fuzz/<seed>, each seed the version byte
// then a button as drag data holds it.
#include "StoredButtonSamples.h"

#include "foundation/tests/fuzz/SeedFile.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// nVersionByte: see MenuButtonArchiveFuzz.cpp.
void Write(const std::string& root, const char* seed, int nVersionByte, int nVersion, CObject& button)
{
    sampleStoredVersion = nVersion;
    std::vector<unsigned char> bytes = DragBytes(button);
    bytes.insert(bytes.begin(), static_cast<unsigned char>(nVersionByte));
    WriteSeedFile(root, "menu_button_archive_fuzz", seed, bytes);
}

CSampleButton* Item(int nCommand, const char* pszText)
{
    CSampleButton* pItem = new CSampleButton;
    pItem->record.commandId = nCommand;
    pItem->record.text = pszText;
    return pItem;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: menu_button_seeds <corpus root>\n");
        return 2;
    }
    const std::string root = argv[1];

    CSampleSubmenuButton empty;
    empty.record.text = "&Empty";
    Write(root, "no-sub-items", 0, -1, empty);

    CSampleSubmenuButton view;
    view.record.text = "&View";
    view.menu.tearOffId = 0x8100;
    view.menu.paletteMode = 1;
    view.menu.paletteRows = 3;
    view.subItems.AddTail(Item(200, "&Zoom\tCtrl+Z"));
    view.subItems.AddTail(Item(0, ""));
    CSampleSubmenuButton* pToolbars = new CSampleSubmenuButton;
    pToolbars->record.commandId = -1;
    pToolbars->record.text = "&Toolbars";
    pToolbars->subItems.AddTail(Item(201, "&Standard"));
    pToolbars->subItems.AddTail(Item(202, "&Format"));
    view.subItems.AddTail(pToolbars);
    Write(root, "nested-with-palette", 3, 0x90400, view);
    Write(root, "nested-without-palette", 2, 0x70000, view);
    Write(root, "nested-old-record", 1, CVrxPStoredButton::visibleFlagVersion, view);
    return 0;
}
