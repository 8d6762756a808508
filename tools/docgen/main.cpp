// The documentation generator: reads content/, checks it, renders and lays out every page,
// seals the documentation text and writes the C++ source that carries it into the program.
//
//   velmora_docgen --content DIR --settings FILE --output FILE
//
// The settings file holds the documentation password and the index cache password (UTF-8), one
// a line; they travel in a file so that no command line shows them, and nothing here prints them.
// With VELMORA_DOCGEN_DEBUG set, a page whose declaration does not convert completely is printed
// (GBK) with the converter's result.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "content_reader.h"
#include "documentation_build.h"
#include "embedded_source.h"
#include "gbk.h"
#include "platform/sodium/sodium_cipher.h"
#include "store/index_walk.h"

namespace {

namespace fs = std::filesystem;
using velmora::docgen::Problem;

constexpr int kDocumentationAlgorithm = 2;
constexpr int kIndexCacheAlgorithm = 1;
constexpr const char* kAngleArcPicture = "AngleArc.gif";

int Fail(const std::string& message) {
  std::cerr << "docgen: " << message << "\n";
  return 1;
}

int Report(const std::vector<Problem>& problems) {
  for (const Problem& p : problems) {
    std::cerr << "docgen: " << p.file;
    if (!p.page.empty()) std::cerr << ": page " << p.page;
    std::cerr << ": " << p.rule << "\n";
  }
  std::cerr << "docgen: " << problems.size() << " problem(s); the documentation was not built\n";
  return 1;
}

std::size_t CodePoints(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// A password of `characters` characters, each of two bytes in GBK.
std::optional<std::string> Password(const std::string& utf8, std::size_t characters) {
  if (CodePoints(utf8) != characters) return std::nullopt;
  std::optional<std::string> gbk = velmora::docgen::Utf8ToGbk(utf8);
  if (!gbk || gbk->size() != characters * 2) return std::nullopt;
  return gbk;
}

bool WriteIfChanged(const fs::path& path, const std::string& bytes) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (old == bytes) return true;
    }
  }
  const fs::path temporary = path.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path contentDir, settingsFile, outputFile;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--content")
      contentDir = argv[i + 1];
    else if (option == "--settings")
      settingsFile = argv[i + 1];
    else if (option == "--output")
      outputFile = argv[i + 1];
    else
      return Fail("unknown option " + option);
  }
  if (contentDir.empty() || settingsFile.empty() || outputFile.empty()) {
    return Fail("usage: velmora_docgen --content DIR --settings FILE --output FILE");
  }

  std::ifstream settings(settingsFile);
  std::string documentationUtf8, indexUtf8;
  std::getline(settings, documentationUtf8);
  std::getline(settings, indexUtf8);
  const std::optional<std::string> documentationPassword = Password(documentationUtf8, 8);
  const std::optional<std::string> indexPassword = Password(indexUtf8, 16);
  if (!documentationPassword) {
    return Fail("VELMORA_DOC_PASSWORD must be 8 Chinese characters that GBK can represent");
  }
  if (!indexPassword) {
    return Fail("VELMORA_INDEX_PASSWORD must be 16 Chinese characters that GBK can represent");
  }

  std::vector<Problem> problems;
  const velmora::docgen::Content content = velmora::docgen::ReadContent(contentDir, problems);
  if (!problems.empty()) return Report(problems);
  problems = velmora::docgen::CheckContent(content);
  if (!problems.empty()) return Report(problems);

  const velmora::docgen::BuiltDocumentation built = velmora::docgen::AssembleDocumentation(content);
  problems = velmora::docgen::CheckDocumentation(built);
  if (!problems.empty()) return Report(problems);
  problems = velmora::docgen::CheckConversions(built);
  if (!problems.empty()) return Report(problems);

  velmora::platform::SodiumCipher cipher;
  velmora::docgen::EmbeddedValues values;
  values.documentationBlock =
      cipher.encrypt(built.text, *documentationPassword, kDocumentationAlgorithm);
  if (cipher.decrypt(values.documentationBlock, *documentationPassword, kDocumentationAlgorithm) !=
      built.text) {
    return Fail("the sealed documentation does not open again");
  }
  // The first-run scan of the program runs this same walk; its cache file is the sealed text.
  const velmora::store::IndexScan scan = velmora::store::ScanIndexText(built.text);
  values.indexCacheSize =
      cipher.encrypt(scan.cacheText, *indexPassword, kIndexCacheAlgorithm).size();
  values.indexCacheCount = scan.listed;
  values.documentationPassword = *documentationPassword;
  values.indexCachePassword = *indexPassword;
  for (const velmora::docgen::Picture& picture : content.pictures) {
    if (picture.name == kAngleArcPicture) values.angleArcPicture = picture.bytes;
  }

  if (!WriteIfChanged(outputFile, velmora::docgen::EmbeddedSource(values))) {
    return Fail("cannot write " + outputFile.string());
  }
  std::cout << "docgen: " << built.pages.size() << " pages, " << scan.listed
            << " index names, block of " << values.documentationBlock.size()
            << " bytes, declarations checked\n";
  return 0;
}
