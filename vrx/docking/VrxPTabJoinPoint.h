#pragma once

// Where a drop joins a docking pane's tabs by the place alone: on its
// caption or on one of its tab strips (a screen point).

#include "strings/CPoint.h"

class CVrxPDockingControlBar;

BOOL VrxPIsTabJoinPoint(const CVrxPDockingControlBar& pane, CPoint point);
