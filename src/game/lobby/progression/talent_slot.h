// One slot of the talent page: unavailable, for sale, or holding a talent that can be raised, locked and re-rolled.
#pragma once

#include "game/common.h"

namespace game {

class ShopPropertyPanel;
struct HeldTalent;
struct Store;

// The one currency in which a price is shown: gold if it costs any, else diamonds.
struct PriceTag {
  explicit PriceTag(const Store& price);
  const char* Icon() const { return in_gold ? "img_2nd_coin1" : "img_2nd_coin2"; }

  bool in_gold;
  int amount;
};

// How grand a sound or an effect the number gets, from 0 to 3.
int EffectTier(int number);

class ShopPropertyItem : public Component {
 public:
  void Describe(Fields& fields) override;

  // Once, before anything else.
  void Init(ShopPropertyPanel& page);
  void RefreshItem(bool isPlay);
  // This slot's share of a full re-roll.
  void RefreshAni();

  int m_Id = 0;

 private:
  void OnStart() override;
  void BindButtons();

  bool ForSale() const;
  void ShowTalent(const HeldTalent& held);
  void RefreshTalentTpye(const HeldTalent& held);
  void RefreshGuide();
  void PlayParticle(bool play);

  void OnClickOpenProperty();
  void OnClickUpLevel();
  void OnClickUpLevel2();
  void AskUpgrade(const HeldTalent& held, const std::string& tip, int change, int id, int level);
  Callback<> WhenUpgraded() const;
  void Celebrate();

  void OnClickTalentLock();
  void OnClickChangeTalentValue();
  void RefreshValue();

  Ref<Image> m_PropertyLevel;
  Ref<Node> m_FxTra;  // This and the next have a child for each quality.
  Ref<Node> m_Baodian;
  Ref<Node> m_ValuePContent;  // A child for each effect tier.
  Ref<Node> m_BoomAnim;
  Ref<Image> m_ImgCurrency;
  Ref<Text> m_TextCurreny;
  Ref<Button> m_UpLevelBtn;
  Ref<Button> m_UpTpyeBtn;
  Ref<Node> m_MaxBtn;
  Ref<Node> textUnlockInfo;
  Ref<Node> m_Guide;
  Ref<Node> m_Guide2;
  Ref<Node> m_GuideBtn;
  std::vector<Ref<Image>> m_LevelImage;

  Ref<ShopPropertyPanel> m_Base;
  Tween burst_;
};

}  // namespace game
