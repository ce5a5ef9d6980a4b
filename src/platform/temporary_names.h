// The names of the hidden files and folders that the program writes beside a target before it
// renames them over it, and how a sweep knows the leftovers of killed runs among a folder's names.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace torv {

inline constexpr std::string_view kTemporaryEnd = ".part";
// A leftover younger than this may still be in the making; an older one that nobody holds
// locked is a run's that was killed.
inline constexpr time_t kLeftoverAgeSeconds = 60;

// Six letters or digits for a temporary name. Uniqueness comes from an exclusive creation; the
// random bits only make a name hard to plant in advance.
std::string UniqueSuffix();
// The folder of path ("." when it has none).
std::string FolderOf(const std::string& path);
// "/folder/.NAME.torvridx-" for path: a temporary name is this, UniqueSuffix() and
// kTemporaryEnd. A hash stands for NAME when the whole name would be longer than the folder's
// names may be.
std::string TemporaryPrefix(const std::string& path);
// Whether a name in a folder is a temporary name of the program's, whatever its target.
bool IsLeftoverName(std::string_view name);

}  // namespace torv
