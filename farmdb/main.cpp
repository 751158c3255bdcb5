// OrvaneDb: creates the start form, whose load opens the database; closing it ends the program.
#include <iostream>

#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/database_file.h"
#include "farmdb/shell/messages.h"
#include "platform/forms/application.h"
#include "platform/forms/msgbox.h"

int main(int argc, char** argv) {
  forms::Application app(argc, argv, farmdb::kErrorTitle);
  app.setApplicationName("OrvaneDb");
  app.setQuitOnLastWindowClosed(true);

  // The database file "db2_97.mdb" of the current folder.
  farmdb::frmPlant start(farmdb::kDatabaseFile);
  try {
    start.ShowModeless();
  } catch (const farmdb::DatabaseOpenError& error) {
    std::cerr << error.what() << '\n';
    forms::MsgBox(error.what(), forms::MsgButtons::Ok, forms::MsgIcon::Critical,
                  farmdb::kErrorTitle);
    return 2;
  } catch (const db::DbError& error) {
    const std::string message = farmdb::StartFailureMessage(farmdb::kDatabaseFile, error);
    std::cerr << message << '\n';
    forms::MsgBox(message, forms::MsgButtons::Ok, forms::MsgIcon::Critical, farmdb::kErrorTitle);
    return 2;
  }
  return app.exec();
}
