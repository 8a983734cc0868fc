/*
 * Owns the library-wide objects in one file-local record and builds them on first demand. Most
 * accessors call VrxPStartLibrary before they return a reference, and the menu glyph accessor just
 * reads its array. The state moves from stopped through starting to started, and StopLibrary, run
 * at exit, takes it back to stopped.
 */
#include "foundation/VrxPLibrary.h"

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "foundation/CVrxPCommandManager.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/VrxPMessages.h"

#include <cstdlib>
#include <memory>

int VrxPDragThresholdX = 0;
int VrxPDragThresholdY = 0;
// Constant-initialised: valid before any constructor runs.
CRuntimeClass* VrxPAutoHideButtonClass = &CVrxPAutoHideButton::classCVrxPAutoHideButton;
CRuntimeClass* VrxPAutoHideToolBarClass = &CVrxPAutoHideToolBar::classCVrxPAutoHideToolBar;

namespace
{
enum class LibraryState
{
    stopped,
    starting,
    started
};

const int allToolBarsBlockSize = 10;

// Constant-initialised: valid before any constructor runs.
struct LibraryObjects
{
    LibraryState state = LibraryState::stopped;
    std::unique_ptr<CObList> allToolBars;
    BOOL sharedImagesInUse = FALSE;
    std::unique_ptr<CVrxPGlobals> globals;
    std::unique_ptr<CVrxPCommandManager> commandManager;
    std::unique_ptr<CVrxPToolbarImageList> menuGlyphs[CVrxPMenuGlyphs::variantCount];
};
LibraryObjects s_library;

void StopLibrary()
{
    CVrxPKeyboardManager::ReleaseTables();
    // Last list first, the reverse of the order in which VrxPStartLibrary fills the array.
    for (int i = CVrxPMenuGlyphs::variantCount - 1; i >= 0; i--)
        s_library.menuGlyphs[i].reset();
    s_library.commandManager.reset();
    s_library.globals.reset();
    // The shared resources go after the glyph lists and the global record; the flag keeps a stop
    // without a matching start from releasing them.
    if (s_library.sharedImagesInUse)
        CVrxPToolbarImageList::ReleaseShared();
    s_library.sharedImagesInUse = FALSE;
    s_library.allToolBars.reset();
    s_library.state = LibraryState::stopped;
}
} // namespace

void VrxPStartLibrary()
{
    if (s_library.state != LibraryState::stopped)
        return;
    // Set before anything is built, so an accessor called from one of the constructors below
    // returns at the guard instead of starting again.
    s_library.state = LibraryState::starting;
    VrxPRegisterMessages(&RegisterWindowMessageA);
    VrxPDragThresholdX = GetSystemMetrics(SM_CXDRAG);
    VrxPDragThresholdY = GetSystemMetrics(SM_CYDRAG);
    s_library.allToolBars.reset(new CObList(allToolBarsBlockSize));
    s_library.sharedImagesInUse = TRUE;
    // The pointer is stored after the constructor returns, so code that this constructor runs must
    // not call VrxPGlobals().
    s_library.globals.reset(new CVrxPGlobals);
    s_library.commandManager.reset(new CVrxPCommandManager);
    for (auto& list : s_library.menuGlyphs)
        list.reset(new CVrxPToolbarImageList);
    atexit(&StopLibrary);
    s_library.state = LibraryState::started;
}

BOOL VrxPLibraryStarted()
{
    // Still FALSE in the starting state, when some of the objects may not exist yet.
    return s_library.state == LibraryState::started;
}

CObList& VrxPAllToolBars()
{
    VrxPStartLibrary();
    return *s_library.allToolBars;
}

CVrxPGlobals& VrxPGlobals()
{
    VrxPStartLibrary();
    return *s_library.globals;
}

CVrxPCommandManager& CVrxPCommandManager::Get()
{
    VrxPStartLibrary();
    return *s_library.commandManager;
}

// The lists are built after the global record, whose colour refresh already
// asks them to release their images: until then there is nothing to release.
CVrxPToolbarImageList* CVrxPMenuGlyphs::List(int nVariant)
{
    // An index outside 0 to variantCount - 1 falls back to white. This accessor does not start the
    // library, so callers must expect NULL before the lists are built.
    if (nVariant < 0 || nVariant >= variantCount)
        nVariant = white;
    return s_library.menuGlyphs[nVariant].get();
}
