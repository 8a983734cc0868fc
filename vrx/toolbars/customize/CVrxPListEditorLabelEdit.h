#pragma once

// The list editor's row editor: the list view's label edit, subclassed
// while a row is edited, with the editor's browse button. The list view
// resizes its label edit as the text grows; while editing, the size is
// kept so the button stays where it was put.

#include "panes/edits/CVrxPBrowseEdit.h"

class CVrxPListEditor;

class CVrxPListEditorLabelEdit : public CVrxPBrowseEdit
{
public:
    CVrxPListEditorLabelEdit() = default;

    // The button runs the owner's row browse, then the edit has the focus
    // again (when it is still there).
    void OnBrowse() override;

    BOOL editing = FALSE;
    CVrxPListEditor* owner = nullptr;

protected:
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);

    DECLARE_MESSAGE_MAP()
};
