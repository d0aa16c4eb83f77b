#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"
#include "engine/base/Value.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DataBase {

class IGameDataRepository;

/// Knows the master tables by name and loads them from the downloaded zip files.
class DataManager : public engine::Singleton<DataManager> {
public:
    DataManager();

    /// Set at start-up: gives the saved version document, whose member "master" lists the downloaded tables.
    engine::Callback<std::string()> masterVersionCallback;
    /// Set at start-up: tells the player that the master data cannot be played with.
    engine::Callback<void()> brokenMasterCallback;

    /// A name keeps the first repository that it was given. The repository is not owned.
    void registRepository(const std::string& tableName, IGameDataRepository* repository);
    std::vector<std::string> getTableNames() const;
    bool isRegistered(const std::string& tableName) const { return repositories_.contains(tableName); }

    /// Loads every listed table. One whose file is missing or damaged keeps the rows that it has.
    void setTableData(bool clearsStore);

    static std::optional<std::string> getFileDataFromZip(const std::string& zipPath, const std::string& entryName,
                                                         const std::string& password);
    /// All rows of a master file at once, the header first.
    static std::vector<std::vector<std::string>> splitLineDbCsv(std::string_view text);
    static void strReplace(std::string& text, std::string_view from, std::string_view to);

    /// The store keeps loose value maps by name and key, until the next load.
    void clearTableData() { store_.clear(); }
    /// Replaces the store; each member has the shape {"list": [entries]}.
    void setTableData(const engine::ValueMap& store);
    /// The entries under a name. Like `get` and `find`, this brings the name into being.
    engine::ValueMap& getList(const std::string& name) { return store_[name]; }
    engine::ValueMap get(const std::string& name, const std::string& key);
    bool find(const std::string& name, const std::string& key) { return getList(name).contains(key); }
    /// These two do nothing for a name that does not exist yet.
    void set(const std::string& name, const std::string& key, const engine::ValueMap& entry);
    void remove(const std::string& name, const std::string& key);

private:
    std::map<std::string, IGameDataRepository*> repositories_;
    std::map<std::string, engine::ValueMap> store_;
};

}  // namespace DataBase
