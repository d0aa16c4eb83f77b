// A master file as it comes out of its zip, read into the tables of every kind of row; and the zip itself.

#include "Fuzz.h"
#include "data/Csv.h"
#include "data/DataManager.h"
#include "data/master/MCharacter.h"
#include "data/master/MConstant.h"
#include "data/master/MGacha.h"
#include "data/master/MItem.h"
#include "data/master/MMission.h"
#include "data/master/MShop.h"
#include "data/master/MStoryScript.h"
#include "engine/services/FileUtils.h"
#include "util/Settings.h"

using namespace DataBase;

namespace {

/// Tables whose rows hold numbers, texts, dates and keys of several columns between them.
IGameDataRepository* tableFor(std::uint8_t choice) {
    IGameDataRepository* const tables[] = {MItemDao::getInstance(),       MCharacterDao::getInstance(),
                                           MConstantDao::getInstance(),   MGachaDao::getInstance(),
                                           MMissionDao::getInstance(),    MShopDao::getInstance(),
                                           MStoryScriptDao::getInstance()};
    return tables[choice % std::size(tables)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = fuzz::textOf(data + 1, size - 1);
    tableFor(data[0])->resetEntities(CsvReader(text));
    (void)DataManager::splitLineDbCsv(text);

    // The same bytes as a downloaded zip, read with the game's password.
    const std::string zip = fuzz::inFile(fuzz::textOf(data, size), "item_master");
    if (const auto csv =
            DataManager::getFileDataFromZip(zip, "item_master.csv", Util::Settings::current().masterZipPassword)) {
        MItemDao::getInstance()->resetEntities(CsvReader(*csv));
    }
    return 0;
}
