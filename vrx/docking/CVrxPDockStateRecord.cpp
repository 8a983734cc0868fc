/*
 * Parses a saved docking layout from bytes into plain records and writes such records back in the
 * same section order: fixed tabbed bars, dock list, floating frames, auto-hide bars, closed panes.
 * Reading goes through one Cursor, whose failed state is sticky and whose table numbers the
 * classes and objects in the order they come. Writer counts the same numbers as it goes, so a
 * change to the order of fields or objects on one side must be made on the other. Sliders,
 * managers and container nodes nest in one another, and a depth passed down the calls limits that
 * recursion.
 */
#include "docking/CVrxPDockStateRecord.h"

#include "docking/CVrxPStoredBarRecord.h"

#include <cstddef>
#include <map>
#include <string>

namespace
{
using Record = CVrxPDockStateRecord;

// The archive's object tags: a class written for the first time, and the
// bit that marks a reference to a class written before.
const int kNewClassTag = 0xFFFF;
// The low 15 bits carry the index: tag 0x8003 means an object of the class at index 3. The
// new-class tag has this bit set too, so it must be tested for first.
const int kClassTagBit = 0x8000;
// From this index on the archive writes a 32-bit index, which no layout
// of a few frames reaches.
const int kBigIndexTag = 0x7FFF;

// What each archive index stands for, from 1: an object (a frame or a tab
// group), or a class (one of the two frame classes, or a tab group's class
// by its name, and the schema its objects are written in).
enum class IndexedKind
{
    object,
    oneFrameClass,
    multiFrameClass,
    tabbedClass
};

// Object entries carry no schema or name; they are there because objects use up numbers too, and
// leaving one out would shift each later class reference. The name is filled for tab group classes
// only, as the two frame classes are told apart by kind.
struct Indexed
{
    IndexedKind kind = IndexedKind::object;
    int nSchema = 0;
    std::string name;
};

// Reads numbers off the stream; after the first failure every read fails,
// so a parse checks once per entry rather than per number.
class Cursor
{
public:
    // The bytes are borrowed, so the caller's buffer must outlive the cursor.
    Cursor(const BYTE* pBytes, size_t nSize) : m_pBytes(pBytes), m_nSize(nSize) {}

    // Low byte first: 2C 01 00 00 reads as 300. Assembling it byte by byte needs no alignment. On
    // failure neither the value nor the position changes.
    bool Number(int& nValue)
    {
        if (!m_bSound || m_nSize - m_nAt < 4)
            return m_bSound = false;
        const BYTE* p = m_pBytes + m_nAt;
        nValue = static_cast<int>(static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 |
                                  static_cast<DWORD>(p[2]) << 16 | static_cast<DWORD>(p[3]) << 24);
        m_nAt += 4;
        return true;
    }
    // Strict on purpose: a value other than 0 or 1 means the parse has lost its place or the data
    // is damaged, so it fails here instead of counting as true.
    bool Flag(BOOL& bValue)
    {
        int nValue = 0;
        if (!Number(nValue) || (nValue != 0 && nValue != 1))
            return m_bSound = false;
        bValue = nValue;
        return true;
    }
    // Each entry takes at least 4 bytes, so a count beyond what is left is
    // damage, not a reason to reserve memory.
    bool Count(int& nCount)
    {
        // With 10 bytes left after the count, 10 / 4 allows at most 2 entries and a count of 3 is
        // refused. Callers can therefore resize a vector by the result at once.
        if (!Number(nCount) || nCount < 0 || static_cast<size_t>(nCount) > (m_nSize - m_nAt) / 4)
            return m_bSound = false;
        return true;
    }
    bool Rectangle(RECT& rect)
    {
        int edges[4];
        for (int& edge : edges)
            if (!Number(edge))
                return false;
        // Zero width or height passes; only reversed edges are refused. The caller's rectangle is
        // assigned after the check, so a failure leaves it as it was.
        if (edges[0] > edges[2] || edges[1] > edges[3])
            return m_bSound = false;
        rect = {edges[0], edges[1], edges[2], edges[3]};
        return true;
    }
    bool Byte(int& nValue)
    {
        if (!m_bSound || m_nSize == m_nAt)
            return m_bSound = false;
        nValue = m_pBytes[m_nAt++];
        return true;
    }
    bool Word(int& nValue)
    {
        if (!m_bSound || m_nSize - m_nAt < 2)
            return m_bSound = false;
        nValue = m_pBytes[m_nAt] | m_pBytes[m_nAt + 1] << 8;
        m_nAt += 2;
        return true;
    }
    // The length is in bytes and no terminator is expected; an empty text is valid and takes no
    // bytes.
    bool Text(size_t nLength, std::string& text)
    {
        if (!m_bSound || m_nSize - m_nAt < nLength)
            return m_bSound = false;
        text.assign(reinterpret_cast<const char*>(m_pBytes + m_nAt), nLength);
        m_nAt += nLength;
        return true;
    }
    bool Skip(size_t nCount, size_t nUnit)
    {
        // Dividing what is left, rather than multiplying the count, keeps a huge count from
        // overflowing. With 7 bytes left and a unit of 2, 3 units fit and 4 are refused.
        if (!m_bSound || nCount > (m_nSize - m_nAt) / nUnit)
            return m_bSound = false;
        m_nAt += nCount * nUnit;
        return true;
    }
    // A tab window's archived state, kept as its bytes: the count of tabs,
    // each its label and five numbers, then the active tab and the location.
    bool TabData(std::vector<BYTE>& data)
    {
        const int kNumbersPerTab = 5;
        // Taken before the count is read, so that the kept bytes begin with the count and Writer
        // can put them out again unchanged.
        const size_t nStart = m_nAt;
        int nTabs = 0;
        int nValue = 0;
        if (!Count(nTabs))
            return false;
        for (int i = 0; i < nTabs; i++)
        {
            if (!SkipArchivedText())
                return false;
            for (int j = 0; j < kNumbersPerTab; j++)
                if (!Number(nValue))
                    return false;
        }
        if (!Number(nValue) || !Number(nValue))
            return false;
        // The walk above served only to find the end and check the shape; the bytes are copied
        // once it has succeeded, so a damaged block leaves the caller's data alone.
        data.assign(m_pBytes + nStart, m_pBytes + m_nAt);
        return true;
    }
    // For values that were read well but make no sense. It returns false, so a caller can write
    // "return in.Refuse()" or "condition || in.Refuse()", and each later read fails as well.
    bool Refuse() { return m_bSound = false; }
    // Bytes left over count as failure, and so does an earlier failed read, even one that happened
    // at the very end.
    bool AtEnd() const { return m_bSound && m_nAt == m_nSize; }

    // The archive's index table, which the stream's classes and objects fill
    // in the order they come, in whichever section.
    std::vector<Indexed> indexes;

private:
    // A label in the archive's string form; the wide marker comes once.
    bool SkipArchivedText()
    {
        const int kLongLength = 0xFF;
        const int kWideMarker = 0xFFFE;
        const int kLongerLength = 0xFFFF;
        size_t nUnit = 1;
        for (;;)
        {
            int nLength = 0;
            if (!Byte(nLength))
                return false;
            if (nLength < kLongLength)
                return Skip(static_cast<size_t>(nLength), nUnit);
            if (!Word(nLength))
                return false;
            if (nLength < kWideMarker)
                return Skip(static_cast<size_t>(nLength), nUnit);
            // The longest form has a 32-bit length. A negative one must be refused before the cast
            // to size_t turns it into an enormous count.
            if (nLength == kLongerLength)
                return Number(nLength) && (nLength >= 0 || Refuse()) && Skip(static_cast<size_t>(nLength), nUnit);
            // A second wide marker would otherwise double nothing and let the loop run on through
            // the data.
            if (nUnit != 1)
                return Refuse();
            nUnit = 2;
        }
    }

    const BYTE* m_pBytes;
    size_t m_nSize;
    // Never moves past m_nSize, because each read checks the room first. The unsigned subtraction
    // m_nSize - m_nAt relies on this and would wrap without it.
    size_t m_nAt = 0;
    bool m_bSound = true;
};

// Declared ahead because the readers call each other in a ring: a slider reads its manager, the
// manager its container tree, and a node of that tree its slider.
bool ReadManager(Cursor& in, Record::ManagerRecord& manager, int nDepth);

// The id of a tab group is a shared marker, so the id of its first tab follows to tell which group
// is meant. A plain pane has its id only.
bool ReadPaneEntry(Cursor& in, Record::PaneEntry& entry)
{
    if (!in.Number(entry.id))
        return false;
    return entry.id != Record::tabbedPaneId || in.Number(entry.firstTabId);
}

// A default slider is followed directly by the manager of the panes it holds; an inner one ends
// after its offsets. The depth is handed on, so that a slider inside a tree cannot start a new
// tree at depth zero.
bool ReadSlider(Cursor& in, Record::SliderRecord& slider, int nDepth)
{
    int nAlignment = 0;
    int nStyle = 0;
    if (!in.Number(nAlignment) || !in.Flag(slider.barVisible) || !in.Number(slider.id) || !in.Number(slider.step) ||
        !in.Rectangle(slider.rect) || !in.Flag(slider.visible) || !in.Number(nStyle) ||
        !in.Number(slider.thickness) || !in.Flag(slider.isDefault) || !in.Number(slider.minOffset) ||
        !in.Number(slider.maxOffset))
        return false;
    // Checked in the signed and unsigned forms they were read in, before anything is allocated.
    // The style must be exactly one of the two directions, not a combination.
    if ((static_cast<DWORD>(nAlignment) & ~Record::alignmentMask) != 0 ||
        (nStyle != int(Record::sliderHorizontal) && nStyle != int(Record::sliderVertical)) || slider.thickness < 0)
        return in.Refuse();
    slider.barAlignment = static_cast<DWORD>(nAlignment);
    slider.style = static_cast<DWORD>(nStyle);
    if (!slider.isDefault)
        return true;
    slider.manager = std::make_shared<Record::ManagerRecord>();
    return ReadManager(in, *slider.manager, nDepth);
}

// The group's first part: the count of its tabs, then their pane ids in
// tab order.
bool LoadTabIds(Cursor& in, std::vector<int>& tabIds)
{
    int nCount = 0;
    if (!in.Count(nCount))
        return false;
    // A group has at least one tab. ReadMiniFrame relies on this when it takes the front of the
    // list.
    if (nCount == 0)
        return in.Refuse();
    tabIds.resize(static_cast<size_t>(nCount));
    for (int& nId : tabIds)
        if (!in.Number(nId) || (!CVrxPTabbedPaneRecord::IsTabId(nId) && !in.Refuse()))
            return false;
    return true;
}

// Gives the class name and schema whether the class is spelled out or referred to. If the first
// group of a layout spells its class, the class gets index 1 and the group 2; the next group of
// that class then carries the tag 0x8001 and gets index 3.
bool ReadGroupClass(Cursor& in, int nTag, std::string& name, int& nSchema)
{
    if (nTag == kNewClassTag)
    {
        int nLength = 0;
        if (!in.Word(nSchema) || !in.Word(nLength) || !in.Text(static_cast<size_t>(nLength), name))
            return false;
        in.indexes.push_back({IndexedKind::tabbedClass, nSchema, name});
        return true;
    }
    const size_t nIndex = static_cast<size_t>(nTag & ~kClassTagBit);
    // Indexes count from 1 while the vector counts from 0, hence the - 1. The kind is checked too,
    // since an index in range may belong to an object or a frame class.
    if ((nTag & kClassTagBit) == 0 || nIndex == 0 || nIndex > in.indexes.size() ||
        in.indexes[nIndex - 1].kind != IndexedKind::tabbedClass)
        return in.Refuse();
    name = in.indexes[nIndex - 1].name;
    nSchema = in.indexes[nIndex - 1].nSchema;
    return true;
}

// The side bits come in as an argument because they precede these fields in the stream and the
// earlier forms have had their first word read already, as a possible class tag.
bool ReadGroupFields(Cursor& in, CVrxPTabbedPaneRecord::Fields& fields, int nAlignment)
{
    if (!in.Flag(fields.barVisible) || !in.Rectangle(fields.floatRect) || !in.Rectangle(fields.dockedRect))
        return false;
    if ((static_cast<DWORD>(nAlignment) & ~CVrxPTabbedPaneRecord::alignmentMask) != 0)
        return in.Refuse();
    fields.barAlignment = static_cast<DWORD>(nAlignment);
    return true;
}

// The earlier forms, from the side bits' high word on: the group becomes an
// object of the class those builds made groups of.
bool ReadEarlierGroup(Cursor& in, CVrxPTabbedPaneRecord& group, int nLowWord)
{
    const int kAutoDestroyOff = 0;
    const int kAutoDestroyOn = 1;
    int nHighWord = 0;
    int nStyle = 0;
    CVrxPTabbedPaneRecord::Fields fields;
    if (!in.Word(nHighWord))
        return false;
    // The two halves make up one 32-bit number, low word first: 0x1000 and then 0x0000 give
    // 0x00001000.
    const DWORD dwAlignment = static_cast<DWORD>(nLowWord) | static_cast<DWORD>(nHighWord) << 16;
    if (!ReadGroupFields(in, fields, static_cast<int>(dwAlignment)) || !in.Number(nStyle))
        return false;
    // Two earlier forms part here. A 0 or 1 is the auto-destroy flag, with the style in the next
    // number and tab data after the active tab. Another value is already the style: that form has
    // no flag, which then counts as on, and no tab data.
    const bool bCurrentForm = nStyle == kAutoDestroyOff || nStyle == kAutoDestroyOn;
    fields.autoDestroy = !bCurrentForm || nStyle == kAutoDestroyOn;
    if (bCurrentForm && !in.Number(nStyle))
        return false;
    if (!in.Number(group.activeTab) || (bCurrentForm && !in.TabData(group.tabData)))
        return false;
    // -1 stands for no active tab, so a group of three tabs accepts -1 to 2.
    if (group.activeTab < -1 || group.activeTab >= static_cast<int>(group.tabIds.size()))
        return in.Refuse();
    group.style = static_cast<DWORD>(nStyle);
    group.object = CVrxPTabbedPaneRecord::MakeObject(fields);
    return true;
}

// The word after the tab ids decides the form: side bits alone mean an earlier group, anything
// else must be a class tag. Only the latter form takes numbers in the index table.
bool ReadTabbedGroup(Cursor& in, CVrxPTabbedPaneRecord& group)
{
    int nTag = 0;
    if (!LoadTabIds(in, group.tabIds) || !in.Word(nTag))
        return false;
    // The side bits leave the low 12 bits of their first word clear, which
    // a class tag sets unless its index is a multiple of 4,096: no layout
    // holds that many frames and groups.
    if ((nTag & ~static_cast<int>(CVrxPTabbedPaneRecord::alignmentMask)) == 0)
        return ReadEarlierGroup(in, group, nTag);
    std::string name;
    int nSchema = 0;
    if (!ReadGroupClass(in, nTag, name, nSchema))
        return false;
    // The object takes its number after its class and before its fields are read, as
    // Writer::PaneField counts it.
    in.indexes.push_back({IndexedKind::object, 0, {}});
    int nAlignment = 0;
    int nStyle = 0;
    CVrxPTabbedPaneRecord::Fields fields;
    if (!in.Number(nAlignment) || !ReadGroupFields(in, fields, nAlignment) || !in.Number(fields.floating) ||
        !in.Flag(fields.autoDestroy) || !in.Number(nStyle) || !in.TabData(group.tabData))
        return false;
    // Its class is looked up as the group is made again, which has the
    // classes; a record names it whether written first or referred to.
    group.object = CVrxPTabbedPaneRecord::MakeObject(fields, name, nSchema);
    group.style = static_cast<DWORD>(nStyle);
    return true;
}

// One side of a node, or a single frame's pane. The tab group's marker is followed by the whole
// group; for another id the pointer stays null, which is how callers tell the two apart.
bool ReadPaneField(Cursor& in, int& nId, std::shared_ptr<CVrxPTabbedPaneRecord>& tabbed)
{
    if (!in.Number(nId))
        return false;
    if (nId != Record::tabbedPaneId)
        return true;
    tabbed = std::make_shared<CVrxPTabbedPaneRecord>();
    return ReadTabbedGroup(in, *tabbed);
}

bool ReadContainer(Cursor& in, Record::ContainerRecord& node, int nDepth);

// A flag precedes each child, so an absent one costs one number and leaves the pointer null.
bool ReadChild(Cursor& in, std::shared_ptr<Record::ContainerRecord>& child, int nDepth)
{
    BOOL bPresent = FALSE;
    if (!in.Flag(bPresent))
        return false;
    if (!bPresent)
        return true;
    child = std::make_shared<Record::ContainerRecord>();
    return ReadContainer(in, *child, nDepth + 1);
}

// Reads a node before its children, the first child's whole subtree before the second's. The
// position in the stream alone ties a child to its parent, so this order must match
// Writer::Container.
bool ReadContainer(Cursor& in, Record::ContainerRecord& node, int nDepth)
{
    // Tested before anything is read, so that damaged data which keeps announcing children cannot
    // exhaust the stack.
    if (nDepth > Record::maxTreeDepth)
        return in.Refuse();
    if (!ReadPaneField(in, node.firstPaneId, node.firstTabbed) ||
        !ReadPaneField(in, node.secondPaneId, node.secondTabbed) || !in.Number(node.sliderId))
        return false;
    if (node.sliderId != 0)
    {
        // An inner slider: it names itself as the node does and holds no
        // panes of its own.
        node.slider = std::make_shared<Record::SliderRecord>();
        if (!ReadSlider(in, *node.slider, nDepth))
            return false;
        // A default slider here would bring a manager of its own into the tree, and an id unlike
        // the node's would leave the two disagreeing about which slider divides the panes.
        if (node.slider->isDefault || node.slider->id != node.sliderId)
            return in.Refuse();
    }
    return ReadChild(in, node.firstChild, nDepth) && ReadChild(in, node.secondChild, nDepth);
}

// The tree comes first, then the flat list of panes. The root is one level deeper than the caller,
// so each pass through a slider and its manager still counts toward the depth limit.
bool ReadManager(Cursor& in, Record::ManagerRecord& manager, int nDepth)
{
    if (!ReadContainer(in, manager.root, nDepth + 1))
        return false;
    int nCount = 0;
    if (!in.Count(nCount))
        return false;
    manager.panes.resize(static_cast<size_t>(nCount));
    for (Record::PaneEntry& entry : manager.panes)
        if (!ReadPaneEntry(in, entry))
            return false;
    return true;
}

// The kind decides what follows, and entries carry no length, so an unknown kind cannot be skipped
// and ends the parse.
bool ReadDockEntry(Cursor& in, Record::DockEntry& entry)
{
    if (!in.Number(entry.kind))
        return false;
    if (entry.kind == Record::kindPane)
        return ReadPaneEntry(in, entry.pane);
    if (entry.kind != Record::kindSlider)
        return in.Refuse();
    // The dock list holds default sliders only; their panes follow them.
    return ReadSlider(in, entry.slider, 0) && (entry.slider.isDefault || in.Refuse());
}

// The side must be exactly one, and it is checked before the id list is sized.
bool ReadAutoHide(Cursor& in, Record::AutoHideRecord& record)
{
    int nIds = 0;
    if (!in.Number(record.id) || !in.Number(record.alignment) || !in.Flag(record.visible) || !in.Count(nIds))
        return false;
    if (!CVrxPStoredBarRecord::IsOneSide(record.alignment))
        return in.Refuse();
    record.ids.resize(static_cast<size_t>(nIds));
    for (int& nId : record.ids)
        if (!in.Number(nId))
            return false;
    return in.Rectangle(record.rect) && in.Number(record.state[0]) && in.Number(record.state[1]) &&
           in.Number(record.state[2]);
}

// Finds whether the next frame holds one pane or several, and the schema of its data. It enters a
// new class in the table but not the frame itself; the caller does that next, so that the class
// gets the lower number.
bool ReadFrameClass(Cursor& in, BOOL& bMulti, int& nFrameSchema)
{
    std::vector<Indexed>& indexes = in.indexes;
    int nTag = 0;
    if (!in.Word(nTag))
        return false;
    if (nTag == kNewClassTag)
    {
        int nSchema = 0;
        int nLength = 0;
        std::string name;
        if (!in.Word(nSchema) || !in.Word(nLength) || !in.Text(static_cast<size_t>(nLength), name))
            return false;
        // The schema chooses the field layout, so one that is neither of the two known cannot be
        // parsed further.
        if (nSchema != Record::miniFrameSchema && nSchema != Record::firstMiniFrameSchema)
            return in.Refuse();
        if (name == Record::miniFrameClass)
            bMulti = FALSE;
        else if (name == Record::multiMiniFrameClass)
            bMulti = TRUE;
        else
            return in.Refuse();
        indexes.push_back({bMulti ? IndexedKind::multiFrameClass : IndexedKind::oneFrameClass, nSchema, {}});
        nFrameSchema = nSchema;
        return true;
    }
    // Null, a frame written before or an index past the short form is no
    // new frame of a known class.
    const size_t nIndex = static_cast<size_t>(nTag & ~kClassTagBit);
    if ((nTag & kClassTagBit) == 0 || nIndex == 0 || nIndex == kBigIndexTag || nIndex > indexes.size() ||
        (indexes[nIndex - 1].kind != IndexedKind::oneFrameClass &&
         indexes[nIndex - 1].kind != IndexedKind::multiFrameClass))
        return in.Refuse();
    bMulti = indexes[nIndex - 1].kind == IndexedKind::multiFrameClass;
    nFrameSchema = indexes[nIndex - 1].nSchema;
    return true;
}

// The shorter layout has no style, button flags or tab group record: those members keep their
// defaults, and a single frame names its pane by entry only. Write puts frames out in the newer
// schema.
bool ReadFirstSchemaMiniFrame(Cursor& in, Record::MiniFrameRecord& frame)
{
    if (!in.Rectangle(frame.rect) || !in.Flag(frame.visible) || !in.Flag(frame.pinned))
        return false;
    if (!frame.multi)
        return ReadPaneEntry(in, frame.pane);
    frame.manager = std::make_shared<Record::ManagerRecord>();
    return ReadManager(in, *frame.manager, 0);
}

bool ReadMiniFrame(Cursor& in, Record::MiniFrameRecord& frame)
{
    int nSchema = 0;
    if (!ReadFrameClass(in, frame.multi, nSchema))
        return false;
    // Numbered before the frame's contents, because a tab group inside it takes the numbers that
    // follow.
    in.indexes.push_back({IndexedKind::object, 0, {}});
    if (nSchema == Record::firstMiniFrameSchema)
        return ReadFirstSchemaMiniFrame(in, frame);
    int nStyle = 0;
    int nFlags = 0;
    if (!in.Number(nStyle) || !in.Rectangle(frame.rect) || !in.Flag(frame.visible) ||
        !ReadPaneField(in, frame.pane.id, frame.tabbed) || !in.Number(nFlags) || !in.Flag(frame.pinned))
        return false;
    // A multi-pane frame's panes are in its manager; it names none itself.
    if (frame.multi && frame.pane.id != 0)
        return in.Refuse();
    frame.style = static_cast<DWORD>(nStyle);
    frame.buttonFlags = static_cast<DWORD>(nFlags);
    // The newer layout stores the whole group instead of a pane entry, so the first tab's id is
    // filled in from it and the entry reads alike for both schemas.
    if (frame.tabbed)
        frame.pane.firstTabId = frame.tabbed->tabIds.front();
    if (!frame.multi)
        return true;
    frame.manager = std::make_shared<Record::ManagerRecord>();
    return ReadManager(in, *frame.manager, 0);
}

bool ReadFixedTabbedBar(Cursor& in, Record::FixedTabbedBar& bar)
{
    return in.Number(bar.id) && in.TabData(bar.tabData);
}

// The counterpart of Cursor: it appends to one buffer and does not check values, so a record must
// already keep the rules the readers enforce if it is to be read back.
class Writer
{
public:
    void Number(int nValue)
    {
        const DWORD dw = static_cast<DWORD>(nValue);
        m_bytes.insert(m_bytes.end(), {static_cast<BYTE>(dw), static_cast<BYTE>(dw >> 8),
                                       static_cast<BYTE>(dw >> 16), static_cast<BYTE>(dw >> 24)});
    }
    void Count(size_t nCount) { Number(static_cast<int>(nCount)); }
    void Rectangle(const RECT& rect)
    {
        for (LONG edge : {rect.left, rect.top, rect.right, rect.bottom})
            Number(static_cast<int>(edge));
    }
    void PaneEntry(const Record::PaneEntry& entry)
    {
        Number(entry.id);
        if (entry.id == Record::tabbedPaneId)
            Number(entry.firstTabId);
    }
    // The default flag governs what follows. A default slider without a manager still writes an
    // empty one, since the reader goes on to parse a manager whenever the flag is 1.
    void Slider(const Record::SliderRecord& slider)
    {
        Number(static_cast<int>(slider.barAlignment));
        Number(slider.barVisible ? 1 : 0);
        Number(slider.id);
        Number(slider.step);
        Rectangle(slider.rect);
        Number(slider.visible ? 1 : 0);
        Number(static_cast<int>(slider.style));
        Number(slider.thickness);
        Number(slider.isDefault ? 1 : 0);
        Number(slider.minOffset);
        Number(slider.maxOffset);
        if (slider.isDefault)
            Manager(slider.manager ? *slider.manager : Record::ManagerRecord());
    }
    void Container(const Record::ContainerRecord& node)
    {
        PaneField(node.firstPaneId, node.firstTabbed.get());
        PaneField(node.secondPaneId, node.secondTabbed.get());
        // The id is written as 0 when the slider's record is absent; a non-zero id would make the
        // reader take the next numbers for a slider.
        Number(node.slider ? node.sliderId : 0);
        if (node.slider)
            Slider(*node.slider);
        for (const std::shared_ptr<Record::ContainerRecord>& child : {node.firstChild, node.secondChild})
        {
            Number(child ? 1 : 0);
            if (child)
                Container(*child);
        }
    }
    // A tab group without its record, or whose object names no class, is
    // written as an empty side.
    void PaneField(int nId, const CVrxPTabbedPaneRecord* pTabbed)
    {
        std::string name;
        int nSchema = 0;
        size_t nDataAt = 0;
        if (nId != Record::tabbedPaneId)
            Number(nId);
        else if (pTabbed == nullptr || !pTabbed->SplitObject(name, nSchema, nDataAt))
            Number(0);
        else
        {
            Number(nId);
            SaveTabIds(pTabbed->tabIds);
            // Looking the name up in the map creates an entry of 0 for a new class, which ClassTag
            // takes as not yet written and then replaces with the index it gives out.
            ClassTag(m_groupClasses[name], name, nSchema);
            ++m_nLastIndex;
            // Only the bytes past the object's own class header are copied. The header is written
            // anew above, because whether the class is spelled out or referred to depends on what
            // this stream already holds.
            m_bytes.insert(m_bytes.end(), pTabbed->object.begin() + static_cast<std::ptrdiff_t>(nDataAt),
                           pTabbed->object.end());
            Number(static_cast<int>(pTabbed->style));
            // No tab window's data: a tab window without tabs.
            if (!pTabbed->tabData.empty())
                Bytes(pTabbed->tabData);
            else
            {
                // These three numbers are the least that Cursor::TabData accepts. Groups read from
                // the form without tab data come through here.
                Count(0);
                Number(0);
                Number(0);
            }
        }
    }
    void SaveTabIds(const std::vector<int>& tabIds)
    {
        Count(tabIds.size());
        for (int nTabId : tabIds)
            Number(nTabId);
    }
    // A class's record the first time, a reference to it after.
    void ClassTag(int& nClassIndex, const std::string& name, int nSchema)
    {
        if (nClassIndex != 0)
        {
            Word(kClassTagBit | nClassIndex);
            return;
        }
        Word(kNewClassTag);
        Word(nSchema);
        Word(static_cast<int>(name.size()));
        m_bytes.insert(m_bytes.end(), name.begin(), name.end());
        nClassIndex = ++m_nLastIndex;
    }
    void Manager(const Record::ManagerRecord& manager)
    {
        Container(manager.root);
        Count(manager.panes.size());
        for (const Record::PaneEntry& entry : manager.panes)
            PaneEntry(entry);
    }
    void Word(int nValue)
    {
        m_bytes.insert(m_bytes.end(), {static_cast<BYTE>(nValue), static_cast<BYTE>(nValue >> 8)});
    }
    // The class tag, then the frame's own data.
    void MiniFrame(const Record::MiniFrameRecord& frame)
    {
        ClassTag(frame.multi ? m_nMultiClassIndex : m_nOneClassIndex,
                 frame.multi ? Record::multiMiniFrameClass : Record::miniFrameClass, Record::miniFrameSchema);
        // The frame's own number, taken before its pane or tree is written, as ReadMiniFrame does.
        ++m_nLastIndex;
        Number(static_cast<int>(frame.style));
        Rectangle(frame.rect);
        Number(frame.visible ? 1 : 0);
        // A multi-pane frame writes 0 whatever its pane entry says, because the reader refuses
        // such a frame with a pane of its own.
        PaneField(frame.multi ? 0 : frame.pane.id, frame.tabbed.get());
        Number(static_cast<int>(frame.buttonFlags));
        Number(frame.pinned ? 1 : 0);
        if (frame.multi)
            Manager(frame.manager ? *frame.manager : Record::ManagerRecord());
    }
    void Bytes(const std::vector<BYTE>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    // Moves the buffer out, so it must be the last call on a writer.
    std::vector<BYTE> Take() { return std::move(m_bytes); }

private:
    std::vector<BYTE> m_bytes;
    // Counts classes and objects together and must equal the size of Cursor::indexes at the same
    // point of the stream, or later class references would point at the wrong entries.
    int m_nLastIndex = 0;
    int m_nOneClassIndex = 0;
    int m_nMultiClassIndex = 0;
    std::map<std::string, int> m_groupClasses;
};
} // namespace

// Parses into a local record and moves it into this one at the end, so a failure at any point
// leaves this record unchanged. One cursor serves all sections, since a frame may refer to a class
// first written with a group in the dock list.
BOOL CVrxPDockStateRecord::Read(const BYTE* pBytes, size_t nSize, BOOL bWithClosedPanes)
{
    Cursor in(pBytes, nSize);
    CVrxPDockStateRecord read;
    int nCount = 0;
    if (!in.Count(nCount))
        return FALSE;
    read.fixedTabbedBars.resize(static_cast<size_t>(nCount));
    for (FixedTabbedBar& bar : read.fixedTabbedBars)
        if (!ReadFixedTabbedBar(in, bar))
            return FALSE;
    if (!in.Count(nCount))
        return FALSE;
    read.dockList.resize(static_cast<size_t>(nCount));
    for (DockEntry& entry : read.dockList)
        if (!ReadDockEntry(in, entry))
            return FALSE;
    if (!in.Count(nCount))
        return FALSE;
    read.miniFrames.resize(static_cast<size_t>(nCount));
    for (MiniFrameRecord& frame : read.miniFrames)
        if (!ReadMiniFrame(in, frame))
            return FALSE;
    if (!in.Count(nCount))
        return FALSE;
    read.autoHide.resize(static_cast<size_t>(nCount));
    for (AutoHideRecord& record : read.autoHide)
        if (!ReadAutoHide(in, record))
            return FALSE;
    // Without this section the stream's end is not checked either, so bytes after the auto-hide
    // bars are ignored and the closed list keeps its default.
    if (bWithClosedPanes)
    {
        if (!in.Count(nCount))
            return FALSE;
        read.closedPaneIds.resize(static_cast<size_t>(nCount));
        for (int& nId : read.closedPaneIds)
            if (!in.Number(nId))
                return FALSE;
        if (!in.AtEnd())
            return FALSE;
    }
    *this = std::move(read);
    return TRUE;
}

// The closed panes are written even when there are none, as a count of 0, so the result is read in
// full only with bWithClosedPanes set.
std::vector<BYTE> CVrxPDockStateRecord::Write() const
{
    Writer out;
    out.Count(fixedTabbedBars.size());
    for (const FixedTabbedBar& bar : fixedTabbedBars)
    {
        out.Number(bar.id);
        out.Bytes(bar.tabData);
    }
    out.Count(dockList.size());
    for (const DockEntry& entry : dockList)
    {
        // An entry whose kind is not a slider is written as a pane entry, with its kind as it
        // stands.
        out.Number(entry.kind);
        if (entry.kind == kindSlider)
            out.Slider(entry.slider);
        else
            out.PaneEntry(entry.pane);
    }
    out.Count(miniFrames.size());
    for (const MiniFrameRecord& frame : miniFrames)
        out.MiniFrame(frame);
    out.Count(autoHide.size());
    for (const AutoHideRecord& record : autoHide)
    {
        out.Number(record.id);
        out.Number(record.alignment);
        out.Number(record.visible ? 1 : 0);
        out.Count(record.ids.size());
        for (int nId : record.ids)
            out.Number(nId);
        out.Rectangle(record.rect);
        for (int nState : record.state)
            out.Number(nState);
    }
    out.Count(closedPaneIds.size());
    for (int nId : closedPaneIds)
        out.Number(nId);
    return out.Take();
}
