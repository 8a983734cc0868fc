#pragma once

// The main panel's list of recently used files: a title, then one button
// per file of the application's list, numbered, whose commands are the
// framework's recent-file commands. It is made again at every arrangement.

#include "ribbon/CVrxPRibbonButtonsGroup.h"

class CVrxPRibbonRecentFilesList : public CVrxPRibbonButtonsGroup
{
    DECLARE_DYNCREATE(CVrxPRibbonRecentFilesList)
public:
    static constexpr int compactSide = 300;
    static constexpr UINT firstFileCommand = 57616;

    explicit CVrxPRibbonRecentFilesList(LPCTSTR lpszTitle = nullptr);
    ~CVrxPRibbonRecentFilesList() override;

    CSize RegularSize(CDC* pDC) override;
    CSize CompactSize(CDC* pDC) override;
    // The items stacked from the top, each as wide as the list.
    void EnsureTexts(CDC* pDC) override;
    void Paint(CDC* pDC) override;

    void Fill();
};
