/*
 * Defines what an archive needs to recreate the list, schema 0.
 */
#include "collections/CStringList.h"

IMPLEMENT_SERIAL(CStringList, CObject, 0)
