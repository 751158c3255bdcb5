// A path inside an Arabic message reads left to right, its folders and file name in their order,
// whatever letters they bear.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/runtime/bidi_text.h"
#include "farmdb/shell/database_file.h"
#include "tests/support_gui/visual_order.h"

namespace {

using guitest::PathParts;
using guitest::PathPartsFromTheLeft;

struct PathCase {
  const char* name;
  std::string path;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.path; }

class PathInAnArabicMessage : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathInAnArabicMessage, ItsPartsAreDrawnFromTheLeftInTheirOrder) {
  const std::string& path = GetParam().path;
  const std::string shown =
      "لا توجد طابعة مثبتة، فحفظ التقرير في الملف: " + rt::IsolatedLeftToRight(path);
  EXPECT_EQ(PathPartsFromTheLeft(shown, path), PathParts(path));
  // The message of a database that cannot be opened shows its path so too.
  const std::string refused = farmdb::OpenFailureMessage(path, "unable to open database file");
  EXPECT_EQ(PathPartsFromTheLeft(refused, path), PathParts(path));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathInAnArabicMessage,
    ::testing::Values(PathCase{"LatinFolders", "/home/user/farm/db2_97.mdb"},
                      PathCase{"ArabicFileInALatinFolder", "/tmp/run/تقرير العمليات.pdf"},
                      PathCase{"ArabicFoldersSideBySide",
                               "/home/مهندس/بيانات المزارع/تقرير العمليات (2).pdf"},
                      PathCase{"ArabicAndLatinFolders", "/بيانات/2024/farm/المزارع/db2_97.mdb"}),
    [](const ::testing::TestParamInfo<PathCase>& shown) { return std::string(shown.param.name); });

}  // namespace
