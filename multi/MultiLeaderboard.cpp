/*
 * Asks the games service for the multiplayer scores and picks out the signed-in player's row by
 * id.
 */
#include "multi/MultiLeaderboard.h"

#include <optional>
#include <vector>

#include "data/define/DefineSettings.h"
#include "engine/games/GamesService.h"
#include "frame/util/Log.h"

void MultiLeaderboard::LoadPlayerCentred(Answer answer) {
  eng::IGamesService& service = eng::GamesService::Get();
  const std::optional<eng::GamesAccount> user = service.CurrentUser();
  // Without a signed-in user there is no id to match, and the answer is never called.
  if (!user) return;
  // The lambda owns its id and callback, so a late reply does not depend on this call's locals.
  service.LoadScores(TARNWICK_LEADERBOARD_MULTI, [id = user->id, answer = std::move(answer)](
                                                      bool success, std::vector<eng::LeaderboardScore> scores) {
    if (!success) {
      Log::Warning(LogCategory::Service, "The multiplayer leaderboard did not answer");
      return;
    }
    for (const eng::LeaderboardScore& entry : scores) {
      if (entry.playerId == id) return answer(entry.rank, entry.score);
    }
    answer(0, 0);
  });
}
