// The hand-off row replaces the old one in a single change, and a farm whose row is gone from
// under the lists is not handed over.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "farmdb/shell/Module1.h"
#include "platform/db/database.h"
#include "tests/farmdb/registry/handoff_fixture.h"

namespace {

using farmtest::HandOffRow;
using farmtest::HandOffTest;
using farmtest::kHandedOver;
using farmtest::kLeaveQuestion;
using guitest::Answer;
using Texts = std::vector<std::string>;

constexpr const char* kDatabaseFailure = "تعذر تنفيذ العملية على قاعدة البيانات: ";

// The hand-off row of another farm of the directorate, left by an earlier hand-off after the
// program had started.
const HandOffRow kOldRow{10, 100, 1, 2};

class HandOffChangeTest : public HandOffTest {
 protected:
  void SetUp() override {
    HandOffTest::SetUp();
    StoreProfile(10, 100, 1);
    ChooseGreenhouse();
    Exec("insert into select_table (gid, did, sid, fid) values (10, 100, 1, 2)");
  }

  void QuitYes() {
    dialogs_.Clear();
    dialogs_.Queue({Answer::Yes, Answer::Ok});
    Activate();
    Click(form_->Quit);
  }
};

// The database refuses the new row after the old one was deleted: the old row is back, as the
// program's connection and an outside reader both see it, and nothing is left pending.
TEST_F(HandOffChangeTest, ARefusedNewRowLeavesTheOldRow) {
  Exec(
      "create trigger refuse_hand_off before insert on select_table begin "
      "select raise(abort, 'injected'); end");
  QuitYes();
  const Texts shown = dialogs_.Texts();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], kLeaveQuestion);
  EXPECT_EQ(shown[1].rfind(kDatabaseFailure, 0), 0u) << shown[1];
  EXPECT_TRUE(form_->Loaded()) << "the program stays open";
  EXPECT_EQ(HandOffRows(), std::vector<HandOffRow>{kOldRow});
  EXPECT_EQ(Count("select count(*) from select_table where fid = 2"), 1);
  EXPECT_NE(sqlite3_get_autocommit(farmdb::AppDb->handle()), 0) << "no change left open";

  // With the fault gone, the next Quit replaces the old row.
  Exec("drop trigger refuse_hand_off");
  QuitYes();
  EXPECT_EQ(dialogs_.Texts(), (Texts{kLeaveQuestion, kHandedOver}));
  EXPECT_EQ(HandOffRows(), std::vector<HandOffRow>{(HandOffRow{10, 100, 1, 1})});
}

// The chosen farm was deleted and a farm of the same name stored again under a new id while
// the lists still name the old id: its profile is found by the old key, but the farm itself is
// gone, so nothing is handed over.
TEST_F(HandOffChangeTest, AFarmWhoseRowIsGoneIsNotHandedOver) {
  Exec("delete from farm_table where gid = 10 and did = 100 and fid = 1");
  Exec(
      "insert into farm_table (gid, did, sid, fid, fname, area, type, irrigation_method) "
      "values (10, 100, 1, 3, 'مزرعة الصوب', 540, 'صوب', 'تنقيط')");
  QuitYes();
  EXPECT_EQ(dialogs_.Texts(), (Texts{kLeaveQuestion, " هذا السجل غير موجود "}));
  EXPECT_EQ(dialogs_.Shown().back().title, "خــــطـــــأ");
  EXPECT_TRUE(form_->Loaded());
  EXPECT_EQ(HandOffRows(), std::vector<HandOffRow>{kOldRow});
}

}  // namespace
