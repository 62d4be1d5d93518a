// Unpacks the shipped resource archive over the data folder whenever the resource version changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/core/Ref.h"
#include "Ox/data/KeyValueData.h"

namespace Ox {

namespace StreamingAssetReader {
/// The bytes of a file that ships with the game.
std::optional<std::string> read(const std::string& path);
std::optional<std::string> read_WebRequest(const std::string& path);
/// The address of a file in the data folder.
std::string getUrl(const std::string& path);
} // namespace StreamingAssetReader

namespace ZipHelper {
/// An entry that cannot be written, or whose name leads out of `dirBase`, is logged and skipped; the result is then
/// false. Throws when `bytes` is no archive.
bool ExtractAll(std::string_view bytes, const std::string& dirBase);
} // namespace ZipHelper

class UnzipStreamingToPersistent {
public:
    /// The marker file, which holds the installed version.
    class UnzipCheck {
    public:
        /// Whether an unpack is needed; a marker that cannot be read asks for one.
        bool Exe();
        void Save();

        std::string Ver = "2020.01.06";
        std::string FlagFilePath;

    private:
        KeyValueData marker;
    };

    /// Returns whether it had to unpack. Throws when the archive cannot be read; the marker then stays as it was.
    bool Exe();
    /// An archive that was not unpacked whole leaves the marker as it was, so that the next start tries again.
    void Unzip();

    std::string Version = "2021.10.29";
    /// Among the shipped files; an absolute path is taken as it stands.
    std::string Archive = "PersistentData.zip";
    bool IsDone = false;
    Engine::Action OnComplete;
    UnzipCheck Check;

private:
    void finish();
};

} // namespace Ox
