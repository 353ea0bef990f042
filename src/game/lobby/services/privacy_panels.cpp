/*
 * Fills in and drives four panels: a menu of legal pages, details about the game, a request for
 * consent and an age notice. BindElement sets the captions that stay the same, InitListener ties
 * buttons to their actions, and Show sets what has to be looked up or built when a panel opens.
 * The web addresses come from the current settings and open through BrowerCore; consent is stored
 * in UserData and then broadcast.
 */
#include "game/lobby/services/privacy_panels.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/framework/game_enter.h"
#include "game/framework/game_sound.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hyperlink_text.h"
#include "game/online/aa_core.h"
#include "game/online/brower_core.h"
#include "game/settings.h"

namespace game {
namespace {

constexpr int kAgeTitleText = 18;
constexpr int kAgeNoticeText = 20;
constexpr int kPolicyText = 21;
constexpr int kAgreementText = 22;
constexpr int kCertifiedText = 29;
constexpr int kNotCertifiedText = 30;
constexpr int kConsentText = 345;

struct Caption {
  const char* element;
  int text;
};
// Pairs an element's name with the id of its text. The array size must match the entries, as a
// larger one would leave null names for BindText.
constexpr std::array<Caption, 7> kMenuCaptions = {{{"text_title", 38},
                                                   {"text_privacy", kPolicyText},
                                                   {"text_agreement", kAgreementText},
                                                   {"text_information", 23},
                                                   {"text_sdks", 24},
                                                   {"text_authority", 25},
                                                   {"text_collection", 26}}};
constexpr std::array<Caption, 9> kInformationCaptions = {{{"text_title", 27},
                                                          {"text_certified", 28},
                                                          {"text_gname", 31},
                                                          {"text_gnames", 32},
                                                          {"text_download", 33},
                                                          {"text_downloads", 34},
                                                          {"text_version", 35},
                                                          {"text_versions", 36},
                                                          {"text_msg", 37}}};
constexpr std::array<Caption, 3> kConsentCaptions = {{{"textTitle", 344}, {"btnLeft", 346}, {"btnRight", 347}}};

const PageSettings& Pages() { return Settings::Current().pages; }

std::string Link(const std::string& address, int label) {
  return fmt::format("<a href={}>[{}]</a>", address, LocalizeCore::Get(label));
}

}  // namespace

void PrivacyPanel::BindElement() {
  for (const Caption& caption : kMenuCaptions) BindText(caption.element, caption.text);
}

void PrivacyPanel::InitListener() {
  // Pages() is read at the click and not when the listener is set up, so the settings of that
  // moment decide the address.
  OnClickWithSound("btn_privacy", [] { BrowerCore::OpenUrl(Pages().privacy_policy); });
  OnClickWithSound("btn_agreement", [] { BrowerCore::OpenUrl(Pages().user_agreement); });
  OnClickWithSound("btn_information", [] { HudCore::Show(HudTag::InformationPanel); });
  OnClickWithSound("btn_sdks", [] { BrowerCore::OpenUrl(Pages().sdk_list); });
  OnClickWithSound("btn_authority", [] { BrowerCore::OpenUrl(Pages().system_permissions); });
  OnClickWithSound("btn_collection", [] { BrowerCore::OpenUrl(Pages().personal_information); });
  // Plain OnClick, since Close plays the button sound itself.
  OnClick("btn_close", [this] { Close(); });
}

void PrivacyPanel::Show() {
  HudBase::Show();
  PopIn(Get("All"));
}

void PrivacyPanel::Close() {
  GameSound::SystemButton();
  PopOutAndClose(Get("All"));
}

void InformationPanel::BindElement() {
  for (const Caption& caption : kInformationCaptions) BindText(caption.element, caption.text);
}

void InformationPanel::InitListener() {
  OnClick("btn_close", [this] { Close(); });
}

void InformationPanel::Show() {
  HudBase::Show();
  // Set on every Show and not with the fixed captions, because m_Certified may differ between two
  // openings.
  BindText("text_certifieds", AACore::Instance().m_Certified ? kCertifiedText : kNotCertifiedText);
}

void PrivacyNotifyPanel::BindElement() {
  for (const Caption& caption : kConsentCaptions) BindText(caption.element, caption.text);
}

void PrivacyNotifyPanel::InitListener() {
  OnClickWithSound("btnLeft", &SystemControl::CloseGame);
  OnClickWithSound("btnRight", [this] { OnClickAgree(); });
  Get<HyperlinkText>("textNotify").clickUrlCallback = {this, &BrowerCore::OpenUrl};
}

void PrivacyNotifyPanel::Show() {
  HudBase::Show();
  // Cuts the text at its two markers: "Read %s and %s." becomes "Read ", " and " and ".". The
  // first gap takes the policy and the second the agreement, so a translation must keep that
  // order. It must also hold no underscore of its own, which would count as a marker.
  auto pieces = Split(ReplaceAll(LocalizeCore::Get(kConsentText), "%s", "_"), "_");
  pieces.resize(3);  // A text that lacks its markers still gets both links, at its end.
  Get<HyperlinkText>("textNotify")
      .SetText(pieces[0] + Link(Pages().privacy_policy, kPolicyText) + pieces[1] +
               Link(Pages().user_agreement, kAgreementText) + pieces[2]);
}

void PrivacyNotifyPanel::OnClickAgree() {
  UserData::instance().AgreePrivacy = true;
  // Saved before the broadcast, so that listeners run after the consent has been recorded.
  UserData::instance().SaveData();
  Msger::Broadcast(msg::kAgreePrivacy);
  Close();
}

void AgeRatingPanel::BindElement() { BindText("text_title", kAgeTitleText); }

void AgeRatingPanel::InitListener() {
  OnClick("btn_close", [this] { Close(); });
}

void AgeRatingPanel::Show() {
  HudBase::Show();
  // The localized text marks line breaks with ###, so "a###b" becomes two lines. The layout is
  // rebuilt afterwards, as the new text may need a different height.
  Get<Text>("text_info").SetText(ReplaceAll(LocalizeCore::Get(kAgeNoticeText), "###", "\r\n"));
  RebuildLayout(Get("Content"));
}

}  // namespace game
