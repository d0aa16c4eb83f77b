/*
 * Keeps each account as one JSON document in SQLite, with the id and transfer id as columns beside
 * it for the lookups. A second table remembers the digests of claimed receipts.
 */
#include "server/AccountStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace server {
namespace {

constexpr Id kFirstUserId = 100001;
constexpr int kBusyTimeoutMs = 2000;

template <class Key>
std::optional<Account> selectOne(SQLite::Database& database, const char* sql, const Key& key) {
    SQLite::Statement query(database, sql);
    query.bind(1, key);
    if (!query.executeStep()) return std::nullopt;
    return fromDocument(query.getColumn(0).getString());
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    database_ =
        std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    // Stored documents hold passwords, so only the file's owner may read or write it.
    if (fs::exists(file)) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    database_->exec(R"(
        PRAGMA journal_mode = WAL;
        PRAGMA synchronous = FULL;
        CREATE TABLE IF NOT EXISTS account (id INTEGER PRIMARY KEY, transfer_id TEXT NOT NULL UNIQUE,
                                            document TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS receipt (digest TEXT PRIMARY KEY);
    )");
}

AccountStore::~AccountStore() = default;

void AccountStore::transaction(const std::function<void()>& work) {
    // Rolls back when it is destroyed without a commit, which is what happens if `work` throws.
    SQLite::Transaction transaction(*database_);
    work();
    transaction.commit();
}

Account AccountStore::create() {
    // Nothing is reserved here: two calls without a save between them return the same id. An empty
    // table gives 0, and so the first id, 100001.
    const Id highest = database_->execAndGet("SELECT coalesce(max(id), 0) FROM account").getInt64();
    return {.id = std::max(kFirstUserId, highest + 1)};
}

std::optional<Account> AccountStore::find(Id id) {
    return selectOne(*database_, "SELECT document FROM account WHERE id = ?", id);
}

std::optional<Account> AccountStore::findByTransferId(const std::string& transferId) {
    return selectOne(*database_, "SELECT document FROM account WHERE transfer_id = ?", transferId);
}

void AccountStore::save(const Account& account) {
    // Only a known id turns into an update. A transfer id that another account holds breaks the
    // UNIQUE rule and throws.
    SQLite::Statement upsert(*database_, R"(
        INSERT INTO account VALUES (?1, ?2, ?3) ON CONFLICT (id) DO UPDATE SET transfer_id = ?2, document = ?3)");
    upsert.bind(1, account.id);
    upsert.bind(2, account.transferId);
    upsert.bind(3, toDocument(account));
    upsert.exec();
}

bool AccountStore::claimReceipt(const std::string& digest) {
    SQLite::Statement insert(*database_, "INSERT OR IGNORE INTO receipt VALUES (?)");
    insert.bind(1, digest);
    // A digest that is already there is ignored and changes 0 rows. Inside a transaction that
    // rolls back, the claim is undone as well.
    return insert.exec() == 1;
}

}  // namespace server
