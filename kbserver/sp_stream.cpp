// Streams over user operations (SP_make_stream) and the built-in
// stream_code/2 that finds such a stream again from its address.
#include "sp_runtime.h"

#include "sp_internal.h"

#include <SWI-Prolog.h>
#include <SWI-Stream.h>

#include <mutex>
#include <set>

namespace {

// Per-stream record handed to Snew as the handle, so every I/O function gets it back; its
// IOFUNCTIONS table lives here so the pointer given to Snew stays valid until user_close deletes
// the record.
struct UserStream {
  IOFUNCTIONS functions{};
  void* handle = nullptr;
  SP_getc_fn getc = nullptr;
  SP_putc_fn putc = nullptr;
  SP_flush_fn flush = nullptr;
  SP_close_fn close = nullptr;
  IOSTREAM* stream = nullptr;
};

// Streams made by SP_make_stream and not yet closed; stream_code turns an address into a stream
// only when it is listed here, and the lock serialises inserts, look-ups and erases.
std::mutex registry_lock;
std::set<IOSTREAM*> made_streams;

bool is_made_stream(IOSTREAM* stream) {
  const std::lock_guard<std::mutex> guard(registry_lock);
  return made_streams.count(stream) != 0;
}

// Hands the bytes to the put operation one at a time and reports the whole write as failed on the
// first refusal; bytes put before that refusal stay put.
ssize_t user_write(void* handle, char* buf, size_t size) {
  auto* user = static_cast<UserStream*>(handle);
  for (size_t i = 0; i < size; ++i) {
    // -1 is the put operation's refusal; UTF-8 output never holds the
    // byte 0xFF, the only character that widens to -1.
    if (user->putc(buf[i], user->handle) == -1) return -1;
  }
  return static_cast<ssize_t>(size);
}

// Yields at most one byte per call; a getc result of -1 returns 0, which the engine reads as end
// of file.
ssize_t user_read(void* handle, char* buf, size_t size) {
  auto* user = static_cast<UserStream*>(handle);
  if (size == 0) return 0;
  const int c = user->getc(user->handle);
  if (c == -1) return 0;
  buf[0] = static_cast<char>(c);
  return 1;
}

// Only flushing is handled; when no flush operation was given, flushing succeeds.
int user_control(void* handle, int action, void* /*arg*/) {
  auto* user = static_cast<UserStream*>(handle);
  if (action == SIO_FLUSHOUTPUT)
    return (user->flush == nullptr || user->flush(user->handle) == 0) ? 0 : -1;
  return -1;
}

// The record leaves the registry before it is deleted, because the erase reads user->stream; after
// that, stream_code no longer finds the closed stream.
int user_close(void* handle) {
  auto* user = static_cast<UserStream*>(handle);
  const int result = user->close != nullptr ? user->close(user->handle) : 0;
  {
    const std::lock_guard<std::mutex> guard(registry_lock);
    made_streams.erase(user->stream);
  }
  delete user;
  return result == 0 ? 0 : -1;
}

// With Stream unbound, Code is read as an address and only a registered stream is returned,
// otherwise an existence error; with Stream bound, its address is unified with Code and the stream
// is released again.
foreign_t stream_code(term_t stream_term, term_t code_term) {
  if (PL_is_variable(stream_term)) {
    void* address = nullptr;
    if (!PL_get_pointer_ex(code_term, &address)) return FALSE;
    auto* stream = static_cast<IOSTREAM*>(address);
    if (!is_made_stream(stream)) return PL_existence_error("stream", code_term);
    return PL_unify_stream(stream_term, stream);
  }
  IOSTREAM* stream = nullptr;
  if (!PL_get_stream(stream_term, &stream, 0)) return FALSE;
  const int unified = PL_unify_pointer(code_term, stream);
  PL_release_stream(stream);
  return unified;
}

}  // namespace

namespace sp_internal {

void register_stream_code() {
  PL_register_foreign_in_module("system", "stream_code", 2,
                                reinterpret_cast<pl_function_t>(stream_code), 0);
}

}  // namespace sp_internal

int SP_make_stream(void* handle, SP_getc_fn sgetc, SP_putc_fn sputc, SP_flush_fn sflush,
                   SP_eof_fn /*seof*/, SP_clrerr_fn /*sclrerr*/, SP_close_fn sclose,
                   SP_stream** stream) {
  if (!sp_internal::engine_started()) {
    sp_internal::set_errno(SP_ERR_NOT_STARTED);
    return 0;
  }
  // An engine stream goes one way only.
  if (stream == nullptr || (sgetc == nullptr) == (sputc == nullptr)) return 0;
  auto* user = new UserStream;
  user->handle = handle;
  user->getc = sgetc;
  user->putc = sputc;
  user->flush = sflush;
  user->close = sclose;
  user->functions.read = sgetc != nullptr ? user_read : nullptr;
  user->functions.write = sputc != nullptr ? user_write : nullptr;
  user->functions.control = user_control;
  user->functions.close = user_close;
  // Output is unbuffered, so each character reaches the put operation at once; input is fully
  // buffered.
  const int flags = sputc != nullptr ? (SIO_OUTPUT | SIO_NBUF | SIO_TEXT | SIO_RECORDPOS)
                                     : (SIO_INPUT | SIO_FBUF | SIO_TEXT | SIO_RECORDPOS);
  IOSTREAM* made = Snew(user, flags, &user->functions);
  if (made == nullptr) {
    delete user;
    return 0;
  }
  made->encoding = ENC_UTF8;
  user->stream = made;
  {
    const std::lock_guard<std::mutex> guard(registry_lock);
    made_streams.insert(made);
  }
  *stream = reinterpret_cast<SP_stream*>(made);
  return 1;
}
