// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/contrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Contrast {

namespace {

double linear(int component)
{
    const double value = component / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The mixes of `from` towards `to`, from `from` itself up to the share
// `limit`, in steps finer than a component can show.
std::vector<Colour> shadesTowards(Colour from, Colour to, double limit)
{
    constexpr int steps = 256;
    std::vector<Colour> shades;
    shades.reserve(steps + 1);
    for (int step = 0; step <= steps; ++step)
        shades.push_back(mix(from, to, limit * step / steps));
    return shades;
}

} // namespace

double luminance(Colour colour)
{
    const Colours::Components c = Colours::split(colour);
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

double ratio(Colour a, Colour b)
{
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Colour mix(Colour from, Colour to, double share)
{
    const Colours::Components a = Colours::split(from);
    const Colours::Components b = Colours::split(to);
    const auto between = [share](int x, int y) { return int(std::lround(x + (y - x) * share)); };
    return Colours::compose(between(a.red, b.red), between(a.green, b.green), between(a.blue, b.blue));
}

Colour readableShade(Colour text, Colour background)
{
    const auto isReadable = [background](Colour shade) { return ratio(shade, background) >= readable; };
    if (isReadable(text))
        return text;
    // Darkening helps on a light background, lightening on a dark one;
    // whichever end is more readable on it is the way to go. Black or
    // white is readable on any background, so a shade is found.
    constexpr Colour black = 0, white = 0xFFFFFF;
    const Colour end = ratio(black, background) >= ratio(white, background) ? black : white;
    const std::vector<Colour> shades = shadesTowards(text, end, 1.0);
    return *std::find_if(shades.begin(), shades.end(), isReadable);
}

Colour greyedShade(Colour text, Colour background)
{
    if (ratio(text, background) < readable)
        return text;
    const std::vector<Colour> shades = shadesTowards(text, background, 0.5);
    const auto unreadable =
        std::find_if(shades.begin(), shades.end(), [background](Colour shade) { return ratio(shade, background) < readable; });
    return *std::prev(unreadable);
}

} // namespace Contrast
