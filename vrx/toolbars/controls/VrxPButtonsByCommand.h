#pragma once

// The buttons of one command on every live toolbar.

#include "core/CObject.h"

#include <vector>

class CVrxPToolbarButton;

// Buttons of the class or one derived from it, in the bars' order.
std::vector<CVrxPToolbarButton*> VrxPCollectButtonsByCommand(UINT nID, const CRuntimeClass* pClass);
