#pragma once
#include "PluginExports.h"

// korvo's four plug-ins are extension libraries with one view each. The
// entry points they export are shared (SingleViewPlugin.cpp); each plug-in
// gives only these two.

// The plug-in's title, its child frame's window text.
const char* plugin_title();

// Creates the plug-in's view in the host's child frame; false when it
// could not be created.
bool plugin_create_view(CWnd* child, HostSystem* system);
