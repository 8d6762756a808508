#include "built_documentation.h"

#include "embedded_documentation.h"
#include "platform/sodium/sodium_cipher.h"
#include "store/index_walk.h"
#include "text/text.h"

namespace velmora::bench {

const BuiltDocumentation& TheBuiltDocumentation() {
  static const BuiltDocumentation built = [] {
    const app::EmbeddedData data = documentation::EmbeddedDocumentation();
    platform::SodiumCipher cipher;
    BuiltDocumentation b;
    b.text = cipher.decrypt(data.documentationBlock, data.documentationPassword, 2);
    // The index list is filled from the cache text, in its order.
    b.indexNames = text::Split(store::ScanIndexText(b.text).cacheText, "|");
    return b;
  }();
  return built;
}

}  // namespace velmora::bench
