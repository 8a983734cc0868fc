/*
 * Holds the one set of marker settings, built on the first Get call and handed out by reference,
 * so changes reach every caller.
 */
#include "docking/smart/CVrxPSmartDockingOptions.h"

#include "docking/smart/CVrxPSmartDockingLayout.h"

CVrxPSmartDockingOptions& CVrxPSmartDockingOptions::Get()
{
    static CVrxPSmartDockingOptions options;
    return options;
}

void CVrxPSmartDockingOptions::UseBuiltInGroupSize()
{
    m_nGroupWidth = CVrxPSmartDockingLayout::groupWidth;
    m_nGroupHeight = CVrxPSmartDockingLayout::groupHeight;
    m_nCentralOffset = CVrxPSmartDockingLayout::groupOffset;
}
