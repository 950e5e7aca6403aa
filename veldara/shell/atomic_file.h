// Replacing a file so that a crash or a full disk at any moment leaves either the old file
// or the new one whole: the new content is written beside it, flushed to the disk, and then
// renamed over the old file.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "shell/folder_writes.h"

namespace veldara {

// The steps of a replacement, for tests that break it at each one.
enum class ReplaceStep { Create, Write, Flush, Close, Rename, SyncFolder };

// Removes what a replacement of `path` cut off may have left beside it (a link or a file; a
// folder stays). Returns an empty string when nothing is left there, else what is in the way
// of the next replacement, named. A folder that cannot be changed is no trouble as long as
// nothing is there.
std::string RemoveLeftover(const std::filesystem::path& path, const FolderWrites& writes = {});

// Replaces `path` with `content`. Returns an empty string on success, else what failed.
// `fault`, when given, is asked before each step and makes that step fail when it says so.
std::string ReplaceFile(const std::filesystem::path& path, const std::string& content,
                        const std::function<bool(ReplaceStep)>& fault = {}, const FolderWrites& writes = {});

}  // namespace veldara
