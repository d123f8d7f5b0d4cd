/*
 * Locates files that belong to the program and loads shared modules from them at run time. Both
 * public functions walk the same two candidate paths, built from the running executable's folder,
 * so modules and plain files are found by one rule. A module is accepted when it opens and has the
 * wanted function; otherwise the reason is added to one text and the next candidate is tried.
 */
#include "cli/ProgramModule.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif
#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

namespace fs = std::filesystem;

namespace {

// The folder of the running program, or an empty path when the system does
// not tell it.
fs::path programFolder()
{
    std::error_code failed;
#if defined(_WIN32)
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        // A result as long as the buffer means the path was cut off, so the buffer doubles, from
        // 260 to 520 and on, until the path fits.
        if (length < path.size())
            return fs::path(std::wstring(path.data(), length)).parent_path();
        path.resize(path.size() * 2);
    }
#elif defined(__APPLE__)
    uint32_t size = 0;
    // Called without a buffer, it fails but stores the needed size, terminator included.
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> path(size);
    if (_NSGetExecutablePath(path.data(), &size) != 0)
        return {};
    const fs::path program = fs::canonical(path.data(), failed);
    return failed ? fs::path() : program.parent_path();
#else
    const fs::path program = fs::read_symlink("/proc/self/exe", failed);
    return failed ? fs::path() : program.parent_path();
#endif
}

void *openModule(const fs::path &path, std::string &problem)
{
#ifdef _WIN32
    HMODULE module = LoadLibraryW(path.c_str());
    if (!module)
        problem = path.u8string() + ": cannot be loaded (error " + std::to_string(GetLastError()) + ")";
    return module;
#else
    // RTLD_NOW binds the module's functions at once, so an unresolved one fails here with a
    // message, not at its first call.
    void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        problem = dlerror();
    return module;
#endif
}

void *entryOf(void *module, const char *name, std::string &problem)
{
#ifdef _WIN32
    void *entry = reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(module), name));
    if (!entry)
        problem = std::string("no function ") + name + " in the module";
#else
    void *entry = dlsym(module, name);
    if (!entry)
        problem = dlerror();
#endif
    return entry;
}

// Where the program's file `fileName` may lie: beside the program, then
// where the package installs it.
std::vector<fs::path> candidates(const char *fileName, const char *installedPath)
{
    const fs::path folder = programFolder();
    // Normalising is textual: /opt/bin with ../lib/m.so becomes /opt/lib/m.so.
    return {folder / fs::u8path(fileName), (folder / fs::u8path(installedPath)).lexically_normal()};
}

} // namespace

void *loadModuleEntry(const char *fileName, const char *installedPath, const char *entryName,
                      std::string &problems)
{
    for (const fs::path &candidate : candidates(fileName, installedPath)) {
        std::string problem;
        void *module = openModule(candidate, problem);
        if (module) {
            // The handle is not closed on success, since the returned function lives in the
            // module's code.
            if (void *entry = entryOf(module, entryName, problem))
                return entry;
        }
        // Test the returned pointer, not this text: it also holds the first failure when the
        // second candidate works.
        problems += (problems.empty() ? "" : "; ") + problem;
    }
    return nullptr;
}

std::string programFilePath(const char *fileName, const char *installedPath)
{
    for (const fs::path &candidate : candidates(fileName, installedPath)) {
        std::error_code failed;
        if (fs::exists(candidate, failed))
            return candidate.u8string();
    }
    return std::string();
}
