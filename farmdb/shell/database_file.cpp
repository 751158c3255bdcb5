#include "farmdb/shell/database_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/runtime/bidi_text.h"

namespace farmdb {
namespace {

namespace fs = std::filesystem;

// Whether the program, as it runs, may do that to the path; errno tells why not.
bool Allowed(const fs::path& path, int mode) {
  return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

// The file can be read and written.
bool FileWritable(const fs::path& file) { return Allowed(file, R_OK | W_OK); }

// New files can be made in the file's folder, as the engine makes its journal there for every
// change.
bool FolderWritable(const fs::path& file) { return Allowed(file.parent_path(), W_OK | X_OK); }

}  // namespace

std::string OpenFailureMessage(const std::string& file, const std::string& engineMessage) {
  std::error_code ec;
  const fs::path path = fs::absolute(file, ec);
  std::string reason;
  if (!fs::exists(path, ec)) {
    reason = fs::path(file).is_relative() ? "الملف غير موجود فى المجلد الحالى" : "الملف غير موجود";
  } else if (fs::is_directory(path, ec)) {
    reason = "الاسم لمجلد وليس لملف";
  } else if (!FileWritable(path)) {
    reason = "لا توجد صلاحية القراءة والكتابة على الملف";
  } else if (!FolderWritable(path)) {
    reason = "المجلد الذى يحوى الملف للقراءة فقط";
  } else {
    reason = "الملف تالف أو ليس قاعدة بيانات أو مقفل من برنامج آخر";
  }
  // A path reads left to right whatever letters its folders bear.
  return std::string("تعذر فتح قاعدة البيانات \"") + rt::IsolatedLeftToRight(path.string()) +
         "\": " + reason + " (" + rt::Isolated(engineMessage) + ")";
}

std::string StartFailureMessage(const std::string& file, const db::DbError& error) {
  return OpenFailureMessage(file, error.reason());
}

std::shared_ptr<db::Database> OpenProgramDatabase(const std::string& file) {
  try {
    auto database = db::Database::Open(file);
    // Writing is needed from the start: the hand-off table is emptied at every start. A file
    // that cannot be written is refused by the open itself; one that another program holds for
    // writing is found here, rather than at the first save.
    database->Execute("BEGIN IMMEDIATE");
    database->Execute("ROLLBACK");
    // So is a folder that cannot take new files: the engine makes its journal beside the file
    // only when a change begins, and would refuse the first save instead.
    std::error_code ec;
    if (!FolderWritable(fs::absolute(file, ec))) {
      const std::string why = std::strerror(errno);
      throw DatabaseOpenError(OpenFailureMessage(file, why));
    }
    return database;
  } catch (const db::DbError& error) {
    throw DatabaseOpenError(StartFailureMessage(file, error));
  }
}

}  // namespace farmdb
