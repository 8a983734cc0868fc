// Writes the seeds of the docking's harnesses with the records' own writers:
// docking_seeds <corpus root> makes <corpus root>/<harness>/<seed>. For
// bar_record_fuzz each value follows its length byte, 0xFF standing for a
// missing value; app_bar_record_fuzz takes the screen's size in sixteens
// and then the values in the same form; a dock_state_fuzz seed is a byte 1 (closed panes carried)
// or 0 and the stream; for mdi_tabs_state_fuzz a byte 1 (pane ids held)
// comes before the state.
#include "collections/CStringArray.h"
#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPStoredBarRecord.h"
#include "docking/frames/CVrxPAppBarRecord.h"
#include "docking/mdi/CVrxPMDITabsState.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/tests/fuzz/SeedFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
using Record = CVrxPStoredBarRecord;
using Bytes = std::vector<BYTE>;
// A length byte of 255 would read as missing, so a written value has to stay below 255 bytes.
const BYTE missing = 0xFF;

// The harness comes last with a default, so the bar record seeds leave it out and the others must
// name theirs. Because the harness is part of the path, "partly-missing" can be used for two of
// them.
void Write(const std::string& root, const char* seed, const Bytes& bytes, const char* harness = "bar_record_fuzz")
{
    WriteSeedFile(root, harness, seed, bytes);
}

// The place's values as the bar writes them, those in leftOut missing, then
// "IsVisible" and the bar's docking archive.
Bytes Seed(const Record::Place& place, BOOL bVisible, std::initializer_list<Record::Value> leftOut = {})
{
    Bytes bytes;
    // The harness tells values apart by position alone, so they go out in the order of the
    // record's enumeration.
    for (int i = 0; i < Record::valueCount; i++)
    {
        const auto value = static_cast<Record::Value>(i);
        if (std::find(leftOut.begin(), leftOut.end(), value) != leftOut.end())
        {
            // A missing value still takes its one byte. Without it the harness would read the next
            // value in this one's place.
            bytes.push_back(missing);
            continue;
        }
        // The id must equal barId in BarRecordFuzz.cpp, which passes it to the record when it
        // reads and rewrites the values.
        const Bytes valueBytes = Record::ValueBytes(value, 59400, place);
        bytes.push_back(static_cast<BYTE>(valueBytes.size()));
        bytes.insert(bytes.end(), valueBytes.begin(), valueBytes.end());
    }
    const Bytes visible = Record::VisibleBytes(bVisible);
    bytes.push_back(static_cast<BYTE>(visible.size()));
    bytes.insert(bytes.end(), visible.begin(), visible.end());
    // The archive gets its own scope because it buffers: only its destruction brings the last
    // bytes into the file, whose length is taken next.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        Record::StoreDockingState(ar, static_cast<DWORD>(place.alignment), bVisible);
    }
    // The docking archive has no length byte, since the harness takes whatever is left of the
    // input as this part. It must therefore stay last.
    const size_t nHead = bytes.size();
    bytes.resize(nHead + static_cast<size_t>(file.GetLength()));
    // Storing left the file's position at its end, so reading without this step would yield
    // nothing.
    file.SeekToBegin();
    file.Read(bytes.data() + nHead, static_cast<UINT>(file.GetLength()));
    return bytes;
}
using State = CVrxPDockStateRecord;

// The stream is the same for both values of the flag, as Write takes no such choice. With 0 in
// front, the harness reads without the closed panes and leaves their bytes at the end unread.
Bytes StateSeed(const State& state, BOOL bWithClosedPanes)
{
    Bytes bytes{static_cast<BYTE>(bWithClosedPanes ? 1 : 0)};
    const Bytes stream = state.Write();
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    return bytes;
}

// Serves both the slider at a side's edge (bDefault TRUE) and the one between two panes. The
// thickness is fixed at 4, so the rectangle passed in should be 4 across: 160 to 164 for the left
// side's vertical slider, 150 to 154 for the horizontal one inside it.
State::SliderRecord Slider(int nId, RECT rect, DWORD dwStyle, BOOL bDefault)
{
    State::SliderRecord slider;
    slider.barVisible = TRUE;
    slider.id = nId;
    slider.rect = rect;
    slider.visible = TRUE;
    slider.style = dwStyle;
    slider.thickness = 4;
    slider.isDefault = bDefault;
    return slider;
}

// Panes 301 and 302 stacked at the left, 303 beside 304 at the right, a tab
// group, a pane hidden at the bottom and a closed pane.
State TwoSides()
{
    // TabGroupInContainer and FloatingFrames start from this state, and the first of them reaches
    // the right side as dockList[1]. Keep the two sliders in this order at the head of the list.
    State state;
    State::DockEntry left;
    left.kind = State::kindSlider;
    left.slider = Slider(1, {160, 0, 164, 316}, State::sliderVertical, TRUE);
    left.slider.barAlignment = State::alignLeft;
    left.slider.manager = std::make_shared<State::ManagerRecord>();
    // The left side nests its two panes in a child container, while the right side puts them
    // directly in the root, so the seed holds both shapes of the tree.
    auto stacked = std::make_shared<State::ContainerRecord>();
    stacked->firstPaneId = 301;
    stacked->secondPaneId = 302;
    stacked->sliderId = 2;
    // The slider spans the left side's whole width, 0 to 160, and ends where the side's own slider
    // begins.
    stacked->slider = std::make_shared<State::SliderRecord>(Slider(2, {0, 150, 160, 154}, State::sliderHorizontal, FALSE));
    left.slider.manager->root.firstChild = stacked;
    left.slider.manager->panes = {{301, 0}, {302, 0}};
    State::DockEntry right;
    right.kind = State::kindSlider;
    right.slider = Slider(3, {436, 0, 440, 316}, State::sliderVertical, TRUE);
    right.slider.barAlignment = State::alignRight;
    right.slider.manager = std::make_shared<State::ManagerRecord>();
    right.slider.manager->root.firstPaneId = 303;
    right.slider.manager->root.secondPaneId = 304;
    right.slider.manager->root.sliderId = 4;
    // The right side runs from 440, behind its own slider, to 640. This slider at 540 to 544
    // leaves 100 to the first pane and 96 to the second.
    right.slider.manager->root.slider =
        std::make_shared<State::SliderRecord>(Slider(4, {540, 0, 544, 316}, State::sliderVertical, FALSE));
    right.slider.manager->panes = {{303, 0}, {304, 0}, {State::tabbedPaneId, 305}};
    state.dockList = {left, right};
    // The panes listed by the two managers appear once more as entries of the dock list itself,
    // behind both sliders.
    for (State::PaneEntry pane : {State::PaneEntry{301, 0}, {302, 0}, {303, 0}, {304, 0}, {State::tabbedPaneId, 305}})
    {
        State::DockEntry entry;
        entry.pane = pane;
        state.dockList.push_back(entry);
    }
    // Pane 306 is in neither side's container nor in a manager's list; the same holds for the
    // closed pane 307.
    State::AutoHideRecord hidden;
    hidden.id = 306;
    hidden.alignment = State::alignBottom;
    hidden.visible = TRUE;
    hidden.ids = {306, -1};
    hidden.rect = {0, 300, 640, 440};
    state.autoHide.push_back(hidden);
    state.closedPaneIds = {307, -1};
    return state;
}

// The right side's second pane is a tab group of 304 and 305.
State TabGroupInContainer()
{
    State state = TwoSides();
    // A reference, so the edits below change the state returned. TwoSides makes new shared records
    // at each call, so no other seed sees them.
    State::ContainerRecord& root = state.dockList[1].slider.manager->root;
    // The marker replaces the pane's own id 304, and the group's record beside it says which panes
    // are meant.
    root.secondPaneId = State::tabbedPaneId;
    root.secondTabbed = std::make_shared<CVrxPTabbedPaneRecord>();
    root.secondTabbed->tabIds = {304, 305};
    CVrxPTabbedPaneRecord::Fields group;
    group.barAlignment = State::alignRight;
    group.barVisible = TRUE;
    group.floatRect = {200, 200, 400, 500};
    // Exactly the space right of slider 4, which ends at 544.
    group.dockedRect = {544, 0, 640, 316};
    root.secondTabbed->object = CVrxPTabbedPaneRecord::MakeObject(group);
    root.secondTabbed->style = 0x50000000;
    // The manager's list has to follow the container: 304 loses its own entry, and the group's
    // entry carries 304, the first of its tabs.
    state.dockList[1].slider.manager->panes = {{303, 0}, {State::tabbedPaneId, 304}};
    return state;
}

// Pane 308 floating alone and pinned, 309 and 310 stacked in one floating
// frame, 311 floating alone: the second one-pane frame names its class by
// index.
State FloatingFrames()
{
    State state = TwoSides();
    State::MiniFrameRecord alone;
    alone.rect = {300, 200, 600, 360};
    alone.pinned = TRUE;
    alone.pane = {308, 0};
    State::MiniFrameRecord stacked;
    // A frame with several panes describes them through a manager, as a docked side does, where a
    // one-pane frame fills only its pane entry.
    stacked.multi = TRUE;
    stacked.rect = {40, 50, 340, 450};
    stacked.manager = std::make_shared<State::ManagerRecord>();
    stacked.manager->root.firstPaneId = 309;
    stacked.manager->root.secondPaneId = 310;
    stacked.manager->root.sliderId = 5;
    // The slider's rectangle counts from the frame's own corner: its width of 300 is the frame's
    // 340 - 40.
    stacked.manager->root.slider =
        std::make_shared<State::SliderRecord>(Slider(5, {0, 200, 300, 204}, State::sliderHorizontal, FALSE));
    stacked.manager->panes = {{309, 0}, {310, 0}};
    State::MiniFrameRecord other = alone;
    other.pinned = FALSE;
    other.pane = {311, 0};
    // The two one-pane frames need the first of them written before the other, or no class would
    // be there to refer back to.
    state.miniFrames = {alone, stacked, other};
    return state;
}

using TabsState = CVrxPMDITabsState;

// Makes a strip whose last tab is active, so nTabs must be at least 1; with 0 the active index
// would be -1. Each tab gets the same nEdge.
TabsState::TabWindow Strip(int nTabs, RECT rect, int nEdge)
{
    TabsState::TabWindow strip;
    strip.windowRect = rect;
    strip.active = nTabs - 1;
    strip.palette = {RGB(148, 180, 245), RGB(255, 208, 130)};
    strip.borderSize = 3;
    for (int i = 0; i < nTabs; i++)
    {
        TabsState::Tab tab;
        tab.document.name = ("c:\\work\\file" + std::to_string(i) + ".txt").c_str();
        tab.label = ("file" + std::to_string(i)).c_str();
        tab.resizeEdge = nEdge;
        // The first tab has no colour and later ones have one, so a strip of two or more tabs
        // stores both cases.
        tab.color = i == 0 ? TabsState::noColor : static_cast<int>(RGB(0, 128, 255));
        strip.tabs.push_back(std::move(tab));
    }
    return strip;
}

// The leading 1 must match what Bytes writes: the harness also reads the writer's output back with
// pane ids on.
Bytes TabsStateSeed(TabsState& state)
{
    Bytes bytes = {1};
    const Bytes written = state.Bytes();
    bytes.insert(bytes.end(), written.begin(), written.end());
    return bytes;
}

void WriteMdiTabsSeeds(const std::string& root)
{
    const char* const harness = "mdi_tabs_state_fuzz";
    TabsState tabs;
    tabs.mdiTabsOn = TRUE;
    tabs.tabsShown = TRUE;
    tabs.tabWindows.push_back(Strip(4, {0, 0, 800, 560}, 0));
    Write(root, "four-mdi-tabs", TabsStateSeed(tabs), harness);

    TabsState groups;
    groups.groupsOn = TRUE;
    groups.tabsShown = TRUE;
    groups.arrangement = 2;
    // The two strips share the 800 x 560 area, one above the other, meeting at 280. Only the upper
    // one has a resize edge.
    groups.tabWindows.push_back(Strip(2, {0, 0, 800, 280}, 2));
    groups.tabWindows.push_back(Strip(1, {0, 280, 800, 560}, 0));
    groups.tabWindows.back().activeGroup = TRUE;
    Write(root, "stacked-groups", TabsStateSeed(groups), harness);

    TabsState plain;
    for (int i = 0; i < 2; i++)
    {
        TabsState::Child child;
        child.document.name = i == 0 ? "c:\\work\\plain.txt" : "c:\\work\\max.txt";
        // Each child is 380 + 20 = 400 wide and 300 high, the second moved by 20 both ways: {20,
        // 20, 420, 320}.
        child.normalPosition = {20 * i, 20 * i, 400 + 20 * i, 300 + 20 * i};
        child.showCmd = i == 0 ? 1 : 3;
        child.active = i;
        plain.children.push_back(std::move(child));
    }
    Write(root, "plain-children", TabsStateSeed(plain), harness);

    // Documents with objects of the class the harness names.
    TabsState objects;
    objects.mdiTabsOn = TRUE;
    objects.tabsShown = TRUE;
    objects.tabWindows.push_back(Strip(2, {0, 0, 800, 560}, 0));
    for (TabsState::Tab& tab : objects.tabWindows.back().tabs)
    {
        // The class has to be CStringArray, the one MDITabsStateFuzz.cpp passes to Read as the
        // documents' class.
        auto* pViews = new CStringArray;
        pViews->Add(tab.label);
        // The document takes ownership of the array here, so nothing in this function deletes it.
        tab.document.object.reset(pViews);
    }
    Write(root, "document-objects", TabsStateSeed(objects), harness);
}
// A 1280 x 800 screen and the bar's values, those in leftOut missing.
Bytes AppBarSeed(const CVrxPAppBarRecord::Settings& settings, std::initializer_list<CVrxPAppBarRecord::Value> leftOut = {})
{
    // The harness multiplies each byte by 16: 80 gives 1280 and 50 gives 800. A side must be a
    // multiple of 16 and at most 255 * 16 = 4080.
    Bytes bytes{1280 / 16, 800 / 16};
    for (int i = 0; i < CVrxPAppBarRecord::valueCount; i++)
    {
        const auto value = static_cast<CVrxPAppBarRecord::Value>(i);
        if (std::find(leftOut.begin(), leftOut.end(), value) != leftOut.end())
        {
            bytes.push_back(missing);
            continue;
        }
        const Bytes valueBytes = CVrxPAppBarRecord::ValueBytes(value, settings);
        bytes.push_back(static_cast<BYTE>(valueBytes.size()));
        bytes.insert(bytes.end(), valueBytes.begin(), valueBytes.end());
    }
    return bytes;
}

// The thicknesses and rectangles fit the 1280 x 800 screen of AppBarSeed, so they are not clamped:
// the harness allows 640 for sides of even index and 400 for odd ones.
void WriteAppBarSeeds(const std::string& root)
{
    const char* const harness = "app_bar_record_fuzz";
    using AppBar = CVrxPAppBarRecord;
    Write(root, "docked-left", AppBarSeed(AppBar::Settings{FALSE, TRUE, AppBar::sideLeft, {80, 60, 80, 60}, {}}),
          harness);
    Write(root, "auto-hidden-top",
          AppBarSeed(AppBar::Settings{TRUE, FALSE, AppBar::sideTop, {120, 44, 90, 70}, {100, 100, 400, 300}}), harness);
    Write(root, "floating",
          AppBarSeed(AppBar::Settings{FALSE, FALSE, AppBar::sideFloating, {80, 60, 80, 60}, {300, 200, 500, 600}}),
          harness);
    Write(root, "partly-missing",
          AppBarSeed(AppBar::Settings{FALSE, FALSE, AppBar::sideBottom, {80, 60, 80, 90}, {}},
                     {AppBar::isAlwaysOnTop, AppBar::rectFloat, AppBar::dimsDock1}),
          harness);
}
} // namespace

int main(int argc, char** argv)
{
    // Exactly one argument is taken; otherwise nothing is written and the exit code is 2.
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: docking_seeds <corpus root>\n");
        return 2;
    }
    const std::string root = argv[1];
    Write(root, "docked-top",
          Seed(Record::Place{{10, 20, 310, 220}, {0, 0, 120, 26}, Record::alignTop, 1, 0, Record::noMruWidth, 0},
               TRUE));
    // Negative coordinates make the rectangle, 300 by 300, start left of and above the origin.
    Write(root, "floating-pinned",
          Seed(Record::Place{{-400, -30, -100, 270}, {0, 0, 26, 300}, Record::alignLeft, 0, 1, 180, 1}, FALSE));
    // The row is the highest the harness accepts, and an all-zero floating rectangle still counts
    // as sound, since its edges may be equal.
    Write(root, "last-row-bottom",
          Seed(Record::Place{{0, 0, 0, 0}, {4, 2, 404, 28}, Record::alignBottom, Record::maxRowIndex, 0, 0, 0},
               TRUE));
    // With the floating rectangle missing, the harness expects its own {9, 9, -9, -9} to remain.
    Write(root, "partly-missing",
          Seed(Record::Place{{5, 5, 205, 105}, {0, 0, 26, 200}, Record::alignRight, 3, 0, 90, 0}, TRUE,
               {Record::rectRecentFloat, Record::mruWidth, Record::pinState}));
    Write(root, "nothing-docked", StateSeed(State(), TRUE), "dock_state_fuzz");
    Write(root, "two-sides", StateSeed(TwoSides(), TRUE), "dock_state_fuzz");
    Write(root, "two-sides-older-version", StateSeed(TwoSides(), FALSE), "dock_state_fuzz");
    Write(root, "tab-group-in-container", StateSeed(TabGroupInContainer(), TRUE), "dock_state_fuzz");
    Write(root, "floating-frames", StateSeed(FloatingFrames(), TRUE), "dock_state_fuzz");
    WriteMdiTabsSeeds(root);
    WriteAppBarSeeds(root);
    return 0;
}
