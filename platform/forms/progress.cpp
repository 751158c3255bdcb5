#include "platform/forms/progress.h"

#include <QCloseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "platform/forms/form.h"

namespace forms {

namespace {

// The bar's steps when the total is known.
constexpr int kScale = 1000;
// The dialog's width, in pixels.
constexpr int kWidth = 400;
// The dialog is moved on at most this often.
constexpr qint64 kMoveEveryMs = 100;

int& ShowAfterMs() {
  static int ms = 1000;
  return ms;
}

}  // namespace

// The toolkit's dialog, its Cancel button at the left as right to left has it (the toolkit puts
// it at the right whatever the direction); work that cannot be stopped is not stopped by Escape
// or by the window's close button either.
class ProgressDialog : public QProgressDialog {
 public:
  ProgressDialog(QWidget* owner, bool cancellable)
      : QProgressDialog(owner), cancellable_(cancellable) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QProgressDialog::resizeEvent(event);
    QPushButton* cancel = findChild<QPushButton*>();
    if (cancel != nullptr && isRightToLeft()) {
      cancel->move(width() - cancel->x() - cancel->width(), cancel->y());
    }
  }
  void reject() override {
    if (cancellable_) cancel();
  }
  void closeEvent(QCloseEvent* event) override {
    if (cancellable_) {
      QProgressDialog::closeEvent(event);
    } else {
      event->ignore();
    }
  }

 private:
  bool cancellable_;
};

Progress::Progress(QWidget* owner, const std::string& caption, const std::string& cancel)
    : dialog_(std::make_unique<ProgressDialog>(owner != nullptr ? owner : Form::DialogOwner(),
                                               !cancel.empty())) {
  ProgressDialog& d = *dialog_;
  d.setObjectName(QStringLiteral("Progress"));
  d.setLayoutDirection(Qt::RightToLeft);
  d.setWindowModality(Qt::WindowModal);
  d.setWindowTitle(QString::fromStdString(caption));
  d.setLabelText(QString::fromStdString(caption));
  // Wide enough that the window's title shows whole beside the window's buttons.
  d.setMinimumWidth(kWidth);
  if (cancel.empty()) {
    d.setCancelButton(nullptr);
    d.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  } else {
    d.setCancelButtonText(QString::fromStdString(cancel));
  }
  d.setAutoClose(false);
  d.setAutoReset(false);
  d.setMinimumDuration(ShowAfterMs());
  // The dialog counts its minimum duration from its first value.
  d.setRange(0, kScale);
  d.setValue(0);
  sinceMoved_.start();
}

Progress::~Progress() = default;

bool Progress::Look(long long done, long long total) {
  sinceLook_ = 0;
  if (sinceMoved_.elapsed() < std::min<qint64>(kMoveEveryMs, ShowAfterMs())) return !cancelled_;
  sinceMoved_.restart();
  int value = 0;
  if (total > 0) {
    dialog_->setMaximum(kScale);
    value = static_cast<int>(std::clamp(done, 0LL, total) * kScale / total);
  } else {
    // Not known: a bar that only moves; each move is a new value, so that the dialog looks at
    // the time (and, once shown, handles its events).
    dialog_->setMaximum(0);
    value = ++moves_;
  }
  // Shows the dialog once the work has taken its minimum duration; while it shows, handles its
  // events (it is modal), never waiting for more.
  dialog_->setValue(value);
  cancelled_ = dialog_->wasCanceled();
  return !cancelled_;
}

void Progress::SetShowAfter(int ms) { ShowAfterMs() = ms; }

int Progress::ShowAfter() { return ShowAfterMs(); }

}  // namespace forms
