/*
 * Reads and writes the device half of the save through keyed values with defaults, and sets up or
 * wipes the player. Getters repair what they read, while setters store what they are given. Setup
 * and clearing also touch the cloud record, through the grants and the session.
 */
#include "game/core/Blob.h"

#include "game/User.h"
#include "game/core/Data.h"
#include "lumenkit/core/lkApp.h"
#include "lumenkit/plugins/console/lkCommandManager.h"
#include "lumenkit/plugins/flox/lkFloxSession.h"

namespace game {

void Blob::onCreate() {
    // The key carries the skin's prefix, so the two skins keep separate saves.
    if (isCakeSkin() || isDragonSkin()) setSaveKey(billID("blob"));
    const auto command = lkCommandManager::registerFunction("clearblob", [this](const Record&) { return clearBlob(); });
    if (command) command->addMan("Clears the players save data locally and in the cloud.");
    // A save without a version reads as the current one, so only a save that names another version
    // is wiped.
    if (STAGING() && version() != VERSION) {
        log("clearing an old blob with version:", version());
        clear();
    }
    makeGlobal("blob", *this);
}

std::string Blob::billID(std::string_view item) {
    const std::string_view prefix = isDragonSkin() ? "com.velbrook.bmehd." : isCakeSkin() ? "com.velbrook.bmsl." : "";
    return fmt::format("{}{}", prefix, item);
}

std::string Blob::version() { return getValue("version", VERSION).text(); }

// Clamped on reading, because `setLives` stores any number: a stored 9 reads as 5, and -2 as 0.
int Blob::lives() { return std::clamp(getValue("lives", Globals::MAX_HEARTS).integer(), 0, Globals::MAX_HEARTS); }
void Blob::setLives(int lives) { setValue("lives", lives); }

double Blob::heartRefreshTime() { return getValue("heartRefreshTime", -1).number(); }
void Blob::setHeartRefreshTime(double ms) { setValue("heartRefreshTime", ms); }

bool Blob::isLifeOnTheLine() { return getValue("isLifeOnTheLine", false).flag(); }
void Blob::setLifeOnTheLine(bool onTheLine) { setValue("isLifeOnTheLine", onTheLine); }

std::string Blob::currentAvatar() { return avatarField("currentAvatar"); }
void Blob::setCurrentAvatar(std::string_view id) { setValue("currentAvatar", id); }

std::string Blob::selectedAvatar() { return avatarField("selectedAvatar"); }
void Blob::setSelectedAvatar(std::string_view id) { setValue("selectedAvatar", id); }

std::string Blob::selectedLevel() { return getValue("selectedLevel", "1").text(); }
void Blob::setSelectedLevel(std::string_view id) { setValue("selectedLevel", id); }

std::string Blob::selectedMap() { return getValue("selectedMap", "1").text(); }
void Blob::setSelectedMap(std::string_view id) { setValue("selectedMap", id); }

int Blob::unreadMessageCount() { return getValue("unreadMessageCount", 0).integer(); }
void Blob::setUnreadMessageCount(int count) { setValue("unreadMessageCount", count); }

bool Blob::notifications() { return getValue("notifications", true).flag(); }
void Blob::setNotifications(bool on) { setValue("notifications", on); }

bool Blob::soundEffects() { return getValue("soundEffects", true).flag(); }
void Blob::setSoundEffects(bool on) { setValue("soundEffects", on); }

bool Blob::music() { return getValue("music", true).flag(); }
void Blob::setMusic(bool on) { setValue("music", on); }

std::string Blob::peekCurrentAvatar() {
    // This is the blob's inherited `data()`, the raw stored values; the game's tables need the
    // qualified `game::data()`.
    const Value& stored = data().get("currentAvatar");
    return knownAvatar(stored.isText() ? stored.text() : defaultAvatar());
}

const char* Blob::defaultAvatar() { return isCakeSkin() ? "avatar1" : "avatar3"; }

std::string Blob::knownAvatar(const std::string& id) {
    // Until the avatar document is loaded, any id passes unchecked. Testing for the document first
    // also matters because `avatarXML` builds its table once, and asking too early would fix it as
    // empty.
    const bool unknown = Data::document("avatarsXML") && !game::data().avatarXML(id);
    return unknown ? defaultAvatar() : id;
}

std::string Blob::avatarField(std::string_view key) { return knownAvatar(getValue(key, defaultAvatar()).text()); }

// Clearing must come first, or it would wipe the map chosen at the end. The map is set last, from
// the progress as it stands after any unlocking.
void Blob::setupPlayer(bool reset) {
    if (reset) clear();
    for (const char* avatar : {"avatar1", "avatar2", "avatar3"}) giveNonConsumable(avatar);
    if (lk::app().QA() || STAGING()) user().unlockAllLevels();
    setSelectedMap(currentMap());
}

std::string Blob::clearBlob() {
    clear();
    // Logging out before `setupPlayer` makes the avatar grants go to the player the session holds
    // afterwards. Without a published session this step is skipped.
    if (auto* session = lk::globals().find<lkFloxSession>("floxSession")) session->logout();
    setupPlayer();
    return "Blob Cleared";
}

} // namespace game
