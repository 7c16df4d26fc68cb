// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a test built for the web under Node: node run-test.js TEST.js [ARG...].
// Qt's build makes a module factory rather than a script that runs main by
// itself; this starts it and exits with the test's status, 1 on an abort.
'use strict';
const path = require('path');

const [file, ...args] = process.argv.slice(2);
const start = require(path.resolve(file));
start({
    arguments: args,
    print: (text) => process.stdout.write(text + '\n'),
    printErr: (text) => process.stderr.write(text + '\n'),
    // In place of emscripten's own, which loses the status under Node.
    quit: (status) => { process.exitCode = status; },
    onAbort: (reason) => {
        process.stderr.write(`aborted: ${reason}\n`);
        process.exitCode = 1;
    },
}).catch((error) => {
    process.stderr.write(`${error}\n`);
    process.exitCode = 1;
});
