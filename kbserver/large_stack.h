// Runs the launcher on a thread with a large stack. The engine writes a term by
// recursing once per level of nesting on the C stack, so the stack bounds how
// deeply nested a term it can write.
#pragma once

#include <cstddef>

// The stack of the launcher's thread: reserved address space, used as needed.
inline constexpr std::size_t kLauncherStackBytes = std::size_t{1} << 30;

// Runs body(argc, argv) on a thread with a stack of kLauncherStackBytes and
// ends the process with its result there; runs it on the calling thread and
// returns its result when no such thread can be made.
int run_on_large_stack(int (*body)(int, char**), int argc, char** argv);
