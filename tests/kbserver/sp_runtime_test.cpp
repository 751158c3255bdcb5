// The runtime layer in this process: queries, exceptions and user streams.
#include "sp_runtime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The argv array and the two out-words are static, so they outlive the call. Every test calls this
// and expects glue_initialize to return 1, so starting the engine again in the same process must
// still succeed.
void start_engine() {
  static char name[] = "kbserver_runtime_tests";
  static char* argv[] = {name, nullptr};
  static void* word_a = nullptr;
  static void* word_b = nullptr;
  ASSERT_EQ(glue_initialize(1, argv, nullptr, &word_a, &word_b, 0, 1), 1);
}

// Gives each argument its own fresh term ref, holding the text put by SP_put_string, so one
// argument never shares a ref with another.
SP_term_ref atom_ref(const char* text) {
  const SP_term_ref ref = SP_new_term_ref();
  SP_put_string(ref, text);
  return ref;
}

// Runs var/1 on the term; a result of 1 means the term is still unbound.
bool is_variable(SP_term_ref ref) { return SP_query(SP_predicate("var", 1, ""), ref) == 1; }

TEST(SpRuntime, QueryKeepsBindingsAndCutFailUndoesThem) {
  start_engine();
  const SP_pred_ref unify = SP_predicate("=", 2, "");
  ASSERT_NE(unify, nullptr);

  const SP_term_ref undone = SP_new_term_ref();
  SP_put_variable(undone);
  // SP_query_cut_fail reports success (1) but leaves no bindings, so undone is still a variable
  // afterwards; SP_query below keeps its binding, so the same atom unifies again while "other"
  // fails with 0.
  EXPECT_EQ(SP_query_cut_fail(unify, undone, atom_ref("farm")), 1);
  EXPECT_TRUE(is_variable(undone));

  const SP_term_ref kept = SP_new_term_ref();
  SP_put_variable(kept);
  EXPECT_EQ(SP_query(unify, kept, atom_ref("farm")), 1);
  EXPECT_FALSE(is_variable(kept));
  EXPECT_EQ(SP_query(unify, kept, atom_ref("farm")), 1);
  EXPECT_EQ(SP_query(unify, kept, atom_ref("other")), 0);
}

TEST(SpRuntime, QueryWithTheWrongNumberOfArgumentsIsRefused) {
  start_engine();
  const SP_pred_ref unify = SP_predicate("=", 2, "");
  // Passing one argument to =/2 is refused with 0 and the arity error, rather than running the
  // predicate.
  EXPECT_EQ(SP_query(unify, atom_ref("a")), 0);
  EXPECT_EQ(SP_get_errno(), SP_ERR_ARITY);
}

TEST(SpRuntime, UnknownPredicateIsNotFound) {
  start_engine();
  EXPECT_EQ(SP_predicate("no_such_predicate", 3, ""), nullptr);
  EXPECT_STREQ(SP_error_message(SP_get_errno()), "No such predicate");
  EXPECT_NE(SP_predicate("write", 2, ""), nullptr);
}

TEST(SpRuntime, ExceptionIsPendingUntilTaken) {
  start_engine();
  const SP_pred_ref raise = SP_predicate("throw", 1, "");
  // The exception makes the query return -1 and stays pending. SP_exception_term takes it once,
  // returning 1, and a second call finds nothing and returns 0.
  EXPECT_EQ(SP_query(raise, atom_ref("oops")), -1);
  const SP_term_ref taken = SP_new_term_ref();
  EXPECT_EQ(SP_exception_term(taken), 1);
  EXPECT_EQ(SP_query(SP_predicate("==", 2, ""), taken, atom_ref("oops")), 1);
  EXPECT_EQ(SP_exception_term(SP_new_term_ref()), 0);
}

TEST(SpRuntime, StreamCodeFindsOnlyStreamsMadeHere) {
  start_engine();
  const SP_pred_ref stream_code = SP_predicate("stream_code", 2, "");
  ASSERT_NE(stream_code, nullptr);
  int not_a_stream = 0;
  const SP_term_ref stream = SP_new_term_ref();
  const SP_term_ref address = SP_new_term_ref();
  SP_put_variable(stream);
  // The address is of a plain int, not of a stream from SP_make_stream, so stream_code raises an
  // exception (-1) instead of simply failing.
  SP_put_address(address, &not_a_stream);
  EXPECT_EQ(SP_query(stream_code, stream, address), -1);
  EXPECT_EQ(SP_exception_term(SP_new_term_ref()), 1);
}

struct Collected {
  std::string text;
  std::size_t room = std::string::npos;  // characters it accepts
};

// Put-character callback for SP_make_stream. It refuses with -1 once room characters are held; the
// default npos never fills. Otherwise it appends and returns the character widened through signed
// char, so the byte 0xD8 comes back as -40.
int collect(char c, void* handle) {
  auto* sink = static_cast<Collected*>(handle);
  if (sink->text.size() >= sink->room) return -1;
  sink->text.push_back(c);
  return static_cast<signed char>(c);
}

// Writes term to a new stream over sink; returns the write's result.
int write_to(Collected& sink, SP_term_ref term) {
  // The stream is made with collect as its only function. stream_code then turns the stream's
  // address into a stream term, and write/2 runs through cut_fail so no binding is left on the
  // fresh refs.
  SP_stream* made = nullptr;
  EXPECT_EQ(SP_make_stream(&sink, nullptr, collect, nullptr, nullptr, nullptr, nullptr, &made), 1);
  const SP_term_ref address = SP_new_term_ref();
  const SP_term_ref stream = SP_new_term_ref();
  SP_put_address(address, made);
  SP_put_variable(stream);
  EXPECT_EQ(SP_query(SP_predicate("stream_code", 2, ""), stream, address), 1);
  return SP_query_cut_fail(SP_predicate("write", 2, ""), stream, term);
}

TEST(SpRuntime, MadeStreamReceivesWrittenTextAsUtf8) {
  start_engine();
  Collected sink;
  // The bytes of the atom reach the sink unchanged, including the quotes, which write/2 does not
  // add or escape here.
  EXPECT_EQ(write_to(sink, atom_ref("ري 'x'")), 1);
  EXPECT_EQ(sink.text, "ري 'x'");
}

TEST(SpRuntime, RefusedCharacterMakesTheWriteFail) {
  start_engine();
  Collected sink;
  sink.room = 3;
  // With room 3 the fourth character is refused, so the sink keeps "lon" and the write reports
  // something other than 1.
  EXPECT_NE(write_to(sink, atom_ref("longer than three")), 1);
  EXPECT_EQ(sink.text, "lon");
  // Taking any pending exception keeps it from reaching a later query in this process.
  SP_exception_term(SP_new_term_ref());  // whatever the engine left pending
}

}  // namespace
