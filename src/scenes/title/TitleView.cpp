/*
 * Draws the title screen and runs its popups, opening movie, tutorial talk and downloads. It
 * switches between two states: idle, with the prompt shown and the movie timer running, and busy,
 * once a button is pressed. The view decides nothing about accounts or requests; it reports
 * through callbacks that the scene must set before initView. A path that ends without leaving the
 * title has to call idleCallback or beginIdling, or the movie timer stays stopped. The last
 * registration sent is kept in sent_ so that a refused form can be reopened with its entries.
 */
#include "scenes/title/TitleView.h"

#include <fmt/chrono.h>

#include "engine/base/Clock.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "framework/Prelude.h"
#include "framework/anim/SSTitleNode.h"
#include "framework/widgets/DrumrollNode.h"
#include "net/BaseApi.h"
#include "platform/NoahInterface.h"
#include "scenes/title/MovieLayer.h"
#include "scenes/title/PlayerName.h"
#include "scenes/title/PrivacyNode.h"
#include "scenes/title/RegisterNode.h"
#include "scenes/title/TakeOverNode.h"
#include "scenes/tutorial/TutorialTalkNode.h"
#include "util/Settings.h"

namespace Scenes {
namespace {

using DownloadType = DownloadModel::DownloadType;

constexpr const char* kPromptFile = "Scene/Title/TapToStartNode.csb";
constexpr const char* kMovieFile = "Movie/mewlark_mv.mp4";
constexpr const char* kMovieName = "OpeningMvNode";
constexpr const char* kDrumrollName = "drumrollNode";
constexpr const char* kPolicyName = "privacyNode";
constexpr const char* kRegisterName = "registerNode";
constexpr const char* kTalkName = "tutorialTalkNode";

constexpr int kNavigatorCallPercent = 31;
constexpr int kNavigatorCallVoice = 990000;
constexpr float kPauseAfterTalk = 0.1f;

constexpr int kMonths = 12;
constexpr int kOldestAge = 100;
constexpr int kPresetAge = 30;
// A row index in the year list, which starts at the present year, so row 20 is the year 20 years
// back.
constexpr int kFirstAgeInView = 20;

constexpr const char* kTakeoverQuestion =
    "想い出を引き継ぐと、\n元の端末からはデータが削除されます。\n※一度使用した引き継ぎIDは再度使用できません。\n"
    "iOSから引き継がれるこばんは、想い出を引き継ぐを\n実行した日を開始日として、180日間のみ有効となります。\n"
    "180日を過ぎたものは、消滅します。ご注意下さい。\n\nよろしいですか？";
constexpr const char* kCacheQuestion =
    "キャッシュを削除して、\n画像音声のファイルを再度ダウンロードします。\n"
    "これはゲーム内のファイルが壊れている時に有効です。\nキャシュを削除してよろしいですか？";

/// Both ends included, upwards or downwards.
std::vector<std::string> numbers(int first, int last) {
    std::vector<std::string> texts;
    const int step = first <= last ? 1 : -1;
    // Stops one step past last, so both ends are included: 1 to 3 gives "1", "2", "3", and equal
    // ends give a single text.
    for (int number = first; number != last + step; number += step) texts.push_back(std::to_string(number));
    return texts;
}

}  // namespace

TitleView::~TitleView() { NoahInterface::deleteBanner(); }

void TitleView::initView() {
    loadIntoOwner("Scene/Title/TitleScene.csb");
    initKeyVisual();
    initMovie();
    initBtn();
    updateUserId();
    setText("lblAppVer", Util::Settings::current().appVersion);
    // Comes last, since it works on the prompt and the buttons and calls out to the scene.
    beginIdling();
}

void TitleView::initKeyVisual() {
    auto* visual = SSTitleNode::createNode();
    visual->loadFile();
    visual->playAnim("key/kira", PartPlayer::kForever);
    visual->setPosition(winSize().center());
    owner()->addChild(visual, ZOrder::kScreen, "ssTitleNode");
}

void TitleView::initMovie() {
    // Without the file no layer is added, and playMovie later finds none and returns.
    if (!FileUtils::getInstance()->isFileExist(kMovieFile)) return;
    auto* movie = MovieLayer::createLayer();
    movie->initMovie(kMovieFile);
    movie->setEnableSkip(true);
    movie->skipCallback = [movie] { movie->stopMovie(); };
    // The layer is hidden and not removed, so it can play again after the next idle spell.
    movie->endCallback = [this, movie] {
        movie->setVisible(false);
        beginIdling();
    };
    movie->setVisible(false);
    owner()->addChild(movie, ZOrder::kPopup, kMovieName);
}

void TitleView::initBtn() {
    // Wraps a callback so that the movie timer stops before the action runs. The wrapper keeps a
    // reference, so it must be given a member of the view and not a temporary.
    const auto leaveIdle = [this](const Callback<>& callback) {
        return [this, &callback] {
            busyCallback();
            callback();
        };
    };
    bind("btnStart", leaveIdle(startCallback), {.sound = Sound::SE_NONE});
    bind("btnTakeover", leaveIdle(takeoverCallback));
    bind("btnResource", leaveIdle(resourceCallback));
    bind("btnSupport", leaveIdle(supportCallback));
    setEnabled("btnDebugMenu", false);
    setVisible("btnDebugMenu", false);
}

void TitleView::updateUserId() { setText("lblUserID", UserData::getInstance()->getUserId()); }

void TitleView::beginIdling() {
    playTitleCall();
    showTapToStart();
    NoahInterface::showBanner();
    idleCallback();
}

void TitleView::playTitleCall() {
    const int favorite = UserDefault::getInstance()->getIntegerForKey("favoriteCatId", 1);
    // Draws 1 to 31 out of 1 to 100 choose the navigator's voice, a chance of 31 percent; the rest
    // choose the favorite cat, or cat 1 if none is stored.
    const bool byNavigator = Random::between(1, 100) <= kNavigatorCallPercent;
    auto* sound = Sound::SoundManager::getInstance();
    sound->playSEVoice(byNavigator ? Sound::voiceName(Sound::VOICE, kNavigatorCallVoice)
                                   : Sound::voiceName(Sound::VOICE_TITLECALL, favorite));
    sound->playBGMFade(Sound::BGM_TITLE);
}

void TitleView::showTapToStart() {
    showLooping(widget("TaptoStartNode"), true, kPromptFile);
    for (const char* button : {"btnStart", "btnSupport"}) setEnabled(button, true);
    // During maintenance these two stay disabled, while start and support remain open.
    for (const char* button : {"btnTakeover", "btnResource"}) setEnabled(button, !Network::BaseApi::isMaintenance());
}

void TitleView::hideTapToStart() {
    showLooping(widget("TaptoStartNode"), false, kPromptFile);
    for (const char* button : {"btnStart", "btnTakeover", "btnResource", "btnSupport"}) setEnabled(button, false);
}

void TitleView::playMovie() {
    auto* movie = probe<MovieLayer>(owner(), kMovieName);
    if (!movie) return;
    // The banner, the prompt and the buttons come back through beginIdling when the movie ends.
    NoahInterface::closeBanner();
    movie->setVisible(true);
    movie->playMovie();
    hideTapToStart();
}

void TitleView::showPolicyPopup() {
    // Removes a policy popup left from an earlier press, so that the name stays unique.
    owner()->removeChildByName(kPolicyName);
    auto* policy = PrivacyNode::createNode();
    auto* popup = addPopup(PopupNode::createNode(), kPolicyName);
    popup->addContent(policy, PopupType::Middle, true, Define::Title::TITLE_PRIVACY_TITLE);
    policy->agreeCallback = [this, popup] {
        popup->closePopup();
        policyCallback();
    };
    // Closing without agreeing brings the prompt back, because funcStartBtn had hidden it.
    popup->btnCloseCallback = [this, popup] {
        showTapToStart();
        popup->closePopup();
    };
}

void TitleView::showTutorialTalk() {
    auto* talk = TutorialTalkNode::createNode();
    talk->setName(kTalkName);
    // Removes the talk without opening the registration form, unlike the normal end below.
    talk->noTalkCallback = [this] { closeTutorialTalk(); };
    talk->talkEndedCallback = [this] {
        // The timer belongs to the owner and not to the talk, which is removed when it fires.
        owner()->scheduleOnce(kTalkName, kPauseAfterTalk, [this] {
            closeTutorialTalk();
            showResisterPopup();
        });
    };
    talk->load();
    owner()->addChild(talk, ZOrder::kPopup);
}

void TitleView::closeTutorialTalk() { owner()->removeChildByName(kTalkName); }

void TitleView::showResisterPopup() {
    // One form at a time: a second call while the form is open does nothing.
    if (probe(owner(), kRegisterName)) return;
    auto* form = RegisterNode::createNode();
    auto* popup = addPopup(PopupNode::createNode(), kRegisterName);
    popup->addContent(form, PopupType::Middle, false, "");
    popup->closedCallback = [this, popup] {
        // It lingers unseen for a while, and must not keep the next one from opening.
        popup->setName({});
        // The picker is a child of the owner and not of the popup, so it has to be removed
        // separately.
        owner()->removeChildByName(kDrumrollName);
        // The popup also closes after a press on register, so the prompt returns unless an account
        // exists by then.
        if (!TitleModel::hasAccount()) showTapToStart();
    };
    form->registerCallback = [this, popup, form](const std::string& name, const std::string& birthday) {
        // Saved before the request goes out, so that a refusal can reopen the form with the same
        // entries.
        sent_ = {.name = name, .year = form->getYear(), .month = form->getMonth()};
        registCallback(name, birthday);
        popup->closePopup();
    };
    if (sent_) form->setName(sent_->name);
    offerBirthdays(form);
}

void TitleView::offerBirthdays(RegisterNode* form) {
    const std::tm today = fmt::localtime(Clock::now());
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 4 mean May 2024.
    const int thisYear = today.tm_year + 1900;
    const int thisMonth = today.tm_mon + 1;
    // Without an earlier entry the form starts 30 years back in January: in 2024, that is January
    // 1994.
    const Registration entry = sent_.value_or(Registration{.year = thisYear - kPresetAge, .month = 1});
    form->setYear(entry.year);
    form->setMonth(entry.month);
    form->yearCallback = [this, form, thisYear](int) {
        // In 2024 the list runs from 2024 down to 1924, 101 rows, and opens at row 20, the year
        // 2004, whatever year the form shows.
        pickNumber(thisYear, thisYear - kOldestAge, form, &RegisterNode::setYear)->setInitIndex(kFirstAgeInView);
    };
    form->monthCallback = [this, form, thisYear, thisMonth](int) {
        // The year is read when the picker opens. For the present year the list ends with the
        // present month, so in May it offers 1 to 5; for other years it offers all 12.
        pickNumber(1, form->getYear() == thisYear ? thisMonth : kMonths, form, &RegisterNode::setMonth);
    };
}

DrumrollNode* TitleView::pickNumber(int first, int last, RegisterNode* form, void (RegisterNode::*set)(int)) {
    auto* drum = DrumrollNode::createNode();
    drum->setParam(numbers(first, last));
    // The picker is not owned by the form, so whileAlive drops a choice that arrives after the
    // form is gone. The value comes from the row's text, not from its index.
    drum->selectCallback = engine::whileAlive(form, [drum, form, set](int, const std::string& row) {
        drum->closeDrumroll();
        (form->*set)(textToInt(row));
    });
    owner()->addChild(drum, ZOrder::kMenuPopup, kDrumrollName);
    drum->showDrumroll();
    return drum;
}

void TitleView::closeResisterPopup() {
    // A popup that has closed has given up its name, so in that case this finds nothing and does
    // nothing.
    if (auto* popup = probe<PopupNode>(owner(), kRegisterName)) popup->closePopup();
}

void TitleView::showErrorMessage(Network::ResultId refusal) {
    PopupNode* popup = UtilScene::showEmphasisMessagePopup("", nameRefusalText(refusal));
    popup->btnCenterCallback = [this, popup] {
        popup->closePopup();
        showResisterPopup();
    };
}

void TitleView::pressedTakeover() {
    auto* entry = TakeOverNode::createNode();
    entry->setName("takeoverInputNode");
    auto* popup = addPopup(PopupNode::createNode());
    popup->addContent(entry, PopupType::Middle, true, "想い出を引き継ぐ");
    entry->registerIdCallback = [this, entry, popup] {
        // Copied into the model before the popup closes, so the later steps do not depend on the
        // entry form.
        getModel()->setTakeOverId(entry->getTakeOverId());
        popup->closeThen([this] {
            // This device's own id is turned down before any request is sent.
            if (getModel()->isOwnTakeOverId()) return showWarning("同じ端末へ想い出を引き継ぐことは\nできません。");
            showTakeoverConfirmPopup();
        });
    };
}

void TitleView::showTakeoverConfirmPopup() {
    auto* popup = addPopup(PopupNode::createNode());
    popup->addTextContentWithTwoBtn("", PopupType::Large, false, "", kTakeoverQuestion, "はい", "いいえ");
    // The right button leads to the request. The left one forgets the typed id and returns to
    // idle.
    popup->btnRightCallback = [this, popup] { popup->closeThen(takeoverConfirmedCallback); };
    popup->btnLeftCallback = [this, popup] {
        getModel()->cleanTakeOverInfo();
        popup->closeThen(idleCallback);
    };
}

void TitleView::showTakeOverErrorPopup() {
    showWarning("引き継ぎIDが無効です。\n\n※一度使用した引き継ぎIDは\n再度使用できません。");
}

void TitleView::showTakeoverResultPopup() {
    auto* popup = addPopup(PopupNode::createNotice("", "想い出を引き継ぎました。"));
    popup->btnCenterCallback = [this, popup] {
        // The user id may have changed with the take-over, so the label is read anew.
        updateUserId();
        popup->closePopup();
        idleCallback();
    };
}

void TitleView::showWarning(const std::string& text) {
    // Resuming on closedCallback means that the timer restarts however the popup was closed.
    UtilScene::showEmphasisMessagePopup("", text)->closedCallback = idleCallback;
}

void TitleView::showResourceDownloadConfirm() {
    auto* popup = PopupNode::createQuestion("", kCacheQuestion);
    owner()->addChild(popup);
    // There is no idleCallback on this path: it follows when the download that cacheClearCallback
    // leads to has finished.
    popup->btnRightCallback = [this, popup] {
        cacheClearCallback();
        popup->closePopup();
    };
    popup->btnLeftCallback = [this, popup] { popup->closeThen(idleCallback); };
}

void TitleView::downloadTutorial1(Callback<> then) {
    NoahInterface::closeBanner();
    download(DownloadType::Tutorial1, std::move(then));
}

void TitleView::downloadTutorial2(Callback<> then) {
    NoahInterface::closeBanner();
    download(DownloadType::Tutorial2, std::move(then));
}

void TitleView::startResourceDwnload() { download(DownloadType::Resources, idleCallback); }

// Lays the download screen over the title as a child instead of replacing the scene, so the view
// is still there to run then.
void TitleView::download(DownloadType type, Callback<> then) {
    auto* screen = DownloadScene::createScene();
    screen->setDownloadType(type);
    screen->sendApi();
    screen->finishedCallback = [screen, then = std::move(then)] {
        // The screen goes last: removing it may destroy it together with this lambda and the
        // captured then.
        then();
        screen->removeFromParent();
    };
    // The back key does nothing while a node has this name: only while the second pack comes.
    owner()->addChild(screen, ZOrder::kScreen, type == DownloadType::Tutorial2 ? "DownloadScene" : "");
    // Called by hand, since the screen is added as a child and not entered as a scene of its own.
    screen->onEnterTransitionDidFinish();
}

PopupNode* TitleView::addPopup(PopupNode* popup, const std::string& name) {
    owner()->addChild(popup, ZOrder::kMenuPopup, name);
    return popup;
}

}  // namespace Scenes
