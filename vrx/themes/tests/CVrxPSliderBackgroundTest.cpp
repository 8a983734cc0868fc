// A slider's background is laid out from the work area's left edge, yet every
// look must leave the pixels beside the slider alone: a memory DC shared by
// several elements would otherwise lose them.

#include "themes/CVrxPVisualManager.h"

#include "docking/CVrxPBaseControlBar.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/tests/TestCanvas.h"
#include "themes/2003/CVrxPVisualManager2003.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "themes/tests/LookTestBackground.h"
#include "themes/vs2005/CVrxPVisualManagerVS2005.h"
#include "themes/winxp/CVrxPWinXPVisualManager.h"
#include "themes/xp/CVrxPVisualManagerXP.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// One look under test. The test body owns and deletes what make returns; name labels failures and
// ends the test's name, so it must be unique and hold only letters, digits and underscores.
struct SliderLook
{
    const char* name;
    CVrxPVisualManager* (*make)();
};

class SliderBackgroundTest : public ::testing::TestWithParam<SliderLook>
{
};

TEST_P(SliderBackgroundTest, StaysInsideTheSlider)
{
    VrxPGlobals().RefreshSysColors();
    std::unique_ptr<CVrxPVisualManager> look(GetParam().make());
    look->ReloadPalette();
    const CRect rectSlider(120, 6, 160, 12);
    // One manager paints both alignments, each on a fresh canvas, so the first painting cannot
    // hide a stray pixel of the second.
    for (const DWORD dwAlign : {DWORD(0x2000), DWORD(0x1000)})
    {
        TestCanvas canvas(200, 20, kBack);
        CVrxPBaseControlBar slider;
        slider.barStyle = dwAlign;
        look->PaintSliderBackground(&canvas.DC(), &slider, rectSlider, TRUE);
        // The canvas has 4000 pixels and the slider 40 * 6 = 240, so 3760 must keep the back
        // colour. PtInRect leaves out the right and bottom edges, so x = 160 and y = 12 already
        // count as outside.
        const int nOutside = 200 * 20 - rectSlider.Width() * rectSlider.Height();
        int nKept = 0;
        for (int y = 0; y < 20; y++)
            for (int x = 0; x < 200; x++)
                nKept += !rectSlider.PtInRect(CPoint(x, y)) && canvas.Pixel(x, y) == kBack;
        EXPECT_EQ(nOutside, nKept) << GetParam().name << " aligned " << std::hex << dwAlign;
        // A look that painted nothing would pass the count above, so the slider's middle pixel
        // must differ from kBack.
        EXPECT_NE(kBack, canvas.Pixel(140, 9)) << GetParam().name << ": the slider itself is painted";
    }
}

// The lambdas capture nothing and so convert to the function pointer in make. Its return type must
// match exactly, hence the casts from the derived managers to the base.
INSTANTIATE_TEST_SUITE_P(
    Looks, SliderBackgroundTest,
    ::testing::Values(SliderLook{"base", [] { return new CVrxPVisualManager(TRUE); }},
                      SliderLook{"xp", [] { return static_cast<CVrxPVisualManager*>(new CVrxPVisualManagerXP(TRUE)); }},
                      SliderLook{"winxp",
                                 [] { return static_cast<CVrxPVisualManager*>(new CVrxPWinXPVisualManager(TRUE)); }},
                      SliderLook{"2003",
                                 [] { return static_cast<CVrxPVisualManager*>(new CVrxPVisualManager2003(TRUE)); }},
                      SliderLook{"vs2005",
                                 [] { return static_cast<CVrxPVisualManager*>(new CVrxPVisualManagerVS2005(TRUE)); }},
                      SliderLook{"2007",
                                 [] { return static_cast<CVrxPVisualManager*>(new CVrxPVisualManager2007(TRUE)); }}),
    [](const ::testing::TestParamInfo<SliderLook>& info) { return std::string("look_") + info.param.name; });
} // namespace
