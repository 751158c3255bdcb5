#pragma once
// The program as a whole: the application object and the start form, whose load opens the
// database file "db2_97.mdb" of the current folder; closing the form ends the program.

namespace farmdb {

// Runs the program until the user ends it; the status it ends with (2 for a failed start).
int RunOrvaneDb(int argc, char** argv);

}  // namespace farmdb
