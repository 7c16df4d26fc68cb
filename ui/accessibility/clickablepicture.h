// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A picture the learner may click. Its accessible interface
// (`AccessibleInterfaces`) is a button with a press action while anything
// listens to its clicks, and a graphic otherwise.
class ClickablePicture
{
public:
    virtual ~ClickablePicture() = default;

    // Whether anything listens to its clicks.
    virtual bool isClickable() const = 0;
    // What a click does; also the press action.
    virtual void click() = 0;
};
