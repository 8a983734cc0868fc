#pragma once

// The ribbon's own string resources.
#define IDS_VRXP_RIBBON_SEPARATOR 17095
