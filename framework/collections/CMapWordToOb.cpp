/*
 * Adds run-time type data and archive creation, both under schema 0.
 */
#include "collections/CMapWordToOb.h"

IMPLEMENT_SERIAL(CMapWordToOb, CObject, 0)
