#pragma once
// A window of the program: laid out right to left, placed and sized in twips, shown modally
// or as the program's main window. Load runs before the form is first shown, Unload when it
// closes (by program or by its window's close button). A form opens inside the available area
// of its screen: one larger than that area is made as large as the area allows and its
// controls scroll (the menu bar stays above them), so that every control can be reached, and
// the current cell of a table that has the focus.
#include <QDialog>
#include <functional>
#include <vector>

class QScrollArea;

namespace forms {

enum class Border { FixedSingle, Sizable };

class Form : public QDialog {
  Q_OBJECT
 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // The program's loaded forms, in the order they were loaded (the toolkit's Forms collection).
  static std::vector<Form*> LoadedForms();

  // The window a dialog shown now belongs to: the modal form that is up, else the program's
  // active window, else the program's main form (a shown form without a parent); nullptr
  // when the program shows no form.
  static QWidget* DialogOwner();

  // Window frame: fixed or sizable, with or without minimise and maximise buttons. A form with
  // a parent is a dialog window of its parent: it has no taskbar entry of its own.
  void SetBorder(Border border, bool minButton, bool maxButton);
  // Client area in twips; the position is optional (the system places the window otherwise).
  void SetClientSizeTwips(int width, int height);
  void MoveTwips(int left, int top);

  // Loads the form (once) and shows it modally: returns when the form is unloaded.
  void ShowModal();
  // Loads the form (once) and shows it without waiting.
  void ShowModeless();
  // Closes the form: runs Unload and hides it.
  void Unload();
  bool Loaded() const { return loaded_; }

 protected:
  virtual void Form_Load() {}
  virtual void Form_Unload() {}

  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Escape does not close a form
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void EnsureLoaded();
  // Sizes the form to its screen's available area before it is shown: a form larger than the
  // area takes the area and its controls scroll.
  void FitToScreen();
  // Puts the controls below the menu bar into a scrolling area of the designed size.
  void MakeScroller();
  // Scrolls the controls so that the control is seen: the whole of it, or, of a table larger
  // than the view, its current cell.
  void ScrollIntoView(QWidget* control);
  // The part of a control (in its own coordinates) that ScrollIntoView shows.
  QRect PartToShow(QWidget* control) const;
  // Moves the shown form (with its frame) inside its screen's available area.
  void KeepOnScreen();

  QScrollArea* scroller_ = nullptr;
  // The table with the focus, followed as its current cell moves.
  QMetaObject::Connection followCurrent_;
  QSize designed_;  // the client size as designed, menu bar included
  bool loaded_ = false;
  bool unloading_ = false;
  bool fixed_ = false;
};

}  // namespace forms
