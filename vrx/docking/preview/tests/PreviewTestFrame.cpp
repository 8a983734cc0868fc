/*
 * Supplies the run-time class data that lets the view be created dynamically.
 */
#include "PreviewTestFrame.h"

IMPLEMENT_DYNCREATE(PreviewPagesView, CView)
