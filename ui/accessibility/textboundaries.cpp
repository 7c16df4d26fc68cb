// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/textboundaries.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace TextBoundaries {

namespace {

// The offsets at which items of the kind begin or end, from 0 to the length.
QList<int> edges(const QString &text, QAccessible::TextBoundaryType type)
{
    QList<int> found{0};
    const int length = int(text.size());
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
        for (int i = 0; i < length; ++i)
            if (text.at(i) == u'\n')
                found << i + 1;
    } else if (type != QAccessible::NoBoundary) {
        const auto kind = type == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                          : type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                              : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(kind, text);
        const auto itemEdge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
        // toNextBoundary() ends with -1 after the end of the text.
        for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
            if (finder.boundaryReasons() & itemEdge)
                found << int(at);
    }
    if (found.last() != length)
        found << length;
    return found;
}

Range between(const QList<int> &edges, qsizetype first)
{
    if (first < 0 || first + 1 >= edges.size())
        return {};
    return {edges.at(first), edges.at(first + 1)};
}

} // namespace

Range find(const QString &text, int offset, QAccessible::TextBoundaryType type, Side side)
{
    const int length = int(text.size());
    if (length == 0 || offset < 0 || offset > length)
        return {};
    const QList<int> at = edges(text, type);
    // The item that begins at the offset or holds it; at the end of the text
    // none, and the item before it is the last one.
    const qsizetype holding = std::upper_bound(at.begin(), at.end(), offset) - at.begin() - 1;
    switch (side) {
    case Side::At:
        if (offset == length)
            return type == QAccessible::CharBoundary ? Range{} : between(at, holding - 1);
        return between(at, holding);
    case Side::Before:
        return between(at, holding - 1);
    case Side::After:
        return between(at, holding + 1);
    }
    return {};
}

} // namespace TextBoundaries
