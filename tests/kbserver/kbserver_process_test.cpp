// Runs the built kbserver beside fixture server files and checks its
// standard error byte for byte and its exit status.
#include "process_runner.h"
#include "sanitizer_build.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every failing path tested below expects this same status. The cases therefore tell failures
// apart only by their standard error line.
constexpr int kFatalStatus = 255;  // -1 as the system reports it

std::string read_file(const fs::path& path) {
  // Binary mode keeps every byte, including line ends, so the comparisons below can be byte for
  // byte.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

class KbServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so pattern names the created directory afterwards.
    // Each test gets a fresh folder, which TearDown removes.
    std::string pattern = (fs::temp_directory_path() / "kbserver-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }

  void TearDown() override { fs::remove_all(dir_); }

  // Puts a copy of kbserver into folder, with the fixture as its
  // zvserver.ql (none when fixture is empty). Returns the program's path.
  fs::path install(const fs::path& folder, const std::string& fixture) {
    fs::create_directories(folder);
    const fs::path program = folder / "kbserver";
    // overwrite_existing lets a loop reinstall into the same folder. With an empty fixture, no
    // server file is copied, but one left by an earlier install in that folder stays.
    fs::copy_file(KBSERVER_PATH, program, fs::copy_options::overwrite_existing);
    if (!fixture.empty())
      fs::copy_file(fs::path(FIXTURE_DIR) / fixture, folder / "zvserver.ql",
                    fs::copy_options::overwrite_existing);
    return program;
  }

#ifdef SWIPL_PROGRAM
  // Compiles the fixture with swipl in dir_; the compiled file's content.
  std::string compile(const std::string& fixture) {
    // The fixture is copied into dir_ because swipl runs with dir_ as its working directory. "-f
    // none" skips any init file, and "-t halt" ends swipl after qcompile.
    fs::copy_file(fs::path(FIXTURE_DIR) / fixture, dir_ / fixture,
                  fs::copy_options::overwrite_existing);
    ProcessLaunch launch;
    launch.program = SWIPL_PROGRAM;
    launch.argv = {SWIPL_PROGRAM, "-q",  "-f", "none", "-g", "qcompile('" + fixture + "')",
                   "-t",          "halt"};
    launch.cwd = dir_.string();
    EXPECT_EQ(run_process(launch).status, 0);
    // replace_extension turns, for example, record_args.pl into record_args.qlf, the file qcompile
    // writes beside its source.
    return read_file(fs::path(dir_ / fixture).replace_extension(".qlf"));
  }
#endif

  // argv[0] is the program's own path, followed by args. Each env entry is added to the
  // environment the child inherits.
  static ProcessResult run(const fs::path& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& env = {}) {
    ProcessLaunch launch;
    launch.program = program.string();
    launch.argv.push_back(program.string());
    launch.argv.insert(launch.argv.end(), args.begin(), args.end());
    launch.env = env;
    return run_process(launch);
  }

  fs::path dir_;
};

TEST_F(KbServerTest, FewerThanThreeArgumentsPrintUsage) {
  const fs::path program = install(dir_, "");
  // Both an empty argument list and two arguments fall short of the three that are required.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"kb", "8080"}}) {
    const ProcessResult result = run(program, args);
    EXPECT_EQ(result.err, "Usage: : KBDir SocketPort QueueLength\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, kFatalStatus);
  }
}

// No fixture is installed, so zvserver.ql is absent from the program's folder. The engine's
// message names that full path, while the line's prefix says server.ql.
TEST_F(KbServerTest, MissingServerFileIsALoadException) {
  const fs::path program = install(dir_, "");
  const ProcessResult result = run(program, {"kb", "8080", "5"});
  EXPECT_EQ(result.err,
            "Loading server.ql raised exception: "
            "error(existence_error(source_sink," +
                (dir_ / "zvserver.ql").string() +
                "),context(system:open/4,No such file or directory))\n");
  EXPECT_EQ(result.status, kFatalStatus);
}

TEST_F(KbServerTest, FailuresPrintTheirLine) {
  struct Case {
    const char* fixture;
    const char* err;
  };
  const Case cases[] = {
      {"directive_fails.pl", "Loading server.ql: failed\n"},
      {"directive_throws.pl", "Loading server.ql raised exception: not_ready\n"},
      {"no_main.pl", "Looking up main/3 failed: No such predicate\n"},
      {"fails.pl", "Running main: failed\n"},
      {"throws_term.pl",
       "Running main raised exception: kb_error(مزرعة الشمال,it's,[1,2.5,-3],a b)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    // Each case installs into the same dir_, overwriting zvserver.ql and the program copy, so
    // earlier cases leave nothing behind.
    const ProcessResult result = run(install(dir_, c.fixture), {"kb", "8080", "5"});
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, kFatalStatus);
  }
}

TEST_F(KbServerTest, SyntaxErrorIsOneLoadExceptionLine) {
  const ProcessResult result = run(install(dir_, "syntax_error.pl"), {"kb", "8080", "5"});
  // Only the prefix, the file's path and the single line are checked, because the rest of the
  // syntax message depends on the engine.
  const std::string prefix = "Loading server.ql raised exception: error(syntax_error(";
  EXPECT_EQ(result.err.rfind(prefix, 0), 0u) << result.err;
  EXPECT_NE(result.err.find((dir_ / "zvserver.ql").string()), std::string::npos);
  // When the first line break is the last byte, the message is exactly one line that ends in a
  // newline.
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  EXPECT_EQ(result.status, kFatalStatus);
}

TEST_F(KbServerTest, ExceptionTextOfAnyLength) {
  // The text buffer starts at 512 bytes and doubles when full.
  const fs::path program = install(dir_, "throws_length.pl");
  // The second argument is the length the fixture throws. The lengths sit around 512 and 1024, the
  // buffer's first size and its first doubling, plus 0 and 5000, which takes several doublings.
  for (const int length : {0, 1, 511, 512, 513, 1023, 1024, 5000}) {
    SCOPED_TRACE(length);
    const ProcessResult result = run(program, {"kb", std::to_string(length), "5"});
    EXPECT_EQ(result.err, "Running main raised exception: " +
                              std::string(static_cast<std::size_t>(length), 'x') + "\n");
    EXPECT_EQ(result.status, kFatalStatus);
  }
}

TEST_F(KbServerTest, DeeplyNestedExceptionIsOneLine) {
  // Written whole as deep as the engine's writer can go on the launcher's stack; deeper
  // parts of a deeper term are elided. Either way one line and status 255.
  const fs::path program = install(dir_, "throws_deep.pl");
  // These three depths are expected to be written whole. The far deeper 3000000 below is expected
  // to be elided.
  for (const int depth : {15000, 20000, 100000}) {
    SCOPED_TRACE(depth);
    const ProcessResult result = run(program, {"kb", std::to_string(depth), "5"});
    const auto n = static_cast<std::size_t>(depth);
    std::string nested;
    // Depth n gives 2n bytes of "f(", one 'x', and n closing brackets. For example, n = 15000
    // gives 45001 bytes.
    nested.reserve(3 * n + 1);
    for (std::size_t i = 0; i < n; ++i) nested += "f(";
    nested += 'x';
    nested.append(n, ')');
    EXPECT_EQ(result.err, "Running main raised exception: " + nested + "\n");
    EXPECT_EQ(result.status, kFatalStatus);
  }
  const ProcessResult deepest = run(program, {"kb", "3000000", "5"});
  const std::string prefix = "Running main raised exception: f(f(f(";
  EXPECT_EQ(deepest.err.rfind(prefix, 0), 0u);
  // The "..." marks the elided inner part. The whole message must still be one line.
  EXPECT_NE(deepest.err.find("..."), std::string::npos);
  EXPECT_EQ(deepest.err.find('\n'), deepest.err.size() - 1);
  EXPECT_EQ(deepest.status, kFatalStatus);
}

TEST_F(KbServerTest, MainThatSucceedsPrintsNothing) {
  // module_main.pl also holds code the engine would warn about.
  for (const char* fixture : {"succeeds.pl", "module_main.pl"}) {
    SCOPED_TRACE(fixture);
    const ProcessResult result = run(install(dir_, fixture), {"kb", "8080", "5"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
  }
}

TEST_F(KbServerTest, CompiledServerFileLoads) {
#ifdef SWIPL_PROGRAM
  // The program is installed in bin without a fixture, and the compiled record_args file is
  // written as its zvserver.ql. With dir_ passed as KbDir, record_args writes args.txt there,
  // joining its three arguments with '|'.
  const std::string compiled = compile("record_args.pl");
  const fs::path program = install(dir_ / "bin", "");
  write_file(dir_ / "bin" / "zvserver.ql", compiled);
  const ProcessResult result = run(program, {dir_.string(), "8080", "5"});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(read_file(dir_ / "args.txt"), dir_.string() + "|8080|5");
#else
  GTEST_SKIP() << "no swipl program to compile with";
#endif
}

TEST_F(KbServerTest, DamagedCompiledServerFileEndsWithOneLine) {
#ifdef SWIPL_PROGRAM
  const std::string good = compile("record_args.pl");
  // Being longer than 300 bytes keeps n - 187, n - 115 and the 100-byte cut inside the file. The
  // header check makes flip(header.size()) hit the byte right after the header text.
  ASSERT_GT(good.size(), 300u);
  const fs::path program = install(dir_ / "bin", "");
  const std::size_t n = good.size();
  const std::string header = "SWI-Prolog .qlf file";
  ASSERT_EQ(good.substr(0, header.size()), header);

  const auto cut = [&](std::size_t length) { return good.substr(0, length); };
  const auto flip = [&](std::size_t offset) {
    std::string damaged = good;
    // Inverting every bit makes the byte differ from the original, whatever its value.
    damaged[offset] = static_cast<char>(~damaged[offset]);
    return damaged;
  };
  // Offsets are counted from the end where they fall into the compiled clauses: the
  // start of the file holds paths whose length varies.
  struct Case {
    const char* what;
    std::string file;
    const char* line;  // the whole line, or the start of it when it ends in "..."
  };
  const Case cases[] = {
      // The engine's loader crashes, or spins without end until the time limit.
      {"cut after the second path", cut(n - 187), "Loading server.ql: failed\n"},
      {"cut 10 bytes short", cut(n - 10), "Loading server.ql: failed\n"},
      {"cut at 100 bytes", cut(100), "Loading server.ql: failed\n"},
      {"cut in half", cut(n / 2), "Loading server.ql: failed\n"},
      {"flipped byte in the clauses", flip(n - 187), "Loading server.ql: failed\n"},
      // main/3 throws a damaged term that stops the engine while it is written.
      {"flipped byte in main's goals", flip(n - 115), "Running main: failed\n"},
      // The engine's own message about the file holds a line break.
      {"header alone", header, "Loading server.ql raised exception: error(qlf_format_error(..."},
      {"header and garbage", header + "garbage\nafter it\n",
       "Loading server.ql raised exception: error(qlf_format_error(..."},
      {"flipped line end of the header", flip(header.size()),
       "Loading server.ql raised exception: error(qlf_format_error(..."},
      {"header and garbage in the clauses", good.substr(0, 100) + std::string(300, '\x9e'),
       "Loading server.ql: failed\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir_ / "args.txt");
    write_file(dir_ / "bin" / "zvserver.ql", c.file);
    const ProcessResult result =
        run(program, {dir_.string(), "1", "2"}, {"KBSERVER_LOAD_TIMEOUT=2"});
    EXPECT_FALSE(result.timed_out);
    // A missing args.txt shows main never ran, whatever the load reported.
    EXPECT_FALSE(fs::exists(dir_ / "args.txt"));
    if (built_with_sanitizer()) {
      // Nothing is held back or taken over: the sanitizer or the engine reports.
      EXPECT_NE(result.status, 0);
      continue;
    }
    EXPECT_EQ(result.status, kFatalStatus);
    // Exactly one newline, checked together with the trailing newline below, means one line and
    // nothing after it.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_TRUE(result.err.ends_with('\n'));
    const std::string line = c.line;
    // A line ending in "..." is compared as a prefix only, after its three dots are dropped.
    if (line.ends_with("..."))
      EXPECT_EQ(result.err.rfind(line.substr(0, line.size() - 3), 0), 0u) << result.err;
    else
      EXPECT_EQ(result.err, line);
    EXPECT_EQ(result.out, "");
  }
#else
  GTEST_SKIP() << "no swipl program to compile with";
#endif
}

TEST_F(KbServerTest, CrashIsOneLine) {
  // Standard error written while the file loads is held back and dropped when the process
  // ends there; under a sanitizer it is not held, and the sanitizer reports the crash.
  struct Case {
    const char* fixture;
    const char* line;
  };
  // Both fixtures crash the process: one while the server file loads, the other inside main. Each
  // must still produce its single failure line.
  const Case cases[] = {
      {"crashes_while_loading.pl", "Loading server.ql: failed\n"},
      {"crashes_in_main.pl", "Running main: failed\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const ProcessResult result = run(install(dir_, c.fixture), {"kb", "1", "2"});
    if (built_with_sanitizer()) {
      EXPECT_NE(result.err.find("Sanitizer"), std::string::npos) << result.err;
      EXPECT_NE(result.status, 0);
    } else {
      EXPECT_EQ(result.err, c.line);
      EXPECT_EQ(result.status, kFatalStatus);
    }
  }
  // Under a sanitizer the loading output is not held back, so the fixture's own text must reach
  // standard error.
  if (built_with_sanitizer()) {
    const ProcessResult loading = run(install(dir_, "crashes_while_loading.pl"), {"kb", "1", "2"});
    EXPECT_NE(loading.err.find("written while loading"), std::string::npos) << loading.err;
  }
}

TEST_F(KbServerTest, LoadIsStoppedAtTheTimeLimitTheUserSets) {
  struct Case {
    const char* load_seconds;
    const char* limit;  // KBSERVER_LOAD_TIMEOUT
    const char* err;
    int status;
  };
  // In the first case a 30-second load meets a 0.5-second limit and is stopped. In the second, a
  // 1-second load finishes well inside 20 seconds and main runs.
  const Case cases[] = {
      {"30", "0.5", "Loading server.ql: failed\n", kFatalStatus},
      {"1", "20", "", 0},
  };
  const fs::path program = install(dir_, "slow_load.pl");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    fs::remove(dir_ / "args.txt");
    const ProcessResult result = run(program, {dir_.string(), "1", "2"},
                                     {std::string("KB_TEST_LOAD_SECONDS=") + c.load_seconds,
                                      std::string("KBSERVER_LOAD_TIMEOUT=") + c.limit});
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, c.status);
    // args.txt exists only when the load finished and main ran, which are exactly the cases with
    // status 0.
    EXPECT_EQ(fs::exists(dir_ / "args.txt"), c.status == 0);
  }
}

TEST_F(KbServerTest, ExceptionWithLineBreaksIsOneLine) {
  const ProcessResult result = run(install(dir_, "throws_line_breaks.pl"), {"kb", "1", "2"});
  // The expected text shows the line feed, carriage return and U+2028 from the fixture's term as
  // backslash escapes, which keeps the message on one line.
  EXPECT_EQ(result.err, "Running main raised exception: first\\nsecond\\r\\nthird\\u2028fourth\n");
  EXPECT_EQ(result.status, kFatalStatus);
}

TEST_F(KbServerTest, SmallStackLimitIsOneLine) {
  // The engine takes the stack size limit for its own C stack and cannot start under a
  // small one.
  struct Case {
    const char* kilobytes;
    const char* err;
    int status;
  };
  const Case cases[] = {
      {"64",
       "Initialization failed: The stack size limit (ulimit -s) is under the 256 KB the "
       "Prolog engine needs\n",
       kFatalStatus},
      {"255",
       "Initialization failed: The stack size limit (ulimit -s) is under the 256 KB the "
       "Prolog engine needs\n",
       kFatalStatus},
      {"256", "", 0},
      {"unlimited", "", 0},
  };
  const fs::path program = install(dir_, "record_args.pl");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kilobytes);
    ProcessLaunch launch;
    // Runs through /bin/sh so the ulimit applies to the program that the shell execs. The argument
    // after the command string becomes "$0", and the rest become "$@".
    launch.program = "/bin/sh";
    launch.argv = {"/bin/sh",
                   "-c",
                   std::string("ulimit -s ") + c.kilobytes + " && exec \"$0\" \"$@\"",
                   program.string(),
                   dir_.string(),
                   "1",
                   "2"};
    const ProcessResult result = run_process(launch);
    // 255 KB is one under the 256 KB floor and fails; 256 itself and unlimited both start.
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, c.status);
  }
}

TEST_F(KbServerTest, PortAndQueueAreReadAsLeadingIntegers) {
  struct Case {
    std::vector<std::string> numbers;  // port, queue, then anything further
    const char* received;
  };
  // Each number is read from its leading digits and clamped to the int range. For example, "8080x"
  // gives 8080, and "99999999999" gives 2147483647. Leading blanks and a sign are accepted, but "
  // - 3" gives 0 because a space separates the sign from the digit.
  const Case cases[] = {
      {{"8080", "5"}, "8080|5"},
      {{"8080x", "16 more"}, "8080|16"},
      {{"abc", ""}, "0|0"},
      {{"-5", "+7"}, "-5|7"},
      {{"99999999999", "-99999999999"}, "2147483647|-2147483648"},
      {{"2147483647", "-2147483648"}, "2147483647|-2147483648"},
      {{"123456789012345678901234567890", "-123456789012345678901234567890"},
       "2147483647|-2147483648"},
      {{"  \t42", " - 3"}, "42|0"},
      // Arguments after the third reach neither the launcher nor the engine.
      {{"8080", "5", "-g", "halt(3)", "--", "extra"}, "8080|5"},
  };
  const fs::path program = install(dir_, "record_args.pl");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received);
    fs::remove(dir_ / "args.txt");
    std::vector<std::string> args{dir_.string()};
    args.insert(args.end(), c.numbers.begin(), c.numbers.end());
    const ProcessResult result = run(program, args);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(read_file(dir_ / "args.txt"), dir_.string() + "|" + c.received);
  }
}

TEST_F(KbServerTest, KbDirIsHandedOverUnchanged) {
  const fs::path program = install(dir_ / "bin", "record_args.pl");
  // The folder name mixes Arabic, spaces and a quote. Running under both the C and C.UTF-8 locales
  // shows the bytes reach main unchanged either way.
  const fs::path kb_dir = dir_ / "قاعدة المعرفة 'مزرعة' 2";
  fs::create_directories(kb_dir);
  for (const char* locale : {"LC_ALL=C", "LC_ALL=C.UTF-8"}) {
    SCOPED_TRACE(locale);
    fs::remove(kb_dir / "args.txt");
    const ProcessResult result = run(program, {kb_dir.string(), "1", "2"}, {locale});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(read_file(kb_dir / "args.txt"), kb_dir.string() + "|1|2");
  }
}

TEST_F(KbServerTest, ServerFileIsFoundBesideTheRealProgram) {
  const fs::path real = install(dir_ / "real", "succeeds.pl");
  // A folder holding only a link to the program and a server file of its own.
  fs::create_directories(dir_ / "linked");
  fs::create_symlink(real, dir_ / "linked" / "kbserver");
  // The linked folder's own zvserver.ql is the failing fixture. Status 0 therefore shows the
  // program followed the link and loaded succeeds.pl from the real folder.
  fs::copy_file(fs::path(FIXTURE_DIR) / "fails.pl", dir_ / "linked" / "zvserver.ql");

  const ProcessResult through_link = run(dir_ / "linked" / "kbserver", {"kb", "1", "2"});
  EXPECT_EQ(through_link.err, "");
  EXPECT_EQ(through_link.status, 0);

  // Started by its bare name, found in PATH, from the linked folder.
  ProcessLaunch bare;
  bare.program = "kbserver";
  bare.argv = {"kbserver", "kb", "1", "2"};
  bare.cwd = (dir_ / "linked").string();
  // PATH holds only the real folder. The runner uses execvp here because the program name has no
  // '/'.
  bare.env = {"PATH=" + (dir_ / "real").string()};
  const ProcessResult by_name = run_process(bare);
  EXPECT_EQ(by_name.err, "");
  EXPECT_EQ(by_name.status, 0);
}

// A folder under dir whose path is exactly length bytes long.
fs::path folder_of_length(const fs::path& dir, std::size_t length) {
  fs::path folder = dir;
  // Each pass adds one component of at most 100 'd's, reserving one byte for its separator. For
  // example, from a 20-byte start with length 247: 121, then 222, then 247.
  while (folder.string().size() < length) {
    const std::size_t left = length - folder.string().size() - 1;  // one for '/'
    folder /= std::string(std::min<std::size_t>(left, 100), 'd');
  }
  return folder;
}

TEST_F(KbServerTest, PathsLongerThanTheBufferAreRefused) {
  // The buffer holds 260 bytes: the program's path with its zero, and
  // later the folder with "/zvserver.ql" and its zero.
  struct Case {
    std::size_t folder_length;
    const char* err;
    int status;
  };
  // The program path is the folder plus 9 bytes for "/kbserver", and the server file path is the
  // folder plus 12 bytes for "/zvserver.ql". With zeros, a 247-byte folder needs 260 bytes and
  // fits, while 248 overflows the server file path. A 251-byte folder already overflows the
  // program path.
  const Case cases[] = {
      {247, "", 0},
      {248, "Locating zvserver.ql: path too long\n", kFatalStatus},
      {250, "Locating zvserver.ql: path too long\n", kFatalStatus},  // program path 259
      {251, "Finding the program folder: path too long\n", kFatalStatus},
      {400, "Finding the program folder: path too long\n", kFatalStatus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder_length);
    const fs::path folder =
        folder_of_length(dir_ / std::to_string(c.folder_length), c.folder_length);
    ASSERT_EQ(folder.string().size(), c.folder_length);
    const ProcessResult result = run(install(folder, "succeeds.pl"), {"kb", "1", "2"});
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, c.status);
  }
}

int free_loopback_port() {
  // Binding to port 0 lets the kernel choose a free loopback port, which getsockname reads back.
  // The function returns -1 when either call fails.
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (bind(probe, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(probe);
    return -1;
  }
  close(probe);
  return ntohs(address.sin_port);
}

// Connects to 127.0.0.1:port, retrying until the deadline, sends request
// and returns everything the server sends back.
std::string ask_server(int port, const std::string& request,
                       std::chrono::steady_clock::time_point deadline) {
  // Connection attempts are retried until the deadline, because the server may not be listening
  // yet. Each attempt uses a fresh socket and waits 50 ms after a failure.
  while (std::chrono::steady_clock::now() < deadline) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      // The 10-second receive timeout makes recv fail if the server never closes, so the loop ends
      // with what it has received so far.
      timeval limit{10, 0};
      setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
      send(connection, request.data(), request.size(), 0);
      std::string answer;
      char chunk[1024];
      ssize_t got = 0;
      while ((got = recv(connection, chunk, sizeof chunk, 0)) > 0)
        answer.append(chunk, static_cast<std::size_t>(got));
      close(connection);
      return answer;
    }
    close(connection);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // This text differs from any real answer, so a server that never listened shows up plainly in
  // the failure output.
  return "(no connection)";
}

TEST_F(KbServerTest, RealServerAnswersOneRequestAndReturns) {
  const fs::path program = install(dir_ / "bin", "server.pl");
  write_file(dir_ / "answer.txt", "irrigate every 3 days ري");
  const int port = free_loopback_port();
  ASSERT_GT(port, 0);

  ProcessLaunch launch;
  launch.program = program.string();
  launch.argv = {program.string(), dir_.string(), std::to_string(port), "5"};
  // The server runs while ask_server talks to it. wait then collects its output and status, and
  // status 0 shows the server returned after the single request.
  RunningProcess server(launch);
  const std::string answer =
      ask_server(port, "farm 7\n", std::chrono::steady_clock::now() + std::chrono::seconds(20));
  const ProcessResult result = server.wait(std::chrono::seconds(20));

  EXPECT_EQ(answer, "farm 7 -> irrigate every 3 days ري");
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

}  // namespace
