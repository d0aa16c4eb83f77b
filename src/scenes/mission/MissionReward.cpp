/*
 * Turns a reward into a picture and a line of text, with a separate path for rewards that unlock
 * something and the shared item helpers for the rest. Titles, names and area ids are looked up in
 * the master tables by the reward's id.
 */
#include "scenes/mission/MissionReward.h"

#include <fmt/printf.h>

#include "data/master/MGrow.h"
#include "data/master/MQuest.h"
#include "framework/Prelude.h"
#include "framework/widgets/ThumbManager.h"

namespace Scenes {

using namespace DataBase;
using namespace Define::MissionOrder;

// Every type but Grow takes the quest path, so ask only when isUnlock() holds. Quest 12 of area 3
// in size "l" gives "Img/Thumb/l/quest/3-12.png".
std::string MissionReward::unlockImage(std::string_view size) const {
    if (type == ObjectType::Grow) return fmt::format("Img/Thumb/{}/grow/{}.png", size, id);
    return fmt::format("Img/Thumb/{}/quest/{}-{}.png", size, MQuestDao::getInstance()->selectById(id).area_id, id);
}

Node* MissionReward::createPicture() const {
    if (!isUnlock()) return ThumbManager::getItemThumbNode(type, id, ThumbSize::Medium);
    Node* picture = create<Sprite>(unlockImage());
    picture->setName("imgUnlockReward");
    return picture;
}

std::string MissionReward::text() const {
    // The count appears only in the default case.
    switch (type) {
        case ObjectType::Quest: return fmt::sprintf(RELEASE_QUEST, MQuestDao::getInstance()->selectById(id).title);
        case ObjectType::Grow: return fmt::sprintf(RELEASE_GROW, MGrowDao::getInstance()->selectById(id).name);
        case ObjectType::Story: return UtilScene::getDispItemNameNum(type, id, 0, true, false);
        default: return UtilScene::getDispItemNameNum(type, id, count);
    }
}

}  // namespace Scenes
