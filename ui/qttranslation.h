// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own texts (the text boxes' context menus, the message boxes'
// buttons) in Bulgarian, as every other text of the program is, whatever
// the user's locale. Installs Qt's Bulgarian translations once; without
// them installed on the system Qt's texts stay English.
namespace QtTranslation {

void installBulgarian();

} // namespace QtTranslation
