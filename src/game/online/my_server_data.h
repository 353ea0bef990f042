// The game server's client: its REST calls, its real-time hub and the road of a purchase.
//
// A call changes the device's copy and runs its callback only on a reply of status 200. Nothing is retried, and the
// caller is not told of a failure. A callback names its owner: SetSignData({this, [this] { Refresh(); }}).
#pragma once

#include "game/common.h"
#include "game/online/server_models.h"

namespace engine {
class HubConnection;
}  // namespace engine

namespace game {

struct Materials;
struct Store2;
struct Weapon;

// The kinds of item that the backpack calls tell apart.
namespace backpack_kind {
inline constexpr const char* kWeapon = "weapon";
inline constexpr const char* kMaterial = "mat";
}  // namespace backpack_kind

// The first argument of SetTalentData.
namespace talent_change {
inline constexpr int kOpen = 0;
inline constexpr int kLevelUp = 1;
inline constexpr int kEvolve = 2;
}  // namespace talent_change

inline constexpr const char* kLostNetworkTips = "网络连接被中断，请重新连接。";
inline constexpr const char* kOtherDeviceTips = "此账号在其他设备上登陆。";

class MyServerData : public Component {
 public:
  using Done = Callback<>;
  using DoneWithText = Callback<const std::string&>;

  static MyServerData& instance() { return *instance_; }
  void Init();

  // The base address. Empty until Init gives it the test address.
  static inline std::string ServerIp;

  // Each is raised by the success of its start-up fetch.
  static inline bool IsUserData = false;
  static inline bool IsBackPackData = false;
  static inline bool IsTalentData = false;
  static inline bool IsGameLevelData = false;
  static inline bool IsSignData = false;
  static inline bool IsMailData = false;
  static inline bool IsNData = false;
  static bool AllFetched();
  static void ClearReadyFlags();
  // Raised when a login, or a fetch whose flag is still down, fails. The boot road lowers it.
  static inline bool StartUpFailed = false;

  // A battle runs only while this is true. Hub errors do not lower it.
  static inline bool IsWebSocketLink = true;
  static inline std::string TipsText;
  // The product codes of the last order and of the payout being announced on the bus.
  static inline std::string ShopOderId;
  static inline int PaidCode = 0;
  // The diamonds of the last paid diamond pack.
  static inline int GetDiaCount = 0;
  // The gold of the shop's last gold purchase.
  static inline int GetGoldCount = 0;

  // What the login under way belongs to.
  Owner Login() const { return login_; }
  // What is asked of the server belongs to the token it was asked with, and while no account is logged in, to nobody:
  // no reply for an account left behind may reach the next.
  static Owner Account();
  // Ends the login under way, what was asked for the account and its hub connection.
  void LeaveAccount();

  // The account. The three counts are signed changes.
  Routine StartServerPost(std::string data);
  void GetUserData();
  void SetServerUserHp(int count, Done action = {});
  void SetServerUserGold(int count, Done action = {});
  void SetServerUserDiamond(int count, Done action = {});
  void SetServerUserName(const std::string& name, Done action = {});
  void GetFirstChangeName(Done action = {});
  void GetUersBuyCode(DoneWithText action);
  Routine ServerOrderIdGet(int storeid, std::string storename, std::string needcount, std::string storedescribe,
                           int fcount, int nfcount, Done action = {});

  // The backpack.
  void GetBackpackData();
  void SetWeaponAndMaterials(const BackPackData& data, Done action, const std::string& type, const Weapon* weapon,
                             const Materials* mat);
  void AddWeaponTen(const std::vector<BackPackData>& data, Done action, const std::string& needType,
                    const std::string& needCount, const std::vector<std::string>& typelist,
                    const std::vector<std::string>& idlist);
  void SetWeaponExp(const BackPackData& data, Done action, const Weapon& weapon);
  void WeaponUpLevel(const BackPackData& data, Done action, const Weapon& weapon);
  void SetUpGrade(const ServerGradeMode& data, Done action);

  // Progress.
  void GetTalentData();
  void SetTalentData(int type, int index, int id, int level, int goldcount, Done action);
  void GetGameLevelData();
  // The two numbers are increments.
  void SetGameLevelData(int level1, int level2);
  void GetSignData();
  void SetSignData(Done action = {});
  void GetDayAward(DoneWithText action);
  void PostDayAward(int id, Done action = {});
  void PostOfflineAward(Callback<int> action = {});

  // Ranking, mail, notice, feedback and gift codes.
  void GetRankData(Done action = {});
  void GetMyRankData(Done action = {});
  void SetRankData(const ServerRankModel& data, Done action = {});
  void GetMailData(Done action = {});
  void PostMailData(int index, Done action = {});
  void GetMailState(int index, Done action = {});
  void PostDeleteMail(const std::vector<int>& index, Done action = {});
  void GetNotice(DoneWithText action = {});
  void PostSuggest(const std::string& str, Done action = {});
  void SetCdkeyData(const std::string& str, Done action, DoneWithText fail);

  // Opens a new hub connection in place of the last; none while no account is logged in.
  void WebSocket();
  bool IsHubConnected() const;

  // Starts the purchase of a paid store row. The goods come with the hub's payout; `action` is never run.
  void GetOrderId(const Store2& store, Done action = {});

  class AuthProvider;

 private:
  Routine Purchase(Store2 store, Done action);
  Routine Reconnect();
  void CloseHub();
  void AddListenerOnffline();
  void AddListenerOnPayCallBack();
  void AddListenerGetMail();
  void _connection_OnError(const std::string& message);
  void DeliverPayout(const std::string& server_call_back);
  // It begins the account of each new token.
  friend class ServerData;

  static inline Ref<MyServerData> instance_;
  std::shared_ptr<HubConnection> _connection;
  Scope login_;
  std::optional<Scope> account_;
};

}  // namespace game
