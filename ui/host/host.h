// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// What surrounds the program: a desktop, or a page in a browser.
//
// On the web the event loop never returns to main and a dialog cannot wait
// for its answer, so ending stops the program at once and the page takes
// over (it says that the test has ended), and a message is answered before
// the program stops. The page also takes its title from the test window
// and shows the program once the test window's first frame is drawn, and
// from then on reads what a screen reader is told (AccessibilityMirror)
// and scales the program to the screen, while the program keeps its
// windows in the middle.
namespace Host {

// The test window has been shown.
void testWindowShown(QWidget &window);

void end(int status);

// Shows the message as an error and ends with status 1 once it is answered.
void endAfterMessage(const QString &message);

} // namespace Host
