/*
 * Finds the program's folder from argv0 or /proc/self/exe, copies it into the fixed buffer and
 * cuts it at the last '/'. append_server_file then extends that same buffer, so it must run after
 * a found result.
 */
#include "program_folder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <climits>
#include <cstring>
#include <string>

namespace {

constexpr char kServerFile[] = "/zvserver.ql";

// True when path names the running program's own file, not a link to it.
bool names_program_file(const char* path) {
  // lstat does not follow a link, so a symbolic link fails S_ISREG and falls back to the real
  // location.
  struct stat given {};
  struct stat running {};
  return lstat(path, &given) == 0 && S_ISREG(given.st_mode) &&
         stat("/proc/self/exe", &running) == 0 && given.st_dev == running.st_dev &&
         given.st_ino == running.st_ino;
}

bool real_program_path(std::string& path) {
  std::string buffer(PATH_MAX + 1, '\0');
  // readlink writes no terminating zero; the extra byte means a result that fills the buffer was
  // cut short and is refused.
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return false;
  path.assign(buffer.data(), static_cast<std::size_t>(length));
  return true;
}

}  // namespace

FolderResult find_program_folder(const char* argv0, PathBuffer& folder) {
  std::string path;
  // A bare name has no '/' and so no folder part to cut; it falls back to the real path.
  if (argv0 != nullptr && std::strchr(argv0, '/') != nullptr && names_program_file(argv0))
    path = argv0;
  else if (!real_program_path(path))
    return FolderResult::unknown;
  // 259 characters plus the zero fit the 260 bytes; 260 characters give too_long.
  if (path.size() >= kPathBufferSize) return FolderResult::too_long;
  std::memcpy(folder, path.c_str(), path.size() + 1);
  // Cut at the last '/', scanning back from the end.
  for (std::size_t i = path.size(); i > 0; --i) {
    if (folder[i - 1] == '/') {
      folder[i - 1] = '\0';
      break;
    }
  }
  return FolderResult::found;
}

bool append_server_file(PathBuffer& folder) {
  const std::size_t length = strnlen(folder, kPathBufferSize);
  // sizeof counts the zero (13 bytes), so the folder may be at most 247 characters long.
  if (length + sizeof kServerFile > kPathBufferSize) return false;
  std::memcpy(folder + length, kServerFile, sizeof kServerFile);
  return true;
}
