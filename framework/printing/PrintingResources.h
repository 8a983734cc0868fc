#pragma once

// Ids of the printing layer's own strings in the framework DLL. Included by
// Printing.rc, so only #define lines.

// No printer to print on.
#define AFX_IDP_NO_PRINTER 0xF120
// The platform's print dialog failed; %04X is its error code.
#define AFX_IDP_PRINT_DIALOG_FAILED 0xF121
// The printer refused the job or one of its pages.
#define AFX_IDP_PRINT_FAILED 0xF122
