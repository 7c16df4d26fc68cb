// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

// The characters, words, sentences and lines of a text, as a screen reader
// asks for them: the item at an offset, the one before it and the one after
// it. Unlike Qt 6.4's own search for line edits, which never returns when
// asked for the word at the end of the text, every query here ends.
namespace TextBoundaries {

enum class Side { Before, At, After };

// Offsets of an item: from `start` up to, not including, `end`; both -1
// where there is no such item.
struct Range
{
    int start = -1;
    int end = -1;
    friend bool operator==(const Range &, const Range &) = default;
};

// The item of the kind that lies at, before or after the offset (0 up to the
// text's length). Items follow one another without gaps: the blanks between
// two words are an item of their own, and a line ends after its line feed.
// At the end of the text, the item at the offset is the last word, sentence
// or line (as at the end of a word), and no character.
Range find(const QString &text, int offset, QAccessible::TextBoundaryType type, Side side);

} // namespace TextBoundaries
