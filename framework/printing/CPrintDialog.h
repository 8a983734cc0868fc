#pragma once

// The print dialog's settings that a print job fills in before the dialog
// would show: page range and the PD_ flags.

#include "core/Platform.h"

#include <commdlg.h>

class FRAMEWORK_API CPrintDialog
{
public:
    CPrintDialog();

    PRINTDLG m_pd;
};
