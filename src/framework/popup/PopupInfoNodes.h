#pragma once

// The details that open on a tap of a thumbnail. Call one `load`, then add the node to the running scene.

#include "data/player/TItem.h"
#include "framework/widgets/EquipDetails.h"

namespace Scenes {

struct PopupEquipInfoModel : EquipDetails {
    std::int64_t getMaxLevel() const;
};

class PopupEquipInfoView : public View<PopupEquipInfoModel> {
public:
    void show(const std::string& title);
};

/// The details of a piece of clothing.
class PopupEquipInfoNode : public NodeTriad<PopupEquipInfoNode, PopupEquipInfoModel, PopupEquipInfoView> {
public:
    void load(const std::string& title, Id equipId);
    void loadUserEquip(const std::string& title, Id serialId);
};

/// Opens the details of one of the player's pieces on the running scene.
void showUserEquipInfo(Id serialId);

struct PopupItemInfoModel : Model {
    void setupItemInfo(Id itemId);
    void setupItemInfoUser(Id itemId);
    /// The count that the player has, in full, against the given cap.
    std::string getHaveText(int cap) const;

    DataBase::MItem item;
    /// None when the popup leaves out what the player has.
    std::optional<DataBase::TItem> userItem;
};

class PopupItemInfoView : public View<PopupItemInfoModel> {
public:
    void show(const std::string& title);
};

/// The details of a material and where to get it.
class PopupItemInfoNode : public NodeTriad<PopupItemInfoNode, PopupItemInfoModel, PopupItemInfoView> {
public:
    void load(const std::string& title, Id itemId);
    /// With the number that the player has.
    void loadUserItem(const std::string& title, Id itemId);
};

}  // namespace Scenes
