#include "platform/forms/screen_room.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace forms {
namespace {

std::optional<ScreenRoom>& GivenRoom() {
  static std::optional<ScreenRoom> room;
  return room;
}

// A window system's frame is known only once it has framed the window, a moment after the
// window is shown; until then the frame of a common desktop's window is assumed: a title bar
// and thin borders.
QMargins FrameOf(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                       frame.right() - client.right(), frame.bottom() - client.bottom());
  if (!known.isNull()) return known;
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return {};
  return QMargins(4, 32, 4, 4);
}

}  // namespace

ScreenRoom RoomFor(const QWidget* window) {
  if (GivenRoom()) return *GivenRoom();
  QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return ScreenRoom{screen != nullptr ? screen->availableGeometry() : QRect(), FrameOf(window)};
}

void SetScreenRoom(std::optional<ScreenRoom> room) { GivenRoom() = std::move(room); }

}  // namespace forms
