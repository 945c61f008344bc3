/*
 * Turns numbered templates into sounds and plays them through the shared mixer at the player's
 * volume. Init takes the player model and fills the template map; the loop sounds are then made
 * from that map and kept in numbered slots, where they are started and stopped. Other requests
 * make a fresh sound from the template each time and are stopped by mixer name instead. All state
 * is static, so no id resolves until the templates have been registered.
 */
#include "frame/sound/BF_SoundManager.h"

#include "data/define/Define.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/audio/AudioMixer.h"
#include "engine/services/Log.h"
#include "frame/app/BF_App.h"
#include "frame/sound/BF_Sound.h"
#include "model/PlayerViewModel.h"

namespace BaseFrame {

namespace {

struct TemplateRow {
  std::uint16_t id;
  std::uint8_t type;
  const char* name;
};

// In registration order; a repeated id replaces the earlier template (36 ends as the feed effect).
constexpr TemplateRow kTemplates[] = {
    {1, 1, "BGM_Lobby"},          {2, 1, "BGM_Fighting"},       {36, 1, "BGM_Fishtank"},    {3, 2, "BGM_Award"},
    {4, 2, "FX_UI_Button"},       {5, 2, "FX_UI_Pop"},          {6, 2, "FX_UI_Pop"},        {7, 3, "FX_Sea_Ripple"},
    {8, 2, "FX_UI_Pop"},          {9, 2, "FX_UI_Reel_On"},      {10, 3, "FX_Rod_Unwind"},   {11, 2, "FX_Water_Plop"},
    {12, 2, "FX_UI_Event"},       {13, 2, "Voice_Cool"},        {14, 2, "Voice_Perfect"},   {15, 2, "Voice_Hook"},
    {16, 2, "FX_Water_Jump"},     {17, 2, "FX_Water_Splash"},   {18, 3, "FX_Rod_Spool"},    {19, 2, "FX_Rod_Draw"},
    {20, 2, "FX_UI_Tension_Up"},  {21, 3, "FX_SK_Push"},        {22, 3, "FX_UI_Count"},     {23, 2, "FX_SK_Point"},
    {24, 2, "Voice_Strike_1"},    {25, 2, "Voice_Strike_2"},    {26, 2, "FX_Water_Jump"},   {27, 3, "FX_UI_Count"},
    {28, 2, "FX_Fish_Struggle"},  {29, 2, "FX_UI_Firework"},    {30, 2, "FX_UI_Mark"},      {31, 2, "FX_Rod_Throw"},
    {160, 3, "FX_Water_Jump"},    {32, 2, "FX_Rod_Cut"},        {33, 2, "FX_UI_Lvup"},      {34, 2, "FX_UI_Coin"},
    {35, 2, "FX_UI_Landing"},     {36, 2, "FX_UI_Feed"},        {37, 2, "FX_UI_Feed"},      {38, 2, "FX_UI_Touch"},
    {39, 2, "Voice_Crazy"},       {40, 2, "FX_UI_Countdown"},   {41, 2, "FX_UI_Counthorn"}, {42, 2, "FX_Fish_Whale"},
    {43, 2, "BGM_Multi_Success"}, {44, 2, "BGM_Multi_Failure"}, {45, 2, "FX_Enchant_01"},   {46, 2, "FX_Enchant_02"},
};

eng::AudioMixer& Mixer() { return eng::AudioMixer::Instance(); }

// Scans only the values below kSoundCount, 42 of them, so the bus names and "MAX" do not count as
// sounds.
bool IsGameSound(const std::string& name) {
  for (int value = 0; value < kSoundCount; ++value) {
    if (ToString(static_cast<eSound>(value)) == name) return true;
  }
  return false;
}

// The game's sounds have their groups already; a name only this manager knows gets one by its type.
void DefineOwnGroup(const std::string& name, std::uint8_t type) {
  // Of the templates above only BGM_Lobby gets past this check; with type 1 it goes to the music
  // bus.
  if (IsGameSound(name)) return;
  Mixer().DefineGroup(name, {std::string(ToString(type == 1 ? eSound::BusBgm : eSound::BusEffect)), type == 1});
}

}  // namespace

void BF_SoundManager::Init() {
  _playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
  m_mapTemplate.clear();  // a new template manager registers everything again
  // Makes the load below register again. Left true by an earlier Init, it would skip registration,
  // and the map just cleared would stay empty.
  m_flagLoad = false;
  m_flagBGM = true;
  m_flagEffect = true;
  LoadSoundTemplateData();
}

void BF_SoundManager::LoadSoundTemplateData() {
  if (!m_flagLoad) {
    // Defines the groups of the game's own sounds, which is why DefineOwnGroup may skip their
    // names.
    BF_Sound::DefineGroups(Mixer());
    for (const TemplateRow& row : kTemplates) RegisterTemplate(row.id, row.type, row.name);
  }
  // Has to follow registration, because each slot is built from the template its id finds in the
  // map.
  OnLoadLoopFX();
  m_flagLoad = true;
}

void BF_SoundManager::RegisterTemplate(std::uint16_t id, std::uint8_t type, const std::string& name) {
  // The folder follows the type, not the name's prefix: id 3, BGM_Award with type 2, gets
  // "Sound/SFX/BGM_Award". Assigning through the index is what lets a repeated id replace the
  // earlier entry.
  m_mapTemplate[id] = {type, name, (type == 1 ? "Sound/BGM/" : "Sound/SFX/") + name};
  DefineOwnGroup(name, type);
}

void BF_SoundManager::OnLoadLoopFX() {
  // Comes first because refilling the slots discards the handles needed to stop loops that are
  // still running. On the first load the slots are empty and this does nothing.
  OnLoopFXAllStop();
  for (int slot = 0; slot < kLoopSlots; ++slot)
    m_LoopSound[static_cast<std::size_t>(slot)] = OnCreateFXSound(LoopTemplateId(slot), nullptr);
}

// Null for an unknown id. The pointer leads into the map, so it must not be kept across Init,
// which clears the entries.
const BF_SoundManager::SoundTemplate* BF_SoundManager::GetSoundTemplate(std::uint16_t id) {
  auto found = m_mapTemplate.find(id);
  return found == m_mapTemplate.end() ? nullptr : &found->second;
}

// Scales the setting down by 100, so 50 gives 0.5; with no player model the volume is 1.
float BF_SoundManager::PlayerVolume() { return _playerVm ? _playerVm->GetVolume() / 100.0f : 1.0f; }

void BF_SoundManager::OnFXSoundPlay(std::uint16_t id, eng::GameObject* object, float /*volume*/) {
  if (!m_flagEffect) return;
  std::optional<FXSound> sound = OnCreateFXSound(id, object);
  if (!sound) return;
  // The sound and its handle are local and gone on return, so a later stop has to go by name
  // through OnFXSoundStop.
  sound->Play(PlayerVolume());
  eng::Log::Info(eng::LogCategory::Misc, "Sound Play");
}

void BF_SoundManager::OnFXSoundStop(std::uint16_t id, eng::GameObject* /*object*/) {
  // Stops by name, not by template: ids 5, 6 and 8 share FX_UI_Pop, so stopping any of them makes
  // the same mixer request. The effect flag is not asked.
  if (const SoundTemplate* sound = GetSoundTemplate(id)) Mixer().Stop(sound->name);
}

std::optional<FXSound> BF_SoundManager::OnCreateFXSound(std::uint16_t id, eng::GameObject* object) {
  const SoundTemplate* sound = GetSoundTemplate(id);
  if (!sound) return std::nullopt;
  // Types 1 and 3 loop; type 2 plays once.
  return FXSound(sound->name, sound->type != 2, object);
}

void BF_SoundManager::OnLoopFXPlay(int slot) {
  if (!m_flagEffect) return;
  // A slot outside 0 to 6 throws std::out_of_range, a negative one too, since the cast makes it a
  // huge index.
  std::optional<FXSound>& loop = m_LoopSound.at(static_cast<std::size_t>(slot));
  if (loop) loop->Play(PlayerVolume());  // a new play ends the slot's running one, so one stop always ends it
}

// Works with the effect flag off as well, so a loop started earlier can still be ended.
void BF_SoundManager::OnLoopFXStop(int slot) {
  std::optional<FXSound>& loop = m_LoopSound.at(static_cast<std::size_t>(slot));
  if (loop) loop->Stop();
}

void BF_SoundManager::OnLoopFXAllStop() {
  for (int slot = 0; slot < kLoopSlots; ++slot) OnLoopFXStop(slot);
}

void BF_SoundManager::OnLoopFXAllMute() { ToggleLoopMute(); }

void BF_SoundManager::OnLoopFXAllPlay() { ToggleLoopMute(); }

void BF_SoundManager::ToggleLoopMute() {
  m_flagLoopMute = !m_flagLoopMute;
  for (const std::optional<FXSound>& loop : m_LoopSound) {
    // The mute applies to the group of the loop's name, so slots 4 and 5, ids 22 and 27, share the
    // one for FX_UI_Count.
    if (loop && loop->IsPlaying()) Mixer().MuteGroup(loop->Name(), m_flagLoopMute);
  }
}

void BF_SoundManager::LoadBGM(InGameMusic& inGame) {
  inGame.m_pBGMClip = {"Sound/BGM/BGM_Fighting", "Sound/BGM/BGM_Award", "Sound/BGM/BGM_Fighting_Boss"};
  // Reads the first clip, so the list must be filled before this. With the music flag off the
  // source keeps whatever it held.
  if (m_flagBGM) inGame.m_pBGM = {inGame.m_pBGMClip.front(), true};
}

void BF_SoundManager::OnSaveLocalSoundOption() {
  SecurityPlayerPrefs::SetString(Define::KEY_SETTING_SOUND_BGM, m_flagBGM ? "Y" : "N");
  SecurityPlayerPrefs::SetString(Define::KEY_SETTING_SOUND_EFFECT, m_flagEffect ? "Y" : "N");
}

}  // namespace BaseFrame
