/*
 * Works out stars, completion and unlocking from the saved high scores and the score goals in the
 * level data. Nothing is cached here, so totalStars parses the goals of each level anew.
 */
#include "game/User.h"
#include "game/core/Blob.h"
#include "game/core/Data.h"

namespace game {

std::vector<int> User::getLevelStarGoals(std::string_view levelID) const {
    std::vector<int> goals;
    for (const std::string& goal : Data::split(data().level(levelID).child("scores").text())) {
        goals.push_back(Data::integer(goal));
    }
    return goals;
}

double User::getLevelHighScore(std::string_view levelID) const { return blob().levelHighScore(levelID); }

bool User::isLevelCompleted(std::string_view levelID) const { return getLevelHighScore(levelID) >= 0; }

bool User::isLevelUnlocked(std::string_view levelID) const {
    // Compared as numbers, since as text "10" would come before "9".
    return Data::integer(levelID) <= Data::integer(blob().nextLevel());
}

int User::getLevelOneStarGoal(std::string_view levelID) const {
    const std::vector<int> goals = getLevelStarGoals(levelID);
    return goals.empty() ? 0 : goals.front();
}

int User::getLevelStars(std::string_view levelID) const {
    const double score = getLevelHighScore(levelID);
    const std::vector<int> goals = getLevelStarGoals(levelID);
    // Goals are expected in rising order, and those past the third are ignored. With goals 1000,
    // 2000 and 3000, a score of 2500 fails the third, passes the second and gives 2 stars; no
    // goals give 0.
    int stars = std::min(static_cast<int>(goals.size()), 3);
    while (stars > 0 && score < goals[stars - 1]) --stars;
    return stars;
}

int User::totalStars() const {
    int total = 0;
    for (const std::string& id : data().levelIDs()) total += getLevelStars(id);
    return total;
}

void User::unlockAllLevels() {
    // A first goal of 1000 stores 1001; without goals 1 is stored, which still counts as
    // completed.
    for (const std::string& id : data().levelIDs()) blob().setLevelHighScore(id, getLevelOneStarGoal(id) + 1.0);
}

} // namespace game
