#pragma once

#include "game/Game.h"

namespace game {

namespace msg {
inline constexpr Message<> mapsLoaded{"mapsLoaded"};
inline constexpr Message<> mapDataLoaded{"mapDataLoaded"};
} // namespace msg

/// The level data, and lookups into the other data documents. An unknown id answers an empty element.
class Data final : public lkObject, public ISingleton {
public:
    using Elements = std::map<std::string, Xml, std::less<>>;

    /// The last page of the map, which has no file.
    static constexpr std::string_view COMING_SOON = "comingsoon";

    static void declare(Type<Data>& type);

    /// The document published under a load id, such as "tilesXML".
    static Xml document(std::string_view loadID);
    /// The entries of a comma-separated list, without the blanks around them; none for an empty text.
    static std::vector<std::string> split(std::string_view list);
    /// The whole number that a text starts with, or 0.
    static int integer(std::string_view text);
    /// A number from 1 to 9999, written plainly: the save keeps its scores in a list by level number.
    static bool isLevelID(std::string_view id);

    /// Loads the map files anew, then shouts "mapDataLoaded".
    void loadMapsData();

    /// In page order, "comingsoon" included.
    const std::vector<std::string>& mapIDs() const { return _mapIDs; }
    Xml map(std::string_view id) const;
    Xml selectedMapXML() const;
    /// The id of the first map that holds the level.
    std::optional<std::string> mapOfLevel(std::string_view levelID) const;
    Xml mapLayout(std::string_view id) const;

    /// In numeric order.
    const std::vector<std::string>& levelIDs() const { return _levelIDs; }
    const Elements& levelXMLs() const { return _levels; }
    Xml level(std::string_view id) const;
    /// The selected level, if the selected map holds it.
    Xml selectedLevelXML() const;

    Xml gridLayout(std::string_view id) const;
    Xml getObjectiveType(std::string_view id) const;
    Xml powerup(std::string_view id) const;
    /// This skin's `textures` element of a tile code.
    Xml tileTextures(int code) const;
    struct TilePictures {
        std::string code, atlas, background, foreground;
    };
    /// This skin's pictures of every tile in the tiles document, in its order; read once, as every tile of a board
    /// asks for all of them.
    const std::vector<TilePictures>& tilePictures() const;

    /// Sorted as text.
    std::vector<std::string> avatarIDs() const;
    Xml avatarXML(std::string_view id) const;
    Xml currentAvatarXML() const;

private:
    void onCreate() override;
    std::string refresh();

    void loading_onStart();
    void loading_xmlLoaded(std::string_view mapID, const Xml& map);
    void loading_xmlLoadFailed(std::string_view mapID, std::string_view reason);
    void loading_mapsLoaded();
    void loading_onStop();
    void checkGoalColors(const Xml& level) const;

    struct Avatars {
        Elements byID;
        std::vector<std::string> ids;
    };
    /// Walked once, on first use: the avatar document is published long before any screen asks.
    const Avatars& avatars() const;

    Elements _maps;
    Elements _levels;
    std::vector<std::string> _mapIDs;
    std::vector<std::string> _levelIDs;
    mutable std::optional<Avatars> _avatars;
    mutable std::optional<std::vector<TilePictures>> _tilePictures;
};

} // namespace game
