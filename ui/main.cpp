// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/biologytest.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The QApplication must exist before runProgram builds a widget, and it lives until runProgram
    // returns.
    return runProgram(biologyTest());
}
