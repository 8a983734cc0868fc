#pragma once

#include "dialogs/CPropertySheet.h"

// A property sheet living as a child control of a dialog (the sheet's
// child form): the tab strip fills it, and each page keeps its place under
// the tabs and takes the strip's width and the height left below it, less
// the strip's edges.
class FRAMEWORK_API CPropertySheetCtrl : public CPropertySheet
{
    DECLARE_DYNAMIC(CPropertySheetCtrl)
public:
    CPropertySheetCtrl(LPCTSTR lpszCaption, CWnd* pParentWnd, UINT iSelectPage = 0);

    // Over the rectangle of the parent's client area; FALSE when the sheet
    // or a page could not be made.
    BOOL Create(const CRect& rect, UINT nID);

protected:
    CRect PageArea() const override;
};
