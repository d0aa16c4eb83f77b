#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/Account.h"

namespace SQLite {
class Database;
}

namespace server {

/// The accounts in SQLite, one JSON document each, and the store receipts that have been credited.
class AccountStore {
public:
    explicit AccountStore(const std::filesystem::path& file);
    ~AccountStore();

    /// Keeps what `work` saves unless it throws.
    void transaction(const std::function<void()>& work);

    /// An empty account under an unused id; it exists once it is saved.
    Account create();
    std::optional<Account> find(Id id);
    std::optional<Account> findByTransferId(const std::string& transferId);
    void save(const Account& account);

    /// False when the receipt has been claimed before, by anyone.
    bool claimReceipt(const std::string& digest);

private:
    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace server
