// The runtime operations over the embedded SWI-Prolog engine.
#include "sp_runtime.h"

#include "held_error_output.h"
#include "sp_internal.h"

#include <SWI-Prolog.h>
#include <SWI-Stream.h>

#include <sys/resource.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static_assert(sizeof(term_t) == sizeof(SP_term_ref), "term references must fit");

namespace {

int last_errno = SP_ERR_NONE;
bool started = false;

// The engine keeps pointers into its argument vector, so it lives on.
std::vector<std::string> engine_args;
std::vector<char*> engine_argv;

void build_engine_args() {
  // The engine gets options of our choosing only: none of the program's
  // arguments may be taken as an engine option or a file to load, and
  // the engine could not even hold texts that the locale cannot encode.
  engine_args = {"kbserver", "-q", "--no-signals", "--no-tty", "--no-packs", "-f", "none"};
  engine_argv.clear();
  for (std::string& arg : engine_args) engine_argv.push_back(arg.data());
  engine_argv.push_back(nullptr);
}

// Texts from the command line and the file system are bytes in the
// locale's encoding. Under the plain C locale the engine could not name a
// file with Arabic letters at all, so such a locale reads them as UTF-8.
void use_utf8_for_plain_locale() {
  const char* ctype = std::setlocale(LC_CTYPE, nullptr);
  if (ctype != nullptr && (std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0))
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Puts a text as an atom: in the locale's encoding, or byte for byte when
// it is not valid there.
int put_atom_text(term_t ref, const char* text) {
  const std::size_t len = std::strlen(text);
  if (PL_put_chars(ref, PL_ATOM | REP_MB, len, text)) return 1;
  PL_clear_exception();
  return PL_put_chars(ref, PL_ATOM | REP_ISO_LATIN_1, len, text) ? 1 : 0;
}

bool load_support_module() {
  const term_t goal = PL_new_term_ref();
  const term_t open_goal = PL_new_term_ref();
  const term_t text = PL_new_term_ref();
  if (!PL_chars_to_term("setup_call_cleanup(open_string(Text, In),"
                        " load_files('$sp_runtime', [stream(In), silent(true)]),"
                        " close(In))",
                        goal) ||
      !PL_get_arg(1, goal, open_goal) || !PL_get_arg(1, open_goal, text))
    return false;
  if (!PL_unify_chars(text, PL_STRING | REP_UTF8, std::strlen(sp_internal::support_module_text),
                      sp_internal::support_module_text))
    return false;
  return PL_call(goal, nullptr) != 0;
}

// A compiled file cut short can make the engine read a made-up length and
// allocate without end. While a file loads, the process may take at most
// this much more address space; beyond it the engine runs out of memory and
// stops.
constexpr rlim_t kLoadAddressSpace = rlim_t{4} << 30;

class LoadAddressSpaceLimit {
 public:
  LoadAddressSpaceLimit() {
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
      std::fclose(statm);
    }
    const long page_size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page_size <= 0 || getrlimit(RLIMIT_AS, &previous_) != 0) return;
    rlimit bounded = previous_;
    const rlim_t wanted =
        static_cast<rlim_t>(pages) * static_cast<rlim_t>(page_size) + kLoadAddressSpace;
    if (bounded.rlim_cur != RLIM_INFINITY && bounded.rlim_cur <= wanted) return;
    bounded.rlim_cur = wanted;
    set_ = setrlimit(RLIMIT_AS, &bounded) == 0;
  }
  ~LoadAddressSpaceLimit() {
    if (set_) setrlimit(RLIMIT_AS, &previous_);
  }
  LoadAddressSpaceLimit(const LoadAddressSpaceLimit&) = delete;
  LoadAddressSpaceLimit& operator=(const LoadAddressSpaceLimit&) = delete;

 private:
  rlimit previous_{};
  bool set_ = false;
};

// The engine takes the stack size limit for the size of the C stack it runs
// on, and stops the process while it starts when the limit is very small.
constexpr rlim_t kEngineStackFloor = rlim_t{256} << 10;

bool stack_limit_too_small() {
  rlimit stack{};
  return getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY &&
         stack.rlim_cur < kEngineStackFloor;
}

// Prolog streams are flushed when the process ends, as C's own are.
void flush_prolog_output() {
  Sflush(Suser_output);
  Sflush(Suser_error);
}

int run_query(SP_pred_ref pred, const SP_term_ref* args, std::size_t count, bool keep_bindings) {
  if (!started) {
    last_errno = SP_ERR_NOT_STARTED;
    return 0;
  }
  const auto predicate = static_cast<predicate_t>(pred);
  std::size_t arity = 0;
  if (predicate == nullptr || !PL_predicate_info(predicate, nullptr, &arity, nullptr) ||
      arity != count) {
    last_errno = SP_ERR_ARITY;
    return 0;
  }
  // The engine wants the arguments in consecutive references.
  const term_t argv = PL_new_term_refs(static_cast<int>(count));
  for (std::size_t i = 0; i < count; ++i) {
    if (!PL_put_term(argv + i, static_cast<term_t>(args[i]))) return -1;
  }
  const qid_t query = PL_open_query(nullptr, PL_Q_NODEBUG | PL_Q_PASS_EXCEPTION, predicate, argv);
  if (query == 0) return -1;
  const int succeeded = PL_next_solution(query);
  const bool raised = !succeeded && PL_exception(query) != 0;
  // Cutting keeps the bindings, closing undoes them; a raised exception
  // stays pending either way.
  if (keep_bindings)
    PL_cut_query(query);
  else
    PL_close_query(query);
  if (succeeded) return 1;
  return raised ? -1 : 0;
}

}  // namespace

namespace sp_internal {

void set_errno(int errnum) { last_errno = errnum; }

bool engine_started() { return started; }

}  // namespace sp_internal

int glue_initialize(int /*argc*/, char** /*argv*/, void* /*reserved*/, void* /*word_a*/,
                    void* /*word_b*/, int /*option_a*/, int /*option_b*/) {
  if (started) return 1;
  if (stack_limit_too_small()) {
    last_errno = SP_ERR_STACK_LIMIT;
    return 0;
  }
  build_engine_args();
  sp_internal::register_stream_code();
  if (!PL_initialise(static_cast<int>(engine_args.size()), engine_argv.data())) {
    last_errno = SP_ERR_START;
    return 0;
  }
  use_utf8_for_plain_locale();
  if (!load_support_module()) {
    PL_clear_exception();
    last_errno = SP_ERR_START;
    return 0;
  }
  std::atexit(flush_prolog_output);
  started = true;
  return 1;
}

int SP_get_errno() { return last_errno; }

const char* SP_error_message(int errnum) {
  switch (errnum) {
    case SP_ERR_NONE:
      return "No error";
    case SP_ERR_START:
      return "The Prolog engine could not be started";
    case SP_ERR_NOT_STARTED:
      return "The Prolog engine has not been started";
    case SP_ERR_PRED_NOT_FOUND:
      return "No such predicate";
    case SP_ERR_ARITY:
      return "Wrong number of arguments for the predicate";
    case SP_ERR_STACK_LIMIT:
      return "The stack size limit (ulimit -s) is under the 256 KB the Prolog engine needs";
    default:
      return "Unknown error";
  }
}

int SP_load(const char* path) {
  if (!started) {
    last_errno = SP_ERR_NOT_STARTED;
    return 0;
  }
  const term_t file = PL_new_term_ref();
  if (!put_atom_text(file, path)) return -1;
  const SP_term_ref arg = file;
  const predicate_t load = PL_predicate("sp_load", 1, "$sp_runtime");
  const HeldErrorOutput held;
  const LoadAddressSpaceLimit limit;
  return run_query(load, &arg, 1, true);
}

SP_pred_ref SP_predicate(const char* name, long arity, const char* module) {
  if (!started) {
    last_errno = SP_ERR_NOT_STARTED;
    return nullptr;
  }
  const char* module_name = (module == nullptr || *module == '\0') ? "user" : module;
  const fid_t frame = PL_open_foreign_frame();
  const term_t args = PL_new_term_refs(3);
  bool defined = arity >= 0 && put_atom_text(args, module_name) && put_atom_text(args + 1, name) &&
                 PL_put_int64(args + 2, arity) &&
                 PL_call_predicate(nullptr, PL_Q_NODEBUG | PL_Q_CATCH_EXCEPTION,
                                   PL_predicate("sp_defined", 3, "$sp_runtime"), args);
  predicate_t predicate = nullptr;
  atom_t name_atom = 0;
  atom_t module_atom = 0;
  if (defined && PL_get_atom(args + 1, &name_atom) && PL_get_atom(args, &module_atom))
    predicate = PL_pred(PL_new_functor(name_atom, static_cast<std::size_t>(arity)),
                        PL_new_module(module_atom));
  PL_discard_foreign_frame(frame);
  if (predicate == nullptr) {
    last_errno = SP_ERR_PRED_NOT_FOUND;
    return nullptr;
  }
  return predicate;
}

SP_term_ref SP_new_term_ref() { return PL_new_term_ref(); }

int SP_put_string(SP_term_ref ref, const char* text) {
  return put_atom_text(static_cast<term_t>(ref), text);
}

int SP_put_integer(SP_term_ref ref, long value) {
  return PL_put_int64(static_cast<term_t>(ref), value) ? 1 : 0;
}

int SP_put_address(SP_term_ref ref, void* address) {
  return PL_put_pointer(static_cast<term_t>(ref), address) ? 1 : 0;
}

int SP_put_variable(SP_term_ref ref) {
  PL_put_variable(static_cast<term_t>(ref));
  return 1;
}

int SP_query_array(SP_pred_ref pred, const SP_term_ref* args, std::size_t count) {
  return run_query(pred, args, count, true);
}

int SP_query_cut_fail_array(SP_pred_ref pred, const SP_term_ref* args, std::size_t count) {
  return run_query(pred, args, count, false);
}

int SP_exception_term(SP_term_ref ref) {
  if (!started) return 0;
  const term_t pending = PL_exception(0);
  if (pending == 0) return 0;
  if (!PL_put_term(static_cast<term_t>(ref), pending)) return 0;
  PL_clear_exception();
  return 1;
}

void* SP_malloc(std::size_t size) { return std::malloc(size); }

void* SP_realloc(void* ptr, std::size_t size) { return std::realloc(ptr, size); }
