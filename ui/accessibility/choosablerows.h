// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A list whose rows the learner chooses. A screen reader that chooses a
// row other than by the list's own keys and clicks (a page's mirror of the
// list) chooses it here, as the learner's click on it would.
class ChoosableRows
{
public:
    virtual ~ChoosableRows() = default;

    virtual void chooseRow(int row) = 0;
};
