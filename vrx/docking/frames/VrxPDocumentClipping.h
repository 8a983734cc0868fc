#pragma once

// How a frame's document (its view or tabbed pane) clips the windows
// around and inside it.

class CWnd;

// Siblings always; its own children unless it is a form, whose group boxes
// paint only their frames: clipped out of the form's erase, their insides
// would keep whatever was shown there before.
void VrxPClipDocument(CWnd* pDocument);
