#pragma once
// The encryption facility on libsodium. Algorithm 1 is XChaCha20-Poly1305 (IETF AEAD), algorithm 2
// XSalsa20-Poly1305 (secretbox). The key is BLAKE2b-256 of the password, personalised per
// algorithm. The nonce is a keyed BLAKE2b of the plain bytes, stored in front of the ciphertext:
// the same input always gives the same output, so builds of the embedded documentation are
// reproducible, and decryption checks that the nonce matches what it decrypted.
#include "platform/services.h"

namespace velmora::platform {

class SodiumCipher final : public Cipher {
 public:
  // Initialises libsodium; safe to construct more than once.
  SodiumCipher();

  Bytes encrypt(std::string_view plain, std::string_view password, int algorithm) override;
  Bytes decrypt(std::string_view sealed, std::string_view password, int algorithm) override;
};

}  // namespace velmora::platform
