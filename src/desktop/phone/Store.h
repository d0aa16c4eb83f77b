#pragma once

#include <string>

/// A store without money. Its paid transactions lie in a file of the profile until the game removes them.
namespace desktop::store {

struct Transaction {
    std::string productId;
    std::string receipt;
    std::string signature;
};

/// Opens the dialog "PhoneStore", with "btnBuy" and "btnCancel".
void offer(const std::string& productId);

int count();
/// Empty for an index that the store does not hold.
Transaction at(int index);
void remove(int index);

}  // namespace desktop::store
