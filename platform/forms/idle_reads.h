#pragma once
// No read of the database stays under way while the program waits for the user: a read under
// way holds the file's shared lock, and every other program that writes the file (the expert
// system, an SQLite tool) would find it locked for as long as a form stays open.
namespace forms {

// From now on, whenever the thread's event loop is about to wait for events (in a modal form
// or a message box too: they run loops of their own), the reads of every open database are
// paused (db::Database::PauseAllReads). Needs the application object; once is enough.
void PauseReadsWhenIdle();

}  // namespace forms
