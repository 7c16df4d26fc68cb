// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is told about the program's own widgets, where Qt's
// defaults would mislead it or hang the program. A widget takes part by
// implementing one of the interfaces beside this one:
// - a ReadableText box (ReadOnlyLine, ReadOnlyText) answers every text
//   query at once and quietly (`TextBoundaries`);
// - a ClickablePicture (PictureBox) that the learner can click is a button
//   with a press action; one that only shows a picture is a graphic.
namespace AccessibleInterfaces {

// Makes Qt use them for every widget asked about from now on; call it before
// the first window is built. Calling it again changes nothing.
void install();

} // namespace AccessibleInterfaces
