/*
 * Registers the array for creation from an archive, with schema 0.
 */
#include "collections/CObArray.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)
