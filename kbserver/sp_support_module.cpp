// The runtime's helper predicates, written in Prolog. They load a code file
// so that its problems become a pending exception or a failed load instead
// of messages on the standard error stream, and tell whether a predicate is
// defined.
#include "sp_internal.h"

namespace sp_internal {

// Loaded as module '$sp_runtime'. sp_load clears earlier issues, checks the file's first 20 bytes
// for the compiled-form header, and sets the thread-local loading flag only for the duration of
// the load, so setup_call_cleanup clears it even when the load throws. While the flag is set,
// message_hook records the first error and any failed directive instead of printing them. After
// the load, a recorded error is thrown and a failed directive fails sp_load. sp_write_exception
// writes acyclic terms nested at most 200000 levels in full; deeper or cyclic terms go through
// write_term with max_depth.
const char support_module_text[] = R"PROLOG(
:- module('$sp_runtime', [sp_load/1, sp_defined/3, sp_write_exception/2]).

:- thread_local loading/0, load_issue/1.

sp_load(File) :-
    retractall(load_issue(_)),
    compiled_form(File, Compiled),
    setup_call_cleanup(asserta(loading),
                       load_code(Compiled, File),
                       retractall(loading)),
    (   load_issue(error(Error))
    ->  throw(Error)
    ;   load_issue(failed)
    ->  fail
    ;   true
    ).

% The engine's compiled files start with this header; anything else is
% read as source text.
compiled_form(File, Compiled) :-
    setup_call_cleanup(open(File, read, In, [type(binary)]),
                       read_bytes(In, 20, Bytes),
                       close(In)),
    (   atom_codes('SWI-Prolog .qlf file', Bytes)
    ->  Compiled = true
    ;   Compiled = false
    ).

read_bytes(_, 0, []) :- !.
read_bytes(In, N, Bytes) :-
    get_byte(In, Byte),
    (   Byte == -1
    ->  Bytes = []
    ;   Bytes = [Byte|Rest],
        N1 is N - 1,
        read_bytes(In, N1, Rest)
    ).

load_code(false, File) :-
    load_files(user:File, [if(true)]).
load_code(true, File) :-
    setup_call_cleanup(open(File, read, In, [type(binary)]),
                       load_files(user:File, [stream(In), format(qlf), if(true)]),
                       close(In)).

% While a file loads, its errors and warnings are kept, not printed: the
% first error becomes the load's exception, a failed directive fails it.
:- multifile user:message_hook/3.
user:message_hook(Message, Kind, _Lines) :-
    '$sp_runtime':loading,
    '$sp_runtime':note_issue(Kind, Message).

note_issue(error, Message) :-
    (   load_issue(error(_))
    ->  true
    ;   assertz(load_issue(error(Message)))
    ).
note_issue(warning, Message) :-
    (   Message = goal_failed(directive, _)
    ->  assertz(load_issue(failed))
    ;   true
    ).

% write/2 descends the C stack once per level of a term's nesting (a list's
% elements excepted), so a term nested deeper than the launcher's stack
% allows is written with its parts below that depth elided.
sp_write_exception(Stream, Term) :-
    Max = 200000,
    (   nested_within(Term, Max)
    ->  write(Stream, Term)
    ;   write_term(Stream, Term, [max_depth(Max)])
    ).

% Term is nested at most Depth levels deep; a cyclic term never is.
nested_within(Term, Depth) :-
    \+ cyclic_term(Term),
    within(Term, Depth).

within(Term, _) :-
    \+ compound(Term),
    !.
within(Term, Depth) :-
    Depth > 0,
    Below is Depth - 1,
    (   Term = [_|_]
    ->  list_within(Term, Below)
    ;   compound_name_arity(Term, _, Arity),
        args_within(1, Arity, Term, Below)
    ).

list_within([Head|Tail], Depth) :-
    !,
    within(Head, Depth),
    list_within(Tail, Depth).
list_within(Tail, Depth) :-
    within(Tail, Depth).

args_within(I, Arity, _, _) :-
    I > Arity,
    !.
args_within(I, Arity, Term, Depth) :-
    arg(I, Term, Arg),
    within(Arg, Depth),
    Next is I + 1,
    args_within(Next, Arity, Term, Depth).

sp_defined(Module, Name, Arity) :-
    functor(Head, Name, Arity),
    predicate_property(Module:Head, defined).
)PROLOG";

}  // namespace sp_internal
