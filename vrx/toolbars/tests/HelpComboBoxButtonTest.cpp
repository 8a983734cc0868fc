// The menu bar's help combo goes through a stored state as its own class,
// prompt and all, and copies its prompt with the rest of the button.

#include "toolbars/menus/CHelpComboBoxButton.h"

#include "files/CArchive.h"
#include "files/CMemFile.h"

#include <gtest/gtest.h>

#include <memory>

TEST(HelpComboBoxButtonTest, ComesBackFromAStoredStateWithItsPrompt)
{
    CHelpComboBoxButton help(777, 180, "Type a question for help");
    EXPECT_EQ(CString("Type a question for help"), help.PromptText());
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<const CObject*>(&help);
    }
    file.SeekToBegin();
    CObject* pRead = nullptr;
    {
        CArchive ar(&file, CArchive::load);
        ar >> pRead;
    }
    std::unique_ptr<CObject> owned(pRead);
    const CHelpComboBoxButton* pHelp = dynamic_cast<const CHelpComboBoxButton*>(pRead);
    ASSERT_NE(nullptr, pHelp) << "read back as the help combo, not refused as an unknown class";
    EXPECT_EQ(777u, pHelp->commandId);
    EXPECT_EQ(CString("Type a question for help"), pHelp->PromptText());

    CHelpComboBoxButton copy;
    EXPECT_TRUE(copy.PromptText().IsEmpty());
    copy.AssignFrom(help);
    EXPECT_EQ(CString("Type a question for help"), copy.PromptText());
    EXPECT_TRUE(CHelpComboBoxButton(1, 0, nullptr).PromptText().IsEmpty()) << "a null prompt is empty";
}
