// The planner control's clipboard: what a copy puts there, where a paste
// places it and what the parent is told, and the data a paste refuses.

#include "PlannerWindowFixture.h"

#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"

#include <cstring>
#include <string>

namespace
{
using Names = std::vector<std::string>;

// Copies what the clipboard holds in this format. An empty result stands for a clipboard that
// would not open, a missing format or a failed lock. The handle still belongs to the clipboard, so
// it is unlocked but not freed.
std::vector<BYTE> ClipboardBytes(UINT nFormat)
{
    std::vector<BYTE> bytes;
    if (!::OpenClipboard(nullptr))
        return bytes;
    if (HGLOBAL hData = ::GetClipboardData(nFormat))
    {
        if (const auto* p = static_cast<const BYTE*>(::GlobalLock(hData)))
        {
            // GlobalSize may report more than was asked for at allocation, so spare bytes can
            // follow the data and callers check only its beginning.
            bytes.assign(p, p + ::GlobalSize(hData));
            ::GlobalUnlock(hData);
        }
    }
    ::CloseClipboard();
    return bytes;
}

// Replaces the clipboard's content with one block of raw bytes, which lets a test offer data the
// planner did not write.
bool PutOnClipboard(HWND hOwner, UINT nFormat, const std::vector<BYTE>& bytes)
{
    if (!::OpenClipboard(hOwner))
        return false;
    ::EmptyClipboard();
    // A movable block of size zero has no memory to lock, so an empty payload still gets one byte.
    HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
    std::memcpy(::GlobalLock(hData), bytes.data(), bytes.size());
    ::GlobalUnlock(hData);
    // Once this succeeds the system owns the block, which is why it is not freed here.
    const bool bPlaced = ::SetClipboardData(nFormat, hData) != nullptr;
    ::CloseClipboard();
    return bPlaced;
}

// Reads the leading count of a planner stream, low byte first: 3, 0, 0, 0 gives 3. Fewer than four
// bytes give -1, which cannot be mistaken for a real count.
int32_t CountAtStart(const std::vector<BYTE>& bytes)
{
    int32_t nCount = -1;
    if (bytes.size() >= 4)
        std::memcpy(&nCount, bytes.data(), 4);
    return nCount;
}
}

class PlannerClipboardTest : public PlannerWindowTest
{
protected:
    // Goes through the control's loaded appointments, so a test calls Reload after adding and
    // before this.
    void SelectAll()
    {
        for (CVrxPAppointment* p : ctrl->Appointments())
            ctrl->SetAppointmentSelected(p, true, false);
    }

    // Asks the storage and not the view, so it also finds appointments on days that are not shown.
    // The range runs from midnight to 23:59:59 of the given day.
    std::vector<CVrxPAppointment*> StoredOn(const COleDateTime& day) const
    {
        std::vector<CVrxPAppointment*> found;
        ctrl->Storage()->Query(found, day, day + COleDateTimeSpan(0, 23, 59, 59));
        return found;
    }
};

TEST_F(PlannerClipboardTest, ACopyPutsTheCountTheObjectsAndTheDescriptionsAsText)
{
    AddAppointment(COleDateTime(2026, 5, 12, 9, 45, 0), COleDateTime(2026, 5, 12, 10, 30, 0), "stand-up");
    AddAppointment(COleDateTime(2026, 5, 12, 11, 0, 0), COleDateTime(2026, 5, 12, 12, 0, 0), "");
    AddAppointment(COleDateTime(2026, 5, 12, 13, 0, 0), COleDateTime(2026, 5, 12, 14, 0, 0), "review");
    Reload();
    // Nothing is selected yet, so both the query and the copy itself refuse.
    EXPECT_FALSE(ctrl->CanCopySelection());
    EXPECT_FALSE(ctrl->CopySelection());
    SelectAll();
    ASSERT_TRUE(ctrl->CanCopySelection());
    ASSERT_TRUE(ctrl->CopySelection());

    const std::vector<BYTE> bytes = ClipboardBytes(CVrxPPlannerManagerCtrl::ClipboardFormat());
    EXPECT_EQ(CountAtStart(bytes), 3);
    // Skips the four bytes of the count. The length 6 is passed to the expected string below
    // because the literal contains zero bytes and would otherwise end after its third character.
    const std::string header(reinterpret_cast<const char*>(bytes.data()) + 4, 6);
    EXPECT_EQ(header, std::string("\xFF\xFF\x01\x00\x10\x00", 6)) << "new class, schema 1, a 16-letter name";
    const std::vector<BYTE> text = ClipboardBytes(CF_TEXT);
    // The appointment without a description counts among the three objects but adds no line, not
    // even an empty one, to the text.
    EXPECT_STREQ(reinterpret_cast<const char*>(text.data()), "stand-up\r\nreview");
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_OWNERDISPLAY)) << "the owner offers its own display";
    EXPECT_TRUE(parent.notes.empty()) << "a copy changes nothing";
}

// The day view places by the hour: a set whose earliest start is 9:45
// pasted at 14:00 begins at 14:45; the parent is asked for each.
TEST_F(PlannerClipboardTest, APasteLandsAtTheTargetHourAndAsksForEachAppointment)
{
    AddAppointment(COleDateTime(2026, 5, 12, 9, 45, 0), COleDateTime(2026, 5, 12, 10, 30, 0), "first");
    AddAppointment(COleDateTime(2026, 5, 12, 11, 0, 0), COleDateTime(2026, 5, 12, 12, 0, 0), "second");
    Reload();
    SelectAll();
    ASSERT_TRUE(ctrl->CopySelection());
    ctrl->SwitchView(CVrxPPlannerView::typeDay, false);
    ctrl->GoToDate(COleDateTime(2026, 5, 14, 0, 0, 0), false);
    windriver::pump();
    // Switching the view and going to a date can notify the parent too, so the record is emptied
    // to leave the paste's notes alone in it.
    parent.notes.clear();
    parent.answer = [](const PlannerNote& note) {
        const auto* p = reinterpret_cast<const CVrxPAppointment*>(note.lParam);
        // The name is tested first because lParam holds an appointment only for some notes; for
        // "end" it is a flag and must not be followed. An answer of -1 refuses, 0 accepts.
        return note.name == "add" && p->GetDescription() == CString("second") ? -1 : 0;
    };

    ASSERT_TRUE(ctrl->CanPasteClipboard());
    // Refusing one of the two does not fail the paste: it returns true and the "end" note carries
    // TRUE.
    EXPECT_TRUE(ctrl->PasteAtDate(COleDateTime(2026, 5, 14, 14, 0, 0)));
    windriver::pump();
    EXPECT_EQ(parent.Names(), (Names{"begin", "add", "add", "end"}));
    EXPECT_EQ(parent.notes.front().wParam, static_cast<WPARAM>(CVrxPPlannerManagerCtrl::operationPaste));
    EXPECT_EQ(parent.notes.back().lParam, TRUE);
    const std::vector<CVrxPAppointment*> pasted = StoredOn(COleDateTime(2026, 5, 14, 0, 0, 0));
    ASSERT_EQ(pasted.size(), 1u) << "the refused one is not stored";
    EXPECT_EQ(pasted[0]->GetStart(), COleDateTime(2026, 5, 14, 14, 45, 0));
    // The 45-minute length is kept: 9:45 to 10:30 becomes 14:45 to 15:30.
    EXPECT_EQ(pasted[0]->GetFinish(), COleDateTime(2026, 5, 14, 15, 30, 0));
    EXPECT_EQ(StoredOn(COleDateTime(2026, 5, 12, 0, 0, 0)).size(), 2u) << "the originals stay";
}

TEST_F(PlannerClipboardTest, ACutCopiesThenRemovesInsideItsOperation)
{
    AddAppointment(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0), "cut me");
    Reload();
    SelectAll();
    ASSERT_TRUE(ctrl->CutSelection());
    windriver::pump();
    EXPECT_EQ(parent.Names(), (Names{"begin", "remove", "end"}));
    EXPECT_EQ(parent.notes.front().wParam, static_cast<WPARAM>(CVrxPPlannerManagerCtrl::operationCut));
    EXPECT_TRUE(StoredOn(COleDateTime(2026, 5, 12, 0, 0, 0)).empty());
    // The clipboard still holds the one appointment after the storage has lost it.
    EXPECT_EQ(CountAtStart(ClipboardBytes(CVrxPPlannerManagerCtrl::ClipboardFormat())), 1);
}

// Any program can put bytes under the planner's format: a paste of
// anything but a whole stream adds nothing and still ends its operation.
TEST_F(PlannerClipboardTest, APasteOfForeignBytesAddsNothing)
{
    // In order: no count at all, a count of three without objects, one object of a class that is
    // not an appointment, and a count of 2147483647 with two bytes behind it. Their sizes differ,
    // so the size in a failure message names the case.
    const std::vector<std::vector<BYTE>> payloads = {
        {},
        {3, 0, 0, 0},
        {1, 0, 0, 0, 0xFF, 0xFF, 1, 0, 7, 0, 'C', 'O', 'b', 'j', 'e', 'c', 't'},
        {0xFF, 0xFF, 0xFF, 0x7F, 0, 0},
    };
    for (const std::vector<BYTE>& payload : payloads)
    {
        ASSERT_TRUE(PutOnClipboard(parent.GetSafeHwnd(), CVrxPPlannerManagerCtrl::ClipboardFormat(), payload));
        parent.notes.clear();
        EXPECT_FALSE(ctrl->PasteAtDate(COleDateTime(2026, 5, 12, 9, 0, 0))) << payload.size();
        windriver::pump();
        EXPECT_EQ(parent.Names(), (Names{"begin", "end"})) << payload.size();
        EXPECT_EQ(parent.notes.back().lParam, FALSE);
        EXPECT_TRUE(StoredOn(COleDateTime(2026, 5, 12, 0, 0, 0)).empty());
    }
}

TEST_F(PlannerClipboardTest, AReadOnlyControlCopiesButNeitherCutsNorPastes)
{
    AddAppointment(COleDateTime(2026, 5, 12, 9, 0, 0), COleDateTime(2026, 5, 12, 10, 0, 0), "kept");
    Reload();
    SelectAll();
    ctrl->SetReadOnly(true);
    EXPECT_TRUE(ctrl->CanCopySelection());
    EXPECT_FALSE(ctrl->CanCutSelection());
    EXPECT_FALSE(ctrl->CutSelection());
    // Puts planner data on the clipboard, so the paste refused below fails for being read-only and
    // not for want of data.
    ASSERT_TRUE(ctrl->CopySelection());
    EXPECT_FALSE(ctrl->CanPasteClipboard());
    EXPECT_FALSE(ctrl->PasteAtDate(COleDateTime(2026, 5, 13, 9, 0, 0)));
    windriver::pump();
    // A read-only refusal comes before the operation starts, so not even "begin" and "end" are
    // sent, unlike for a paste of foreign bytes.
    EXPECT_TRUE(parent.notes.empty());
    EXPECT_EQ(StoredOn(COleDateTime(2026, 5, 12, 0, 0, 0)).size(), 1u);
    EXPECT_TRUE(StoredOn(COleDateTime(2026, 5, 13, 0, 0, 0)).empty());
}
