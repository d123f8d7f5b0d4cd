#pragma once

#include <QKeySequence>
#include <QList>

// The keys of a command that has a standard key: the usual one first, so that
// menus show it on every platform, then the platform's alternates (Shift+Del
// for cut, Ctrl+Ins for copy, ...). A usual key the platform does not bind
// (Ctrl+Q where quitting has none) stays.
QList<QKeySequence> standardShortcuts(QKeySequence::StandardKey key, const QKeySequence &usual);
