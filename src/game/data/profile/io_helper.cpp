/*
 * Encrypts text with AES-256 and wraps it in Base64, reverses both steps, and supplies the key
 * along with a few file helpers. The key is the configured one when the settings name one, else
 * one read from a key file that is created on first need. SetData and GetData in the header fetch
 * that key and hand it to the cipher functions.
 */
#include "game/data/profile/io_helper.h"

#include "engine/core/cipher.h"
#include "engine/core/local_store.h"
#include "game/settings.h"

namespace game {
namespace {

constexpr char kKeyFile[] = "offline-save.key";

std::string InstallKey() {
  const Path file = IOHelper::KeyFile();
  // A key of any other length is refused. Its file is set aside and a new key takes over, so files
  // encrypted with the earlier key no longer decrypt.
  if (const auto key = TryReadFile(file); key && Count(*key) == Settings::kOfflineKeyLength) return *key;
  if (IOHelper::IsFileExists(file)) SetAside(file);
  std::string key = RandomToken(Settings::kOfflineKeyLength);
  // Stored before it is returned, so that the next call finds the same key.
  WriteFileSafely(file, key, Access::kUserOnly);
  return key;
}

}  // namespace

Path IOHelper::KeyFile() { return LocalStore::Folder() / kKeyFile; }

bool IOHelper::IsFileExists(const Path& file) {
  // With an error code the lookup does not throw, and a path that cannot be examined counts as no
  // file.
  std::error_code unreachable;
  return std::filesystem::is_regular_file(file, unreachable);
}

bool IOHelper::IsDirectoryExists(const Path& folder) {
  std::error_code unreachable;
  return std::filesystem::is_directory(folder, unreachable);
}

void IOHelper::CreateDirectory(const Path& folder) { std::filesystem::create_directories(folder); }

void IOHelper::DeleteFile(const Path& file) {
  // A missing file is no error for remove, so the line below is logged in that case too.
  std::filesystem::remove(file);
  Log::Info("删除了文件：{}", file.string());
}

std::string IOHelper::Key() {
  const std::string& configured = Settings::Current().offline_save_key;
  return configured.empty() ? InstallKey() : configured;
}

std::string IOHelper::RijndaelEncrypt(std::string_view text, std::string_view key) {
  return EncodeBase64(EncryptAes256Ecb(text, key));
}

std::string IOHelper::RijndaelDecrypt(std::string_view text, std::string_view key) {
  const auto cipher = DecodeBase64(text);
  if (!cipher) Fail("it is not Base64");
  const auto plain = DecryptAes256Ecb(*cipher, key);
  if (!plain) Fail("it is damaged, or was written with another key");
  return *plain;
}

}  // namespace game
