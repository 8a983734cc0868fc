#pragma once

// Parts and states of the system's visual-style classes that the Windows XP
// look draws with.

// Rebar
const int kRebarGripper = 1;
const int kRebarGripperVert = 2;
// Toolbar
const int kToolbarButton = 1;
const int kToolbarSeparator = 5;
const int kToolbarSeparatorVert = 6;
// Tab
const int kTabItem = 1;
const int kTabPane = 9;
// Header
const int kHeaderItem = 1;
// Button
const int kButtonPush = 1;
// Spin
const int kSpinUp = 1;
const int kSpinDown = 2;
const int kSpinUpHorz = 3;
const int kSpinDownHorz = 4;
// Explorer bar
const int kExplorerHeaderBackground = 1;
const int kExplorerHeaderClose = 2;
const int kExplorerHeaderPin = 3;
const int kExplorerNormalGroupBackground = 5;
const int kExplorerNormalGroupExpand = 6;
const int kExplorerNormalGroupCollapse = 7;
const int kExplorerNormalGroupHead = 8;
const int kExplorerSpecialGroupBackground = 9;
const int kExplorerSpecialGroupExpand = 10;
const int kExplorerSpecialGroupCollapse = 11;
const int kExplorerSpecialGroupHead = 12;
// Window
const int kWindowSmallCaption = 2;
const int kCaptionActive = 1;
const int kCaptionInactive = 2;
const int kWindowMdiMinButton = 16;
const int kWindowSmallCloseButton = 19;
const int kWindowMdiCloseButton = 20;
const int kWindowMdiRestoreButton = 22;
// Status bar
const int kStatusPane = 1;
// Combo box
const int kComboDropButton = 1;

// The states most classes share.
const int kStateNormal = 1;
const int kStateHot = 2;
const int kStatePressed = 3;
const int kStateDisabled = 4;
const int kStateChecked = 5;
const int kStateHotChecked = 6;
