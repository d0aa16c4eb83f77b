/*
 * Ties master table names to the repositories that hold their rows, and fills those repositories
 * from zip files in the writable folder. A load runs from the saved version document, which
 * decides what tables are read, through the text of a zip entry to the repository, which parses
 * the CSV itself. Beside this stands a store of loose value maps by name and key, which shares
 * nothing with the tables except that a table load can clear it first. masterVersionCallback has
 * to be set before tables are loaded.
 */
#include "data/DataManager.h"

#include "data/master/MBanner.h"
#include "data/master/MCharacter.h"
#include "data/master/MConstant.h"
#include "data/master/MCostume.h"
#include "data/master/MCutIn.h"
#include "data/master/MEquip.h"
#include "data/master/MEvent.h"
#include "data/master/MFood.h"
#include "data/master/MGacha.h"
#include "data/master/MGrow.h"
#include "data/master/MItem.h"
#include "data/master/MLoginBonus.h"
#include "data/master/MMission.h"
#include "data/master/MPresent.h"
#include "data/master/MQuest.h"
#include "data/master/MQuestReport.h"
#include "data/master/MQuestReward.h"
#include "data/master/MShop.h"
#include "data/master/MSkill.h"
#include "data/master/MStory.h"
#include "data/master/MStoryScript.h"
#include "data/master/MTutorialStory.h"
#include "engine/services/FileUtils.h"
#include "util/JsonConverter.h"
#include "util/Settings.h"
#include "util/UtilTool.h"
#include "util/Zip.h"

namespace DataBase {

// A name does three jobs in a load: it is looked up in the version document, it is the file name
// of the zip, and with ".csv" added it is the entry inside. Changing it here alone cuts the table
// off from its data.
DataManager::DataManager() {
    registRepository("story_script_master", MStoryScriptDao::getInstance());
    registRepository("story_script_event_master", MStoryScriptEventDao::getInstance());
    registRepository("story_script_short_master", MStoryScriptShortDao::getInstance());
    registRepository("character_master", MCharacterDao::getInstance());
    registRepository("login_bonus_master", MLoginBonusDao::getInstance());
    registRepository("item_master", MItemDao::getInstance());
    registRepository("mission_master", MMissionDao::getInstance());
    registRepository("present_master", MPresentDao::getInstance());
    registRepository("food_master", MFoodDao::getInstance());
    registRepository("quest_master", MQuestDao::getInstance());
    registRepository("quest_reward", MQuestRewardDao::getInstance());
    registRepository("quest_chemistry", MQuestChemistryDao::getInstance());
    registRepository("quest_area", MQuestAreaDao::getInstance());
    registRepository("costume_master", MCostumeDao::getInstance());
    registRepository("cutin_master", MCutInDao::getInstance());
    registRepository("expression_master", MExpressionDao::getInstance());
    registRepository("story_master", MStoryDao::getInstance());
    registRepository("shop_goods", MShopGoodsDao::getInstance());
    registRepository("shop_master", MShopDao::getInstance());
    registRepository("equip_master", MEquipDao::getInstance());
    registRepository("equip_price", MEquipPriceDao::getInstance());
    registRepository("equip_level", MEquipLevelDao::getInstance());
    registRepository("grow_master", MGrowDao::getInstance());
    registRepository("food_material", MFoodMaterialDao::getInstance());
    registRepository("present_material", MPresentMaterialDao::getInstance());
    registRepository("skill_master", MSkillDao::getInstance());
    registRepository("constant_master", MConstantDao::getInstance());
    registRepository("banner_master", MBannerDao::getInstance());
    registRepository("tutorial_story", MTutorialStoryDao::getInstance());
    registRepository("food_character_favorite", MFoodCharacterFavoriteDao::getInstance());
    registRepository("character_words", MCharacterWordsDao::getInstance());
    registRepository("event_master", MEventDao::getInstance());
    registRepository("mission_reward", MMissionRewardDao::getInstance());
    registRepository("quest_report", MQuestReportDao::getInstance());
    registRepository("character_mission", MCharacterMissionDao::getInstance());
    registRepository("character_level", MCharacterLevelDao::getInstance());
    registRepository("character_message", MCharacterMessageDao::getInstance());
    registRepository("gacha_master", MGachaDao::getInstance());
    registRepository("gacha_box", MGachaBoxDao::getInstance());
}

// A second registration under the same name is dropped without notice. The pointer is dereferenced
// during a load, so it must not be null and must stay valid as long as tables are loaded.
void DataManager::registRepository(const std::string& tableName, IGameDataRepository* repository) {
    repositories_.try_emplace(tableName, repository);
}

// The names come out in the map's sorted order, not in the order of registration.
std::vector<std::string> DataManager::getTableNames() const {
    std::vector<std::string> names;
    for (const auto& [name, repository] : repositories_) {
        names.push_back(name);
    }
    return names;
}

void DataManager::setTableData(bool clearsStore) {
    if (clearsStore) {
        clearTableData();
    }
    const ValueMap versions = Util::JsonConverter::dictionaryFrom(masterVersionCallback());
    const ValueMap& listed = engine::valueAt(versions, "master").asValueMap();
    // The table name is appended without a separator, so this path has to end in one.
    const std::string& folder = engine::FileUtils::getInstance()->getWritablePath();
    // Paths are made from our own names, never from the server's.
    for (const auto& [name, repository] : repositories_) {
        // Only the presence of the name counts here, not the value stored with it. Tables load in
        // name order, cutin_master before item_master for example, so a repository's reset cannot
        // rely on a later name being loaded already.
        if (!listed.contains(name)) {
            continue;
        }
        // For shop_goods this opens the file "shop_goods" and reads its entry "shop_goods.csv". An
        // empty result skips the reset, and so the old rows stay.
        if (const auto csv =
                getFileDataFromZip(folder + name, name + ".csv", Util::Settings::current().masterZipPassword)) {
            repository->resetEntities(CsvReader(*csv));
        }
    }
}

std::optional<std::string> DataManager::getFileDataFromZip(const std::string& zipPath, const std::string& entryName,
                                                           const std::string& password) {
    return Util::readZipEntry(zipPath, entryName, password);
}

std::vector<std::vector<std::string>> DataManager::splitLineDbCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    for (CsvReader csv(text); csv.next();) {
        rows.emplace_back(csv.cells().begin(), csv.cells().end());
    }
    return rows;
}

void DataManager::strReplace(std::string& text, std::string_view from, std::string_view to) {
    text = Util::UtilTool::replaceStr(text, from, to);
}

void DataManager::setTableData(const ValueMap& store) {
    clearTableData();
    for (const auto& [name, value] : store) {
        const ValueVector& list = engine::valueAt(value.asValueMap(), "list").asValueVector();
        // An empty list still creates the name, so that set accepts it later. Of a longer list
        // only the first element is used: [{"7": a}, {"8": b}] stores key 7 alone.
        store_[name] = list.empty() ? ValueMap() : list.front().asValueMap();
    }
}

// Reading goes through getList, so asking for an unknown name creates it empty, and set accepts
// that name from then on.
ValueMap DataManager::get(const std::string& name, const std::string& key) {
    return Util::UtilTool::getValueMap(getList(name), key);
}

void DataManager::set(const std::string& name, const std::string& key, const ValueMap& entry) {
    // The test must come before getList, which would create the name.
    if (store_.contains(name)) {
        getList(name)[key] = entry;
    }
}

void DataManager::remove(const std::string& name, const std::string& key) {
    // Without this test, removing from an unknown name would create it and thereby open it to set.
    if (store_.contains(name)) {
        getList(name).erase(key);
    }
}

}  // namespace DataBase
