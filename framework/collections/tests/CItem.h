#pragma once

#include "core/CObject.h"

// An object the typed pointer collections hold.
class CItem : public CObject
{
public:
    explicit CItem(int nValue) : m_nValue(nValue) {}
    int m_nValue;
};
