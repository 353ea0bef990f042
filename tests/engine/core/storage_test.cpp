#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/cipher.h"
#include "engine/core/fault.h"
#include "engine/core/local_store.h"
#include "engine/core/numbers.h"
#include "support/errors.h"

namespace engine {
namespace {

std::string FromHex(std::string_view digits) {
  std::string bytes;
  for (size_t i = 0; i < digits.size(); i += 2) bytes += static_cast<char>(ParseHex(digits.substr(i, 2)));
  return bytes;
}

TEST(Cipher, MatchesThePublishedVectors) {
  struct Vector {
    const char *key, *plain, *cipher;
  };
  // FIPS 197, appendix C.3, and NIST SP 800-38A, F.1.5.
  for (const Vector& vector : {Vector{"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
                                      "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
                               Vector{"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                                      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
                                      "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"}}) {
    const std::string cipher = EncryptAes256Ecb(FromHex(vector.plain), FromHex(vector.key));
    EXPECT_EQ(cipher.substr(0, cipher.size() - 16), FromHex(vector.cipher));
    EXPECT_EQ(DecryptAes256Ecb(cipher, FromHex(vector.key)), FromHex(vector.plain));
    EXPECT_FALSE(DecryptAes256Ecb(cipher.substr(1), FromHex(vector.key)));
  }
  EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(EncodeBase64("fooba"), "Zm9vYmE=");
  EXPECT_EQ(DecodeBase64("Zm9vYg==\n"), "foob");
  for (const char* text : {"Zm9", "Zm9*", "Z===", "Zm=v"}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

class Storage : public testing::Test {
 protected:
  ~Storage() override { LocalStore::Close(); }

  void Reopen() {
    LocalStore::Close();
    LocalStore::Open(folder_.path());
  }

  TemporaryFolder folder_;
  Path file_ = folder_.path() / "Save" / "file.sav";
};

TEST_F(Storage, TheStoreKeepsTextsAndIntegersApart) {
  Reopen();
  LocalStore::SetText("存档'; --", "007");
  LocalStore::SetText("empty", "");
  LocalStore::SetInt("count", -3);
  LocalStore::SetInt("gone", 1);
  LocalStore::Remove("gone");
  Reopen();
  EXPECT_EQ(LocalStore::GetText("存档'; --"), "007");
  EXPECT_EQ(LocalStore::GetInt("存档'; --", 9), 9);
  EXPECT_EQ(LocalStore::GetText("empty", "unset"), "");
  EXPECT_EQ(LocalStore::GetInt("count"), -3);
  EXPECT_FALSE(LocalStore::Has("gone"));
}

TEST_F(Storage, ADamagedStoreIsSetAside) {
  WriteFileSafely(folder_.path() / "store.sqlite", std::string(5000, 'x'));
  ExpectError("store.sqlite");
  Reopen();
  LocalStore::SetInt("count", 1);
  EXPECT_EQ(ReadFile(folder_.path() / "store.sqlite.unreadable"), std::string(5000, 'x'));
}

TEST_F(Storage, AFullDiskLosesNothingAlreadySaved) {
  Reopen();
  LocalStore::SetText("key", "old");
  WriteFileSafely(file_, "old");

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{.rlim_cur = 100, .rlim_max = limit.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  ExpectError("store.sqlite");
  ExpectError("file.sav");
  LocalStore::SetText("key", std::string(9000, 'n'));
  const bool refused = !Guard([&] { WriteFileSafely(file_, std::string(9000, 'n')); });
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_TRUE(refused);
  EXPECT_EQ(ReadFile(file_), "old");
  Reopen();
  EXPECT_EQ(LocalStore::GetText("key"), "old");
}

TEST_F(Storage, AKillWhileSavingLeavesTheOldDataOrTheNew) {
  const auto page = [](int number) { return std::string(20000, static_cast<char>('a' + number % 26)); };
  WriteFileSafely(file_, page(0));
  for (int kill_number = 0; kill_number < 200; ++kill_number) {
    const pid_t saver = fork();
    if (saver == 0) {
      Reopen();
      for (int number = LocalStore::GetInt("saved") + 1;; ++number) {
        WriteFileSafely(file_, page(number));
        LocalStore::SetInt("saved", number);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(kill_number * 97));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    Reopen();
    const int saved = LocalStore::GetInt("saved");
    LocalStore::Close();
    const std::string bytes = ReadFile(file_);
    ASSERT_TRUE(bytes == page(saved) || bytes == page(saved + 1)) << "after kill " << kill_number;
  }
}

}  // namespace
}  // namespace engine
