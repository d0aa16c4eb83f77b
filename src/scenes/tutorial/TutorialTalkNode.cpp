/*
 * Plays the navigator's talk for the player's current tutorial checkpoint, one row per tap. The
 * model reads the rows once and hands them out in order, the view spreads each row over figure,
 * text, voice and background, and the node joins the two. `initModel` has to run before `load`,
 * which reads the end flag that it sets.
 */
#include "scenes/tutorial/TutorialTalkNode.h"

#include "data/master/MConstant.h"
#include "engine/services/FileUtils.h"
#include "framework/figure/Lines.h"
#include "framework/figure/StandCharaNode.h"

namespace Scenes {
namespace {

// By navi_position, as fractions of the window's width.
constexpr std::pair<int, float> kFigurePlaces[] = {{1, 0.25f}, {2, 0.4f}, {3, 0.7f}};

// Empty when the id is below 1 or neither file exists. A jpg wins over a png of the same id.
std::string backgroundPath(int bgId) {
    for (const char* ending : {"jpg", "png"}) {
        const std::string path = fmt::format("Img/Story/Bg/{}.{}", bgId, ending);
        if (bgId >= 1 && FileUtils::getInstance()->isFileExist(path)) return path;
    }
    return {};
}

Node* createNavigator() {
    StandCharaNode* figure = StandCharaNode::createNode();
    figure->setName("navi");
    figure->setup(DataBase::MConstantDao::getInstance()->getIntValue("navi.char_id"), CharaMode::Full);
    return figure;
}

}  // namespace

void TutorialTalkModel::initModel() {
    rows_ = DataBase::MTutorialStoryDao::getInstance()->selectByCheckPoint(
        UserData::getInstance()->getTutorialCheckPoint());
    next_ = 0;
    scriptEnd_ = rows_.empty();
}

void TutorialTalkModel::loadScript() {
    // The end shows only on the call after the last row: with two rows, the third call sets the
    // flag. The last row thus stays up until it is tapped too.
    scriptEnd_ = next_ >= rows_.size();
    row_ = scriptEnd_ ? DataBase::MTutorialStory() : rows_[next_++];
}

void TutorialTalkView::initView() {
    loadIntoOwner("Scene/Tutorial/TutorialTalkNode.csb");
    bind("btnAll", &tapCallback, {.sound = Sound::SE_NONE});
    setVisible("btnSkip", false);
    showLooping(widget("NextBtnNode"), true, "Scene/Common/NextBtnNode.csb");
    UtilScene::addChildNode(root(), "effectNode", createSceneFilter());
    UtilScene::addChildNode(root(), "naviNode", createNavigator());
    loadStoryScript();
}

void TutorialTalkView::pressedAll() {
    ButtonTouchHandler::bounce(widget("NextBtnNode"));
    loadStoryScript();
}

void TutorialTalkView::loadStoryScript() {
    // At the end of the script the button stays locked, so further taps cannot run `endCallback`
    // again.
    setBtnLock(true);
    getModel()->loadScript();
    if (getModel()->getScriptEnd()) {
        endCallback();
        return;
    }

    const DataBase::MTutorialStory& row = getModel()->getRow();
    showFigure(row);
    showMessage(row);
    speakLine(row.sound_voice_id);
    showBackground(row.bg_id);
    setVisible("effectNode", row.is_shield);
    setBtnLock(false);
}

void TutorialTalkView::showFigure(const DataBase::MTutorialStory& row) {
    auto* figure = widget<StandCharaNode>("navi");
    if (!figure) return;
    figure->setVisible(row.navi_position != 0);
    figure->setExpression(row.expression_id);
    // A position that is not in the table leaves the figure where it stood.
    for (const auto& [position, fraction] : kFigurePlaces) {
        if (position == row.navi_position) figure->setPositionX(winSize().width * fraction);
    }
}

void TutorialTalkView::showMessage(const DataBase::MTutorialStory& row) {
    setVisible("imgFrame", !row.message.empty());
    if (row.message.empty()) return;
    setText("txtMsg", withPlayerName(row.message));
    setVisible("imgName", !row.name.empty());
    setText("txtName", withPlayerName(row.name));
}

void TutorialTalkView::showBackground(int bgId) {
    const std::string path = backgroundPath(bgId);
    setVisible("BgNode", !path.empty());
    setImage("imgBg", path);
}

void TutorialTalkNode::load() {
    if (getModel()->getScriptEnd()) {
        noTalkCallback();
        return;
    }
    // Both callbacks must be set before `initView`, which already loads the first row.
    getView()->tapCallback = [this] { getView()->pressedAll(); };
    getView()->endCallback = [this] { endTalk(); };
    getView()->initView();
}

}  // namespace Scenes
