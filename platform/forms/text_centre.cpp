#include "platform/forms/text_centre.h"

#include <QEvent>
#include <QLineEdit>
#include <algorithm>

namespace forms {
namespace {

void Fit(QLineEdit& box) {
  const QFontMetrics metrics(box.font());
  const int taller = std::max(0, metrics.boundingRect(box.text()).height() - metrics.height());
  QMargins margins = box.textMargins();
  if (margins.bottom() == -taller) return;
  margins.setBottom(-taller);
  box.setTextMargins(margins);
}

// Fits the box again when its font changes (a form sets its boxes' fonts after making them).
class Refit : public QObject {
 public:
  explicit Refit(QLineEdit& box) : QObject(&box), box_(box) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FontChange) Fit(box_);
    return false;
  }

 private:
  QLineEdit& box_;
};

}  // namespace

void CentreText(QLineEdit& box) {
  Fit(box);
  box.installEventFilter(new Refit(box));
  QObject::connect(&box, &QLineEdit::textChanged, &box, [&box] { Fit(box); });
}

}  // namespace forms
