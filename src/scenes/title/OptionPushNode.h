/*
 * Declares the notification settings popup as a model with the list of cats, a view that draws the
 * switches, and a node that joins the two by filling in the view's callbacks.
 */
#pragma once

#include "data/master/MCharacter.h"
#include "framework/base/Triad.h"

namespace Scenes {

struct OptionPushModel : Model {
    // The same list builds the grid and drives the switch for all cats, so both cover the same
    // cats.
    void initModel() { characters = DataBase::MCharacterDao::getInstance()->selectAllExceptNavi(); }

    std::vector<DataBase::MCharacter> characters;
};

class OptionPushView : public View<OptionPushModel> {
public:
    void initView() override;
    void viewUpdateQuestPush();
    void viewUpdateFoodPush();
    void viewUpdateCharPush(Id charId);

    // The bool is the wanted state, not the present one.
    Callback<void(bool on)> questCallback, foodCallback, allCharsCallback;
    Callback<void(Id charId)> charCallback;

private:
    void bindSwitch(const std::string& stem, const Callback<void(bool)>& callback);
    void showSwitch(const std::string& stem, bool on);
    void createCharBtnView();
    void addCharButton(Node& row, const DataBase::MCharacter& cat, std::size_t column);
};

/// The switches of the single notifications: errands, food, and the visit of each cat.
class OptionPushNode : public NodeTriad<OptionPushNode, OptionPushModel, OptionPushView> {
public:
    void createModule();

private:
    void changeCharSetting(Id charId, bool on);
};

}  // namespace Scenes
