// What seedvaults.dll gives korvo's shared plug-in entry points.
#include "PluginView.h"
#include "PresetDialog.h"
#include "SingleViewPlugin.h"

const char* plugin_title()
{
  return "Seedvaults";
}

bool plugin_create_view(CWnd* child, HostSystem* system)
{
  return create_plugin_view<CPresetDialog>(child, system) != nullptr;
}
