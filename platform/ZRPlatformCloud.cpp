// The cloud half of the games-service facade: the saved game "ZRAutosaved_v3" written from and
// read into the live store through the cloud record.
#include <utility>

#include "data/DataManager.h"
#include "data/cloud/ZRCloudeSaveLoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/games/GamesService.h"
#include "engine/games/GamesServicePump.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/services/Log.h"
#include "frame/app/BF_App.h"
#include "model/PlayerViewModel.h"
#include "model/UnbiasedDateTime.h"
#include "platform/ZRPlatform.h"

namespace {

constexpr const char* kGameSceneName = "ZR_02_InGame";
constexpr const char* kSaveChooserTitle = "Save game progress";
constexpr const char* kLoadChooserTitle = "Select saved game to load";
constexpr int kChooserEntries = 4;

eng::IGamesService& Service() { return eng::GamesService::Get(); }

std::shared_ptr<PlayerViewModel> Player() {
  eng::DiContainer& ioc = BaseFrame::BF_App::Ioc();
  if (!ioc.IsRegistered<PlayerViewModel>()) return nullptr;
  return ioc.GetInstance<PlayerViewModel>();
}

// The busy flag of a cloud request (cleared by the menu when it shows the outcome).
void SetBusy() {
  if (std::shared_ptr<PlayerViewModel> player = Player()) player->PlayerBundle->GameSystemGroup.m_flagPurchase = true;
}

bool IsSuccess(eng::SavedGameStatus status) { return status == eng::SavedGameStatus::Success; }

std::string StatusText(eng::SavedGameStatus status) { return std::to_string(static_cast<int>(status)); }

}  // namespace

void ZRPlatform::CloudInit() {
  ++cloudInitCount;
  // Bindings installed before any player was loaded (the frame's own start) have nothing to read
  // yet; the first save fills the record from the store.
  if (!DataManager::Instance()._playerBundle) {
    eng::Log::Info(eng::LogCategory::Service, "Cloud record started empty: no player is loaded yet");
    mProgress = std::make_shared<ZRCloudeSaveLoad>();
    return;
  }
  mProgress = ZRCloudeSaveLoad::LoadFromDisk();
}

void ZRPlatform::AutoSave() {
  SetBusy();
  if (showMenuBusy) showMenuBusy(true);
  if (!mProgress) mProgress = std::make_shared<ZRCloudeSaveLoad>();
  // The record is filled from the store here, but its bytes are taken only in SavedGameOpened,
  // once the service has opened the saved game.
  mProgress->SaveToDisk();
  SaveToCloud(mAutoSaveName);
}

void ZRPlatform::AutoLoad() {
  SetBusy();
  const eng::Scene* active = eng::SceneManager::GetActiveScene();
  // Unlike a save, a load raises the backdrop only in the game scene.
  if (active && active->name() == kGameSceneName && showMenuBusy) showMenuBusy(true);
  LoadFromCloud(mAutoSaveName);
}

bool ZRPlatform::BeginCloudRequest(bool saving) {
  // The refused request is not repeated after the sign-in; the caller sees mCloudFail and has to
  // ask again.
  if (!Service().IsSignedIn()) {
    eng::Log::Info(eng::LogCategory::Service, "Cloud request without a signed-in player; nothing sent, a sign-in starts");
    Login();
    mCloudFail = true;
    return false;
  }
  mCloudLoad = mCloudSave = mCloudFail = false;
  mSaving = saving;
  // The fresh id makes an earlier request stale: if request 4 still waits when 5 starts, answers
  // to 4 are dropped. This must be set before Answer is called, which reads the id.
  cloudRequest_ = CloudRequest{++cloudRequestCount_, eng::Time::realtimeSinceStartup()};
  WatchCloudRequest();
  return true;
}

void ZRPlatform::EndCloudRequest() { cloudRequest_.reset(); }

// Leaves mCloudLoad alone, so a caller can raise it beforehand to report an empty saved game.
void ZRPlatform::FailCloudRequest(const std::string& why) {
  eng::Log::Warning(eng::LogCategory::Service, std::string("Cloud ") + (mSaving ? "save" : "load") + " failed: " + why);
  mCloudFail = true;
  EndCloudRequest();
}

// One watch is made on first need, survives scene changes and serves later requests too; it does
// nothing while no request waits.
void ZRPlatform::WatchCloudRequest() {
  if (cloudWatch_) return;
  eng::GameObject* carrier = eng::GameObject::Create("CloudRequestWatch");
  eng::DontDestroyOnLoad(carrier);
  cloudWatch_ = carrier->AddComponent<eng::GamesServicePump>();
  cloudWatch_->onFrame = [this, alive = std::weak_ptr<int>(alive_)] {
    // The weak pointer expires together with this object, so it has to be tested before any member
    // is read.
    if (alive.expired() || !cloudRequest_) return;
    // The time runs from the start of the whole request and is not restarted by each step: a
    // request begun at 100 s fails on the first frame at or after 130 s.
    if (eng::Time::realtimeSinceStartup() - cloudRequest_->startedAt < kCloudTimeOutSeconds) return;
    FailCloudRequest("the games service gave no answer within 30 seconds");
  };
}

bool ZRPlatform::IsWaitingFor(std::uint32_t request) const {
  if (cloudRequest_ && cloudRequest_->id == request) return true;
  eng::Log::Info(eng::LogCategory::Service, "A cloud answer came after its request had ended; ignored");
  return false;
}

// Copies the current request's id into the callback, so it may only be called while a request is
// waiting; with none, there is no id to read. When the answer comes, the lifetime check precedes
// IsWaitingFor, which reads members.
template <class... Args>
std::function<void(Args...)> ZRPlatform::Answer(void (ZRPlatform::*handler)(Args...)) {
  return [this, handler, alive = std::weak_ptr<int>(alive_), request = cloudRequest_->id](Args... args) {
    if (!alive.expired() && IsWaitingFor(request)) (this->*handler)(args...);
  };
}

void ZRPlatform::SaveToCloud(const std::string& filename) {
  if (!BeginCloudRequest(true)) return;
  // Without a name the player picks a saved game and SavedGameSelected opens it; with a name that
  // step is skipped. Both ways meet in SavedGameOpened.
  if (filename.empty()) {
    Service().ShowSavedGameChooser(kSaveChooserTitle, kChooserEntries, true, true,
                                   Answer<eng::SavedGameStatus, const eng::SavedGameMetadata&>(&ZRPlatform::SavedGameSelected));
    return;
  }
  Service().OpenSavedGame(filename, Answer<eng::SavedGameStatus, const eng::SavedGameMetadata&>(&ZRPlatform::SavedGameOpened));
}

void ZRPlatform::LoadFromCloud(const std::string& filename) {
  if (!BeginCloudRequest(false)) return;
  if (filename.empty()) {
    Service().ShowSavedGameChooser(kLoadChooserTitle, kChooserEntries, false, false,
                                   Answer<eng::SavedGameStatus, const eng::SavedGameMetadata&>(&ZRPlatform::SavedGameSelected));
    return;
  }
  Service().OpenSavedGame(filename, Answer<eng::SavedGameStatus, const eng::SavedGameMetadata&>(&ZRPlatform::SavedGameOpened));
}

void ZRPlatform::SavedGameSelected(eng::SavedGameStatus status, const eng::SavedGameMetadata& game) {
  if (!IsSuccess(status)) return FailCloudRequest("no saved game was chosen (status " + StatusText(status) + ")");
  std::string name = game.fileName;
  // A save into a new slot comes without a name, so one is made from the current time. A load has
  // nothing to open without a name and fails below.
  if (mSaving && name.empty()) name = "save" + std::to_string(UnbiasedDateTime::Now().ToBinary());
  if (name.empty()) return FailCloudRequest("the chosen saved game has no name");
  Service().OpenSavedGame(name, Answer<eng::SavedGameStatus, const eng::SavedGameMetadata&>(&ZRPlatform::SavedGameOpened));
}

void ZRPlatform::SavedGameOpened(eng::SavedGameStatus status, const eng::SavedGameMetadata& game) {
  if (!IsSuccess(status)) return FailCloudRequest("the saved game did not open (status " + StatusText(status) + ")");
  if (!mSaving) {
    // From now on AutoSave and AutoLoad use this saved game, which matters when it was picked in
    // the chooser.
    mAutoSaveName = game.fileName;
    Service().ReadSavedGameData(game, Answer<eng::SavedGameStatus, const std::optional<std::string>&>(&ZRPlatform::SavedGameLoaded));
    return;
  }
  // An encode that gave no bytes leaves the cover empty, so the next save takes it again.
  if (mScreenImage.empty()) CaptureScreenshot();
  eng::SavedGameUpdate update;
  // Needs the record to exist: AutoSave makes one if necessary, while a direct call of SaveToCloud
  // relies on CloudInit or an earlier call having done so.
  update.playedTimeMs = mProgress->GetTotalPlayingTime().TotalMilliseconds();
  update.description = "Saved Game at " + UnbiasedDateTime::Now().ToText();
  update.coverPng.assign(mScreenImage.begin(), mScreenImage.end());
  Service().CommitSavedGame(game, update, mProgress->ToBytes(),
                            Answer<eng::SavedGameStatus, const eng::SavedGameMetadata&>(&ZRPlatform::SavedGameWritten));
}

void ZRPlatform::SavedGameWritten(eng::SavedGameStatus status, const eng::SavedGameMetadata& game) {
  if (!IsSuccess(status)) return FailCloudRequest("the saved game was not written (status " + StatusText(status) + ")");
  eng::Log::Info(eng::LogCategory::Service, "Cloud save written to '" + game.fileName + "'");
  EndCloudRequest();
  mCloudSave = true;
  if (std::shared_ptr<PlayerViewModel> player = Player()) player->SaveCloudeSaveDate();
}

void ZRPlatform::SavedGameLoaded(eng::SavedGameStatus status, const std::optional<std::string>& data) {
  if (!IsSuccess(status)) return FailCloudRequest("the saved game could not be read (status " + StatusText(status) + ")");
  if (!data) {
    // Raised together with mCloudFail, this tells the menu that the saved game was empty rather
    // than unreadable.
    mCloudLoad = true;
    return FailCloudRequest("the saved game holds no data");
  }
  // Ended before the text is processed, because ProcessCloudData only sets flags; otherwise a
  // refused text would leave the request waiting until the watch timed it out.
  EndCloudRequest();
  if (!ProcessCloudData(*data)) return;
  mCloudLoad = true;
  if (std::shared_ptr<PlayerViewModel> player = Player()) player->SaveCloudeSaveDate();
}

bool ZRPlatform::ProcessCloudData(const std::string& cloudData) {
  if (cloudData.empty()) {
    eng::Log::Warning(eng::LogCategory::Service, "The cloud copy is empty; nothing was taken");
    mCloudFail = mCloudLoad = true;
    return false;
  }
  // The text is parsed into a record of its own first, so a refused one never touches mProgress.
  std::optional<ZRCloudeSaveLoad> parsed = ZRCloudeSaveLoad::FromString(cloudData);
  if (!parsed) {
    mCloudFail = true;
    return false;
  }
  if (!mProgress) mProgress = std::make_shared<ZRCloudeSaveLoad>();
  if (!mProgress->MergeWith(*parsed)) {
    mCloudFail = true;
    return false;
  }
  eng::Log::Info(eng::LogCategory::Service, "Cloud copy taken into the local progress");
  return true;
}

void ZRPlatform::CaptureScreenshot() {
  const eng::PixelBuffer pixels = eng::Graphics::renderer().ReadPixels();
  mScreenImage = eng::ImageCodec::EncodePng(pixels);
}
