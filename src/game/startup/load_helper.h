// The boot screen: a status line, a download line and a notice whose buttons quit or try again.
#pragma once

#include "game/common.h"

namespace game {

class LoadHelper : public Component {
 public:
  static LoadHelper& Instance() { return *instance_; }

  void Describe(Fields& fields) override;

  void Localize() const;
  void SetHelpInfo(std::string_view text) const;
  void SetDownloadInfo(std::string_view text) const;
  // The right button runs `restart`; the other two quit.
  void SetNotify(std::string_view info, Callback<> restart, bool leftBtnAct, bool rightBtnAct, bool midBtnAct);

 private:
  void OnCreate() override;
  void Quit() const;
  void Retry() const;

  static inline Ref<LoadHelper> instance_;

  Ref<Text> txtHelpInfo;
  Ref<Text> txtDownloadInfo;
  Ref<Node> goNotify;
  Ref<Text> txtNotifyInfo;
  Ref<Text> txtTip;
  Ref<Button> btnNotifyLeft;
  Ref<Button> btnNotifyRight;
  Ref<Button> btnNotifyMid;
  std::vector<Ref<Node>> imgLogos;  // One for each language.
  Callback<> restartAction;
};

}  // namespace game
