/*
 * Wraps OpenSSL's one-call and streaming routines behind functions that take and give strings.
 * Both cipher directions share one routine that gives nothing when OpenSSL refuses: encryption
 * turns that into a fault, decryption hands it to the caller, as Base64 decoding does with
 * malformed text. No state is kept between calls.
 */
#include "engine/core/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/fault.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> RunAes(std::string_view input, std::string_view key, bool encrypt) {
  // OpenSSL takes the key as a bare pointer and reads 32 bytes from it, whatever the view's
  // length.
  if (key.size() != kKeySize) Fail("the cipher's key must be {} bytes long", kKeySize);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input become 32.
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // When decrypting, the final call checks the padding, so a cut or damaged input usually ends
  // here.
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypt ? 1 : 0) ||
      !EVP_CipherUpdate(context.get(), Room(output), &body, Bytes(input), Count(input)) ||
      !EVP_CipherFinal_ex(context.get(), Room(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string EncryptAes256Ecb(std::string_view plain, std::string_view key) {
  auto cipher = RunAes(plain, key, true);
  if (!cipher) Fail("encryption failed");
  return std::move(*cipher);
}

std::optional<std::string> DecryptAes256Ecb(std::string_view cipher, std::string_view key) {
  return RunAes(cipher, key, false);
}

std::string EncodeBase64(std::string_view bytes) {
  // Four characters for each three bytes begun, and one for the NUL that EVP_EncodeBlock appends:
  // 5 bytes need 8 + 1. The resize drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), Count(bytes)));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  text = Trim(text);
  // Counts from the first '=' to the end, and gives 0 where there is none, since npos is cut to
  // the size.
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && !text.ends_with('='))) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  // EVP_DecodeBlock counts padding as zero bytes, so "QUI=" gives 3 bytes, of which the last is
  // then cut off.
  if (EVP_DecodeBlock(Room(bytes), Bytes(text), Count(text)) != Count(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(Bytes(bytes), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string RandomToken(int length) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string token(length, '\0');
  if (RAND_bytes(Room(token), length) != 1) Fail("the system has no random bytes to give");
  // The alphabet has 64 characters, which divides 256, so the remainder favours none of them.
  for (char& c : token) c = kAlphabet[static_cast<unsigned char>(c) % kAlphabet.size()];
  return token;
}

}  // namespace engine
