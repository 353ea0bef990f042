/*
 * Turns the text of the settings file into a checked Settings object. Load reads the file and
 * Parse does the work: it blanks comment lines, reads the JSON over the built-in defaults, then
 * checks addresses, folder names and the key, and the first unusable entry ends it with a fault.
 * Server addresses may still be empty at that point; FillEmptyAddresses gives them a common base,
 * and HasEmptyAddress tells whether one is needed.
 */
#include "game/settings.h"

#include "engine/core/strings.h"
#include "engine/net/url.h"
#include "game/data/json_core.h"

namespace game {
namespace {

// Blanks rather than drops them, so that a parse error names the right line.
std::string BlankCommentLines(std::string_view text) {
  std::string json;
  const std::vector<std::string> lines = Split(text, "\n");
  for (size_t i = 0; i < lines.size(); ++i) {
    // Keeping every line break, and adding none, keeps the parser's line numbers true.
    if (i > 0) json += '\n';
    // Judged by the start of the trimmed line, so the // inside an address on an ordinary line
    // survives.
    if (!Trim(lines[i]).starts_with("//")) json += lines[i];
  }
  return json;
}

void CheckAddress(std::string_view entry, const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    Fail("{}: must start with http:// or https://", entry);
  }
  if (!Url::Parse(url)) Fail("{}: is not a well-formed address", entry);
}

// Paths are joined to a base address with their own slash.
void NormaliseAddress(std::string_view entry, std::string& url) {
  if (url.empty()) return;
  CheckAddress(entry, url);
  while (url.ends_with('/')) url.pop_back();
}

// The folder goes into the update server's addresses as it stands.
bool IsUsableServerFolder(const std::string& folder) {
  const auto plain = [](char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (c >= '0' && c <= '9') || std::string_view("-._~/").find(c) != std::string_view::npos;
  };
  return !folder.empty() && std::all_of(folder.begin(), folder.end(), plain);
}

bool IsUsableKey(const std::string& key) {
  // Read as unsigned, because a signed char holds bytes from 0x80 up as negative numbers, which
  // would pass the test.
  const bool ascii = std::all_of(key.begin(), key.end(), [](unsigned char c) { return c < 0x80; });
  return ascii && Count(key) == Settings::kOfflineKeyLength;
}

}  // namespace

Settings& Settings::Current() {
  static Settings current;
  return current;
}

Settings Settings::Parse(std::string_view json) {
  Settings settings;
  JsonCore::Read(Json::Parse(BlankCommentLines(json)), settings, JsonCore::Rule::kExact);
  NormaliseAddress("update: server_url", settings.update.server_url);
  NormaliseAddress("server: test_url", settings.server.test_url);
  NormaliseAddress("server: production_url", settings.server.production_url);
  // Pages have no fallback, so an empty address fails here, unlike the server addresses above.
  CheckAddress("pages: privacy_policy", settings.pages.privacy_policy);
  CheckAddress("pages: user_agreement", settings.pages.user_agreement);
  CheckAddress("pages: sdk_list", settings.pages.sdk_list);
  CheckAddress("pages: system_permissions", settings.pages.system_permissions);
  CheckAddress("pages: personal_information", settings.pages.personal_information);
  if (settings.update.language != 0 && settings.update.language != 1) Fail("update: language: must be 0 or 1");
  if (!IsUsableServerFolder(settings.update.server_dir)) {
    Fail("update: server_dir: must be letters, digits and any of -._~/");
  }
  if (settings.update.bundle_cache_dir.empty()) Fail("update: bundle_cache_dir: must name a folder");
  if (!settings.offline_save_key.empty() && !IsUsableKey(settings.offline_save_key)) {
    Fail("offline_save_key: must be {} ASCII characters", kOfflineKeyLength);
  }
  return settings;
}

Settings Settings::Load(const Path& file) {
  // Read outside the try, so only faults from Parse get the file's name put in front here.
  const std::string text = ReadFile(file);
  try {
    return Parse(text);
  } catch (const Fault& fault) {
    Fail("{}: {}", file.string(), fault.what());
  }
}

// Stores base_url as given, without the checks and the slash trimming of Parse. It has to come
// without a slash at its end, as the paths bring their own.
void Settings::FillEmptyAddresses(const std::string& base_url) {
  for (std::string* url : {&update.server_url, &server.test_url, &server.production_url}) {
    if (url->empty()) *url = base_url;
  }
}

bool Settings::HasEmptyAddress() const {
  return update.server_url.empty() || server.test_url.empty() || server.production_url.empty();
}

}  // namespace game
