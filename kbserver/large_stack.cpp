#include "large_stack.h"

#include <pthread.h>

#include <cstdlib>

namespace {

struct Call {
  int (*body)(int, char**);
  int argc;
  char** argv;
};

// The process ends on the body's thread, so that exit handlers run on the
// thread where the engine runs.
void* run_call(void* data) {
  const auto* call = static_cast<const Call*>(data);
  std::exit(call->body(call->argc, call->argv));
}

}  // namespace

int run_on_large_stack(int (*body)(int, char**), int argc, char** argv) {
  Call call{body, argc, argv};
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return body(argc, argv);
  pthread_t thread;
  const bool made = pthread_attr_setstacksize(&attr, kLauncherStackBytes) == 0 &&
                    pthread_create(&thread, &attr, run_call, &call) == 0;
  pthread_attr_destroy(&attr);
  if (!made) return body(argc, argv);
  pthread_join(thread, nullptr);
  return 0;  // not reached: the thread ends the process
}
