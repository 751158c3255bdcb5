#pragma once
// The program's own message dialog: reads the message request when it loads and leaves the
// user's answer in it.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace farmdb {

class frmMsg : public forms::Form {
  Q_OBJECT
 public:
  frmMsg();

  forms::Label* txtMsg;
  forms::PictureBox* PicE;
  forms::PictureBox* PicI;
  forms::CommandButton* cmdMsgNo;
  forms::CommandButton* cmdMsgOk;
  forms::CommandButton* cmdMsgYes;

 protected:
  void Form_Load() override;
  void Form_Unload() override;
  void showEvent(QShowEvent* event) override;

 private:
  void FitText();
  void cmdMsgYes_Click();
  void cmdMsgOk_Click();
  void cmdMsgNo_Click();
};

}  // namespace farmdb
