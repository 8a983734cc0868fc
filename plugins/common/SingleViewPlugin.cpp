// The entry points of a plug-in library with one view: its form and dialog
// templates join the framework's resource chain while it is loaded.
#include "SingleViewPlugin.h"
#include "app/ExtensionDllMain.h"

namespace {

AFX_EXTENSION_MODULE extension_module;
// Set once: a second dll_init creates nothing, whenever it comes.
bool view_created = false;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
  return AfxExtensionDllMain(extension_module, instance, reason);
}

int32_t dll_init(CWnd* child, HostSystem* system)
{
  if (!view_created) {
    view_created = plugin_create_view(child, system);
  }
  return view_created ? 1 : 0;
}

// The view belongs to the child frame, which is going and takes it along.
void dll_deinit()
{
}

const char* dll_get_title()
{
  return plugin_title();
}

int32_t dll_is_gui()
{
  return 1;
}
