// The folder that holds the running program, kept in a path buffer of the
// system's path size.
#pragma once

#include <cstddef>

inline constexpr std::size_t kPathBufferSize = 260;
using PathBuffer = char[kPathBufferSize];

enum class FolderResult { found, too_long, unknown };

// Fills folder with the folder that holds the program, without a trailing
// '/'. The program's path as given (argv0) is used when it names the program
// file itself; a bare name, a symbolic link or a path naming another file
// gives way to the program's real location. The path, with its terminating
// zero, must fit the buffer.
FolderResult find_program_folder(const char* argv0, PathBuffer& folder);

// Appends "/zvserver.ql" to the folder; false, leaving it as it was, when
// the result and its terminating zero would not fit the buffer.
bool append_server_file(PathBuffer& folder);
