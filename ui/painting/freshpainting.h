// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While one lives, whatever keeps a part of a painting paints that part anew
// instead, and keeps nothing of it: a painting made then shows what the kept
// parts should look like, so that a kept part gone stale shows as a
// difference from it.
class FreshPainting
{
public:
    FreshPainting() { ++s_living; }
    ~FreshPainting() { --s_living; }
    FreshPainting(const FreshPainting &) = delete;
    FreshPainting &operator=(const FreshPainting &) = delete;

    static bool isOn() { return s_living > 0; }

private:
    static inline int s_living = 0;
};
