/*
 * Reads the documentation's content folder into a Content: the index, the category pages, the
 * function pages and the pictures, in that order. Each TOML file goes through a FileReader, which
 * parses it, converts its texts from UTF-8 to GBK and appends broken rules to the shared problem
 * list. Reading carries on after a problem, so one run collects as many as it can. A page with
 * faulty fields is still stored, with empty texts where the conversion failed, so the content is
 * complete only if no problem was added.
 */
#include "content_reader.h"

#include <toml++/toml.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "gbk.h"

namespace velmora::docgen {
namespace {

namespace fs = std::filesystem;

// One parsed file together with the place its problems are reported to. Check ok() before using
// the table, and call setPage() as soon as the name is known; problems reported earlier carry an
// empty page name. The problem list is held by reference and must outlive the reader.
class FileReader {
 public:
  // The path is taken relative to the root's parent, so messages keep the root folder's own name
  // in front.
  FileReader(const fs::path& root, const fs::path& file, std::vector<Problem>& problems)
      : file_(fs::relative(file, root.parent_path()).generic_string()), problems_(problems) {
    try {
      table_ = toml::parse_file(file.string());
      ok_ = true;
    } catch (const toml::parse_error& e) {
      // ok_ stays false here and the table empty, so the callers drop the file after this single
      // problem.
      Report("the file is not valid TOML: " + std::string(e.description()));
    }
  }

  bool ok() const { return ok_; }
  const std::string& file() const { return file_; }
  const toml::table& table() const { return table_; }
  void setPage(const std::string& page) { page_ = page; }

  void Report(const std::string& rule) { problems_.push_back({file_, page_, rule}); }

  // A GBK text from a UTF-8 string field; a missing field is empty, or a problem when required.
  std::string Text(const toml::node_view<const toml::node>& node, const std::string& field,
                   bool required) {
    if (!node) {
      if (required) Report("the field '" + field + "' is required");
      return {};
    }
    const std::optional<std::string> utf8 = node.value<std::string>();
    if (!utf8) {
      // A value of the wrong type is a problem even in an optional field; only absence is excused
      // there.
      Report("the field '" + field + "' must be a string");
      return {};
    }
    // An empty required text is reported but not treated as a failure; the empty string is
    // returned like any other.
    if (required && utf8->empty()) Report("the field '" + field + "' must not be empty");
    return Gbk(*utf8, field);
  }

  // A single character without a GBK form costs the whole text: the problem is recorded and an
  // empty string comes back, so the caller can go on to the next field.
  std::string Gbk(const std::string& utf8, const std::string& field) {
    std::optional<std::string> gbk = Utf8ToGbk(utf8);
    if (!gbk) {
      Report("the field '" + field + "' holds a character that GBK cannot represent");
      return {};
    }
    return *gbk;
  }

  // A missing list is simply empty and no problem; a caller that needs entries has to check for
  // that itself. Items that are not strings are skipped, while a string that GBK cannot hold
  // leaves an empty entry in its place.
  std::vector<std::string> TextList(const toml::node_view<const toml::node>& node,
                                    const std::string& field) {
    std::vector<std::string> out;
    if (!node) return out;
    const toml::array* array = node.as_array();
    if (array == nullptr) {
      Report("the field '" + field + "' must be an array of strings");
      return out;
    }
    for (const toml::node& item : *array) {
      const std::optional<std::string> utf8 = item.value<std::string>();
      if (!utf8) {
        Report("the field '" + field + "' must be an array of strings");
        continue;
      }
      out.push_back(Gbk(*utf8, field));
    }
    return out;
  }

 private:
  std::string file_;
  std::string page_;
  std::vector<Problem>& problems_;
  toml::table table_;
  bool ok_ = false;
};

// The key serves as the field name in messages too, which suits top-level fields; nested ones such
// as param.name call Text directly.
std::string View(const toml::table& t, const char* key, FileReader& r, bool required) {
  return r.Text(t[key], key, required);
}

// The first sentence, up to and including the first full stop, taken before the text becomes
// GBK so that no byte pair can be mistaken for the stop.
std::string FirstSentence(const std::string& utf8) {
  const std::string stop = "。";
  const std::size_t at = utf8.find(stop);
  // The stop takes three bytes in UTF-8, so its whole size is added to keep it: in "A。B。" it is
  // found at 1 and the first 4 bytes, "A。", are returned. A text without a stop is returned whole.
  return at == std::string::npos ? utf8 : utf8.substr(0, at + stop.size());
}

// A folder that does not exist yields an empty list and no problem.
std::vector<fs::path> TomlFiles(const fs::path& folder, bool recursive) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  auto add = [&files](const fs::directory_entry& e) {
    if (e.is_regular_file() && e.path().extension() == ".toml") files.push_back(e.path());
  };
  if (recursive) {
    for (const auto& e : fs::recursive_directory_iterator(folder)) add(e);
  } else {
    for (const auto& e : fs::directory_iterator(folder)) add(e);
  }
  // Directory iteration has no specified order; sorting keeps pages and problems in the same order
  // on every run.
  std::sort(files.begin(), files.end());
  return files;
}

// Appends one function page, even when some of its fields were reported; only a file that does not
// parse adds nothing.
void ReadFunction(const fs::path& root, const fs::path& file, Content& content,
                  std::vector<Problem>& problems) {
  FileReader r(root, file, problems);
  if (!r.ok()) return;
  const toml::table& t = r.table();
  FunctionPage page;
  page.file = r.file();
  // Only the innermost folder counts: functions/net/Beep.toml gives "net".
  page.folder = file.parent_path().filename().string();
  // The name is read first so that the problems of the fields after it can carry it.
  page.name = View(t, "name", r, true);
  r.setPage(page.name);
  page.category = View(t, "category", r, true);
  page.library = View(t, "library", r, true);
  page.entry = View(t, "entry", r, true);
  page.returns = View(t, "returns", r, false);
  page.description = View(t, "description", r, true);
  // The sentence is cut from the UTF-8 text again, since page.description is GBK by now. A missing
  // description was already reported above and leaves the summary empty.
  if (const auto d = t["description"].value<std::string>()) {
    page.summary = r.Gbk(FirstSentence(*d), "description");
  }
  // A Sub, with an empty returns, needs no return_value; a function must describe its own.
  page.returnValue = View(t, "return_value", r, page.returns.empty() ? false : true);
  page.notes = View(t, "notes", r, false);
  page.related = r.TextList(t["related"], "related");
  page.picture = View(t, "picture", r, false);
  // The alternative text becomes required once a picture is named.
  page.pictureAlt = View(t, "picture_alt", r, !page.picture.empty());
  // A page named Beep must be in Beep.toml. An empty name is left out because it has already been
  // reported.
  if (file.stem().string() != page.name && !page.name.empty()) {
    r.Report("the file name must be the page name followed by .toml");
  }
  if (const toml::node* params = t.get("param")) {
    const toml::array* array = params->as_array();
    // A single [param] table ends up here, since only the double brackets make an array.
    if (array == nullptr) {
      r.Report("'param' must be an array of tables ([[param]])");
    } else {
      for (const toml::node& node : *array) {
        const toml::table* p = node.as_table();
        // An entry that is not a table is skipped, and the others keep their order.
        if (p == nullptr) {
          r.Report("'param' must be an array of tables ([[param]])");
          continue;
        }
        Param param;
        param.name = r.Text((*p)["name"], "param.name", true);
        param.type = r.Text((*p)["type"], "param.type", true);
        param.description = r.Text((*p)["description"], "param.description", true);
        const auto byval = (*p)["byval"];
        if (byval && !byval.is_boolean()) r.Report("the field 'param.byval' must be true or false");
        // A parameter that does not mention byval is passed by value.
        param.byval = byval.value_or(true);
        page.params.push_back(std::move(param));
      }
    }
  }
  content.functions.push_back(std::move(page));
}

// Works like ReadFunction for the fewer fields of a category; the description may be left out
// here.
void ReadCategory(const fs::path& root, const fs::path& file, Content& content,
                  std::vector<Problem>& problems) {
  FileReader r(root, file, problems);
  if (!r.ok()) return;
  CategoryPage page;
  page.file = r.file();
  page.name = View(r.table(), "name", r, true);
  r.setPage(page.name);
  page.title = View(r.table(), "title", r, true);
  page.description = View(r.table(), "description", r, false);
  if (file.stem().string() != page.name && !page.name.empty()) {
    r.Report("the file name must be the category key followed by .toml");
  }
  content.categories.push_back(std::move(page));
}

// The index is the one file whose absence is a problem. It fills content.index in place, so after
// an early return that page keeps its default, empty fields.
void ReadIndex(const fs::path& root, Content& content, std::vector<Problem>& problems) {
  const fs::path file = root / "apiindex.toml";
  if (!fs::is_regular_file(file)) {
    // No reader exists yet, so the file and page names are written out by hand.
    problems.push_back({"content/apiindex.toml", "apiindex", "the category index is missing"});
    return;
  }
  FileReader r(root, file, problems);
  if (!r.ok()) return;
  IndexPage& page = content.index;
  page.file = r.file();
  page.name = View(r.table(), "name", r, true);
  r.setPage(page.name);
  if (page.name != "apiindex") r.Report("the category index must be named \"apiindex\"");
  page.title = View(r.table(), "title", r, true);
  page.description = View(r.table(), "description", r, false);
  page.categories = r.TextList(r.table()["categories"], "categories");
  // TextList accepts a missing field silently, so this check covers both an absent and an empty
  // list.
  if (page.categories.empty()) r.Report("the field 'categories' must list the categories");
}

// Width and height from a GIF's logical screen descriptor.
bool GifSize(const std::string& bytes, int& width, int& height) {
  // Six bytes of signature and two each for width and height make ten. On failure width and height
  // are left untouched.
  if (bytes.size() < 10 ||
      (bytes.compare(0, 6, "GIF87a") != 0 && bytes.compare(0, 6, "GIF89a") != 0)) {
    return false;
  }
  // char may be signed; without the cast a byte from 0x80 up would turn negative and spoil the
  // sum.
  auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // The low byte comes first: 0x40 0x01 gives 0x0140, which is 320.
  width = byte(6) | (byte(7) << 8);
  height = byte(8) | (byte(9) << 8);
  return true;
}

// The pictures folder is optional. Files ending in .md are passed over as notes among the
// pictures; every other regular file must be a GIF, judged by its first bytes and not by its
// extension.
void ReadPictures(const fs::path& root, Content& content, std::vector<Problem>& problems) {
  const fs::path folder = root / "pictures";
  if (!fs::is_directory(folder)) return;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.is_regular_file() && e.path().extension() != ".md") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    // Binary mode keeps Windows from translating line ends, which would alter the picture's bytes.
    std::ifstream in(file, std::ios::binary);
    Picture picture;
    picture.name = file.filename().string();
    picture.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as empty and so is reported here as well; a rejected
    // picture is not stored.
    if (!GifSize(picture.bytes, picture.width, picture.height)) {
      problems.push_back({"content/pictures/" + picture.name, "", "a picture must be a GIF file"});
      continue;
    }
    content.pictures.push_back(std::move(picture));
  }
}

}  // namespace

// Problems are appended to whatever the list already holds, in the order of the steps below.
Content ReadContent(const fs::path& root, std::vector<Problem>& problems) {
  Content content;
  ReadIndex(root, content, problems);
  // Categories are taken from the folder itself, whereas functions may lie in subfolders at any
  // depth.
  for (const fs::path& file : TomlFiles(root / "categories", false)) {
    ReadCategory(root, file, content, problems);
  }
  for (const fs::path& file : TomlFiles(root / "functions", true)) {
    ReadFunction(root, file, content, problems);
  }
  ReadPictures(root, content, problems);
  return content;
}

}  // namespace velmora::docgen
