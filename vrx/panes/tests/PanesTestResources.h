#pragma once

#define IDD_TEST_BUTTONS 100
#define IDC_TEST_FLAT 1001
#define IDC_TEST_SEMIFLAT 1002
#define IDC_TEST_CHECK 1003
#define IDC_TEST_RADIO_A 1004
#define IDC_TEST_RADIO_B 1005
#define IDC_TEST_REPEAT 1006
#define IDC_TEST_MENU 1007
#define IDC_TEST_LINK 1008
#define IDC_TEST_PLAIN 1009
#define IDR_TEST_BUTTON_MENU 200
#define ID_TEST_FIRST 301
#define ID_TEST_SECOND 302
// Three 16 x 14 images (red, green, blue), each with a magenta corner.
#define IDB_TEST_TAB_STRIP 500
#define IDS_TEST_CONSOLE 501
#define IDS_TEST_SYMBOLS 502
