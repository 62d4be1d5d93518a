#include "Ox/extras/data/DirectoryCopy.h"

#include <filesystem>
#include <vector>

namespace Ox::DirectoryCopy {

namespace fs = std::filesystem;

void Copy(const std::string& dirSrc, const std::string& dirDst) {
    const fs::path source(dirSrc);
    const fs::path target(dirDst);
    fs::create_directories(target);
    std::vector<fs::path> folders{source};
    while (!folders.empty()) {
        const fs::path folder = std::move(folders.back());
        folders.pop_back();
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_directory())
                folders.push_back(entry.path());
            else if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        for (const fs::path& file : files) {
            // Only the leading source folder goes: the same text deeper in the path is a folder of the copy.
            const fs::path landing = target / file.lexically_relative(source);
            fs::create_directories(landing.parent_path());
            fs::copy_file(file, landing, fs::copy_options::overwrite_existing);
        }
    }
}

} // namespace Ox::DirectoryCopy
