/*
 * Searches the published vocabulary document anew on each call, caching nothing.
 */
#include "game/core/Vocab.h"

#include "game/core/Data.h"

namespace game {

std::string Vocab::copy(std::string_view id) { return Data::document("vocabXML").find("copy", "id", id).text(); }

} // namespace game
