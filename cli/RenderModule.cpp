#include "cli/RenderModule.h"

std::string RenderCommandText::name() const
{
    return "render";
}

std::string RenderCommandText::usage() const
{
    return "render FILE.form -o PREVIEW.png [--project DIR]";
}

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
           "  -h, --help       shows this text\n"
           "\n"
           "Exit status: 0 success, 3 unusable arguments or files.\n";
}
