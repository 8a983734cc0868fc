// What portlink.dll gives korvo's shared plug-in entry points.
#include "CPortlink.h"
#include "HostSystem.h"
#include "PluginView.h"
#include "SingleViewPlugin.h"
#include "frames/CView.h"
#include "windows/FrameworkMessages.h"

const char* plugin_title()
{
  return "COM connection";
}

bool plugin_create_view(CWnd* child, HostSystem* system)
{
  CPortlink* view = create_plugin_view<CPortlink>(child, system);
  if (view == nullptr) {
    return false;
  }
  // The host's child frame is past its own initial update when the view
  // comes, so the view asks for its own; it runs once however it is asked.
  view->SendMessage(WM_INITIALUPDATE, kInitialUpdateOnce);
  return true;
}
