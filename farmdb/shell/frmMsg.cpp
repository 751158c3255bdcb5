#include "farmdb/shell/frmMsg.h"

#include <algorithm>

#include "farmdb/shell/Module1.h"
#include "farmdb/shell/message_icons.h"
#include "platform/forms/accessibility.h"
#include "platform/forms/fonts.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/twips.h"

namespace farmdb {

using forms::Twips;
using forms::TwipsRect;

namespace {
constexpr int kTextHeight = 735;  // the text box's designed height, in twips
}  // namespace

// The dialog is a modal child of the form that reports: one window with it on a taskbar.
frmMsg::frmMsg() : forms::Form(forms::Form::DialogOwner()) {
  setObjectName("frmMsg");
  SetBorder(forms::Border::FixedSingle, false, false);
  SetClientSizeTwips(7515, 1740);
  setFont(forms::DesignFont("Simplified Arabic", 9.75, true));

  txtMsg = new forms::Label(this);
  txtMsg->setObjectName("txtMsg");
  txtMsg->setGeometry(TwipsRect(600, 120, 6735, kTextHeight));
  txtMsg->setFrameShape(QFrame::Box);
  txtMsg->setAlignment(Qt::AlignCenter);
  txtMsg->setWordWrap(true);
  txtMsg->setFont(forms::DesignFont("Simplified Arabic", 12, true));
  txtMsg->SetColors(forms::Rgb(0, 0, 255), forms::Rgb(255, 255, 192));
  // A screen reader announces the dialog as an alert with its message, not the title alone.
  forms::AnnounceAsAlert(this, txtMsg);

  PicE = new forms::PictureBox(this);
  PicE->setObjectName("PicE");
  PicE->setGeometry(TwipsRect(0, 120, 495, 495));
  PicE->setPixmap(ErrorPicture(32));
  PicE->setAccessibleName(QString::fromStdString(forms::MsgIconName(forms::MsgIcon::Critical)));

  PicI = new forms::PictureBox(this);
  PicI->setObjectName("PicI");
  PicI->setGeometry(TwipsRect(0, 120, 555, 540));
  PicI->setPixmap(InformationPicture(32));
  PicI->setAccessibleName(QString::fromStdString(forms::MsgIconName(forms::MsgIcon::Information)));

  const QFont buttonFont = forms::DesignFont("Simplified Arabic", 12, true);
  auto makeButton = [&](const char* name, const char* caption, int left, int width) {
    auto* button = new forms::CommandButton(this);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->setGeometry(TwipsRect(left, 1080, width, 615));
    button->setFont(buttonFont);
    button->SetBackColor(forms::Rgb(255, 224, 192));
    return button;
  };
  cmdMsgNo = makeButton("cmdMsgNo", "لا", 0, 3495);
  cmdMsgOk = makeButton("cmdMsgOk", "موافـــق", 1680, 3495);
  cmdMsgYes = makeButton("cmdMsgYes", "نــعم", 4080, 3375);

  // Tab order: OK, Yes, the two pictures, No.
  PicI->setFocusPolicy(Qt::TabFocus);
  PicE->setFocusPolicy(Qt::TabFocus);
  setTabOrder(cmdMsgOk, cmdMsgYes);
  setTabOrder(cmdMsgYes, PicI);
  setTabOrder(PicI, PicE);
  setTabOrder(PicE, cmdMsgNo);

  connect(cmdMsgYes, &forms::CommandButton::Click, this, &frmMsg::cmdMsgYes_Click);
  connect(cmdMsgOk, &forms::CommandButton::Click, this, &frmMsg::cmdMsgOk_Click);
  connect(cmdMsgNo, &forms::CommandButton::Click, this, &frmMsg::cmdMsgNo_Click);
}

void frmMsg::Form_Load() {
  MsgResult = 0;
  MsgShowing = -1;
  setWindowTitle(QString::fromStdString(MsgTitle));
  txtMsg->SetCaption(MsgText);
  FitText();
  if (MsgButtons == 1) {
    cmdMsgOk->setVisible(true);
    cmdMsgYes->setVisible(false);
    cmdMsgNo->setVisible(false);
  } else if (MsgButtons == 2) {
    cmdMsgOk->setVisible(false);
    cmdMsgYes->setVisible(true);
    cmdMsgNo->setVisible(true);
  }
  if (MsgIcon == 1) {
    PicE->setVisible(true);
    PicI->setVisible(false);
  } else if (MsgIcon == 2) {
    PicE->setVisible(false);
    PicI->setVisible(true);
  }
}

void frmMsg::FitText() {
  // A text longer than the designed box takes the lines it needs: the box grows downwards,
  // and the buttons and the window with it. A text that fits keeps the designed size.
  const int designed = Twips(kTextHeight);
  const int needed = std::max(designed, txtMsg->heightForWidth(txtMsg->width()));
  const int grow = needed - txtMsg->height();
  if (grow == 0) return;
  txtMsg->resize(txtMsg->width(), needed);
  for (QWidget* button : {static_cast<QWidget*>(cmdMsgNo), static_cast<QWidget*>(cmdMsgOk),
                          static_cast<QWidget*>(cmdMsgYes)}) {
    button->move(button->x(), button->y() + grow);
  }
  setFixedSize(width(), height() + grow);
}

void frmMsg::showEvent(QShowEvent* event) {
  forms::Form::showEvent(event);
  // The first shown control in the tab order takes the focus.
  for (QWidget* w : {static_cast<QWidget*>(cmdMsgOk), static_cast<QWidget*>(cmdMsgYes),
                     static_cast<QWidget*>(PicI), static_cast<QWidget*>(PicE),
                     static_cast<QWidget*>(cmdMsgNo)}) {
    if (w->isVisibleTo(this)) {
      w->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}

void frmMsg::Form_Unload() {
  MsgShowing = 0;
  MsgIcon = 0;
  MsgButtons = 0;
}

void frmMsg::cmdMsgYes_Click() {
  MsgResult = 1;
  Unload();
}

void frmMsg::cmdMsgOk_Click() {
  MsgResult = 0;
  Unload();
}

void frmMsg::cmdMsgNo_Click() {
  MsgResult = 2;
  Unload();
}

}  // namespace farmdb
