#pragma once

#include "game/Game.h"
#include "lumenkit/lkBlob.h"

namespace game {

/// The player's save: choices and hearts on the device, progress in the cloud player record. Every change is stored
/// at once. A stored value that makes no sense reads as its field's default.
class Blob final : public lkBlob {
public:
    static constexpr std::string_view VERSION = "0.8";
    static constexpr int LEVELS_PER_MAP = 8;

    std::string version();

    int lives();
    void setLives(int lives);
    /// When the next heart arrives, in wall-clock milliseconds; -1 while hearts are full.
    double heartRefreshTime();
    void setHeartRefreshTime(double ms);
    /// A counted move was made, so losing or quitting the level costs a heart.
    bool isLifeOnTheLine();
    void setLifeOnTheLine(bool onTheLine);

    std::string currentAvatar();
    /// The same, without storing the default where there is none yet.
    std::string peekCurrentAvatar();
    void setCurrentAvatar(std::string_view id);
    std::string selectedAvatar();
    void setSelectedAvatar(std::string_view id);
    std::string selectedLevel();
    void setSelectedLevel(std::string_view id);
    std::string selectedMap();
    void setSelectedMap(std::string_view id);

    int unreadMessageCount();
    void setUnreadMessageCount(int count);
    bool notifications();
    void setNotifications(bool on);
    bool soundEffects();
    void setSoundEffects(bool on);
    bool music();
    void setMusic(bool on);

    /// The lowest level without a high score, or the last level.
    std::string nextLevel() const;
    /// The map page of `nextLevel`.
    std::string currentMap() const;
    /// -1 when the level has none.
    double levelHighScore(std::string_view levelID) const;
    /// The better score stays.
    void setLevelHighScore(std::string_view levelID, double score);

    /// The key under which the record holds an item.
    static std::string billID(std::string_view item);
    void giveNonConsumable(std::string_view item);
    bool isNonConsumablePurchased(std::string_view item) const;

    /// Repairs counts that say more charges were spent than received.
    void testConsumable(std::string_view item);
    int consumableCount(std::string_view item);
    /// True until the first charge is received.
    bool consumableLocked(std::string_view item);
    /// False when no charge is held.
    bool useConsumable(std::string_view item);
    void addConsumable(std::string_view item, int amount);

    /// Whether the rating prompt may be shown at that moment, which then counts as offered.
    bool offerRate(std::string_view moment);
    void laterRateOffer();
    void cancelRateOffer() { laterRateOffer(); }
    void declineRateOffer();

    /// Grants the first avatars and turns the map to the player's page.
    void setupPlayer(bool reset = false);
    std::string clearBlob();

private:
    void onCreate() override;
    std::string avatarField(std::string_view key);
    static const char* defaultAvatar();
    static std::string knownAvatar(const std::string& id);
};

} // namespace game
