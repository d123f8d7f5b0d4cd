#pragma once

class QWidget;

// Gives a header strip or panel the colours of the theme's text areas: white
// with black text in a light theme, and readable in a dark one, as the theme
// changes.
void useContentColours(QWidget *widget);
