#pragma once

// Standard error carries lumora-cli's own messages only: Qt's remarks at
// start (no runtime folder, fonts, plugins) mean nothing to a build pipeline.
// A fatal one still says why the program stops. Each module calls it first.
void keepQtQuiet();
