// The archive of tables, levels and scripts that the game unpacks into its data folder.
#pragma once

#include "assets/build/Disk.h"

namespace Assets {

/// Everything below the content's "config" as it ships: tables as spreadsheets, the rest untouched.
FileSet configFiles(const Path& content);
/// The same files always give the same bytes.
void writeZip(const Path& archive, const FileSet& files);

} // namespace Assets
