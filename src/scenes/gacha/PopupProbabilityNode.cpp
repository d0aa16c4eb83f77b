/*
 * Works out what share of a gacha's box falls to each of three rarities, and shows the shares in a
 * popup with a striped list of the rarity 5 clothes. The title and the odds must be in the model
 * before the module is initialised, because the view reads them once while it builds itself.
 * Closing passes from the popup through the view to the node's closeCallback.
 */
#include "scenes/gacha/PopupProbabilityNode.h"

#include <cmath>

#include "data/master/MGacha.h"
#include "framework/Prelude.h"
#include "framework/widgets/EquipCellNode.h"
#include "framework/widgets/Lists.h"

namespace Scenes {
namespace {

using namespace DataBase;

constexpr int kRowsInView = 3;

}  // namespace

// A weight of 1 in 3 gives 333.33 per mille, which is cut to 333 and returned as 33.3 percent.
float PopupProbabilityModel::percentOf(float weight, float total) {
    if (total <= 0) return 0;
    const float perMille = weight / total * 1000.0f;
    // Widened before the half is added, since in single precision a value just under a half could
    // round up to 1 in the sum.
    return static_cast<float>(std::floor(static_cast<double>(perMille) + 0.5) / 1000.0) * 100.0f;
}

// The total takes in the prizes of every rarity, so the three shares may add up to less than 100.
void PopupProbabilityModel::setGachaInfo(Id gachaId) {
    const Id boxId = MGachaDao::getInstance()->selectById(gachaId).box_id;
    std::map<std::int64_t, float> weights;
    float total = 0;
    // Cleared so that a second call doesn't append to the list of the first.
    equipIdList.clear();
    for (const MGachaBox& prize : MGachaBoxDao::getInstance()->selectByBoxId(boxId)) {
        const std::int64_t rarity = MEquipDao::getInstance()->selectById(prize.object_id).rarity;
        weights[rarity] += static_cast<float>(prize.rate);
        total += static_cast<float>(prize.rate);
        if (rarity == 5) equipIdList.push_back(prize.object_id);
    }
    std::ranges::sort(equipIdList);
    // A rarity that the box lacks is created here with a weight of 0, and so reads 0.00.
    rate5 = percentOf(weights[5], total);
    rate4 = percentOf(weights[4], total);
    rate3 = percentOf(weights[3], total);
}

void PopupProbabilityView::initView() {
    const PopupProbabilityModel* odds = getModel();
    PopupNode* popup = PopupNode::createNode();
    popup->addContent(load("Scene/Gacha/ProbabilityNode.csb"), PopupType::Large, true, odds->title);
    popup->closedCallback = [this] { closedCallback(); };
    owner()->addChild(popup);

    setText("lblRare5", fmt::format("{:.2f} %", odds->rate5));
    setText("lblRare4", fmt::format("{:.2f} %", odds->rate4));
    setText("lblRare3", fmt::format("{:.2f} %", odds->rate3));

    auto* list = widget<ListView>("listView");
    if (!list) return;
    // A third of the list's height for each row: 600 gives rows of 200.
    const Size rowSize{list->getContentSize().width, list->getContentSize().height / kRowsInView};
    for (const Id equipId : odds->equipIdList) {
        EquipCellNode* cell = EquipCellNode::createNode();
        cell->showEquipInfo(equipId);
        pushStripedRow(list, rowSize, cell);
    }
    list->jumpToTop();
}

void PopupProbabilityNode::createModule() {
    getView()->closedCallback = [this] { closeCallback(); };
}

void PopupProbabilityNode::load(const std::string& title, Id gachaId) {
    getModel()->title = title;
    getModel()->setGachaInfo(gachaId);
    initModule();
}

}  // namespace Scenes
