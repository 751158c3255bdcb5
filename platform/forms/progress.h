#pragma once
// The progress of a long piece of work, in the toolkit's progress dialog, so that the program
// never looks hung: the dialog shows only once the work has gone on for a moment (the
// toolkit's minimum duration), modal to its owner and right to left. While it shows, its own
// events are handled at the steps the work reports (a few times a second): it is drawn, and
// its Cancel button, when it has one, can be pressed. Handling them never waits for the user,
// so the reads of the database go on under way.
#include <QElapsedTimer>
#include <memory>
#include <string>

class QWidget;

namespace forms {

class ProgressDialog;

class Progress {
 public:
  // `caption` is the text over the bar; `cancel` the Cancel button's caption, or empty for work
  // that cannot be stopped (no Cancel button; Escape and the window's close button do nothing).
  // The owner is the window the dialog belongs to (the dialog owner of message boxes when
  // none).
  Progress(QWidget* owner, const std::string& caption, const std::string& cancel = {});
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // The work has done `done` of `total` steps (`total` 0: not known, the bar then only shows
  // that the work goes on). Cheap enough for every row: the dialog is looked at every few
  // dozen steps, and moved on at most a few times a second. False once the user has cancelled.
  bool Step(long long done, long long total = 0) {
    if (++sinceLook_ < kLookEvery) [[likely]]
      return !cancelled_;
    return Look(done, total);
  }

  // How long work goes on before its dialog shows, in milliseconds; tests shorten it.
  static void SetShowAfter(int ms);
  static int ShowAfter();

 private:
  static constexpr int kLookEvery = 64;
  bool Look(long long done, long long total);

  std::unique_ptr<ProgressDialog> dialog_;
  QElapsedTimer sinceMoved_;
  int sinceLook_ = 0;
  int moves_ = 0;
  bool cancelled_ = false;
};

}  // namespace forms
