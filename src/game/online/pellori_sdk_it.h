// The bridge to the channel SDK, through which the game logs in, switches accounts and takes payments.
#pragma once

#include "engine/platform/host_bridge.h"
#include "game/common.h"

namespace game {

// The channel's login.
class SDKData {
 public:
  static inline Ref<HostActivity> jo;
  static inline std::string Token;
  static inline std::string UserId;
  static inline std::optional<std::string> UserName;
};

class PelloriSdkIt : public Component {
 public:
  static PelloriSdkIt& instance() { return *instance_; }
  void Init();

  // Calls to the SDK.
  void SDKInit();
  bool GetSDKInit();
  void SdkLogin();
  void ChangeAccount();
  void SetSdkData(const std::string& uid, const std::string& name, const std::string& type, const std::string& time);
  void SetCanChangeAccount(bool canChange);
  static void BuyStore(const std::string& orderId, int storeId, const std::string& storeName,
                       const std::string& needMoney, const std::string& storeDescribe, int flags, int fcount,
                       int nfcount);

  // The SDK's callbacks.
  void AndroidSdkLogin(const std::string& token);
  void AndroidSdkSetUserId(const std::string& user_id);
  void AndroidSdkPage(const std::string& result);
  void AndroidToGameActionChangeAccount(const std::string& ignored);
  void AndroidToGameActionQuit(const std::string& ignored);

  int m_StoreId = 0;
  bool canChangeAccount = true;

 private:
  static inline Ref<PelloriSdkIt> instance_;
};

}  // namespace game
