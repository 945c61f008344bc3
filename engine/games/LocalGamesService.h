#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/games/GamesDatabase.h"
#include "engine/games/GamesPage.h"
#include "engine/games/GamesServicePump.h"
#include "engine/games/IGamesService.h"

namespace eng {

// The games service on the desktop: local accounts kept, with everything they earn, in the
// service's own SQLite file. It answers like the real one: on a later frame, failing while
// nobody is signed in, and failing (with a log line) while its file is locked or unusable,
// when it tries the file again at the next sign-in.
class LocalGamesService : public IGamesService, public std::enable_shared_from_this<LocalGamesService> {
 public:
  static constexpr const char* kFileName = "games.db";
  static constexpr int kBusyTimeoutMs = 500;

  explicit LocalGamesService(std::filesystem::path file, int busyTimeoutMs = kBusyTimeoutMs);

  void Initialise(const Configuration& configuration) override;
  void Authenticate(bool silent, Done done) override;
  void SignOut() override;
  bool IsSignedIn() const override { return user_.has_value(); }
  std::optional<GamesAccount> CurrentUser() const override { return user_; }

  void ReportProgress(const std::string& achievementId, double percent, Done done) override;
  void LoadAchievements(Achievements done) override;
  void ReportScore(const std::string& board, std::int64_t score, Done done) override;
  void LoadScores(const std::string& board, Scores done) override;
  void WriteSavedGame(const std::string& name, const std::string& data, Done done) override;
  void ReadSavedGame(const std::string& name, SavedGame done) override;
  void OpenSavedGame(const std::string& fileName, SavedGameOpened done) override;
  void ShowSavedGameChooser(const std::string& title, int maxEntries, bool allowCreate, bool allowDelete,
                            SavedGameOpened done) override;
  void CommitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate& update, const std::string& data,
                       SavedGameOpened done) override;
  void ReadSavedGameData(const SavedGameMetadata& game, SavedGameData done) override;

  void ShowLeaderboard(const std::string& board) override;
  void ShowAchievements() override;

  // The account choice of an interactive sign-in: its page's buttons call these, and so may a
  // headless driver or a test.
  bool IsChoosing() const { return choice_.has_value(); }
  void ChooseAccount(const std::string& accountId);
  void CancelSignIn();
  // Runs without a screen: an interactive sign-in takes this account at once, without a page.
  void SetHeadlessChoice(std::optional<std::string> accountId) { headlessChoice_ = std::move(accountId); }
  // Runs without a screen: the saved-game chooser takes this name at once ("" for a new game).
  void SetHeadlessSavedGameChoice(std::optional<std::string> fileName) { headlessSavedGame_ = std::move(fileName); }
  // The saved-game chooser's answers: its page's buttons call these.
  void ChooseSavedGame(const SavedGameMetadata& game);
  void CancelSavedGameChoice();
  void DeleteSavedGame(const std::string& fileName);
  // The service's screen now shown, if any.
  GamesPage* page() const { return page_.get(); }

  // Hands every answer due to its callback (the pump does so once a frame).
  void DeliverAnswers();

 private:
  GamesDatabase* Database();
  std::optional<std::vector<GamesAccount>> Accounts();
  void Answer(std::function<void()> answer);
  bool NeedsUser(const char* request);
  void SignIn(const GamesAccount& account);
  void ShowChoice(const std::vector<GamesAccount>& accounts);
  void ClosePage();
  bool SavedGamesAllowed(const char* request);
  void AnswerOpened(SavedGameOpened done, SavedGameStatus status, SavedGameMetadata game);
  void ShowSavedGames();
  void Trace(const std::string& text) const;

  std::filesystem::path file_;
  int busyTimeoutMs_;
  std::unique_ptr<GamesDatabase> database_;
  Configuration configuration_;
  std::optional<GamesAccount> user_;
  std::optional<Done> choice_;  // the sign-in waiting for the player's choice
  std::optional<std::string> headlessChoice_;
  std::optional<std::string> headlessSavedGame_;
  struct SavedGameChoice {
    std::string title;
    int maxEntries;
    bool allowCreate;
    bool allowDelete;
    SavedGameOpened done;
  };
  std::optional<SavedGameChoice> savedGameChoice_;  // the chooser waiting for the player
  std::vector<std::function<void()>> answers_;
  Ref<GamesServicePump> pump_;
  Ref<GamesPage> page_;
};

}  // namespace eng
