#pragma once

#include <string>

namespace services {

/// A face that is always the same for an account, and unlike those of the accounts made just before and after.
std::string portraitPng(int accountId, int size);
std::string houseAdPng();

} // namespace services
