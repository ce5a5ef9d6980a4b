#include "platform/temporary_names.h"

#include <limits.h>
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>

namespace torv {
namespace {

// A temporary name is ".NAME.torvridx-XXXXXX.part" beside its target NAME: the program's
// own mark, six letters or digits and ".part", so that the sweep takes nothing of the user's for
// a leftover. A name too long for the folder with them puts a hash of NAME in its place.
constexpr size_t kSuffixLength = 6;
constexpr std::string_view kSuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kTemporaryMark = ".torvridx-";
constexpr size_t kTemporaryExtra = 1 + kTemporaryMark.size() + kSuffixLength + kTemporaryEnd.size();

// The part of path up to its last slash, and its name.
std::string FolderPart(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }
std::string BaseName(const std::string& path) {
  return path.substr(path.rfind('/') + 1);  // npos + 1 is 0: no folder
}

// FNV-1a: sixteen hex digits that stand for a name too long to repeat.
std::string NameHash(std::string_view name) {
  uint64_t hash = 0xcbf29ce484222325u;
  for (unsigned char c : name) hash = (hash ^ c) * 0x100000001b3u;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string digits;
  for (int shift = 60; shift >= 0; shift -= 4) digits += kHex[(hash >> shift) & 0xf];
  return digits;
}

}  // namespace

// The clock still varies the name when the random source is not ready yet.
std::string UniqueSuffix() {
  uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != sizeof bits) bits = 0;
  struct timespec now;
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  bits ^= static_cast<uint64_t>(now.tv_nsec) * 0x9E3779B97F4A7C15u;
  std::string suffix;
  for (size_t i = 0; i < kSuffixLength; ++i, bits /= kSuffixLetters.size()) {
    suffix += kSuffixLetters[bits % kSuffixLetters.size()];
  }
  return suffix;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

std::string TemporaryPrefix(const std::string& path) {
  std::string name = BaseName(path);
  long longest = ::pathconf(FolderOf(path).c_str(), _PC_NAME_MAX);
  if (longest <= 0) longest = NAME_MAX;
  if (name.size() + kTemporaryExtra > static_cast<size_t>(longest)) name = NameHash(name);
  return FolderPart(path) + "." + name + std::string(kTemporaryMark);
}

bool IsLeftoverName(std::string_view name) {
  if (name.size() <= kTemporaryExtra || name[0] != '.' || !name.ends_with(kTemporaryEnd)) {
    return false;
  }
  std::string_view marked = name.substr(name.size() - kTemporaryExtra + 1);
  return marked.starts_with(kTemporaryMark) &&
         marked.substr(kTemporaryMark.size(), kSuffixLength).find_first_not_of(kSuffixLetters) ==
             std::string_view::npos;
}

}  // namespace torv
