#pragma once

// A document that holds embedded objects (COleClientItem): it keeps the
// list of its items, deletes those still listed when it goes, and tells
// which of them shows in place in a view.

#include "frames/CDocument.h"

#include <vector>

class COleClientItem;
class CWnd;

class FRAMEWORK_API COleDocument : public CDocument
{
    DECLARE_DYNAMIC(COleDocument)
public:
    COleDocument();
    ~COleDocument() override;

    // Items enter and leave the list as they are made and deleted.
    void AddItem(COleClientItem* pItem);
    void RemoveItem(COleClientItem* pItem);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }

    // The item active in place in pView; null when none is.
    virtual COleClientItem* GetInPlaceActiveItem(CWnd* pView);

protected:
    // An item active in a view that left the document is deactivated: the
    // view is going.
    void OnChangedViewList() override;

private:
    std::vector<COleClientItem*> m_items;
};
