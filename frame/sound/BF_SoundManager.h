#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "frame/sound/FXSound.h"
#include "frame/sound/InGameMusic.h"
#include "frame/util/ComponentSingleton.h"

class PlayerViewModel;

namespace eng {
class GameObject;
}

namespace BaseFrame {

// The older sound manager: sounds registered as numbered templates and played at the player's
// volume setting. Nothing in the game starts it; BF_Sound is what the game uses.
class BF_SoundManager : public ComponentSingleton<BF_SoundManager> {
 public:
  struct SoundTemplate {
    std::uint8_t type = 0;  // 1 music, 2 one-shot effect, 3 looping effect
    std::string name;       // the sound, as the mixer knows it
    std::string resource;   // "Sound/BGM/<name>" for music, else "Sound/SFX/<name>"
  };
  static constexpr int kLoopSlots = 7;

  // Takes the player model from the app container, then registers the templates.
  static void Init();
  // The first call registers every template; later calls only rebuild the loop sounds.
  static void LoadSoundTemplateData();
  static void OnLoadLoopFX();

  // Only with the effect flag on and a known template; `volume` is not used, the player's setting is.
  static void OnFXSoundPlay(std::uint16_t id, eng::GameObject* object, float volume);
  static void OnFXSoundStop(std::uint16_t id, eng::GameObject* object);
  // A sound of the template on `object`, not yet playing; none for an unknown template.
  static std::optional<FXSound> OnCreateFXSound(std::uint16_t id, eng::GameObject* object);
  static void OnLoopFXPlay(int slot);
  static void OnLoopFXStop(int slot);
  static void OnLoopFXAllStop();
  // Both toggle the mute of every playing loop sound, so the second call undoes the first.
  static void OnLoopFXAllMute();
  static void OnLoopFXAllPlay();
  // Gives the in-game page its three fight music clips and, with the music flag on, puts the
  // first in its music source, looping.
  static void LoadBGM(InGameMusic& inGame);
  // Stores the music and effect flags as "Y"/"N" in the player's store.
  static void OnSaveLocalSoundOption();

  static const SoundTemplate* GetSoundTemplate(std::uint16_t id);
  static std::uint16_t LoopTemplateId(int slot) { return kLoopTemplateIds.at(static_cast<std::size_t>(slot)); }
  static bool IsLoaded() { return m_flagLoad; }

  static inline bool m_flagBGM = true;
  static inline bool m_flagEffect = true;

 private:
  static void RegisterTemplate(std::uint16_t id, std::uint8_t type, const std::string& name);
  static float PlayerVolume();
  static void ToggleLoopMute();

  static constexpr std::array<std::uint16_t, kLoopSlots> kLoopTemplateIds = {7, 10, 18, 21, 22, 27, 160};

  static inline std::map<std::uint16_t, SoundTemplate> m_mapTemplate;
  static inline std::array<std::optional<FXSound>, kLoopSlots> m_LoopSound{};
  static inline bool m_flagLoad = false;
  static inline bool m_flagLoopMute = false;
  static inline std::shared_ptr<PlayerViewModel> _playerVm;
};

}  // namespace BaseFrame
