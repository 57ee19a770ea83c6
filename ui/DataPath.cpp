// Resolution of data file names inside the data folder.
#include "ui/DataPath.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string& Folder()
{
    // This function-local static starts empty until SetDataFolder is called. An empty folder
    // leaves the resolved paths relative to the working directory.
    static std::string folder;
    return folder;
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    // Bytes are compared after tolower. The cast to unsigned char keeps bytes above 127 in the
    // range tolower accepts.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The entry of the folder whose name equals the component ignoring case, or empty.
std::string FindEntry(const fs::path& folder, const std::string& component)
{
    std::error_code error;
    // The error_code overload turns a missing or unreadable folder into an empty answer instead of
    // an exception.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
    if (error)
        return {};
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        // When several entries differ only by case, the first one the directory listing yields
        // wins.
        if (SameIgnoringCase(name, component))
            return name;
    }
    return {};
}

} // namespace

void SetDataFolder(const std::string& folder)
{
    Folder() = folder;
}

const std::string& DataFolder()
{
    return Folder();
}

std::string DataPath(const std::string& relative)
{
    fs::path resolved = Folder();
    bool matching = true; // stop looking once a component is missing altogether
    for (const fs::path& part : fs::path(relative)) {
        const std::string component = part.string();
        // A path like "/a" yields a root component "/", and a trailing slash yields an empty one.
        // Both are skipped, so they add nothing.
        if (component.empty() || component == "/")
            continue;
        std::error_code error;
        // The exact name is tried first, and the folder is only scanned when it is absent. For
        // example, "clp/BG3.clp" under "data" holding clp/bg3.clp resolves to "data/clp/bg3.clp".
        // Once no entry matches, later components are appended as given.
        if (matching && !fs::exists(resolved / component, error)) {
            const std::string found = FindEntry(resolved, component);
            if (!found.empty()) {
                resolved /= found;
                continue;
            }
            matching = false;
        }
        resolved /= component;
    }
    return resolved.string();
}

std::string ExecutableFolder()
{
    std::error_code error;
    // This reads the Linux /proc link to the running program. Where the link cannot be read, the
    // answer is an empty string.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return program.parent_path().string();
}
