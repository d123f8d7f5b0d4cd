/*
 * Supplies the name, usage line and help text of the render command, kept free of Qt so that they
 * can be printed without the module that draws.
 */
#include "cli/RenderModule.h"

// The program compares this with its first argument, so it has to be the exact word a user types.
std::string RenderCommandText::name() const
{
    return "render";
}

// Callers print the program's name in front, so the line starts with the command's own name.
std::string RenderCommandText::usage() const
{
    return "render FILE.form -o PREVIEW.png [--project DIR] [--view design|phone] [--device WxH]";
}

// The height and side limits come from the class constants and follow them; the listed screen
// sizes and the defaults are fixed text and have to be kept in step by hand.
std::string RenderCommandText::description() const
{
    return "Draws the preview of the form FILE.form as the designer shows it after\n"
           "opening the form, the whole form, into the PNG file PREVIEW.png. Forms\n"
           "taller than " +
           std::to_string(MaxHeight) +
           " pixels are refused.\n"
           "\n"
           "  -o PREVIEW.png   the picture to write; a failed write keeps the old file\n"
           "  --project DIR    the project whose res folder holds the form's pictures;\n"
           "                   by default the folder above the form's folder\n"
           "  --view VIEW      design (the default): the designer's own view;\n"
           "                   phone: the form as a MIDP 2.0 phone lays it out, one\n"
           "                   screenful in the phone's frame, ticker unmoved\n"
           "  --device WxH     the phone's screen for --view phone: 128x128, 128x160,\n"
           "                   176x208, 176x220, 240x320 (the default), 320x240,\n"
           "                   240x400, 360x640, or any size from " +
           std::to_string(MinDeviceSide) + " to " + std::to_string(MaxDeviceSide) +
           "\n"
           "  -h, --help       shows this text\n"
           "\n"
           "Exit status: 0 success, 3 unusable arguments or files.\n";
}
