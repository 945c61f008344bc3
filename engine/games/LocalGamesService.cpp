/*
 * Serves games requests from a local database, doing the work inside the call and queuing the
 * outcome. Answer collects closures, and a per-frame pump runs them, so a callback comes after its
 * request has returned. An interactive sign-in or saved-game choice keeps its callback in choice_
 * or savedGameChoice_ until a button, a headless choice or a cancel takes it out. Requests made
 * for a player pass NeedsUser before touching user_ or database_. One page at most is held in
 * page_, and showing another closes it first.
 */
#include "engine/games/LocalGamesService.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

// Cuts the fraction off instead of rounding, so 99.9 shows as "99%" and a locked achievement never
// seems complete.
std::string PercentText(double percent) { return std::to_string(static_cast<int>(percent)) + "%"; }

}  // namespace

// Only stores its arguments; the file is not opened until accounts are first read.
LocalGamesService::LocalGamesService(std::filesystem::path file, int busyTimeoutMs)
    : file_(std::move(file)), busyTimeoutMs_(busyTimeoutMs) {}

void LocalGamesService::Initialise(const Configuration& configuration) {
  // Stored before the Trace call, which reads debugLog from it.
  configuration_ = configuration;
  Trace(std::string("initialised, saved games ") + (configuration.savedGames ? "on" : "off"));
}

// A failed open leaves database_ null, so the next call tries again. Request methods use database_
// directly, since signing in has already opened it.
GamesDatabase* LocalGamesService::Database() {
  if (!database_) database_ = GamesDatabase::Open(file_, busyTimeoutMs_);
  return database_.get();
}

// Empty both when the database cannot be opened and when the query fails; callers treat the two
// alike.
std::optional<std::vector<GamesAccount>> LocalGamesService::Accounts() {
  GamesDatabase* database = Database();
  return database ? database->Accounts() : std::nullopt;
}

// Queues an answer for the pump. The first call creates the carrier object, which survives scene
// loads so that answers still arrive after a scene change.
void LocalGamesService::Answer(std::function<void()> answer) {
  answers_.push_back(std::move(answer));
  if (pump_) return;
  GameObject* carrier = GameObject::Create("GamesService");
  DontDestroyOnLoad(carrier);
  pump_ = carrier->AddComponent<GamesServicePump>();
  // The carrier may outlive the service, so it holds only a weak pointer. Locking it also keeps
  // the service alive while answers run, even if one of them replaces the installed service.
  pump_->onFrame = [weak = weak_from_this()] {
    if (auto service = weak.lock()) service->DeliverAnswers();
  };
}

void LocalGamesService::DeliverAnswers() {
  // Running from a local list keeps the loop valid: an answer that makes a new request pushes into
  // answers_, which could reallocate the storage being walked.
  std::vector<std::function<void()>> due;
  due.swap(answers_);  // what an answer asks for is answered on a later frame
  for (auto& answer : due) answer();
}

// Answers true at once if someone is signed in. A silent request takes only the remembered
// account; any other parks its callback in choice_ until ChooseAccount or CancelSignIn.
void LocalGamesService::Authenticate(bool silent, Done done) {
  Trace(silent ? "silent sign-in" : "sign-in");
  auto answer = [this, done = std::move(done)](bool success) {
    Answer([done, success] {
      if (done) done(success);
    });
  };
  if (user_) return answer(true);
  const auto accounts = Accounts();
  if (!accounts) return answer(false);
  if (silent) {
    // Accounts returned a list, so database_ is open here. A remembered id that matches no account
    // counts as nobody remembered.
    const std::optional<std::string> remembered = database_->RememberedAccount();
    auto found = std::find_if(accounts->begin(), accounts->end(),
                              [&](const GamesAccount& a) { return remembered && a.id == *remembered; });
    if (found == accounts->end()) {
      Trace("no account stayed signed in");
      return answer(false);
    }
    SignIn(*found);
    return answer(true);
  }
  // Replacing the waiting choice would lose its callback, so the first request stays and the
  // second fails.
  if (choice_) {
    Log::Info(LogCategory::Service, "Games service: a sign-in is already waiting for the player; this one is refused");
    return answer(false);
  }
  // Set before the headless path, because ChooseAccount returns without doing anything when no
  // choice is waiting.
  choice_ = [answer](bool success) { answer(success); };
  if (headlessChoice_) return ChooseAccount(*headlessChoice_);
  ShowChoice(*accounts);
}

// Completes the waiting sign-in. The callback is taken out first, so a second call for the same
// choice does nothing. Accounts are read again by id; an unknown id or a failed read ends the
// sign-in with false and does not show the page again.
void LocalGamesService::ChooseAccount(const std::string& accountId) {
  if (!choice_) return;
  Done done = std::move(*choice_);
  choice_.reset();
  ClosePage();
  const auto accounts = Accounts();
  const GamesAccount* chosen = nullptr;
  if (accounts)
    for (const GamesAccount& account : *accounts)
      if (account.id == accountId) chosen = &account;
  if (!chosen) {
    Log::Warning(LogCategory::Service, "Games service: no account '" + accountId + "'; sign-in failed");
    return done(false);
  }
  SignIn(*chosen);
  done(true);
}

void LocalGamesService::CancelSignIn() {
  if (!choice_) return;
  Done done = std::move(*choice_);
  choice_.reset();
  ClosePage();
  Trace("sign-in cancelled");
  done(false);
}

// Callers must hold an account read from the database, which guarantees that database_ is open.
void LocalGamesService::SignIn(const GamesAccount& account) {
  user_ = account;
  Log::Info(LogCategory::Service, "Games service: signed in as " + account.displayName);
  database_->Remember(account.id);  // a failure only costs the next silent sign-in
}

// Also clears the remembered account, so the next silent sign-in finds nobody. Answers already
// queued are still delivered.
void LocalGamesService::SignOut() {
  if (!user_) return;
  Log::Info(LogCategory::Service, "Games service: " + user_->displayName + " signed out");
  user_.reset();
  if (database_) database_->Remember(std::nullopt);
}

// True means both user_ and database_ may be dereferenced; callers rely on this and test neither
// again.
bool LocalGamesService::NeedsUser(const char* request) {
  Trace(request);
  if (user_ && database_) return true;
  Log::Info(LogCategory::Service, std::string("Games service: ") + request + " refused, nobody is signed in");
  return false;
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent, Done done) {
  // The && keeps user_ and database_ untouched when nobody is signed in; the callback then still
  // comes, with false.
  const bool ok = NeedsUser("achievement progress") && database_->ReportProgress(user_->id, achievementId, percent);
  Answer([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

void LocalGamesService::LoadAchievements(Achievements done) {
  // Stays empty on refusal or a failed read, which answers false with an empty list. A player
  // without achievements gets true with an empty list.
  std::optional<std::vector<AchievementState>> states;
  if (NeedsUser("achievement list")) states = database_->Achievements(user_->id);
  Answer([done = std::move(done), states = std::move(states)] {
    if (done) done(states.has_value(), states.value_or(std::vector<AchievementState>{}));
  });
}

void LocalGamesService::ReportScore(const std::string& board, std::int64_t score, Done done) {
  const bool ok = NeedsUser("score") && database_->ReportScore(user_->id, board, score);
  Answer([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

void LocalGamesService::LoadScores(const std::string& board, Scores done) {
  std::optional<std::vector<LeaderboardScore>> scores;
  if (NeedsUser("leaderboard")) scores = database_->Scores(board);
  Answer([done = std::move(done), scores = std::move(scores)] {
    if (done) done(scores.has_value(), scores.value_or(std::vector<LeaderboardScore>{}));
  });
}

void LocalGamesService::WriteSavedGame(const std::string& name, const std::string& data, Done done) {
  bool ok = NeedsUser("saved-game write");
  // Checked after the sign-in, so a request with nobody signed in is logged as that and not as a
  // disabled feature.
  if (ok && !configuration_.savedGames) {
    Log::Warning(LogCategory::Service, "Games service: saved games are not enabled; nothing written");
    ok = false;
  }
  ok = ok && database_->WriteSavedGame(user_->id, name, data);
  Answer([done = std::move(done), ok] {
    if (done) done(ok);
  });
}

void LocalGamesService::ReadSavedGame(const std::string& name, SavedGame done) {
  // The outer level tells whether the read worked, the inner whether anything was saved. A refusal
  // gives (false, none), an unused name (true, none) and a stored game (true, its data).
  std::optional<std::optional<std::string>> data;
  if (NeedsUser("saved-game read")) {
    if (configuration_.savedGames)
      data = database_->ReadSavedGame(user_->id, name);
    else
      Log::Warning(LogCategory::Service, "Games service: saved games are not enabled; nothing read");
  }
  Answer([done = std::move(done), data = std::move(data)] {
    if (done) done(data.has_value(), data.value_or(std::nullopt));
  });
}

// Callers turn either refusal, nobody signed in or saved games disabled, into NotAuthorized; only
// the log tells them apart.
bool LocalGamesService::SavedGamesAllowed(const char* request) {
  if (!NeedsUser(request)) return false;
  if (configuration_.savedGames) return true;
  Log::Warning(LogCategory::Service, std::string("Games service: saved games are not enabled; ") + request + " refused");
  return false;
}

void LocalGamesService::AnswerOpened(SavedGameOpened done, SavedGameStatus status, SavedGameMetadata game) {
  Answer([done = std::move(done), status, game = std::move(game)] {
    if (done) done(status, game);
  });
}

void LocalGamesService::OpenSavedGame(const std::string& fileName, SavedGameOpened done) {
  if (!SavedGamesAllowed("saved-game open")) return AnswerOpened(std::move(done), SavedGameStatus::NotAuthorized, {});
  if (fileName.empty()) return AnswerOpened(std::move(done), SavedGameStatus::BadInput, {});
  // A name with nothing stored is no error: it comes back as Success with version 0. Only a failed
  // read leaves this empty.
  std::optional<SavedGameMetadata> game = database_->SavedGameInfo(user_->id, fileName);
  if (!game) return AnswerOpened(std::move(done), SavedGameStatus::InternalError, {});
  AnswerOpened(std::move(done), SavedGameStatus::Success, std::move(*game));
}

void LocalGamesService::ShowSavedGameChooser(const std::string& title, int maxEntries, bool allowCreate,
                                             bool allowDelete, SavedGameOpened done) {
  if (!SavedGamesAllowed("saved-game chooser")) return AnswerOpened(std::move(done), SavedGameStatus::NotAuthorized, {});
  if (savedGameChoice_) {
    Log::Info(LogCategory::Service, "Games service: a saved-game choice is already waiting; this one is refused");
    return AnswerOpened(std::move(done), SavedGameStatus::Canceled, {});
  }
  // Stored before either path below, since ChooseSavedGame, CancelSavedGameChoice and
  // ShowSavedGames all work from it.
  savedGameChoice_ = SavedGameChoice{title, maxEntries, allowCreate, allowDelete, std::move(done)};
  if (headlessSavedGame_) {
    // An empty headless name acts as the "New saved game" button when creating is allowed. Any
    // other name must have a version above 0, because the lookup also succeeds for names with
    // nothing stored; otherwise the choice is cancelled.
    if (headlessSavedGame_->empty() && allowCreate) return ChooseSavedGame({});
    auto game = database_->SavedGameInfo(user_->id, *headlessSavedGame_);
    if (game && game->version > 0) return ChooseSavedGame(*game);
    return CancelSavedGameChoice();
  }
  ShowSavedGames();
}

// Needs a waiting choice and a signed-in user. It rebuilds the page from the database each time,
// so it also serves as the refresh after a deletion.
void LocalGamesService::ShowSavedGames() {
  ClosePage();
  const SavedGameChoice& choice = *savedGameChoice_;
  const auto games = database_->SavedGames(user_->id);
  GamesPage* page = GamesPage::Open(choice.title);
  if (!games) page->AddLine("Saved games cannot be read now");
  else if (games->empty()) page->AddLine("No saved games yet");
  int shown = 0;
  for (const SavedGameMetadata& game : games.value_or(std::vector<SavedGameMetadata>{})) {
    // The limit counts saved games, not buttons: with maxEntries 3 and deleting allowed, up to six
    // buttons appear before the last ones. The list is newest first, so the oldest games are left
    // out.
    if (shown++ >= choice.maxEntries) break;
    page->AddButton(game.fileName + "  " + game.description, [weak = weak_from_this(), game] {
      if (auto service = weak.lock()) service->ChooseSavedGame(game);
    });
    if (choice.allowDelete)
      page->AddButton("Delete " + game.fileName, [weak = weak_from_this(), name = game.fileName] {
        if (auto service = weak.lock()) service->DeleteSavedGame(name);
      });
  }
  if (choice.allowCreate)
    page->AddButton("New saved game", [weak = weak_from_this()] {
      if (auto service = weak.lock()) service->ChooseSavedGame({});
    });
  page->AddButton("Cancel", [weak = weak_from_this()] {
    if (auto service = weak.lock()) service->CancelSavedGameChoice();
  });
  page_ = page;
}

// The "New saved game" button passes default metadata with Success. The caller has to give such a
// game a name before committing, as CommitSavedGame answers BadInput for an empty one.
void LocalGamesService::ChooseSavedGame(const SavedGameMetadata& game) {
  if (!savedGameChoice_) return;
  SavedGameOpened done = std::move(savedGameChoice_->done);
  savedGameChoice_.reset();
  ClosePage();
  AnswerOpened(std::move(done), SavedGameStatus::Success, game);
}

void LocalGamesService::CancelSavedGameChoice() {
  if (!savedGameChoice_) return;
  SavedGameOpened done = std::move(savedGameChoice_->done);
  savedGameChoice_.reset();
  ClosePage();
  Trace("saved-game choice cancelled");
  AnswerOpened(std::move(done), SavedGameStatus::Canceled, {});
}

// The user is checked again because a sign-out may have happened while the page was open. Deleting
// does not settle the choice: its callback keeps waiting, and the list is redrawn even if the
// deletion failed.
void LocalGamesService::DeleteSavedGame(const std::string& fileName) {
  if (!savedGameChoice_ || !savedGameChoice_->allowDelete || !user_ || !database_) return;
  if (database_->DeleteSavedGame(user_->id, fileName))
    Log::Info(LogCategory::Service, "Games service: saved game '" + fileName + "' deleted");
  ShowSavedGames();
}

void LocalGamesService::CommitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                        const std::string& data, SavedGameOpened done) {
  if (!SavedGamesAllowed("saved-game commit")) return AnswerOpened(std::move(done), SavedGameStatus::NotAuthorized, {});
  if (game.fileName.empty()) return AnswerOpened(std::move(done), SavedGameStatus::BadInput, {});
  std::optional<SavedGameMetadata> stored = database_->CommitSavedGame(user_->id, game, update, data);
  // A failure hands back the caller's own metadata. Success hands back what is stored now, which
  // after a conflict may be the other copy: a commit opened at version 3 against a stored version
  // 5 loses to a longer played time and still reports Success.
  if (!stored) return AnswerOpened(std::move(done), SavedGameStatus::InternalError, game);
  AnswerOpened(std::move(done), SavedGameStatus::Success, std::move(*stored));
}

void LocalGamesService::ReadSavedGameData(const SavedGameMetadata& game, SavedGameData done) {
  std::optional<std::optional<std::string>> data;
  // Remains the answer when the request is refused; otherwise the result of the read replaces it.
  SavedGameStatus status = SavedGameStatus::NotAuthorized;
  if (SavedGamesAllowed("saved-game read")) {
    data = database_->ReadSavedGame(user_->id, game.fileName);
    status = data ? SavedGameStatus::Success : SavedGameStatus::InternalError;
  }
  Answer([done = std::move(done), status, data = std::move(data)] {
    if (done) done(status, data.value_or(std::nullopt));
  });
}

// Each button captures its account id by value, as the list belongs to the caller and is gone by
// the time of a click.
void LocalGamesService::ShowChoice(const std::vector<GamesAccount>& accounts) {
  ClosePage();
  GamesPage* page = GamesPage::Open("Sign in");
  page->AddLine("Choose an account");
  for (const GamesAccount& account : accounts)
    page->AddButton(account.displayName, [weak = weak_from_this(), id = account.id] {
      if (auto service = weak.lock()) service->ChooseAccount(id);
    });
  page->AddButton("Cancel", [weak = weak_from_this()] {
    if (auto service = weak.lock()) service->CancelSignIn();
  });
  page_ = page;
}

void LocalGamesService::ShowLeaderboard(const std::string& board) {
  if (!NeedsUser("leaderboard screen")) return;
  // Read before ClosePage, so a failed read leaves the current page on screen. There is no
  // callback to report it.
  const auto scores = database_->Scores(board);
  if (!scores) return;
  ClosePage();
  GamesPage* page = GamesPage::Open("Leaderboard");
  if (scores->empty()) page->AddLine("No scores yet");
  // Gives lines such as "2. Ann  1200  (you)". The player's own row is found by id, since display
  // names could coincide.
  for (const LeaderboardScore& row : *scores)
    page->AddLine(std::to_string(row.rank) + ". " + row.displayName + "  " + std::to_string(row.score) +
                  (row.playerId == user_->id ? "  (you)" : ""));
  page->AddButton("Close", [weak = weak_from_this()] {
    if (auto service = weak.lock()) service->ClosePage();
  });
  page_ = page;
}

void LocalGamesService::ShowAchievements() {
  if (!NeedsUser("achievement screen")) return;
  const auto states = database_->Achievements(user_->id);
  if (!states) return;
  ClosePage();
  GamesPage* page = GamesPage::Open("Achievements");
  if (states->empty()) page->AddLine("No achievements yet");
  // An unlocked achievement shows the word in place of its number; a locked one at 42.7 shows
  // "42%".
  for (const AchievementState& state : *states)
    page->AddLine(state.id + "  " + (state.unlocked ? std::string("Unlocked") : PercentText(state.percent)));
  page->AddButton("Close", [weak = weak_from_this()] {
    if (auto service = weak.lock()) service->ClosePage();
  });
  page_ = page;
}

// Does nothing without a page. The pointer is cleared right after Close, which destroys the page's
// object, so that a later call does not reach a destroyed page.
void LocalGamesService::ClosePage() {
  if (page_) page_->Close();
  page_ = nullptr;
}

void LocalGamesService::Trace(const std::string& text) const {
  if (configuration_.debugLog) Log::Info(LogCategory::Service, "Games service: " + text);
}

}  // namespace eng
