/*
 * Draws the message dialog's pictures at run time. Disc paints an antialiased filled circle with a
 * darker outline on a transparent square, and ErrorPicture and InformationPicture paint their
 * white marks over it.
 */
#include "farmdb/shell/message_icons.h"

#include <QPainter>
#include <QPen>

namespace farmdb {
namespace {

QPixmap Disc(int size, const QColor& fill) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(fill.darker(140), 1));
  p.setBrush(fill);
  // The one-pixel inset keeps the one-pixel outline inside the pixmap, so its edge is not clipped.
  p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
  return pixmap;
}

}  // namespace

QPixmap ErrorPicture(int size) {
  QPixmap pixmap = Disc(size, QColor(220, 0, 0));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap));
  // At size 32 the cross runs from 10.24 to 21.76 on both axes, with a round-capped pen 4 pixels
  // wide.
  const double a = size * 0.32;
  const double b = size * 0.68;
  p.drawLine(QPointF(a, a), QPointF(b, b));
  p.drawLine(QPointF(b, a), QPointF(a, b));
  return pixmap;
}

QPixmap InformationPicture(int size) {
  QPixmap pixmap = Disc(size, QColor(0, 70, 200));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  const double w = size / 8.0;
  p.drawEllipse(QPointF(size / 2.0, size * 0.27), w * 0.75, w * 0.75);
  p.drawRoundedRect(QRectF(size / 2.0 - w / 2, size * 0.40, w, size * 0.40), w / 3, w / 3);
  return pixmap;
}

}  // namespace farmdb
