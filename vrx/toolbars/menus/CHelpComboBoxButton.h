#pragma once

// The combo box a menu bar can carry at its far end for typed help
// questions: a drop-down combo that shows its prompt while it is empty.

#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"

class CHelpComboBoxButton : public CVrxPToolbarComboBoxButton
{
    DECLARE_SERIAL(CHelpComboBoxButton)
public:
    CHelpComboBoxButton();
    // A width of 0 takes the combo's default width; a null prompt is empty.
    CHelpComboBoxButton(UINT nID, int nWidth, LPCTSTR lpszPrompt);

    // The combo's record, then the prompt.
    void Serialize(CArchive& ar) override;
    void AssignFrom(const CVrxPToolbarButton& other) override;
    CString PromptText() const override { return m_prompt; }

private:
    CString m_prompt;
};
