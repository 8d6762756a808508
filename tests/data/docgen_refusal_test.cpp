// The documentation generator refuses content that breaks a rule, naming the page and the rule,
// and builds content that keeps them. Each case copies the small good fixture, changes one file
// and runs the generator as the build does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <iconv.h>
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

#include "convert/convert.h"
#include "page_html.h"
#include "page_order.h"
#include "remark_prose.h"

// POSIX leaves this declaration to the program; RunDocgen passes it on so that the generator
// inherits the test's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the generator could not be started or was ended by a signal, so neither
// can pass for exit code 0 or 1.
struct DocgenRun {
  int status = -1;
  std::string errors;
};

DocgenRun RunDocgen(const fs::path& content, const fs::path& work) {
  const fs::path settings = work / "settings.txt";
  // The temporary stream closes at the end of this statement, so the settings are on disk before
  // the child starts.
  std::ofstream(settings) << "寒江独钓一蓑烟雨\n春眠不觉晓处处闻啼鸟夜来风雨声花\n";
  const fs::path errors = work / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Errors go to a file and not a pipe: the child can write any amount while the parent only
  // waits, with no pipe buffer to fill up.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = {
      VELMORA_DOCGEN,    "--content", content.string(),           "--settings",
      settings.string(), "--output",  (work / "out.cpp").string()};
  // The pointers lead into the strings of args, so args must stay alive and unchanged until the
  // spawn call. posix_spawn wants mutable char pointers, hence data() on non-const strings.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  DocgenRun run;
  // posix_spawn returns 0 on success and an error number otherwise; on failure there is no child
  // to wait for.
  if (posix_spawn(&pid, VELMORA_DOCGEN, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    // A signal arriving in the test process can interrupt the wait; only that case is tried again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // Read only after the child has ended, so the text is complete. If the file was never made,
  // errors is simply empty.
  std::ifstream in(errors);
  run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

// Gives each test its own copy of the good fixture, so a test can spoil files without touching the
// original or another test's copy.
class Docgen : public ::testing::Test {
 protected:
  void SetUp() override {
    // One fresh folder of its own, whatever the test's name holds ("/" in parameterised names).
    std::string pattern = (fs::temp_directory_path() / "velmora-docgen-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so the pattern holds the real folder name
    // afterwards. A failed assertion leaves SetUp here, with work still empty.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    work = pattern;
    content = work / "content";
    fs::copy(VELMORA_FIXTURES "/good", content, fs::copy_options::recursive);
  }
  void TearDown() override {
    // With work empty no folder was made, and there is nothing to remove.
    if (!work.empty()) fs::remove_all(work);
  }

  // Replaces the file if the fixture has it and adds it otherwise. The folders are created first
  // because a case may name a new one, as functions/nowhere1/Stray.toml does.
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
  // The count belongs to the good fixture: adding or removing a page there may change it.
  EXPECT_NE(source.find("kIndexCacheCount = 3;"), std::string::npos);
  // The passwords stand in the generated source only as escaped GBK bytes, never as text.
  EXPECT_EQ(source.find("寒江"), std::string::npos);
}

// One broken file and the complaint it must cause. The pointers borrow from string constants of
// this file, which live until the program ends.
struct Refusal {
  const char* name;
  const char* file;  // relative to the content folder
  const char* text;
  const char* page;  // empty: the message names the file
  const char* rule;  // part of the message
};

// Valid top-level keys without a description. Each case below appends its own, so the text it adds
// is the one thing that breaks a rule.
const std::string kSendMessageHead =
    "name = \"SendMessage\"\ncategory = \"ctr_msg1\"\nlibrary = \"user32\"\n"
    "entry = \"SendMessageA\"\nreturns = \"Long\"\nreturn_value = \"Long，由消息决定\"\n";

class DocgenRefuses : public Docgen, public ::testing::WithParamInterface<Refusal> {};

// Expects exit code 1 exactly, a message with both the culprit and the rule, and no out.cpp, so a
// refused build leaves no source to compile.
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

// Differs from the page GetMenu only in case. The expected message names GetMenu as the page and
// this file as the other holder of the name.
const std::string kDuplicate =
    "name = \"GETMENU\"\ncategory = \"ctr_msg1\"\nlibrary = \"user32\"\nentry = \"GetMenu\"\n"
    "returns = \"Long\"\ndescription = \"重复\"\nreturn_value = \"Long，句柄\"\n";
const std::string kBadLink = kSendMessageHead + "description = \"发送\"\nrelated = [\"Nowhere\"]\n";
const std::string kMarker = kSendMessageHead + "description = \"发送单文件分割点\"\n";
const std::string kStripped = kSendMessageHead + "description = \"展开割草\"\n";
// The emoji has no GBK code, while the Chinese text before it does.
const std::string kNotGbk = kSendMessageHead + "description = \"发送😀\"\n";
const std::string kHeading = kSendMessageHead + "description = \"发送。说明：同步\"\n";
// The [[param]] table has to come last: in TOML, a key written after a table header belongs to
// that table and no longer to the page.
const std::string kParamWord = kSendMessageHead +
                               "description = \"发送\"\n[[param]]\nname = \"hwnd\"\ntype = "
                               "\"Long\"\ndescription = \"hwnd 所指的窗口\"\n";
// Complete apart from its category, so the unlisted nowhere1 is what gets it refused.
const std::string kNoCategory =
    "name = \"Stray\"\ncategory = \"nowhere1\"\nlibrary = \"user32\"\nentry = \"Stray\"\n"
    "returns = \"Long\"\ndescription = \"无类\"\nreturn_value = \"Long，无\"\n";
// The quote is still open at the line break, which TOML does not allow in a basic string. No page
// name can be read, so its case leaves page empty and the test looks for the file's path.
const std::string kBadToml = "name = \"SendMessage\n";

// The last argument turns each case's name into part of the test's name, so the names have to be
// unique and made of letters and digits.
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

// A page with a parameter, so that its declaration carries a remark.
std::string RemarkPage(const std::string& description, const std::string& returnValue) {
  // Both arguments are pasted between TOML quotes as they are, so they must not hold a double
  // quote, a backslash or a line break.
  return "name = \"SendMessage\"\ncategory = \"ctr_msg1\"\nlibrary = \"user32\"\n"
         "entry = \"SendMessageA\"\nreturns = \"Long\"\ndescription = \"" +
         description + "\"\nreturn_value = \"" + returnValue +
         "\"\n[[param]]\nname = \"hwnd\"\ntype = \"Long\"\ndescription = \"接收消息的窗口\"\n";
}

// One test walks the cases in its own work folder, which goes with it when it ends.
TEST_F(Docgen, RefusesAPageWhoseRemarkWouldNotReadAsProse) {
  const char* const strayWord =
      "remark would not read cleanly: the description or the return value holds the heading word";
  const char* const strayStop =
      "remark would not read cleanly: a full stop that the converter adds follows a punctuation "
      "mark";
  // The first two cases use 返回值 inside the text, where it would read as the heading. In the others
  // a mark stands right before an added full stop. For 发送消息。。 one stop is dropped from the
  // description, one remains, and the added one would double it.
  const struct {
    std::string page;
    const char* rule;
  } cases[] = {
      {RemarkPage("发送消息。", "Long，最高位为 1（返回值小于零）表示成功"), strayWord},
      {RemarkPage("发送消息，再检查返回值。", "Long，由消息决定"), strayWord},
      {RemarkPage("发送消息。", "Long，由消息决定。"), strayStop},
      {RemarkPage("发送消息，", "Long，由消息决定"), strayStop},
      {RemarkPage("发送消息。。", "Long，由消息决定"), strayStop},
      {RemarkPage("发送消息。", "Long，由消息决定（"), strayStop},
      {RemarkPage("发送消息。", "Long，由消息决定；"), strayStop},
  };
  for (const auto& c : cases) {
    // Names the page text in a failure, since all the cases share one test.
    SCOPED_TRACE(c.page);
    Write("functions/ctr_msg1/SendMessage.toml", c.page);
    const DocgenRun run = RunDocgen(content, work);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("page SendMessage"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(c.rule), std::string::npos) << run.errors;
    // The cases share the work folder, so an out.cpp written by one would also fail the cases
    // after it.
    EXPECT_FALSE(fs::exists(work / "out.cpp"));
  }
}

// The generator's own code works on GBK; the texts of these cases are written here in UTF-8.
std::string Recode(const std::string& text, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  std::string in = text;
  // Twice the input is enough both ways: a two-byte GBK character takes at most three bytes in
  // UTF-8, and going to GBK no character grows.
  std::string out(in.size() * 2, '\0');
  char* inAt = in.data();
  char* outAt = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  // iconv moves the pointers and lowers the counts as it goes, so afterwards outLeft is the unused
  // room and out.size() - outLeft the bytes written.
  const std::size_t done = iconv(cd, &inAt, &inLeft, &outAt, &outLeft);
  iconv_close(cd);
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in a
  // function that returns a string.
  EXPECT_NE(done, static_cast<std::size_t>(-1)) << "cannot recode from " << from;
  out.resize(out.size() - outLeft);
  return out;
}

std::string Gbk(const std::string& utf8) {
  return Recode(utf8, "UTF-8", "GBK");
}

std::string Utf8(const std::string& gbk) {
  return Recode(gbk, "GBK", "UTF-8");
}

// A page whose description is whole sentences gives the remark the Easy Language editor shows as
// one paragraph: each sentence ends with one full stop.
TEST(RemarkProse, ADescriptionOfWholeSentencesGivesARemarkWithSingleFullStops) {
  velmora::docgen::FunctionPage page;
  page.name = "LineTo";
  page.library = "gdi32";
  page.entry = "LineTo";
  page.returns = "Long";
  page.description = Gbk("从当前位置画一条直线。画完后当前位置移到终点。");
  page.returnValue = Gbk("Long，非零表示成功，零表示失败");
  page.params = {{"hdc", "Long", Gbk("设备场景的句柄"), true}};
  const std::string html = velmora::docgen::FunctionPageHtml(page, nullptr);
  std::string message;
  // The second argument stands in for the toolkit's message box: it keeps the text, so a complaint
  // from the converter shows up as a non-empty message.
  const std::string declaration = velmora::convert::ConvertDeclaration(
      html, [&message](const std::string& text, int) { message = text; });
  EXPECT_EQ(message, "");
  // The description comes in with its final full stop and the return value without one, yet each
  // ends with exactly one here.
  EXPECT_NE(Utf8(declaration)
                .find(", , 从当前位置画一条直线。画完后当前位置移到终点。返回值Long，"
                      "非零表示成功，零表示失败。\r\n"),
            std::string::npos)
      << Utf8(declaration);
  EXPECT_EQ(velmora::docgen::RemarkProblem(declaration), "");
}

// Strings are kept in UTF-8 and recoded to GBK inside the test, because RemarkProblem works on GBK
// bytes.
struct RemarkCase {
  const char* name;
  const char* remark;   // UTF-8
  const char* problem;  // part of the rule broken, or empty
};

class RemarkRule : public ::testing::TestWithParam<RemarkCase> {};

TEST_P(RemarkRule, FindsTheRuleTheRemarkBreaks) {
  const RemarkCase& c = GetParam();
  // The remark is put into a finished declaration by hand, so the rule can be tested on texts that
  // the converter need not be able to produce.
  const std::string declaration =
      Gbk(std::string(".版本 2\r\n\r\n.DLL命令 F, 整数型, \"u\", \"F\", , ") + c.remark +
          "\r\n    .参数 h,整数型, , Long，句柄\r\n");
  const std::string problem = velmora::docgen::RemarkProblem(declaration);
  // An empty problem demands an empty answer; searching for an empty string would succeed in any
  // text and prove nothing.
  if (*c.problem == '\0') {
    EXPECT_EQ(problem, "");
  } else {
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

// The last two cases test matching by whole characters. In GBK 啊！Ａ is B0A1 A3A1 A3C1, whose middle
// bytes A1A3 A1A3 spell two full stops, and 胺祷刂怠 is B0B7 B5BB D8D6 B5A1, which holds B7B5 BBD8
// D6B5, the bytes of 返回值. A plain byte search would report both. Inner full stops and a closing
// bracket before the last one are allowed, as SentencesInside shows.
INSTANTIATE_TEST_SUITE_P(
    Remarks, RemarkRule,
    ::testing::Values(
        RemarkCase{"Clean", "画一条直线。返回值Long，非零表示成功。", ""},
        RemarkCase{"SentencesInside", "画线。再移动。返回值Long，见（注）。", ""},
        RemarkCase{"DoubledFullStop", "画一条直线。。返回值Long，非零表示成功。", "punctuation"},
        RemarkCase{"ReturnValueEndsWithFullStop", "画线。返回值Long，非零表示成功。。",
                   "punctuation"},
        RemarkCase{"AfterComma", "画线，。返回值Long。", "punctuation"},
        RemarkCase{"AfterEnumerationComma", "画线。返回值Long，零、。", "punctuation"},
        RemarkCase{"AfterSemicolon", "画线。返回值Long，零；。", "punctuation"},
        RemarkCase{"AfterColon", "画线。返回值Long，取值：。", "punctuation"},
        RemarkCase{"AfterAsciiComma", "画线。返回值Long,。", "punctuation"},
        RemarkCase{"WordInBrackets", "判断键。返回值Integer，最高位为1（。返回值小于零）。",
                   "heading word"},
        RemarkCase{"WordInDescription", "检查。返回值。返回值Long。", "heading word"},
        // Bytes that spell the marks only across two characters are no marks.
        RemarkCase{"FullStopsAcrossCharacters", "啊！Ａ。返回值Long，零。", ""},
        RemarkCase{"WordAcrossCharacters", "胺祷刂怠。返回值Long，零。", ""}),
    [](const ::testing::TestParamInfo<RemarkCase>& info) { return std::string(info.param.name); });

TEST(RemarkProse, TheDescriptionCellDropsOneFinalFullStopOnly) {
  using velmora::docgen::WithoutFinalFullStop;
  EXPECT_EQ(Utf8(WithoutFinalFullStop(Gbk("画线。"))), "画线");
  EXPECT_EQ(Utf8(WithoutFinalFullStop(Gbk("画线。再移动。"))), "画线。再移动");
  // Only one stop goes, so a doubled one in the source stays visible to the remark check instead
  // of being quietly repaired.
  EXPECT_EQ(Utf8(WithoutFinalFullStop(Gbk("画线。。"))), "画线。");
  EXPECT_EQ(Utf8(WithoutFinalFullStop(Gbk("画线（见注）"))), "画线（见注）");
  EXPECT_EQ(WithoutFinalFullStop(""), "");
  // 啊 ends with the byte that begins 。; with a lone byte after it the text holds no 。.
  const std::string split = Gbk("啊") + "\xA3";
  EXPECT_EQ(WithoutFinalFullStop(split), split);
}

// Tails are compared without regard to case: Index moves ahead of apiindex, and menu ahead of
// GetMenu and SetMenu. Names not involved keep their place, so Beep stays last.
TEST(PageOrder, EachNameStandsBeforeTheNamesItIsTheTailOf) {
  using velmora::docgen::PlaceTailsFirst;
  const std::vector<std::string> in = {"apiindex", "GetMenu", "SetMenu", "menu", "Index", "Beep"};
  const std::vector<std::string> out = PlaceTailsFirst(in);
  const std::vector<std::string> expected = {"Index",   "apiindex", "menu",
                                             "GetMenu", "SetMenu",  "Beep"};
  EXPECT_EQ(out, expected);
}

}  // namespace
