// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/testdefinition.h"

// Phrase number k reads index k - 1, and any k outside 1..slotCount, including 0, gives an empty
// list.
QStringList TestDefinition::explanationLines(int k) const
{
    return hasSlot(k) ? explanations[std::size_t(k - 1)] : QStringList();
}

PictureSlot TestDefinition::pictureSlot(int k) const
{
    return hasSlot(k) ? pictureSlots[std::size_t(k - 1)] : PictureSlot();
}
