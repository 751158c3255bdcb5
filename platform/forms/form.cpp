#include "platform/forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <vector>

#include "platform/forms/twips.h"

namespace forms {
namespace {

std::vector<Form*>& LoadOrder() {
  static std::vector<Form*> forms;
  return forms;
}

}  // namespace

Form::~Form() { std::erase(LoadOrder(), this); }

std::vector<Form*> Form::LoadedForms() { return LoadOrder(); }

Form::Form(QWidget* parent) : QDialog(parent) {
  setLayoutDirection(Qt::RightToLeft);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setSizeGripEnabled(false);
}

QWidget* Form::DialogOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<Form*>(window) && window->isVisible() && !window->parentWidget()) {
      return window;
    }
  }
  return nullptr;
}

void Form::SetBorder(Border border, bool minButton, bool maxButton) {
  Qt::WindowFlags flags = (parentWidget() ? Qt::Dialog : Qt::Window) | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (maxButton) flags |= Qt::WindowMaximizeButtonHint;
  if (border == Border::FixedSingle) flags |= Qt::MSWindowsFixedSizeDialogHint;
  setWindowFlags(flags);
  fixed_ = border == Border::FixedSingle;
}

void Form::SetClientSizeTwips(int width, int height) {
  const QSize size(Twips(width), Twips(height));
  if (fixed_) {
    setFixedSize(size);
  } else {
    resize(size);
  }
}

void Form::MoveTwips(int left, int top) { move(Twips(left), Twips(top)); }

void Form::EnsureLoaded() {
  if (!loaded_) {
    loaded_ = true;
    unloading_ = false;
    LoadOrder().push_back(this);
    Form_Load();
  }
}

void Form::ShowModal() {
  EnsureLoaded();
  if (!loaded_) return;  // the load unloaded the form again
  setModal(true);
  exec();
}

void Form::ShowModeless() {
  EnsureLoaded();
  if (!loaded_) return;
  show();
}

void Form::Unload() {
  if (!loaded_ || unloading_) return;
  unloading_ = true;
  Form_Unload();
  loaded_ = false;
  std::erase(LoadOrder(), this);
  if (isVisible()) {
    QDialog::done(0);
  }
  hide();
  unloading_ = false;
}

void Form::closeEvent(QCloseEvent* event) {
  // The window's close button (or close() by program): the form unloads.
  if (loaded_ && !unloading_) {
    unloading_ = true;
    Form_Unload();
    loaded_ = false;
    std::erase(LoadOrder(), this);
    unloading_ = false;
  }
  QDialog::done(0);
  event->accept();
}

void Form::reject() {
  // Escape closes no form of this program; the close button arrives as a close event.
}

}  // namespace forms
