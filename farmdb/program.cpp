/*
 * Starts the program by building the application and showing the start form modeless, then runs
 * the event loop. A database failure while the form shows is written to standard error and to a
 * critical box, and ends the run with status 2 before the loop starts.
 */
#include "farmdb/program.h"

#include <iostream>

#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/database_file.h"
#include "farmdb/shell/messages.h"
#include "platform/forms/application.h"
#include "platform/forms/msgbox.h"

namespace farmdb {

int RunOrvaneDb(int argc, char** argv) {
  forms::Application app(argc, argv, kErrorTitle);
  app.setApplicationName("OrvaneDb");
  // Closing the last window, the start form, ends exec and the program.
  app.setQuitOnLastWindowClosed(true);

  // The database file "db2_97.mdb" of the current folder.
  frmPlant start(kDatabaseFile);
  try {
    start.ShowModeless();
  } catch (const DatabaseOpenError& error) {
    std::cerr << error.what() << '\n';
    forms::MsgBox(error.what(), forms::MsgButtons::Ok, forms::MsgIcon::Critical, kErrorTitle);
    return 2;
  } catch (const db::DbError& error) {
    // An open error shows its own text, while any other database error gets the message built by
    // StartFailureMessage.
    const std::string message = StartFailureMessage(kDatabaseFile, error);
    std::cerr << message << '\n';
    forms::MsgBox(message, forms::MsgButtons::Ok, forms::MsgIcon::Critical, kErrorTitle);
    return 2;
  }
  return app.exec();
}

}  // namespace farmdb
