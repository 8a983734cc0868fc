#pragma once

// The edit window of an edit box button: it tells its button of focus and
// hover, and takes the clipboard keys the frame's accelerators would eat.

#include "toolbars/controls/CVrxPHostedEditField.h"

class CVrxPToolbarEditBoxButton;

class CVrxPEditBoxField : public CVrxPHostedEditField
{
public:
    explicit CVrxPEditBoxField(CVrxPToolbarEditBoxButton& owner) : m_owner(owner) {}

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void SetOwnerHot(BOOL bHot) override;
    UINT OwnerContextMenuId() const override;

    CVrxPToolbarEditBoxButton& m_owner;
};
