#pragma once

// The same switch between four maximised MDI children with nothing of the
// library in it: a frame, the system's MDI client and plain children, each
// holding an edit control. What it takes is the window system's share of the
// library's MDI tab figures.
void MeasureBareMdiActivation();
