#pragma once

// Dates as keys of the framework's hash maps: equal dates share their day
// number, so the day number is the hash.

#include "collections/ElementHelpers.h"
#include "ole/COleDateTime.h"

#include <cmath>

template <>
inline UINT HashKey<const COleDateTime&>(const COleDateTime& key)
{
    return static_cast<UINT>(static_cast<long long>(std::floor(key.m_dt)));
}
