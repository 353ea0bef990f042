/*
 * Types a text into a label over time. Play pads the text, sets up the voice if there is a clip
 * and starts Reveal, which lengthens the visible part at each fixed step, waits for the voice to
 * end and then emits the callback. Pausing holds back the text only, not the voice.
 */
#include "game/framework/ui/text_show_control.h"

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"

namespace game {
namespace {

// Unlike a plain space, it gives the text no place to wrap early while it grows.
constexpr char32_t kWideSpace = U'\u3000';

// The prefix also follows each line break, so every line is indented alike. A negative indent
// counts as 0.
std::u32string Indented(std::string_view text, int indent) {
  const std::u32string prefix(std::max(indent, 0), kWideSpace);
  std::u32string characters = prefix;
  for (const char32_t character : DecodeUtf8(text)) {
    characters += character == U' ' ? kWideSpace : character;
    if (character == U'\n') characters += prefix;
  }
  return characters;
}

}  // namespace

void TextShowControl::Describe(Fields& fields) {
  fields("m_Text", m_Text);
  fields("m_TextIndent", m_TextIndent);
  fields("m_Enable", m_Enable);
  fields("m_ShowSpeed", m_ShowSpeed);
  fields("m_Conetnt", m_Conetnt);
  fields("m_ScrollRect", m_ScrollRect);
  fields("m_AudioClip", m_AudioClip);
}

void TextShowControl::OnEnable() {
  if (m_Enable) Play();
}

void TextShowControl::Play(std::string text, Asset<AudioClip> clip) {
  m_Text = std::move(text);
  m_AudioClip = std::move(clip);
  Play();
}

void TextShowControl::Play() {
  // A reveal still running reads m_Text_Char, so it has to end before the text is replaced.
  Stop();
  suspend = false;
  m_Text_Char = Indented(m_Text, m_TextIndent);
  if (m_AudioClip) {
    m_AudioSource = node().Find<AudioSource>();
    if (!m_AudioSource) m_AudioSource = node().Add<AudioSource>();
    // Spreads the text over the whole clip, in place of the configured speed: 60 characters and 12
    // seconds give 5 a second.
    m_ShowSpeed = static_cast<float>(m_Text_Char.size()) / m_AudioClip->Seconds();
  }
  if (m_AudioSource) m_AudioSource->SetClip(m_AudioClip);
  if (node().ActiveInScene()) reveal_ = Routines::Start(this, Reveal());
}

Routine TextShowControl::Reveal() {
  m_Conetnt->SetText("");
  co_await NextFrame();
  if (m_AudioSource) m_AudioSource->Play();

  const auto length = static_cast<float>(m_Text_Char.size());
  for (float idx = 0; length > 0 && idx <= length;) {
    if (!suspend) {
      idx += Clock::kFixedStep * m_ShowSpeed;
      m_Conetnt->SetText(EncodeUtf8(VisiblePart(idx)));
      FollowInScrollView();
    }
    co_await NextFixedStep();
  }
  // Blanks at the end can carry `idx` past the length before they are shown, so the full text is
  // written once more.
  m_Conetnt->SetText(EncodeUtf8(m_Text_Char));

  while (m_AudioSource && m_AudioSource->Playing()) co_await NextFixedStep();
  if (m_AudioSource) m_AudioSource->Destroy();
  co_await NextFrame();
  m_CallBack.Emit();
}

std::u32string_view TextShowControl::VisiblePart(float& idx) const {
  const std::u32string_view characters = m_Text_Char;
  // The character at `idx` counts as shown: 0.4 shows one, 3.2 shows four.
  const size_t shown = std::min<size_t>(std::max(FloorToInt(idx), 0) + size_t{1}, characters.size());
  for (const char32_t next : characters.substr(shown)) {
    if (next != kWideSpace && next != U'\n') break;
    idx += 1;
  }
  return characters.substr(0, shown);
}

void TextShowControl::FollowInScrollView() const {
  if (!m_ScrollRect) return;
  m_ScrollRect->Content().SetHeight(m_Conetnt->PreferredHeight());
  m_ScrollRect->ScrollToEnd();
}

}  // namespace game
