/*
 * Seals and opens byte strings with SodiumCipher, running the parameterised tests once for
 * algorithm 1 and once for 2. Sealing is repeatable for equal input, and a failed call answers
 * with an empty string. A sealed empty text opens to the same empty string, so the result alone
 * does not tell the two apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sodium/sodium_cipher.h"

namespace velmora::platform {
namespace {

const std::string kPassword = "寒江独钓一蓑烟雨";
const std::string kPlain = "apiindex.htm^开割点^<html>目录</html>单文件分割点";

class CipherTest : public ::testing::TestWithParam<int> {
 protected:
  SodiumCipher cipher;
};

TEST_P(CipherTest, RoundTripGivesBackTheBytes) {
  const int algorithm = GetParam();
  // The explicit length 3 is needed because the leading zero byte would otherwise end the string
  // at once.
  for (const std::string& plain : {kPlain, std::string(), std::string("\0\xff\x01", 3)}) {
    const Bytes sealed = cipher.encrypt(plain, kPassword, algorithm);
    // An empty text is found in every string, and a three-byte one could turn up by chance, so
    // neither is looked for.
    if (plain.size() > 3) {
      EXPECT_EQ(sealed.find(plain), std::string::npos);
    }
    EXPECT_EQ(cipher.decrypt(sealed, kPassword, algorithm), plain);
  }
}

TEST_P(CipherTest, SameInputSealsToTheSameBytes) {
  const int algorithm = GetParam();
  EXPECT_EQ(cipher.encrypt(kPlain, kPassword, algorithm),
            cipher.encrypt(kPlain, kPassword, algorithm));
  EXPECT_NE(cipher.encrypt(kPlain, kPassword, algorithm),
            cipher.encrypt(kPlain + "x", kPassword, algorithm));
}

TEST_P(CipherTest, AnyChangedByteDecryptsToNothing) {
  const int algorithm = GetParam();
  const Bytes sealed = cipher.encrypt(kPlain, kPassword, algorithm);
  // One bit is flipped at one position per round, so a failure names the byte that went unnoticed.
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    Bytes tampered = sealed;
    tampered[i] = static_cast<char>(tampered[i] ^ 0x01);
    EXPECT_EQ(cipher.decrypt(tampered, kPassword, algorithm), "") << "byte " << i;
  }
  EXPECT_EQ(cipher.decrypt(sealed.substr(0, sealed.size() - 1), kPassword, algorithm), "");
  EXPECT_EQ(cipher.decrypt(sealed + "x", kPassword, algorithm), "");
  EXPECT_EQ(cipher.decrypt("", kPassword, algorithm), "");
}

TEST_P(CipherTest, AnotherPasswordOrAlgorithmDecryptsToNothing) {
  const int algorithm = GetParam();
  const Bytes sealed = cipher.encrypt(kPlain, kPassword, algorithm);
  EXPECT_EQ(cipher.decrypt(sealed, "寒江独钓一蓑烟云", algorithm), "");
  // 3 - algorithm turns 1 into 2 and 2 into 1.
  EXPECT_EQ(cipher.decrypt(sealed, kPassword, 3 - algorithm), "");
}

INSTANTIATE_TEST_SUITE_P(BothAlgorithms, CipherTest, ::testing::Values(1, 2));

TEST(Cipher, TheTwoAlgorithmsSealDifferently) {
  SodiumCipher cipher;
  EXPECT_NE(cipher.encrypt(kPlain, kPassword, 1), cipher.encrypt(kPlain, kPassword, 2));
}

TEST(Cipher, UnknownAlgorithmGivesNothing) {
  SodiumCipher cipher;
  EXPECT_EQ(cipher.encrypt(kPlain, kPassword, 0), "");
  EXPECT_EQ(cipher.encrypt(kPlain, kPassword, 3), "");
  EXPECT_EQ(cipher.decrypt(cipher.encrypt(kPlain, kPassword, 2), kPassword, 7), "");
}

}  // namespace
}  // namespace velmora::platform
