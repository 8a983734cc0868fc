// What tailor.dll gives korvo's shared plug-in entry points.
#include "PluginView.h"
#include "SingleViewPlugin.h"
#include "TailorDialog.h"

const char* plugin_title()
{
  return "TAILOR";
}

bool plugin_create_view(CWnd* child, HostSystem* system)
{
  return create_plugin_view<TailorDialog>(child, system) != nullptr;
}
