#pragma once

// The toolbar's own resources: the customise-mode context menu, its
// commands and the reset prompt's strings.

#define VrxPIdrCustomizeMenu 16102

#define VrxPIdResetButton 16910
#define VrxPIdCopyButtonImage 16911
#define VrxPIdDeleteButton 16912
#define VrxPIdButtonAppearance 16913
#define VrxPIdImageOnly 16914
#define VrxPIdTextOnly 16915
#define VrxPIdImageAndText 16916
#define VrxPIdStartGroup 16917
#define VrxPIdNewMenuButton 16918

#define VrxPIdsUntitled 16104
#define VrxPIdsClose 16105
#define VrxPIdsResetToolbarPrompt 16111
#define VrxPIdsExpand 16025
// The ribbon's quick access toolbar: its customise button while elements are hidden.
#define VrxPIdsMoreButtons 16026
// The tip over a popup's tear-off caption.
#define VrxPIdsDragToFloat 16028

// The chevron's popup.
#define VrxPIdsResetToolbar 17016
#define VrxPIdsToolbarOptions 17017
#define VrxPIdsAddOrRemoveButtons 17018
#define VrxPIdsButtonsOnOneRow 17027
#define VrxPIdsButtonsOnTwoRows 17028
