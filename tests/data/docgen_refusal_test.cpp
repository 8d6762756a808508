// The documentation generator refuses content that breaks a rule, naming the page and the rule,
// and builds content that keeps them. Each case copies the small good fixture, changes one file
// and runs the generator as the build does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "page_order.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct DocgenRun {
  int status = -1;
  std::string errors;
};

DocgenRun RunDocgen(const fs::path& content, const fs::path& work) {
  const fs::path settings = work / "settings.txt";
  std::ofstream(settings) << "寒江独钓一蓑烟雨\n春眠不觉晓处处闻啼鸟夜来风雨声花\n";
  const fs::path errors = work / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = {
      VELMORA_DOCGEN,    "--content", content.string(),           "--settings",
      settings.string(), "--output",  (work / "out.cpp").string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  DocgenRun run;
  if (posix_spawn(&pid, VELMORA_DOCGEN, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(errors);
  run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

class Docgen : public ::testing::Test {
 protected:
  void SetUp() override {
    // One fresh folder of its own, whatever the test's name holds ("/" in parameterised names).
    std::string pattern = (fs::temp_directory_path() / "velmora-docgen-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    work = pattern;
    content = work / "content";
    fs::copy(VELMORA_FIXTURES "/good", content, fs::copy_options::recursive);
  }
  void TearDown() override {
    if (!work.empty()) fs::remove_all(work);
  }

  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((content / relative).parent_path());
    std::ofstream(content / relative) << text;
  }

  fs::path work;
  fs::path content;
};

TEST_F(Docgen, BuildsContentThatKeepsEveryRule) {
  const DocgenRun run = RunDocgen(content, work);
  EXPECT_EQ(run.status, 0) << run.errors;
  std::ifstream in(work / "out.cpp");
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(source.find("kIndexCacheCount = 3;"), std::string::npos);
  // The passwords stand in the generated source only as escaped GBK bytes, never as text.
  EXPECT_EQ(source.find("寒江"), std::string::npos);
}

struct Refusal {
  const char* name;
  const char* file;  // relative to the content folder
  const char* text;
  const char* page;  // empty: the message names the file
  const char* rule;  // part of the message
};

const std::string kSendMessageHead =
    "name = \"SendMessage\"\ncategory = \"ctr_msg1\"\nlibrary = \"user32\"\n"
    "entry = \"SendMessageA\"\nreturns = \"Long\"\nreturn_value = \"Long，由消息决定\"\n";

class DocgenRefuses : public Docgen, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DocgenRefuses, NamingThePageAndTheRule) {
  const Refusal& r = GetParam();
  Write(r.file, r.text);
  const DocgenRun run = RunDocgen(content, work);
  EXPECT_EQ(run.status, 1);
  // A file that cannot be read names no page: the message names the file.
  const std::string who = *r.page != '\0' ? std::string("page ") + r.page : std::string(r.file);
  EXPECT_NE(run.errors.find(who), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find(r.rule), std::string::npos) << run.errors;
  EXPECT_FALSE(fs::exists(work / "out.cpp"));
}

const std::string kDuplicate =
    "name = \"GETMENU\"\ncategory = \"ctr_msg1\"\nlibrary = \"user32\"\nentry = \"GetMenu\"\n"
    "returns = \"Long\"\ndescription = \"重复\"\nreturn_value = \"Long，句柄\"\n";
const std::string kBadLink = kSendMessageHead + "description = \"发送\"\nrelated = [\"Nowhere\"]\n";
const std::string kMarker = kSendMessageHead + "description = \"发送单文件分割点\"\n";
const std::string kStripped = kSendMessageHead + "description = \"展开割草\"\n";
const std::string kNotGbk = kSendMessageHead + "description = \"发送😀\"\n";
const std::string kHeading = kSendMessageHead + "description = \"发送。说明：同步\"\n";
const std::string kParamWord = kSendMessageHead +
                               "description = \"发送\"\n[[param]]\nname = \"hwnd\"\ntype = "
                               "\"Long\"\ndescription = \"hwnd 所指的窗口\"\n";
const std::string kNoCategory =
    "name = \"Stray\"\ncategory = \"nowhere1\"\nlibrary = \"user32\"\nentry = \"Stray\"\n"
    "returns = \"Long\"\ndescription = \"无类\"\nreturn_value = \"Long，无\"\n";
const std::string kBadToml = "name = \"SendMessage\n";

INSTANTIATE_TEST_SUITE_P(
    BrokenRules, DocgenRefuses,
    ::testing::Values(
        Refusal{"DuplicateName", "functions/ctr_msg1/GETMENU.toml", kDuplicate.c_str(), "GetMenu",
                "not unique ignoring case: content/functions/ctr_msg1/GETMENU.toml has it too"},
        Refusal{"LinkToNoPage", "functions/ctr_msg1/SendMessage.toml", kBadLink.c_str(),
                "SendMessage", "the related name Nowhere names no page"},
        Refusal{"PageSeparatorInText", "functions/ctr_msg1/SendMessage.toml", kMarker.c_str(),
                "SendMessage", "page marker"},
        Refusal{"StrippedFragment", "functions/ctr_msg1/SendMessage.toml", kStripped.c_str(),
                "SendMessage", "strips from pages"},
        Refusal{"NotGbk", "functions/ctr_msg1/SendMessage.toml", kNotGbk.c_str(), "SendMessage",
                "GBK cannot represent"},
        Refusal{"SectionHeading", "functions/ctr_msg1/SendMessage.toml", kHeading.c_str(),
                "SendMessage", "section headings"},
        Refusal{"ParameterNameAsWord", "functions/ctr_msg1/SendMessage.toml", kParamWord.c_str(),
                "SendMessage", "holds the parameter name hwnd"},
        Refusal{"UnknownCategory", "functions/nowhere1/Stray.toml", kNoCategory.c_str(), "Stray",
                "not a listed category"},
        Refusal{"NotToml", "functions/ctr_msg1/SendMessage.toml", kBadToml.c_str(), "",
                "not valid TOML"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(PageOrder, EachNameStandsBeforeTheNamesItIsTheTailOf) {
  using velmora::docgen::PlaceTailsFirst;
  const std::vector<std::string> in = {"apiindex", "GetMenu", "SetMenu", "menu", "Index", "Beep"};
  const std::vector<std::string> out = PlaceTailsFirst(in);
  const std::vector<std::string> expected = {"Index",   "apiindex", "menu",
                                             "GetMenu", "SetMenu",  "Beep"};
  EXPECT_EQ(out, expected);
}

}  // namespace
