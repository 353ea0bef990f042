// Ciphers, digests and tokens. Bytes travel in std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// AES-256 in ECB mode with PKCS#7 padding. A key that is not 32 bytes long is a fault.
std::string EncryptAes256Ecb(std::string_view plain, std::string_view key);
std::optional<std::string> DecryptAes256Ecb(std::string_view cipher, std::string_view key);

std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

// So many URL-safe characters that nobody can guess.
std::string RandomToken(int length);

}  // namespace engine
