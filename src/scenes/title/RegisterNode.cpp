/*
 * Runs the form for a new player's name and month of birth. The model tidies the name and formats
 * the birthday, the view shows both, and the node passes presses on to its host with the current
 * values. Year and month start at 0 and initView does not show them, so the host has to call
 * setYear and setMonth before the form is of use.
 */
#include "scenes/title/RegisterNode.h"

#include <fmt/printf.h>

#include "data/master/MConstant.h"
#include "framework/Prelude.h"
#include "scenes/title/PlayerName.h"

namespace Scenes {

void RegisterModel::setName(const std::string& typed) {
    name_ = tidyName(typed);
    // Tested after the tidying, so input that tidies down to nothing gets the default name as
    // well.
    if (name_.empty()) name_ = DataBase::MConstantDao::getInstance()->getDefaultUserName();
}

std::string RegisterModel::getBirthday() const {
    return fmt::sprintf(Define::Title::RESISTER_DATA_FORMAT, year, month);
}

void RegisterView::initView() {
    loadIntoOwner("Scene/Title/RegisterNode.csb");
    initBtn();
    showName();
    nameField_.attach(root(), "btnName", {});
    nameField_.returnCallback = [this](const std::string& typed) {
        // The stored name can differ from the typed one, so the label is drawn from the model
        // afterwards.
        getModel()->setName(typed);
        showName();
        setEnabled("btnRegister", !getModel()->getName().empty());
    };
}

void RegisterView::initBtn() {
    bind("btnRegister", &registerCallback);
    bind("btnYear", &yearCallback, {.sound = Sound::SE_NONE});
    bind("btnMonth", &monthCallback, {.sound = Sound::SE_NONE});
    bind("btnName", [this] { showTextArea(); }, {.bounce = false});
}

void RegisterView::showName() { setText("txtNewNameValue", getModel()->getName()); }

void RegisterView::showBirthday() {
    UtilScene::setTitleButton(root(), "btnYear", std::to_string(getModel()->year));
    UtilScene::setTitleButton(root(), "btnMonth", std::to_string(getModel()->month));
}

void RegisterNode::createModule() {
    initModule();
    // Inside these lambdas the bare callback names are the node's own members, not the view's of
    // the same name. The values are read at the moment of the press.
    getView()->registerCallback = [this] { registerCallback(getModel()->getName(), getModel()->getBirthday()); };
    getView()->yearCallback = [this] { yearCallback(getModel()->year); };
    getView()->monthCallback = [this] { monthCallback(getModel()->month); };
}

void RegisterNode::setName(const std::string& name) {
    getModel()->setName(name);
    getView()->showName();
}

void RegisterNode::setYear(int year) {
    getModel()->year = year;
    getView()->showBirthday();
}

void RegisterNode::setMonth(int month) {
    getModel()->month = month;
    getView()->showBirthday();
}

}  // namespace Scenes
