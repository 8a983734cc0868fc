#pragma once

// The colour dialog's Standard page: a honeycomb of colours and a row of
// greys.

#include "dialogs/CPropertyPage.h"
#include "panes/colours/CVrxPColorSelectorCtrl.h"

class CVrxPColorsDialog;

class CColorPage1 : public CPropertyPage
{
    DECLARE_DYNCREATE(CColorPage1)
public:
    CColorPage1();

    BOOL OnInitDialog() override;

    CVrxPColorsDialog* dialog;
    CVrxPColorSelectorCtrl hexagons;
    CVrxPColorSelectorCtrl greys;

protected:
    afx_msg void OnHexagonPicked();
    afx_msg void OnGreyPicked();
    afx_msg void OnDoubleClicked();

    DECLARE_MESSAGE_MAP()
};
