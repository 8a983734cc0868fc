#pragma once

// The states a ribbon element test case puts an element in, as bits.
enum
{
    hot = 1,
    pressed = 2,
    checked = 4,
    disabled = 8,
    focused = 16,
    popupOpen = 32,
    commandHot = 64,
    menuHot = 128
};
