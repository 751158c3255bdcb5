/*
 * Applies the shared data-form setup to a form: object name and caption, a fixed single border,
 * and the design font from styles::kForm.
 */
#include "farmdb/shell/form_styles.h"

#include "platform/forms/fonts.h"

namespace farmdb {

void SetUpDataForm(forms::Form& form, const std::string& name, const std::string& caption) {
  form.setObjectName(QString::fromStdString(name));
  form.setWindowTitle(QString::fromStdString(caption));
  form.SetBorder(forms::Border::FixedSingle, false, false);
  form.setFont(forms::DesignFont(styles::kForm.family, styles::kForm.points));
}

}  // namespace farmdb
