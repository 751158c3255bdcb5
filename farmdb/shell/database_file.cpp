#include "farmdb/shell/database_file.h"

#include <unistd.h>
#include <filesystem>
#include <system_error>

namespace farmdb {
namespace {

// Unicode directional isolates: left to right, by the text's first strong letter, and the end.
constexpr const char* kLeftToRightIsolate = "\u2066";
constexpr const char* kFirstStrongIsolate = "\u2068";
constexpr const char* kPopIsolate = "\u2069";

}  // namespace

std::string OpenFailureMessage(const std::string& file, const std::string& engineMessage) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path path = fs::absolute(file, ec);
  std::string reason;
  if (!fs::exists(path, ec)) {
    reason = fs::path(file).is_relative() ? "الملف غير موجود فى المجلد الحالى" : "الملف غير موجود";
  } else if (fs::is_directory(path, ec)) {
    reason = "الاسم لمجلد وليس لملف";
  } else if (::access(path.c_str(), R_OK | W_OK) != 0) {
    reason = "لا توجد صلاحية القراءة والكتابة على الملف";
  } else if (::access(path.parent_path().c_str(), W_OK) != 0) {
    reason = "المجلد الذى يحوى الملف للقراءة فقط";
  } else {
    reason = "الملف تالف أو ليس قاعدة بيانات أو مقفل من برنامج آخر";
  }
  // A path reads left to right whatever letters its folders bear.
  return std::string("تعذر فتح قاعدة البيانات \"") + kLeftToRightIsolate + path.string() +
         kPopIsolate + "\": " + reason + " (" + kFirstStrongIsolate + engineMessage + kPopIsolate +
         ")";
}

std::shared_ptr<db::Database> OpenProgramDatabase(const std::string& file) {
  try {
    auto database = db::Database::Open(file);
    // Writing is needed from the start: the hand-off table is emptied at every start. A file
    // or folder that cannot be written is found here rather than at the first save.
    database->Execute("BEGIN IMMEDIATE");
    database->Execute("ROLLBACK");
    return database;
  } catch (const db::DbError& error) {
    throw DatabaseOpenError(OpenFailureMessage(file, error.what()));
  }
}

}  // namespace farmdb
