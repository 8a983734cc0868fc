/*
 * Gives names to the resource numbers the customise pages use for their dialog templates,
 * controls, strings and bitmaps. The code finds each resource by number alone, so a number changed
 * here must change in the resource script too. Control ids need to be unique only within one
 * dialog, and each resource type has its own numbering.
 */
#pragma once

// The customise sheet's page templates and their controls.

#define VrxPIddCommandsPage 16104
#define VrxPIdcCategories 16601
#define VrxPIdcCommands 16602
#define VrxPIdcDescription 16603

#define VrxPIddToolbarsPage 16105
#define VrxPIdcToolbarList 16611
#define VrxPIdcTextLabels 16612
#define VrxPIdcResetToolbar 16613
#define VrxPIdcResetAll 16614
// These three buttons are hidden unless the page allows user-defined toolbars.
#define VrxPIdcNewToolbar 16615
#define VrxPIdcRenameToolbar 16616
#define VrxPIdcDeleteToolbar 16617

#define VrxPIddToolbarName 16130
#define VrxPIdcToolbarName 16516

#define VrxPIddKeyboardPage 16136
#define VrxPIdcKeyDescription 16514
#define VrxPIdcAccelIcon 16526
#define VrxPIdcAssignedTo 16527
#define VrxPIdcAssignedToLabel 16528
#define VrxPIdcKeyCommands 16641
#define VrxPIdcAccelTables 16642
#define VrxPIdcCurrentKeys 16643
#define VrxPIdcNewShortcut 16644
#define VrxPIdcAssignShortcut 16645
#define VrxPIdcRemoveShortcut 16646
#define VrxPIdcResetShortcuts 16647

#define VrxPIdsUnassigned 16009
#define VrxPIdsDefaultAccelTable 16114
#define VrxPIdsResetKeyboardQuestion 16115

#define VrxPIddOptionsPage 16137
// The caption and line have no handler; they are named so the Options page can remove them
// together with the personalised menu options.
#define VrxPIdcPersonalCaption 16538
#define VrxPIdcPersonalLine 16539
#define VrxPIdcTooltips 16651
#define VrxPIdcShortcutKeys 16652
#define VrxPIdcLargeIcons 16653
#define VrxPIdcLook2000 16654
#define VrxPIdcRecentlyUsedFirst 16655
#define VrxPIdcFullMenusAfterDelay 16656
#define VrxPIdcResetUsage 16657

#define VrxPIdsResetUsageQuestion 16244

#define VrxPIddMousePage 16135
#define VrxPIdcMouseViews 16631
#define VrxPIdcNoDoubleClick 16632
#define VrxPIdcAssociateDoubleClick 16633
#define VrxPIdcMouseCommands 16634
// The description shares the Keyboard page's control id.
#define VrxPIdcMouseDescription VrxPIdcKeyDescription

// The list editor's caption buttons, for displays with few colours and
// with many.
#define VrxPIdsListNew 16017
#define VrxPIdsListDelete 16020
#define VrxPIdsListMoveUp 16021
#define VrxPIdsListMoveDown 16022
// The string, few-colour and high-colour ids are separate runs with gaps, such as 17055 to 17057,
// so one cannot be worked out from another by a fixed offset.
#define VrxPIdbListNew 16929
#define VrxPIdbListDelete 16930
#define VrxPIdbListMoveUp 16931
#define VrxPIdbListMoveDown 16932
#define VrxPIdbListNewHighColor 17053
#define VrxPIdbListDeleteHighColor 17054
#define VrxPIdbListMoveUpHighColor 17055
#define VrxPIdbListMoveDownHighColor 17057

// The sheet's Help button, for displays with many colours and with few.
#define VrxPIdbHelpButton 17067
#define VrxPIdbHelpButtonFewColors 16131

#define VrxPIddToolsPage 16928
#define VrxPIdcToolsList 16921
#define VrxPIdcToolCommand 16922
#define VrxPIdcToolBrowse 16923
#define VrxPIdcToolArguments 16924
#define VrxPIdcToolDirectory 16925
// The page shows each menu button once its menu has been loaded.
#define VrxPIdcToolArgumentsMenu 16989
#define VrxPIdcToolDirectoryMenu 16997
// Used when the manager has no filter of its own; its parts are separated by '|'.
#define VrxPIdsToolFilter 16023
// A format string that receives one int, the greatest number of tools.
#define VrxPIdsToolLimit 16024

#define VrxPIddMenuPage 16134
#define VrxPIdcMenuDescription 16506
#define VrxPIdcMenuIcon 16507
#define VrxPIdcContextMenuLabel 16508
#define VrxPIdcContextMenuHint 16519
#define VrxPIdcContextMenuGroup 16520
#define VrxPIdcMenuAnimationsLabel 16543
#define VrxPIdcApplicationMenus 16621
#define VrxPIdcContextMenus 16622
#define VrxPIdcResetContextMenu 16623
#define VrxPIdcResetApplicationMenu 16624
#define VrxPIdcMenuAnimations 16625
#define VrxPIdcMenuShadows 16626
#define VrxPIdsCantCustomizeMenus 16007
#define VrxPIdsResetMenuQuestion 16113
// These three share their string block with the toolbar's own strings.
#define VrxPIdsDefaultMenu 16106
// String tables are stored in blocks of 16 ids; 16106 to 16108 lie in the block from 16096 to
// 16111.
#define VrxPIdsDefaultMenuDescription 16107
#define VrxPIdsNoContextMenu 16108
