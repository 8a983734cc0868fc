/*
 * Empties the library's shared stores and caches in a fixed sequence.
 */
#include "foundation/VrxPShutdownLibrary.h"

#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPStripStore.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPToolBar.h"

void VrxPShutdownLibrary()
{
    // This accessor starts the library if nothing has yet.
    VrxPGlobals().ReleaseResources();
    CVrxPMenuStore::Global().CloseAll();
    CVrxPToolBar::ReleaseSharedImages();
    CVrxPMenuGlyphs::ReleaseAll();
    CVrxPCommandManager::Get().Clear();
    // The exit handler in VrxPLibrary.cpp calls this again, so it must bear a repeated call.
    CVrxPKeyboardManager::ReleaseTables();
    CVrxPVisualManager::DestroyInstance(TRUE);
    CVrxPStripStore::Global().DropAll();
}
