#pragma once
// The room a window has on the screen it opens on: the screen's available area (the screen
// less its panels and docks) and the frame the window system draws around a window's client
// area. Tests give a room of their own, to try the forms on a small screen.
#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

namespace forms {

struct ScreenRoom {
  QRect available;  // in the toolkit's coordinates (device-independent pixels)
  QMargins frame;   // title bar and borders around a window's client area
};

// The room of the screen the window opens on.
ScreenRoom RoomFor(const QWidget* window);
// Every window is given this room instead of its screen's; nullopt gives the screens' own back.
void SetScreenRoom(std::optional<ScreenRoom> room);

}  // namespace forms
