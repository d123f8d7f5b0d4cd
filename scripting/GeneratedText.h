#pragma once

#include <string>
#include <vector>

// The text of what a generator wrote: each Writeln line ended by a line feed,
// the last one too. The files "Generate all forms" and lumora-cli generate
// write hold it, and the scripting window copies it, so a copied file and a
// generated one are the same bytes.
std::string generatedText(const std::vector<std::string> &lines);
