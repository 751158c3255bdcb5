// The Prolog runtime operations the launcher relies on, provided over the
// embedded SWI-Prolog engine. Callers never see SWI-Prolog's own types.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A reference to a term, valid until the process ends.
using SP_term_ref = std::uintptr_t;
// A reference to a predicate; null when there is none.
using SP_pred_ref = void*;
// An opaque Prolog stream.
struct SP_stream;

// Error numbers reported by SP_get_errno.
enum : int {
  SP_ERR_NONE = 0,
  SP_ERR_START = 1,           // the engine could not be started
  SP_ERR_NOT_STARTED = 2,     // an operation was called before the engine started
  SP_ERR_PRED_NOT_FOUND = 3,  // no predicate of that name and arity
  SP_ERR_ARITY = 4,           // a query got the wrong number of arguments
  SP_ERR_STACK_LIMIT = 5,     // the stack size limit is too small for the engine
};

// Starts the engine. argc/argv are the program's own; the engine does not
// read them (it starts with options of its own). The remaining arguments
// are accepted for the caller's sake and unused.
// Returns 1 when the engine runs, 0 otherwise (see SP_get_errno); a stack
// size limit under 256 KB is refused before the engine is started.
int glue_initialize(int argc, char** argv, void* reserved, void* word_a, void* word_b, int option_a,
                    int option_b);

int SP_get_errno();
const char* SP_error_message(int errnum);

// Loads a Prolog code file (source text or the engine's compiled form) into
// the module user. Returns 1 when loaded, 0 when the load failed (a
// directive failed) and -1 when an exception is pending (the file is missing
// or holds an error). A damaged compiled file can also crash the engine,
// make it stop the process or keep it loading without end; that is for the
// caller to guard against (kbserver: crash_line.h). While the file loads,
// standard error is held and passed on afterwards, so that the report of an
// engine that stops the process is not shown (under a sanitizer's runtime
// it is not held).
int SP_load(const char* path);

// The predicate name/arity in module (the empty text means user), or null
// when no such predicate is defined there.
SP_pred_ref SP_predicate(const char* name, long arity, const char* module);

SP_term_ref SP_new_term_ref();
int SP_put_string(SP_term_ref ref, const char* text);  // the text as an atom
int SP_put_integer(SP_term_ref ref, long value);
int SP_put_address(SP_term_ref ref, void* address);
int SP_put_variable(SP_term_ref ref);

// Runs a predicate once. 1: success, bindings kept; 0: failure; -1: an
// exception is pending.
int SP_query_array(SP_pred_ref pred, const SP_term_ref* args, std::size_t count);
// As SP_query_array, but the bindings are undone after a success.
int SP_query_cut_fail_array(SP_pred_ref pred, const SP_term_ref* args, std::size_t count);

template <typename... Refs>
int SP_query(SP_pred_ref pred, Refs... args) {
  const std::array<SP_term_ref, sizeof...(Refs)> refs{SP_term_ref{args}...};
  return SP_query_array(pred, refs.data(), refs.size());
}

template <typename... Refs>
int SP_query_cut_fail(SP_pred_ref pred, Refs... args) {
  const std::array<SP_term_ref, sizeof...(Refs)> refs{SP_term_ref{args}...};
  return SP_query_cut_fail_array(pred, refs.data(), refs.size());
}

// Takes the pending exception into ref and clears it. 0 when none is pending.
int SP_exception_term(SP_term_ref ref);

// The operations behind a stream made by SP_make_stream. A put operation
// returns the character it stored or -1 when it could not store it; a get
// operation returns the next character or -1 at the end.
using SP_getc_fn = int (*)(void* handle);
using SP_putc_fn = int (*)(char c, void* handle);
using SP_flush_fn = int (*)(void* handle);
using SP_eof_fn = int (*)(void* handle);
using SP_clrerr_fn = void (*)(void* handle);
using SP_close_fn = int (*)(void* handle);

// Makes a text stream (UTF-8) over user operations: an output stream when
// sputc is given, an input stream when only sgetc is given. seof and sclrerr
// are accepted but the engine keeps end-of-file and error state itself.
// Returns 1 and stores the stream, or 0.
int SP_make_stream(void* handle, SP_getc_fn sgetc, SP_putc_fn sputc, SP_flush_fn sflush,
                   SP_eof_fn seof, SP_clrerr_fn sclrerr, SP_close_fn sclose, SP_stream** stream);

void* SP_malloc(std::size_t size);
void* SP_realloc(void* ptr, std::size_t size);

// Prolog built-in provided with the runtime:
//   stream_code(?Stream, ?Code): Code is the address of Stream as put by
//   SP_put_address; only streams made by SP_make_stream are found from it.
