// Start-up of kbserver on a valid compiled server code file, against swipl loading the same
// file the same way and running the same main/3, whole processes taken in turns, in the same
// run. Two server files, both compiled by swipl here: the tests' server whose main/3 succeeds at
// once (the engine's start dominates) and a server of some thousands of clauses (the load
// dominates).
//
//   bench_kbserver_start            the built kbserver
//   bench_kbserver_start PROGRAM    another build of kbserver (an earlier one, to compare)
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_util.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTurns = 40;

// A server code source of `facts` facts with text, lists and compound terms, a rule over
// them and a main/3 that runs it once.
std::string LargeServerSource(int facts) {
  std::string text = ":- use_module(library(lists)).\n";
  for (int i = 0; i < facts; ++i) {
    const std::string n = std::to_string(i);
    text += "crop(" + n + ", 'محصول " + n + "', [" + n + ", " + std::to_string(2 * i) + ", f(x" +
            n + ")], " + n + ".5).\n";
  }
  text +=
      "advice(Id, Text) :- crop(Id, Name, Values, Water), sum_list([1, 2], Least),\n"
      "    Water > Least, format(atom(Text), '~w ~w', [Name, Values]).\n"
      "main(_KBDir, _Port, _Queue) :- advice(7, _).\n";
  return text;
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Compiles source.pl in its folder with swipl; the compiled file's path.
fs::path Compile(const fs::path& source) {
  const fs::path compiled = fs::path(source).replace_extension(".qlf");
  const std::string goal = "qcompile('" + source.filename().string() + "')";
  const std::string here = fs::current_path();
  fs::current_path(source.parent_path());
  bench::PeakMemoryKb({SWIPL_PROGRAM, "-q", "-f", "none", "-g", goal, "-t", "halt"});
  fs::current_path(here);
  if (!fs::exists(compiled)) throw std::runtime_error("swipl did not compile " + source.string());
  return compiled;
}

// The launcher in a folder of its own beside the compiled file as zvserver.ql, against swipl
// loading that same file as compiled code and running main/3 with the same arguments.
void Measure(const std::string& what, const fs::path& launcher_file, const fs::path& folder,
             const fs::path& compiled) {
  fs::create_directories(folder);
  const fs::path program = folder / "kbserver";
  const fs::path server = folder / "zvserver.ql";
  fs::copy_file(launcher_file, program, fs::copy_options::overwrite_existing);
  fs::copy_file(compiled, server, fs::copy_options::overwrite_existing);
  const std::string file = "'" + server.string() + "'";
  const std::vector<std::string> launcher = {program.string(), folder.string(), "1", "2"};
  const std::vector<std::string> swipl = {
      SWIPL_PROGRAM,
      "-q",
      "-f",
      "none",
      "--no-packs",
      "--no-signals",
      "--no-tty",
      "-g",
      "open(" + file + ", read, In, [type(binary)]), load_files(user:" + file +
          ", [stream(In), format(qlf)]), close(In)",
      "-g",
      "main('" + folder.string() + "', 1, 2)",
      "-t",
      "halt"};
  bench::PrintRatio(what, bench::TimeInTurns(
                              kTurns, [&] { bench::PeakMemoryKb(launcher); },
                              [&] { bench::PeakMemoryKb(swipl); }));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const fs::path launcher = argc > 1 ? fs::path(argv[1]) : fs::path(KBSERVER_PATH);
    std::string pattern = (fs::temp_directory_path() / "bench-kbserver-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    const fs::path dir = pattern;
    fs::copy_file(fs::path(FIXTURE_DIR) / "succeeds.pl", dir / "small.pl");
    WriteFile(dir / "large.pl", LargeServerSource(3000));
    const fs::path small = Compile(dir / "small.pl");
    const fs::path large = Compile(dir / "large.pl");
    Measure("kbserver start, load and main/3 of a small server file, vs swipl", launcher,
            dir / "small", small);
    Measure("the same with a server file of 3,000 clauses (" +
                std::to_string(fs::file_size(large) / 1024) + " KB), vs swipl",
            launcher, dir / "large", large);
    fs::remove_all(dir);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
