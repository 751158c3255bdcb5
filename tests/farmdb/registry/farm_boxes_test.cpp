// The start form's 24 farm boxes come from one declaration: each is built with its label, shows
// its column of the chosen farm's row and is emptied by a new record.
#include <QTest>

#include "farmdb/registry/farm_boxes.h"
#include "tests/farmdb/registry/farm_entry.h"

namespace {

using farmtest::FarmEntryTest;

class FarmBoxesTest : public FarmEntryTest {};

TEST_F(FarmBoxesTest, EveryDeclaredBoxIsBuiltBoundAndCleared) {
  ChoosePlace(farmtest::kDirectorate);
  Pick(form_->FrmCombo, "مزرعة الحقل");  // open field, flooding: every box shown
  const auto stored = farmtest::StoredRow("gid = 10 and did = 100 and fid = 2");
  ASSERT_FALSE(stored.empty());

  for (const forms::BoxDecl& decl : farmdb::FarmBoxes()) {
    SCOPED_TRACE(decl.control);
    auto* box = form_->findChild<QWidget*>(QString::fromStdString(decl.control));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(decl.kind == forms::BoxKind::List, qobject_cast<forms::ComboBox*>(box) != nullptr);
    auto* label = form_->findChild<forms::Label*>(QString::fromStdString(decl.labelName));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), box);
    EXPECT_EQ(label->Caption(), decl.label);

    const std::string shown = qobject_cast<forms::ComboBox*>(box)
                                  ? qobject_cast<forms::ComboBox*>(box)->Text()
                                  : qobject_cast<forms::TextBox*>(box)->Text();
    const std::string column = stored.at(decl.column);
    EXPECT_EQ(shown, column == farmtest::kNull ? "" : column);
  }

  Click(form_->NewRec_0);
  for (const forms::BoxDecl& decl : farmdb::FarmBoxes()) {
    auto* box = form_->findChild<QWidget*>(QString::fromStdString(decl.control));
    const std::string shown = qobject_cast<forms::ComboBox*>(box)
                                  ? qobject_cast<forms::ComboBox*>(box)->Text()
                                  : qobject_cast<forms::TextBox*>(box)->Text();
    EXPECT_EQ(shown, "") << decl.control;
  }
}

}  // namespace
