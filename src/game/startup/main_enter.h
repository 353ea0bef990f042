// The boot road: version check, catalogue, download, services, login, lobby. A step that fails stops at a notice,
// except a catalogue update, after which the road goes on with the catalogue it has; the notice's retry takes the
// road over from the catalogue check.
#pragma once

#include <set>

#include "game/common.h"

namespace engine {
struct AssetLocation;
}  // namespace engine

namespace game {

class MainEnter : public Component {
 public:
  void Describe(Fields& fields) override;

  // Each goes on to the next when it succeeds.
  void StartSetInitBundleCache();
  void StartCheckAppVersion();
  void StartCheckUpdate();
  void StartDownLoad();
  void StartGame();

  // Sends the files that ship inside the package to their packaged copies.
  static std::string RedirectCachedBundle(const AssetLocation& location);

 private:
  using Step = void (MainEnter::*)();

  void OnStart() override;
  void OnFrame() override;

  Routine CheckAppVersion();
  Routine CheckUpdate();
  void RetakeRoadFromCatalogue();
  Routine DownLoad();
  void ShowDownloadProgress(float fraction) const;
  void SetUpServices();
  void RetryLogin();
  Routine LogIn();
  Routine WaitForLobby();
  // The arguments are keys of the start-up texts.
  void OfferRetry(std::string_view status, std::string_view question, Step retry);

  static inline std::set<std::string> bundleCacheList;

  Ref<Node> ServerAndSdk;
  Scope steps_;
  bool checkingUpdate = false;
  float checkUpdateTime = 0;
  std::optional<Pending<bool>> downloadHandle;
  float totalSize = 0;  // Bytes.
  // Set once the road has passed them, so that a road taken over does not repeat them.
  bool servicesSetUp = false;
  bool loginAsked = false;
};

}  // namespace game
