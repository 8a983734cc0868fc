#pragma once

// A toolbar's button lists hold only buttons.

#include "toolbars/CVrxPToolbarButton.h"

inline CVrxPToolbarButton* AsButton(CObject* pObject)
{
    return static_cast<CVrxPToolbarButton*>(pObject);
}

inline void DeleteButtons(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}
