// What zim.dll gives korvo's shared plug-in entry points.
#include "CZimDialog.h"
#include "HostSystem.h"
#include "PluginView.h"
#include "SingleViewPlugin.h"

const char* plugin_title()
{
  return "ZIM";
}

bool plugin_create_view(CWnd* child, HostSystem* system)
{
  return create_plugin_view<CZimDialog>(child, system) != nullptr;
}
