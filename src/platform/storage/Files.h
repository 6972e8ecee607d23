#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "base/Text.h"

namespace tavik {

/// Nothing when there is no such regular file, or it cannot be read or is absurdly large.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path);

/// Whatever happens meanwhile, the file is afterwards the old one or the new one. Only the user can read it. Missing
/// folders are made; a failure is logged.
bool ReplaceFile(const std::filesystem::path& path, std::string_view contents);
/// As `ReplaceFile`, with the contents given in parts, for a file that can be made again: it is not waited for to
/// reach the disk, so after a crash it may be found short.
bool ReplaceCachedFile(const std::filesystem::path& path, std::initializer_list<std::string_view> parts);

/// Does nothing when there is no such file.
void RemoveFile(const std::filesystem::path& path);

/// A path beside `path` that nothing has yet, for keeping a damaged copy of it.
std::filesystem::path DamagedCopyPath(const std::filesystem::path& path);

}  // namespace tavik
