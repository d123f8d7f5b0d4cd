#include "textio/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace textio {
namespace {

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openForReading(const std::string &utf8Path)
{
#ifdef _WIN32
    // Only the wide call reaches every file name on Windows.
    return File(_wfopen(std::filesystem::u8path(utf8Path).c_str(), L"rb"));
#else
    return File(std::fopen(utf8Path.c_str(), "rb"));
#endif
}

std::string tooLarge()
{
    return "the file is larger than " + std::to_string(MaxFileBytes / (1024 * 1024)) + " MiB";
}

} // namespace

bool readFileBytes(const std::string &utf8Path, std::string &bytes, std::string &error)
{
    errno = 0;
    const File file = openForReading(utf8Path);
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    // A regular file tells its size; a device (/dev/zero) may never end, so
    // the reading itself stops at the limit too.
    std::error_code sizeUnknown;
    const auto size = std::filesystem::file_size(std::filesystem::u8path(utf8Path), sizeUnknown);
    if (!sizeUnknown && size > std::uintmax_t(MaxFileBytes)) {
        error = tooLarge();
        return false;
    }
    constexpr size_t ChunkBytes = 1024 * 1024;
    bytes.clear();
    std::unique_ptr<char[]> chunk(new char[ChunkBytes]);
    for (;;) {
        const size_t read = std::fread(chunk.get(), 1, ChunkBytes, file.get());
        if (read == 0)
            break;
        if (bytes.size() + read > size_t(MaxFileBytes)) {
            error = tooLarge();
            return false;
        }
        bytes.append(chunk.get(), read);
    }
    if (std::ferror(file.get())) {
        // A folder opens on some systems and fails only when read.
        error = std::strerror(errno ? errno : EIO);
        return false;
    }
    return true;
}

} // namespace textio
