#pragma once
// A data-bound list: shows the list column of the rows of its row source; its BoundText is
// the bound column of the row whose name is shown (the empty text when the shown text names
// no row). Click runs on every click on its button, its text or its opened list; Change runs
// when the user types, or picks a row that changes the shown text. Setting BoundText from code
// chooses the row with that id and is no click.
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/picklist.h"

namespace forms {

class DataSource;
class DbComboModel;

class DbCombo : public PickList {
  Q_OBJECT
 public:
  enum ClickArea : short { ButtonArea = 0, TextArea = 1, ListArea = 2 };

  explicit DbCombo(QWidget* parent = nullptr);

  void SetRowSource(DataSource* source);
  void SetListField(const std::string& column) { listField_ = column; }
  void SetBoundColumn(const std::string& column) { boundColumn_ = column; }

  std::string Text() const;
  void SetText(const std::string& text);
  std::string BoundText() const;
  void SetBoundText(const std::string& id);

  // The rows the list shows now, as (name, id) pairs.
  const std::vector<std::pair<std::string, std::string>>& Rows() const;

 signals:
  void Click(short area);
  void Change();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Refill();

  DataSource* source_ = nullptr;
  std::string listField_;
  std::string boundColumn_;
  DbComboModel* model_;
};

}  // namespace forms
