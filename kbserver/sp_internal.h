// Shared by the files of the runtime layer; not part of its interface.
#pragma once

namespace sp_internal {

// Records the error number that SP_get_errno reports next.
void set_errno(int errnum);
// True once glue_initialize has started the engine.
bool engine_started();
// Registers the built-in stream_code/2; called before the engine starts.
void register_stream_code();
// Prolog text of the runtime's own helper module, loaded at start.
extern const char support_module_text[];

}  // namespace sp_internal
