#pragma once

class QMainWindow;
class QWidget;

// Where the windows stood when the program last ended, kept in the user's
// settings beside the recent projects: the main window's geometry and the
// layout of its docks and tool bar, and the scripting window's size.
namespace WindowLayout {

// Puts the main window back as it was saved; false when nothing usable was
// saved (the first start), the window then unchanged.
bool restoreMainWindow(QMainWindow &window);
void saveMainWindow(const QMainWindow &window);

// Gives the scripting window its saved size, if one was saved.
void restoreScriptingWindow(QWidget &window);
void saveScriptingWindow(const QWidget &window);

} // namespace WindowLayout
