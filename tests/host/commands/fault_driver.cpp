// Runs every command that writes files (a save of a new and of an existing character, deletes,
// an import, both exports, the sheet) under an I/O error (EIO, ENOSPC) or a kill at each of the
// file-system calls it makes, through the preloaded shim (io_fault_shim.c), each case in a child
// process of its own on a fresh data folder. After each case the folder is read as the next start
// leaves it: the library must be whole (the index parses and lists exactly the character files,
// each file parses, nothing of ours is left over) and either as before or wholly as after, and
// the answer must tell the truth: a failure only where nothing changed, success where the change
// took effect. Prints the counts and fails when any case broke either.
//
//   fault_driver <shim.so>                the whole run
//   fault_driver --run <command> <folder> one command on a prepared folder (the child)

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/commands/command.h"
#include "host/json/reader.h"
#include "host/json/writer.h"
#include "host/library/character_summary.h"
#include "host/router/router.h"
#include "tests/host/library/write_summary_list.h"

namespace {

namespace fs = std::filesystem;
using mg::host::Answer;
using nlohmann::json;

constexpr const char* kExisting = "7c2d0e4a-91b3-4c55-8d21-6a0f3e9b1c47";
constexpr const char* kExistingBraced = "{7C2D0E4A-91B3-4C55-8D21-6A0F3E9B1C47}";
constexpr const char* kCreated = "0b5e8f1d-2a4c-4e7b-9d3f-1c6a8e2b4d90";
constexpr const char* kImported = "5f3a9c2e-7b1d-4a8e-b6c4-2d9e0f1a3b57";
constexpr const char* kAppFolder = "app.marrowgate.faults";

fs::path library_folder(const fs::path& at) { return at / "data" / kAppFolder / "marrowgate"; }

json character(const std::string& id, const std::string& name) {
  return {
      {"id", id}, {"meta", {{"name", name}, {"metatype", "Human"}}}, {"karma", {{"total", 50}}}};
}

json summary(const std::string& id, const std::string& name) {
  return {{"id", id},
          {"name", name},
          {"metatype", "Human"},
          {"archetype", "Samurai"},
          {"last_modified", "2026-12-17T10:00:00.000Z"},
          {"file_path", ""}};
}

// ---- the child: one command through the real router and commands ------------------------------

struct CaseServices : mg::host::PathService, mg::host::DialogService, mg::host::OpenerService {
  fs::path at;
  mg::Result<fs::path> app_data_dir() override { return at / "data" / kAppFolder; }
  mg::Result<std::optional<fs::path>> pick_file(const std::vector<mg::host::FileFilter>&) override {
    return std::optional(at / "import" / "picked.mgchar");
  }
  mg::Result<std::optional<fs::path>> save_file(const std::vector<mg::host::FileFilter>&,
                                                const std::string& proposed) override {
    return std::optional(at / "export" / proposed);
  }
  mg::Result<bool> confirm(const mg::host::Question&) override { return true; }
  mg::Status open_path(const fs::path&) override { return {}; }
  mg::Status open_url(std::string_view) override { return {}; }
};

int run_child(const std::string& command, const fs::path& at) {
  CaseServices services;
  services.at = at;
  mg::host::AppHandle app{services, services, services};
  mg::host::WorkerPool pool(1, 1);
  mg::host::WorkerPool lane(1, 1);
  const mg::host::RouterSetup setup{mg::host::command_table(), app, pool, lane};
  const auto call = [&](std::string_view name, const json& arguments) {
    Answer answer;
    for (const mg::host::CommandEntry& entry : setup.table) {
      if (entry.name != name) continue;
      mg::host::run_command(setup, entry,
                            {std::string(name), arguments.dump(), [&](Answer a) { answer = a; }});
    }
    return answer;
  };

  Answer answer;
  if (command == "start") {
    answer = call("list_characters", json::object());  // the page's first call after a start
  } else if (command == "create") {
    answer = call("save_character", {{"character", character(kCreated, "Kes")},
                                     {"summary", summary(kCreated, "Kes")}});
  } else if (command == "update") {
    answer = call("save_character", {{"character", character(kExisting, "FI Edited")},
                                     {"summary", summary(kExisting, "FI Edited")}});
  } else if (command.starts_with("delete")) {
    answer = call("delete_character", {{"id", command == "delete-absent" ? kCreated : kExisting}});
  } else if (command == "import") {
    // The page opens what the import answers and saves it at once.
    answer = call("import_character_file", json::object());
    if (answer.ok && answer.text != "null") {
      const json document = json::parse(answer.text);
      answer = call("save_character",
                    {{"character", document}, {"summary", summary(kImported, "Imported")}});
    }
  } else if (command == "export-character") {
    answer = call("export_character_file", {{"character", character(kExisting, "Street Samurai")},
                                            {"defaultName", "k.mgchar"}});
  } else if (command == "export-foundry") {
    answer = call("export_foundry_json", {{"character", character(kExisting, "Street Samurai")},
                                          {"gameData", json::object()},
                                          {"defaultName", "k.json"}});
  } else if (command == "sheet") {
    answer = call("print_character_sheet", {{"character", character(kExisting, "Street Samurai")},
                                            {"gameData", json::object()}});
  }
  std::cout << (answer.ok ? "ok " : "error ") << answer.text << std::flush;
  return 0;
}

// ---- the driver -------------------------------------------------------------------------------

void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folder before the command: one stored character, and the files the other commands meet.
void prepare(const std::string& command, const fs::path& at) {
  fs::remove_all(at);
  const fs::path library = library_folder(at);
  const std::string id = command == "delete-braced" ? kExistingBraced : kExisting;
  mg::host::LibraryList list = {*mg::host::summary_from_value(summary(id, "Street Samurai"))};
  write_file(library / "library.json",
             mg::host::write_summary_list(list, mg::host::json::Layout::pretty));
  write_file(library / "characters" / (id + ".mgchar"),
             mg::host::json::write_pretty(character(kExisting, "Street Samurai")));
  write_file(at / "import" / "picked.mgchar",
             mg::host::json::write_pretty(character(kImported, "Imported")));
  write_file(at / "export" / "k.mgchar", "former export");
  write_file(at / "tmp" / "marrowgate-print.html", "former sheet");
}

// Every file below the folders a command writes, by path relative to the case.
using Files = std::map<std::string, std::string>;

Files files_of(const fs::path& at) {
  Files files;
  for (const char* folder : {"data", "export", "tmp"}) {
    std::error_code missing;
    for (auto it = fs::recursive_directory_iterator(at / folder, missing);
         it != fs::recursive_directory_iterator(); ++it) {
      if (it->is_regular_file())
        files[fs::relative(it->path(), at).string()] = read_file(it->path());
    }
  }
  return files;
}

bool is_leftover(const std::string& path) {
  const fs::path name = fs::path(path).filename();
  if (path.starts_with("data/")) {
    return name != "library.json" && name.extension() != ".mgchar";
  }
  return name.extension() == ".tmp";
}

// The files as the user sees them: without anything left over beside them.
Files visible(const Files& files) {
  Files shown;
  for (const auto& [path, bytes] : files) {
    if (!is_leftover(path)) shown[path] = bytes;
  }
  return shown;
}

// The library folder is whole: the index parses and lists exactly the character files, each of
// which parses, and nothing else is there; nothing is left over beside an export either unless
// a kill cut its writing short (a folder of the user's, which the program never sweeps).
bool whole(const fs::path& at, const Files& files, bool killed) {
  const fs::path library = library_folder(at);
  std::set<std::string> listed;
  if (fs::exists(library / "library.json")) {
    auto list = mg::host::read_summary_list(read_file(library / "library.json"));
    if (!list) return false;
    for (const auto& entry : *list) listed.insert(entry.id + ".mgchar");
  }
  std::set<std::string> stored;
  for (const auto& [path, bytes] : files) {
    if (is_leftover(path) && (path.starts_with("data/") || !killed)) return false;
    if (path.starts_with("data/") && fs::path(path).extension() == ".mgchar") {
      if (!mg::host::json::read(bytes)) return false;
      stored.insert(fs::path(path).filename().string());
    }
  }
  return listed == stored;
}

struct Outcome {
  bool killed = false;
  bool ok = false;
  std::string text;
};

// Runs the child with the shim and the fault set, on the prepared folder.
Outcome run_case(const fs::path& self, const fs::path& shim, const std::string& command,
                 const fs::path& at, long fault_at, const std::string& action,
                 const fs::path& count_file) {
  int out[2];
  if (::pipe(out) != 0) std::exit(2);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::close(out[1]);
    ::setenv("LD_PRELOAD", shim.c_str(), 1);
    ::setenv("MG_FAULT_ROOT", at.c_str(), 1);
    ::setenv("MG_FAULT_AT", std::to_string(fault_at).c_str(), 1);
    ::setenv("MG_FAULT_ACTION", action.c_str(), 1);
    ::setenv("MG_FAULT_COUNT_FILE", count_file.c_str(), 1);
    ::setenv("TMPDIR", (at / "tmp").c_str(), 1);
    ::alarm(60);  // a case that hangs ends as killed, and fails its checks
    ::execl(self.c_str(), self.c_str(), "--run", command.c_str(), at.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  Outcome outcome;
  outcome.killed = WIFSIGNALED(status);
  outcome.ok = text.starts_with("ok ");
  outcome.text = text;
  return outcome;
}

struct Counts {
  int cases = 0;
  int whole = 0;
  int truthful = 0;
};

int drive(const fs::path& self, const fs::path& shim) {
  const fs::path scratch = fs::temp_directory_path() / ("mg-faults-" + std::to_string(::getpid()));
  const fs::path at = scratch / "case";
  const fs::path count_file = scratch / "count";
  const std::vector<std::string> commands = {"create",           "update",         "delete",
                                             "delete-braced",    "delete-absent",  "import",
                                             "export-character", "export-foundry", "sheet"};
  Counts total;
  bool reference_failed = false;
  for (const std::string& command : commands) {
    prepare(command, at);
    const Files before = visible(files_of(at));
    const Outcome reference = run_case(self, shim, command, at, 0, "eio", count_file);
    const Files after = visible(files_of(at));
    const long calls = std::atol(read_file(count_file).c_str());
    if (!reference.ok || calls == 0) {
      std::cout << command << ": the command failed without a fault: " << reference.text << "\n";
      reference_failed = true;
      continue;
    }
    Counts counts;
    for (const char* action : {"eio", "enospc", "kill"}) {
      for (long n = 1; n <= calls; ++n) {
        prepare(command, at);
        const Outcome outcome = run_case(self, shim, command, at, n, action, count_file);
        const Files answered = visible(files_of(at));
        // The next start, whose first library routine settles the folder.
        (void)run_case(self, shim, "start", at, 0, "eio", count_file);
        const Files settled = files_of(at);
        const Files shown = visible(settled);
        const bool is_whole =
            whole(at, settled, outcome.killed) && (shown == before || shown == after);
        const bool truthful = outcome.killed ? true
                              : outcome.ok   ? answered == after && shown == after
                                             : answered == before && shown == before;
        ++counts.cases;
        counts.whole += is_whole;
        counts.truthful += truthful;
        if (!is_whole || !truthful) {
          std::cout << "  " << command << " " << action << " at call " << n << ":"
                    << (is_whole ? "" : " not whole") << (truthful ? "" : " untruthful")
                    << " (answered: " << (outcome.killed ? "killed" : outcome.text) << ")\n";
        }
      }
    }
    std::cout << command << ": " << calls << " calls; cases " << counts.cases
              << ", whole-or-nothing held " << counts.whole << ", truth held " << counts.truthful
              << "\n";
    total.cases += counts.cases;
    total.whole += counts.whole;
    total.truthful += counts.truthful;
  }
  std::cout << "all: cases " << total.cases << ", whole-or-nothing held " << total.whole
            << ", truth held " << total.truthful << std::endl;
  fs::remove_all(scratch);
  const bool held = total.whole == total.cases && total.truthful == total.cases;
  return held && !reference_failed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--run") return run_child(argv[2], argv[3]);
  if (argc != 2) {
    std::cerr << "usage: fault_driver <shim.so>\n";
    return 2;
  }
  return drive(fs::canonical("/proc/self/exe"), fs::absolute(argv[1]));
}
