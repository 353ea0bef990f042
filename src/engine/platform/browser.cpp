/*
 * Checks an address, then hands it either to a redirect function or to SDL. The check comes first,
 * so the redirect never sees an address that is refused.
 */
#include "engine/platform/browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/log.h"
#include "engine/net/url.h"

namespace engine {
namespace {

std::function<void(const std::string&)> redirected;

}  // namespace

bool Browser::Open(const std::string& address) {
  const auto url = Url::Parse(address);
  if (!url || url->IsWebSocket()) {
    Log::Warning("Not a web page's address: {}", address);
    return false;
  }
  // While redirected, SDL is not called and the result is true.
  if (redirected) {
    redirected(address);
  } else if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    return false;
  }
  return true;
}

void Browser::Redirect(std::function<void(const std::string&)> opener) { redirected = std::move(opener); }

}  // namespace engine
