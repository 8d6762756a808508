/*
 * Seals bytes under a password and opens them again. Both directions pick a Construction by
 * algorithm number, derive the key from the password and compute a nonce from key and plain bytes.
 * Encryption stores that nonce ahead of libsodium's output; decryption reads it from there, opens
 * the rest and recomputes it for comparison. An empty result from decryption means failure or an
 * empty plain text.
 */
#include "platform/sodium/sodium_cipher.h"

#include <sodium.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace velmora::platform {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kNonceBytes = 24;

// One Key and one Nonce type serve both algorithms, so the build must stop if their sizes ever
// differ.
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == kKeyBytes);
static_assert(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES == kNonceBytes);
static_assert(crypto_secretbox_KEYBYTES == kKeyBytes);
static_assert(crypto_secretbox_NONCEBYTES == kNonceBytes);

using Key = std::array<unsigned char, kKeyBytes>;
using Nonce = std::array<unsigned char, kNonceBytes>;

// BLAKE2b personalisations are exactly 16 bytes.
struct Personal {
  unsigned char bytes[crypto_generichash_blake2b_PERSONALBYTES];
};

// Accepts only a literal of exactly 16 characters plus its terminator; another length does not
// compile. The terminator is not copied.
Personal MakePersonal(const char (&text)[crypto_generichash_blake2b_PERSONALBYTES + 1]) {
  Personal p{};
  std::memcpy(p.bytes, text, sizeof p.bytes);
  return p;
}

struct Construction {
  Personal keyPersonal;
  Personal noncePersonal;
  std::size_t tagBytes;
};

// Changing a label changes every key or nonce made with it, so bytes sealed earlier would no
// longer open. On an unknown algorithm `out` stays untouched.
bool ConstructionFor(int algorithm, Construction& out) {
  switch (algorithm) {
    case 1:
      out = {MakePersonal("velmora-key-ax1_"), MakePersonal("velmora-siv-ax1_"),
             crypto_aead_xchacha20poly1305_ietf_ABYTES};
      return true;
    case 2:
      out = {MakePersonal("velmora-key-sb2_"), MakePersonal("velmora-siv-sb2_"),
             crypto_secretbox_MACBYTES};
      return true;
    default:
      return false;
  }
}

const unsigned char* Data(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

Key DeriveKey(std::string_view password, const Construction& c) {
  Key key{};
  // Neither salt nor hash key is given: password and label alone fix the key, so decryption can
  // derive it again without stored data.
  crypto_generichash_blake2b_salt_personal(key.data(), key.size(), Data(password), password.size(),
                                           nullptr, 0, nullptr, c.keyPersonal.bytes);
  return key;
}

Nonce SyntheticNonce(std::string_view plain, const Key& key, const Construction& c) {
  Nonce nonce{};
  crypto_generichash_blake2b_salt_personal(nonce.data(), nonce.size(), Data(plain), plain.size(),
                                           key.data(), key.size(), nullptr, c.noncePersonal.bytes);
  return nonce;
}

}  // namespace

SodiumCipher::SodiumCipher() {
  if (sodium_init() < 0) std::abort();  // no usable random source: nothing can be trusted
}

Bytes SodiumCipher::encrypt(std::string_view plain, std::string_view password, int algorithm) {
  Construction c{};
  if (!ConstructionFor(algorithm, c)) return {};
  Key key = DeriveKey(password, c);
  const Nonce nonce = SyntheticNonce(plain, key, c);

  // Ten plain bytes give 24 + 10 + 16 = 50 sealed bytes.
  Bytes sealed(kNonceBytes + plain.size() + c.tagBytes, '\0');
  std::memcpy(sealed.data(), nonce.data(), kNonceBytes);
  auto* out = reinterpret_cast<unsigned char*>(sealed.data()) + kNonceBytes;
  if (algorithm == 1) {
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(out, &written, Data(plain), plain.size(), nullptr, 0,
                                               nullptr, nonce.data(), key.data());
  } else {
    // Secretbox puts its tag before the ciphertext, the AEAD branch after it; the total length is
    // the same.
    crypto_secretbox_easy(out, Data(plain), plain.size(), nonce.data(), key.data());
  }
  sodium_memzero(key.data(), key.size());
  return sealed;
}

Bytes SodiumCipher::decrypt(std::string_view sealed, std::string_view password, int algorithm) {
  Construction c{};
  if (!ConstructionFor(algorithm, c)) return {};
  // Keeps the unsigned subtractions below from wrapping. Exactly 40 bytes pass and hold an empty
  // plain text.
  if (sealed.size() < kNonceBytes + c.tagBytes) return {};
  Key key = DeriveKey(password, c);
  const unsigned char* nonce = Data(sealed);
  const unsigned char* body = nonce + kNonceBytes;
  const std::size_t bodySize = sealed.size() - kNonceBytes;

  Bytes plain(bodySize - c.tagBytes, '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  int failed = 0;
  if (algorithm == 1) {
    unsigned long long written = 0;
    failed = crypto_aead_xchacha20poly1305_ietf_decrypt(out, &written, nullptr, body, bodySize,
                                                        nullptr, 0, nonce, key.data());
  } else {
    failed = crypto_secretbox_open_easy(out, body, bodySize, nonce, key.data());
  }
  // The nonce is bound to the plain bytes: one that does not match them was not made here.
  if (failed == 0) {
    const Nonce expected = SyntheticNonce(plain, key, c);
    if (sodium_memcmp(expected.data(), nonce, kNonceBytes) != 0) failed = -1;
  }
  // Wiped only here because the nonce comparison still needs the key; success and failure both
  // pass this point.
  sodium_memzero(key.data(), key.size());
  if (failed != 0) return {};
  return plain;
}

}  // namespace velmora::platform
