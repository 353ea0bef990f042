// The fixture of the online services' tests: the game at its start button, with the hub up.
#pragma once

#include "game/data/profile/user_data.h"
#include "game/online/my_server_data.h"
#include "support/game_test.h"

namespace game {

using sandbox::ReplyFault;

class OnlineTest : public GameTest {
 protected:
  void Connect() {
    Boot();
    Await("the hub", [] { return Client().IsHubConnected(); });
    Tap("NPanel/btnclose");
    server().TakeRequests();
  }

  static MyServerData& Client() { return MyServerData::instance(); }
  static UserData& Profile() { return UserData::instance(); }
  // The ids of the profile's mails, in order.
  static std::vector<int> MailIds() {
    std::vector<int> ids;
    for (const MessageServerMail& mail : Profile().m_MessageServerMailList) ids.push_back(mail.Index);
    return ids;
  }

  // A callback that counts its runs.
  Callback<> Counted() {
    return {Owner::Forever(), [this] { ++callbacks_; }};
  }
  Callback<const std::string&> Kept() {
    return {Owner::Forever(), [this](const std::string& text) {
              ++callbacks_;
              kept_ = text;
            }};
  }

  // The paths that the server has been asked for since the last look.
  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& request : server().TakeRequests()) paths.emplace_back(request.Path());
    return paths;
  }

  int callbacks_ = 0;
  std::string kept_;
};

}  // namespace game
