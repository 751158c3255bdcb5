// OrvaneDb: the program, started from the command line or the desktop.
#include "farmdb/program.h"

int main(int argc, char** argv) { return farmdb::RunOrvaneDb(argc, argv); }
