// Every declaration a function page carries must name an entry that the declared DLL really
// exports, with the stack size the declaration implies. Debian's 32-bit mingw-w64 import
// libraries are the reference: a stdcall export is decorated "_Name@N", N being the bytes of
// arguments the callee pops, so a declaration with a missing or extra parameter shows up here.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <toml++/toml.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char* const kNm = "i686-w64-mingw32-nm";
const fs::path kImportLibDir = "/usr/i686-w64-mingw32/lib";

struct Param {
  std::string name;
  std::string type;
  bool byval = true;
};

struct Page {
  fs::path file;
  std::string folder;
  std::string name;
  std::string category;
  std::string library;
  std::string entry;
  std::vector<Param> params;
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// VB names the DLL ("winspool.drv", "user32", "Kernel32.dll"); the import library is
// lib<name>.a with the name lower-cased and the extension dropped.
fs::path ImportLibraryOf(const std::string& library) {
  std::string base = Lower(library);
  for (const char* ext : {".dll", ".drv"}) {
    if (EndsWith(base, ext)) {
      base.resize(base.size() - std::strlen(ext));
      break;
    }
  }
  return kImportLibDir / ("lib" + base + ".a");
}

// Bytes the argument occupies on the x86 stack: every ByRef argument is a pointer, and every
// ByVal one a 32-bit slot except the 64-bit floating and currency values.
int StackBytes(const Param& param) {
  if (param.byval && (param.type == "Double" || param.type == "Currency")) {
    return 8;
  }
  return 4;
}

std::optional<Page> ReadPage(const fs::path& file, std::string& error) {
  toml::table table;
  try {
    table = toml::parse_file(file.string());
  } catch (const toml::parse_error& e) {
    error = std::string(e.description());
    return std::nullopt;
  }
  Page page;
  page.file = file;
  page.folder = file.parent_path().filename().string();
  page.name = table["name"].value_or(std::string());
  page.category = table["category"].value_or(std::string());
  page.library = table["library"].value_or(std::string());
  page.entry = table["entry"].value_or(std::string());
  if (page.name.empty() || page.library.empty() || page.entry.empty()) {
    error = "name, library and entry are all required";
    return std::nullopt;
  }
  if (const toml::array* params = table["param"].as_array()) {
    for (const toml::node& node : *params) {
      const toml::table* p = node.as_table();
      if (p == nullptr) {
        error = "a [[param]] entry is not a table";
        return std::nullopt;
      }
      Param param;
      param.name = (*p)["name"].value_or(std::string());
      param.type = (*p)["type"].value_or(std::string());
      param.byval = (*p)["byval"].value_or(true);
      page.params.push_back(param);
    }
  }
  return page;
}

struct ContentSet {
  std::vector<Page> pages;
  std::vector<std::string> errors;
};

const ContentSet& Content() {
  static const ContentSet content = [] {
    ContentSet set;
    const fs::path root = fs::path(VELMORA_CONTENT_DIR) / "functions";
    if (!fs::is_directory(root)) {
      return set;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_regular_file() && entry.path().extension() == ".toml") {
        files.push_back(entry.path());
      }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::string error;
      if (std::optional<Page> page = ReadPage(file, error)) {
        set.pages.push_back(std::move(*page));
      } else {
        set.errors.push_back(file.string() + ": " + error);
      }
    }
    return set;
  }();
  return content;
}

// Symbols of one import library: entry name -> decorations seen (-1 for an undecorated, cdecl
// export; otherwise the byte count after '@').
struct Exports {
  bool loaded = false;
  std::string error;
  std::map<std::string, std::set<int>> entries;
};

// Runs nm with an argv built here, never through a shell, so no page text reaches a command line.
bool RunNm(const fs::path& library, std::string& out, std::string& error) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  std::string program = kNm;
  std::string path = library.string();
  char* argv[] = {program.data(), path.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, kNm, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[1]);
  if (spawned != 0) {
    close(pipe_fds[0]);
    error = std::string(kNm) + " cannot be run (" + std::strerror(spawned) +
            "); install binutils-mingw-w64-i686";
    return false;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipe_fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    error = std::string(kNm) + " was not found; install binutils-mingw-w64-i686";
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = std::string(kNm) + " failed on " + path;
    return false;
  }
  return true;
}

// An import library defines each export twice: the thunk "T _Name@N" and the pointer
// "I __imp__Name@N"; either one is enough.
void AddSymbol(const std::string& type, std::string symbol, Exports& exports) {
  if (type == "I" && symbol.rfind("__imp__", 0) == 0) {
    symbol.erase(0, 7);
  } else if (type == "T" && symbol.rfind('_', 0) == 0) {
    symbol.erase(0, 1);
  } else {
    return;
  }
  int bytes = -1;
  const size_t at = symbol.rfind('@');
  if (at != std::string::npos && at + 1 < symbol.size() &&
      std::all_of(symbol.begin() + static_cast<long>(at) + 1, symbol.end(),
                  [](unsigned char c) { return std::isdigit(c) != 0; })) {
    bytes = std::stoi(symbol.substr(at + 1));
    symbol.resize(at);
  }
  exports.entries[symbol].insert(bytes);
}

const Exports& ExportsOf(const std::string& library) {
  static std::map<fs::path, Exports> cache;
  const fs::path file = ImportLibraryOf(library);
  auto [it, inserted] = cache.try_emplace(file);
  Exports& exports = it->second;
  if (!inserted) {
    return exports;
  }
  if (!fs::is_regular_file(file)) {
    exports.error = file.string() + " is missing; install mingw-w64-i686-dev";
    return exports;
  }
  std::string out;
  if (!RunNm(file, out, exports.error)) {
    return exports;
  }
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    // "00000000 T _SendMessageA@16": address, type, symbol. Undefined symbols have no address.
    std::istringstream fields(line);
    std::string address, type, symbol;
    if (fields >> address >> type >> symbol) {
      AddSymbol(type, symbol, exports);
    }
  }
  exports.loaded = true;
  return exports;
}

std::string Where(const Page& page) {
  return page.file.filename().string() + " (" + page.library + " " + page.entry + ")";
}

TEST(SdkExports, ToolAndImportLibrariesArePresent) {
  // user32 stands for the whole set: every page's own library is checked in the tests below.
  const Exports& exports = ExportsOf("user32");
  ASSERT_TRUE(exports.loaded) << exports.error;
  EXPECT_TRUE(exports.entries.count("SendMessageA"))
      << "the user32 import library lists no SendMessageA";
}

TEST(SdkExports, EveryFunctionPageReads) {
  const ContentSet& content = Content();
  for (const std::string& error : content.errors) {
    ADD_FAILURE() << error;
  }
  EXPECT_FALSE(content.pages.empty()) << "no function pages under " << VELMORA_CONTENT_DIR;
}

TEST(SdkExports, EveryEntryIsExportedByItsLibrary) {
  for (const Page& page : Content().pages) {
    const Exports& exports = ExportsOf(page.library);
    if (!exports.loaded) {
      ADD_FAILURE() << Where(page) << ": " << exports.error;
      continue;
    }
    EXPECT_TRUE(exports.entries.count(page.entry))
        << Where(page) << ": the import library exports no such entry";
  }
}

TEST(SdkExports, StdcallByteCountMatchesTheParameters) {
  for (const Page& page : Content().pages) {
    const Exports& exports = ExportsOf(page.library);
    if (!exports.loaded) {
      continue;  // reported by EveryEntryIsExportedByItsLibrary
    }
    const auto found = exports.entries.find(page.entry);
    if (found == exports.entries.end()) {
      continue;
    }
    const std::set<int>& decorations = found->second;
    if (decorations.count(-1)) {
      continue;  // cdecl: the caller cleans the stack, nothing to compare
    }
    int declared = 0;
    for (const Param& param : page.params) {
      declared += StackBytes(param);
    }
    std::ostringstream exported;
    for (int bytes : decorations) {
      exported << " @" << bytes;
    }
    EXPECT_TRUE(decorations.count(declared))
        << Where(page) << ": " << page.params.size() << " parameters make " << declared
        << " bytes, the export is decorated" << exported.str();
  }
}

struct CategoryCount {
  const char* key;
  size_t pages;
};

// The category index announces these counts ("共91个函数", ...), so each folder must hold exactly
// that many function pages, all of them naming the folder's category.
TEST(ContentCounts, CategoriesHoldTheFunctionsTheIndexAnnounces) {
  const CategoryCount expected[] = {
      {"ctr_msg1", 91}, {"hard_sys1", 98}, {"hdc1", 73},     {"plot1", 105},  {"graph1", 39},
      {"menu1", 37},    {"txt_fon1", 41},  {"print1", 66},   {"files1", 118}, {"course1", 76},
      {"memory1", 34},  {"Win_msg1", 11},  {"api_net1", 14},
  };
  for (const CategoryCount& category : expected) {
    size_t in_folder = 0;
    for (const Page& page : Content().pages) {
      if (page.folder == category.key) {
        ++in_folder;
        EXPECT_EQ(page.category, category.key) << page.file.filename().string();
      }
    }
    EXPECT_EQ(in_folder, category.pages) << "content/functions/" << category.key;
  }
}

}  // namespace
