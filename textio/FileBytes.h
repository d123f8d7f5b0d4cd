#pragma once

#include <cstdint>
#include <string>

namespace textio {

// Longer files are refused when read: far beyond any form, project or script,
// and what an endless device file (/dev/zero) is cut off at.
inline constexpr std::int64_t MaxFileBytes = 64 * 1024 * 1024;

// Reads the whole file at `utf8Path` (any kind of file, pictures too), up to
// MaxFileBytes. On failure gives false and puts the system's reason, or that
// the file is too large, into `error`.
bool readFileBytes(const std::string &utf8Path, std::string &bytes, std::string &error);

} // namespace textio
