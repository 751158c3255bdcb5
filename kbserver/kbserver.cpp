// kbserver: starts the Prolog runtime, loads the knowledge-base server code
// file zvserver.ql from the program's folder and runs its main/3 with the
// knowledge-base folder, the socket port and the listen-queue length.
//
//   kbserver KBDir SocketPort QueueLength
//
// Every failure prints one line on standard error and ends with status -1:
// a crash too, and a server code file whose load crashes, stops the engine
// or does not end within the load time limit (KBSERVER_LOAD_TIMEOUT seconds,
// 60 when not set) is a failed load.
#include "crash_line.h"
#include "decimal_arg.h"
#include "held_error_output.h"
#include "large_stack.h"
#include "load_time_limit.h"
#include "one_line.h"
#include "program_folder.h"
#include "sp_runtime.h"
#include "text_buffer.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Handed to the runtime's start call; the launcher itself never uses them.
void* glue_word_a = nullptr;
void* glue_word_b = nullptr;

int put_text_char(char c, void* handle) {
  return text_buffer_putc(c, static_cast<text_buffer*>(handle));
}

}  // namespace

[[noreturn]] void fatal_error(const char* first, const char* detail) {
  std::fprintf(stderr, "%s: %s\n", first, one_line(detail).c_str());
  std::fflush(stderr);
  std::exit(-1);
}

// The pending exception as written by write/2, or the empty text.
const char* exception_text() {
  const SP_term_ref exception = SP_new_term_ref();
  const SP_term_ref address = SP_new_term_ref();
  const SP_term_ref stream = SP_new_term_ref();
  if (SP_exception_term(exception) == 0) return "";
  auto* tb = static_cast<text_buffer*>(SP_malloc(sizeof(text_buffer)));
  if (tb == nullptr) return "";
  SP_stream* made = nullptr;
  if (SP_make_stream(tb, nullptr, put_text_char, nullptr, nullptr, nullptr, nullptr, &made) == 0)
    return "";
  tb->buf = static_cast<char*>(SP_malloc(kTextBufferFirstSize));
  if (tb->buf == nullptr) return "";
  tb->cap = kTextBufferFirstSize;
  tb->len = 0;
  SP_put_address(address, made);
  SP_put_variable(stream);
  const SP_pred_ref stream_code = SP_predicate("stream_code", 2, "");
  if (stream_code == nullptr || SP_query(stream_code, stream, address) != 1) return "";
  // write/2, with the deepest parts of a term nested too deeply for the stack elided.
  // A term from a damaged server code file can make the engine stop while writing it.
  const SP_pred_ref write = SP_predicate("sp_write_exception", 2, "$sp_runtime");
  int written = 0;
  {
    const HeldErrorOutput held;
    written = write == nullptr ? 0 : SP_query_cut_fail(write, stream, exception);
  }
  if (written != 1) return "";
  if (text_buffer_putc('\0', tb) == -1) return "";
  return tb->buf;
}

namespace {

int launch(int argc, char** argv) {
  PathBuffer folder{};
  switch (find_program_folder(argc > 0 ? argv[0] : nullptr, folder)) {
    case FolderResult::found:
      break;
    case FolderResult::too_long:
      fatal_error("Finding the program folder", "path too long");
    case FolderResult::unknown:
      fatal_error("Finding the program folder", "the program's path is not known");
  }

  if (argc < 4) fatal_error("Usage: ", "KBDir SocketPort QueueLength");

  end_with_line_on_crash("Initialization failed", SP_error_message(SP_ERR_START));
  if (glue_initialize(argc, argv, nullptr, &glue_word_a, &glue_word_b, 0, 1) != 1)
    fatal_error("Initialization failed", SP_error_message(SP_get_errno()));

  if (!append_server_file(folder)) fatal_error("Locating zvserver.ql", "path too long");
  // A damaged compiled file can crash the engine's loader or keep it busy
  // without end: either is a failed load.
  end_with_line_on_crash("Loading server.ql", "failed");
  int loaded = 0;
  {
    const CrashLineDeadline deadline(
        load_time_limit(std::getenv(kLoadTimeoutVariable), kDefaultLoadTimeLimit));
    loaded = SP_load(folder);
  }
  switch (loaded) {
    case -1:
      fatal_error("Loading server.ql raised exception", exception_text());
    case 0:
      fatal_error("Loading server.ql", "failed");
    default:
      break;
  }

  const SP_pred_ref main_pred = SP_predicate("main", 3, "");
  if (main_pred == nullptr)
    fatal_error("Looking up main/3 failed", SP_error_message(SP_get_errno()));

  const SP_term_ref kb_dir = SP_new_term_ref();
  const SP_term_ref port = SP_new_term_ref();
  const SP_term_ref queue = SP_new_term_ref();
  SP_put_string(kb_dir, argv[1]);
  SP_put_integer(port, leading_int32(argv[2]));
  SP_put_integer(queue, leading_int32(argv[3]));

  end_with_line_on_crash("Running main", "failed");
  switch (const int result = SP_query(main_pred, kb_dir, port, queue)) {
    case 1:
      return 0;
    case 0:
      fatal_error("Running main", "failed");
    case -1:
      fatal_error("Running main raised exception", exception_text());
    default:
      return result;
  }
}

}  // namespace

int main(int argc, char** argv) { return run_on_large_stack(launch, argc, argv); }
