/*
 * Pauses every open database's reads each time the thread's event dispatcher is about to block.
 */
#include "platform/forms/idle_reads.h"

#include <QAbstractEventDispatcher>
#include <QVariant>

#include "platform/db/database.h"

namespace forms {

void PauseReadsWhenIdle() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  // The property marks a dispatcher already hooked, so calling again adds no second connection.
  if (dispatcher == nullptr || dispatcher->property("pausesReads").toBool()) return;
  dispatcher->setProperty("pausesReads", true);
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                   [] { db::Database::PauseAllReads(); });
}

}  // namespace forms
