#pragma once
// Where a control draws its text: the span of the dark pixels of its picture, away from its
// frame (and from a list's button), as a user sees the text stand in the box.
#include <QImage>
#include <QWidget>

namespace guitest {

struct Ink {
  int top = -1;  // -1: no text drawn
  int bottom = -1;
  int left = -1;
  int right = -1;
  double Middle() const { return (top + bottom) / 2.0; }
};

// The ink of the control's picture between `fromLeft` pixels and 4 pixels of its right edge,
// 2 pixels off its top and bottom.
inline Ink InkOf(QWidget* control, int fromLeft = 4) {
  const QImage picture = control->grab().toImage();
  Ink ink;
  for (int y = 2; y < picture.height() - 2; ++y) {
    for (int x = fromLeft; x < picture.width() - 4; ++x) {
      if (qGray(picture.pixel(x, y)) >= 110) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      if (ink.left < 0 || x < ink.left) ink.left = x;
      if (x > ink.right) ink.right = x;
    }
  }
  return ink;
}

}  // namespace guitest
