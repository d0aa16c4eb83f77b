#pragma once

#include <string>

/// The app's page in the phone's store.
class StoreInterface {
public:
    static void showStore(const std::string& url);
};
