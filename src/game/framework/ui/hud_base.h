// The base of every panel. A panel binds and reacts; its layout is the template that has its name.
//
//   void TipsPanel::BindElement() {
//     box_ = Get("bg");
//     amount_ = Get<Text>("txtAmount");
//     BindText("txtTitle", kTitleText);
//     OnClickWithSound("btnClose", [this] { Close(); });
//   }
//   void TipsPanel::Show() { HudBase::Show(); PopIn(*box_); }
//   void TipsPanel::Close() { PopOutAndClose(*box_); }
//
// A panel is created at its first show and lives for the run. Hidden, it keeps running.
#pragma once

#include "game/common.h"
#include "game/framework/localize.h"
#include "game/framework/ui/hud_bind.h"
#include "game/framework/ui/popup.h"

namespace game {

class HudBase : public Tracked {
 public:
  static constexpr float kShownDistance = 30;
  static constexpr float kHiddenDistance = 3000;

  HudBase() = default;
  virtual ~HudBase() = default;
  HudBase(const HudBase&) = delete;
  HudBase& operator=(const HudBase&) = delete;

  // Creates the panel: then BindElement, InitListener and HudRote run.
  virtual void Init();
  virtual void BindElement() {}
  virtual void InitListener() {}
  virtual void RemoveListener();
  virtual void OnRefresh() {}
  virtual void HudRote() {}
  // Runs again when a shown panel is shown. Overrides of these two call them.
  virtual void Show();
  virtual void Close();
  virtual void OnClose() {}
  virtual void OnShow() {}
  virtual void OnDestroy();

  bool NotInit() const { return !gameObject; }
  Node& node() const { return *gameObject; }

  // Move the canvas without changing isShow.
  void SetNearPlace() { SetDistance(kShownDistance); }
  void SetFarPlace() { SetDistance(kHiddenDistance); }
  void SetDistance(float distance);

  // A node of the panel by name, or its component. Find gives null when there is none; for Get that is a fault.
  Node* Find(std::string_view element) const { return nodedic.Find(element); }
  template <class T>
  T* Find(std::string_view element) const {
    return nodedic.Find<T>(element);
  }
  Node& Get(std::string_view element) const { return nodedic.Get(element); }
  template <class T>
  T& Get(std::string_view element) const {
    return nodedic.Get<T>(element);
  }

  std::string name;
  Ref<Node> gameObject;
  Ref<Canvas> canvas;
  bool isShow = false;

 protected:
  // The text on that node, or the first below it (a button's label), follows a Language row.
  LanguageText BindText(std::string_view element, int key) const { return BindText(Get(element), key); }
  static LanguageText BindText(Node& element, int key);

  // Presses are ignored while the panel, or the box that the button is in, is closing.
  Button& OnClick(std::string_view element, Action action);
  Button& OnClick(Button& button, Action action);
  // The same, after the button sound.
  Button& OnClickWithSound(std::string_view element, Action action);
  Button& OnClickWithSound(Button& button, Action action);

  // For the panel's main box; a box within a page that stays open uses Popup directly.
  Tween PopIn(Node& box, float seconds = Popup::kSeconds);
  // Closing begins now, and `then` runs once the box has shrunk. Asking again meanwhile does nothing, and showing the
  // panel again calls it off.
  void PopOut(Node& box, Action then, float seconds = Popup::kSeconds);
  // PopOut that ends in HudBase::Close.
  void PopOutAndClose(Node& box, float seconds = Popup::kSeconds);
  bool IsClosing() const;

  // The owner for delays and tweens that the next Show calls off, a delayed close above all.
  Owner until_next_show() const { return until_next_show_; }

 private:
  HudDictionary nodedic;
  Scope until_next_show_;
  Ref<Node> closing_box_;
};

}  // namespace game
