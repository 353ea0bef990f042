// Puts the bearer token on the hub's requests: in a header for the negotiation, in the address for the WebSocket.
#pragma once

#include "engine/net/hub_connection.h"
#include "game/online/my_server_data.h"

namespace game {

class MyServerData::AuthProvider : public HubAuthentication {
 public:
  // An empty token is a fault.
  explicit AuthProvider(std::string token);

  bool IsPreAuthRequired() const override { return false; }
  void StartAuthentication() override {}
  void PrepareRequest(HttpRequest& request) const override;
  std::string PrepareUri(const std::string& uri) const override;
  void Cancel() override {}

 private:
  std::string PrepareUriImpl(const std::string& uri) const;

  std::string _token;
};

}  // namespace game
