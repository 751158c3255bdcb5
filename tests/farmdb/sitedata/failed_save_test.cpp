// A save the database refuses is told once, in the user's words, and leaves the file as it was:
// nothing of the refused save, no lock, no transaction left open; the next save stores.
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "tests/farmdb/sitedata/ass_fixture.h"
#include "tests/farmdb/sitedata/frmSW_fixture.h"
#include "tests/support/other_program.h"

namespace {

constexpr const char* kStored = "تم تخزين بيانات المياه والتربة";
constexpr const char* kFailed = "تعذر تنفيذ العملية على قاعدة البيانات: ";
constexpr const char* kError = "خــــطـــــأ";
constexpr const char* kLocked = "ملف قاعدة البيانات مقفل من برنامج آخر، أعد المحاولة بعد قليل";

// The rows of every farm but the one saved, as another program reads them: the farm beside it
// in the directorate, and the farm of another governorate with the same directorate and farm ids.
constexpr const char* kNeighbours =
    "select (select group_concat(gid || '/' || fid || '/' || texture || '/' || ph, ';') from "
    "soil_table where not (gid = 10 and fid = 1)) || '|' || (select group_concat(gid || '/' || "
    "fid || '/' || eciw, ';') from water_table where not (gid = 10 and fid = 1))";

class FailedSaveTest : public guitest::SoilWaterTest {
 protected:
  void SetUp() override {
    SoilWaterTest::SetUp();
    Exec(
        "insert into soil_table (gid, did, fid, texture, ph) values (10, 100, 2, 'رملية', 7), "
        "(11, 100, 1, 'طينية', 8)");
    Exec("insert into water_table (gid, did, fid, eciw) values (10, 100, 2, 1), (11, 100, 1, 2)");
    // The program waits a little for a lock; here, not long.
    sqlite3_busy_timeout(farmdb::AppDb->handle(), 20);
    other_ = std::make_unique<OtherProgram>(dir_.File("db2_97.mdb"));
    neighbours_ = other_->Text(kNeighbours);
    Open();
    FillValid();
  }
  void TearDown() override {
    other_.reset();
    SoilWaterTest::TearDown();
  }

  // The farm's rows as another program finds them in the file.
  long long OnDisk(const std::string& table) {
    return other_->Number("select count(*) from " + table + " where " + guitest::kGreenhouseKey);
  }
  void ExpectNothingStored() {
    EXPECT_EQ(OnDisk("soil_table"), 0);
    EXPECT_EQ(OnDisk("water_table"), 0);
    EXPECT_EQ(other_->Text(kNeighbours), neighbours_);
  }

  std::unique_ptr<OtherProgram> other_;
  std::string neighbours_;
};

TEST_F(FailedSaveTest, ASaveRefusedWhileAnotherProgramReadsIsToldAndTheNextSaveStores) {
  other_->HoldRead();
  Click(sw_->Save);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, kError);
  EXPECT_EQ(dialogs_.Shown()[0].text, std::string(kFailed) + kLocked);
  other_->EndRead();
  ExpectNothingStored();
  // The program holds no lock: another program writes at once.
  EXPECT_EQ(other_->Write("update sector_table set sname = sname"), SQLITE_OK);

  dialogs_.Clear();
  Click(sw_->Save);
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{kStored});
  EXPECT_EQ(OnDisk("soil_table"), 1);
  EXPECT_EQ(other_->Text("select texture || '/' || ph from soil_table where " +
                         std::string(guitest::kGreenhouseKey)),
            "طميية رملية/7.5");
  EXPECT_EQ(
      other_->Text("select eciw from water_table where " + std::string(guitest::kGreenhouseKey)),
      "0.8");
  EXPECT_EQ(other_->Text(kNeighbours), neighbours_);
}

// The file's bytes, to damage a page of it and mend it again.
class FileBytes {
 public:
  explicit FileBytes(std::string path) : path_(std::move(path)) {}
  std::string Read(long at, long size) {
    std::ifstream in(path_, std::ios::binary);
    in.seekg(at);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), size);
    return bytes;
  }
  void Write(long at, const std::string& bytes) {
    std::fstream out(path_, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Counts a change of the file, as the engine does, so that a connection reads it afresh.
  void CountAChange() {
    std::string counter = Read(24, 4);
    ++counter[3];
    Write(24, counter);
  }

 private:
  std::string path_;
};

TEST_F(FailedSaveTest, EachCauseIsToldInTheUsersWordsWithoutTheStatement) {
  FileBytes file(dir_.File("db2_97.mdb"));
  const long pageSize = other_->Number("pragma page_size");
  const long waterPage =
      other_->Number("select rootpage from sqlite_master where name = 'water_table'");
  std::string goodPage;
  struct Case {
    const char* name;
    std::function<void()> make;
    std::function<void()> undo;
    std::string told;
  };
  const Case cases[] = {
      {"another program reads the file", [&] { other_->HoldRead(); }, [&] { other_->EndRead(); },
       kLocked},
      {"the disk is full",
       [&] {
         Exec("create table filler (b)");
         Exec(
             "create trigger fill after insert on water_table begin insert into filler values "
             "(zeroblob(100000)); end");
         Exec("pragma max_page_count = " + std::to_string(other_->Number("pragma page_count")));
       },
       [&] {
         Exec("pragma max_page_count = 1073741823");
         Exec("drop trigger fill");
         Exec("drop table filler");
       },
       "القرص ممتلئ، لا مكان فيه للتغيير"},
      {"the file can only be read", [&] { Exec("pragma query_only = 1"); },
       [&] { Exec("pragma query_only = 0"); },
       "ملف قاعدة البيانات أو المجلد الذى يحويه للقراءة فقط"},
      {"the file is damaged",
       [&] {
         goodPage = file.Read((waterPage - 1) * pageSize, pageSize);
         file.Write((waterPage - 1) * pageSize,
                    std::string(static_cast<std::size_t>(pageSize), '\xff'));
         file.CountAChange();
       },
       [&] {
         file.Write((waterPage - 1) * pageSize, goodPage);
         file.CountAChange();
       },
       "ملف قاعدة البيانات تالف"},
      {"anything else: the engine's own words",
       [&] {
         Exec(
             "create trigger refuse before insert on water_table begin select raise(abort, "
             "'water rows refused'); end");
       },
       [&] { Exec("drop trigger refuse"); }, "\u2068water rows refused\u2069"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    dialogs_.Clear();
    Click(sw_->Save);
    c.undo();
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    EXPECT_EQ(dialogs_.Shown()[0].title, kError);
    EXPECT_EQ(dialogs_.Shown()[0].text, kFailed + c.told);
    ExpectNothingStored();
  }
}

// The site assessment form tells through the standard message box: the same words there.
using guitest::AssessmentTest;

TEST_F(AssessmentTest, AFailedUpdateIsToldInTheStandardBoxInTheSameWords) {
  Exec("insert into soil_assessment_table values (10, 100, 1, '1', 1, 1, 1, 1, 1, 1, 1)");
  const std::string stored = StoredRow();
  sqlite3_busy_timeout(farmdb::AppDb->handle(), 20);
  Open();
  TypeAll("2", "2", "2", "2", "2", "2", "2", "2");
  OtherProgram other(dir_.File("db2_97.mdb"));
  other.HoldRead();
  Click(ass_->Update);
  other.EndRead();
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, kError);
  EXPECT_EQ(dialogs_.Shown()[0].text, std::string(kFailed) + kLocked);
  EXPECT_EQ(dialogs_.Shown()[0].buttons, std::vector<std::string>{"موافق"});
  EXPECT_EQ(StoredRow(), stored);
}

}  // namespace
