#pragma once
// Form geometry is designed in twips: 15 twips are one pixel at 96 dpi.
#include <QRect>

namespace forms {

constexpr int Twips(int twips) { return (twips + 7) / 15; }

// Pixels measured on screen, in twips.
constexpr int TwipsOf(int pixels) { return pixels * 15; }

inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

}  // namespace forms
