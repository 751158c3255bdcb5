// Choosing a directorate of 30,000 farms until its farm list is filled, against the raw query of
// the two columns the list shows, in the same run:
//  - the list code alone: a data source requeried and the list bound to it refilled;
//  - the start form as the user works it: from the click on the directorate in the opened
//    list (real mouse input) to the farm list filled.
#include <sqlite3.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/messages.h"
#include "platform/db/database.h"
#include "platform/forms/application.h"
#include "platform/forms/datasource.h"
#include "platform/forms/dbcombo.h"
#include "tests/support/test_db.h"
#include "tests/support_gui/lists.h"

namespace {

constexpr int kFarms = 30000;
// Two directorates of the shipped database's governorate "القاهرة" (sector "مصر الوسطى").
constexpr int kGid = 1;
constexpr int kSid = 3;
constexpr int kDirectorates[] = {101, 102};
const char* const kDirectorateNames[] = {"المرج", "السلام"};

// The shipped database with kFarms farms in each of the two directorates.
std::string MakeDatabase() {
  static const TempDir folder;  // lives as long as the run
  const std::string path = folder.File("db2_97.mdb");
  BuildTestDatabase(path, true);
  sqlite3* h = bench::OpenLikeTheLayer(path);
  bench::AddFarms(h, kGid, kSid, {kDirectorates[0], kDirectorates[1]}, kFarms);
  sqlite3_close(h);
  return path;
}

// The raw query of the two columns the farm list shows, its rows kept as the list keeps them.
struct RawQuery {
  sqlite3* raw;
  std::vector<std::pair<std::string, std::string>> rows;
  void operator()(int did) {
    rows.clear();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "select fname, fid from farm_table where did = ?", -1, &st, nullptr);
    sqlite3_bind_int(st, 1, did);
    while (sqlite3_step(st) == SQLITE_ROW) {
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      rows.emplace_back(name != nullptr ? name : "",
                        reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    }
    sqlite3_finalize(st);
    if (rows.size() != static_cast<std::size_t>(kFarms)) throw std::runtime_error("raw rows");
  }
};

void ListCodeAlone(const std::string& path, RawQuery& rawQuery) {
  auto database = db::Database::Open(path);
  forms::DataSource source;
  source.SetDatabase(database);
  forms::DbCombo list;
  list.SetRowSource(&source);
  list.SetListField("fname");
  list.SetBoundColumn("fid");
  int turn = 0;
  int did = kDirectorates[0];
  const auto choose = [&] {
    // The other directorate each time, so that every measured choice fills the list afresh.
    did = kDirectorates[++turn % 2];
    source.Requery("select * from farm_table where did = " + std::to_string(did));
    if (list.count() != kFarms) throw std::runtime_error("the list was not filled");
  };
  bench::PrintRatio(
      "choosing a directorate of 30,000 farms, the list code alone, vs the raw query",
      bench::TimeInTurns(11, choose, [&] { rawQuery(did); }));
}

// Picks the entry in a list already opened: the pointer moves onto it, then the timed click.
double ClickEntry(QComboBox* list, const std::string& entry, const std::function<bool()>& filled) {
  const int at = list->findText(QString::fromStdString(entry), Qt::MatchExactly);
  if (at < 0) throw std::runtime_error("no entry " + entry);
  guitest::OpenList(list);
  QAbstractItemView* view = list->view();
  if (!view->isVisible()) throw std::runtime_error("the list did not open");
  const QModelIndex index = view->model()->index(at, list->modelColumn(), view->rootIndex());
  view->scrollTo(index);
  const QPoint where = view->visualRect(index).center();
  QTest::mouseMove(view->viewport(), where);
  const double seconds =
      bench::Seconds([&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where); });
  if (!filled()) throw std::runtime_error("the farm list was not filled by the click");
  if (!QTest::qWaitFor([&] { return !view->isVisible(); }, 1000)) {
    throw std::runtime_error("the list did not close");
  }
  return seconds;
}

void OnTheStartForm(const std::string& path, RawQuery& rawQuery) {
  farmdb::frmPlant start(path);
  start.ShowModeless();
  if (!QTest::qWaitForWindowExposed(&start)) throw std::runtime_error("no start form");
  if (!guitest::PickWithMouse(start.SecCombo, "مصر الوسطى") ||
      !guitest::PickWithMouse(start.GovCombo, "القاهرة")) {
    throw std::runtime_error("cannot choose the governorate");
  }
  // Each pair chooses the other directorate, so that every choice fills the list afresh.
  const auto pick = [&](int turn) {
    return ClickEntry(start.DirCombo, kDirectorateNames[turn % 2],
                      [&] { return start.FrmCombo->count() == kFarms; });
  };
  const auto query = [&](int turn) {
    return bench::Seconds([&] { rawQuery(kDirectorates[turn % 2]); });
  };
  bench::PrintRatio(
      "choosing a directorate of 30,000 farms on the start form, click to filled list, vs the "
      "raw query",
      bench::TimesInTurns(12, pick, query));
  start.Unload();
}

}  // namespace

int main(int argc, char** argv) {
  forms::Application app(argc, argv, farmdb::kErrorTitle);
  try {
    const std::string path = MakeDatabase();
    RawQuery rawQuery{bench::OpenLikeTheLayer(path), {}};
    ListCodeAlone(path, rawQuery);
    OnTheStartForm(path, rawQuery);
    sqlite3_close(rawQuery.raw);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
