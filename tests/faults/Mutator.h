#pragma once

#include <string>

#include "faults/Dice.h"

namespace faults {

/// A few random edits. Most of those to a text keep its syntax, so that they get past the parser to what reads it.
std::string mutate(std::string bytes, Dice& dice);

} // namespace faults
