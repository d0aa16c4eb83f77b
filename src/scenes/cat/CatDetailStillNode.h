#pragma once

#include "scenes/cat/CatPages.h"

namespace Scenes {

/// The stills in one cat's stories, and the voices that it has.
class CatDetailStillModel : public Model {
public:
    void initModel();
    /// Chooses a cat. Finding its voices is slow, so the same cat is not looked up twice in a row.
    void getData(Id charId);

    Id getCharId() const { return charId_; }
    const std::vector<DataBase::CharData>& getCharDataList() const { return cats_; }
    const std::vector<Id>& getStillList() const { return stills_; }
    const std::vector<Id>& getVoiceList() const { return voices_; }

private:
    Id charId_ = 0;
    std::vector<DataBase::CharData> cats_;
    std::vector<Id> stills_, voices_;
};

/// Three lists over a still, and a small figure that shows and hides them. The still itself is the frame's backdrop.
class CatDetailStillView : public View<CatDetailStillModel> {
public:
    void initView() override;
    void updateList();
    void updateStill(int index);
    void updateStillImg(Id stillId, bool withVoice);
    static void voicePlay(Id voiceId);

private:
    void createChatList();
    void createStillList();
    void createVoiceList();
    void createChar();
    void setItemModel(std::string_view listName, float height);
    void fillList(std::string_view listName, const std::vector<std::string>& texts, Callback<void(int)> onSelect);
    void showOverlay(bool shown);
    Node* frame() const { return owner()->getParent(); }

    bool isOverlayShown_ = true;
};

/// The developers' tab for looking through stills and voices.
class CatDetailStillNode : public NodeTriad<CatDetailStillNode, CatDetailStillModel, CatDetailStillView> {
public:
    /// The first still waits for this, as it needs the frame.
    void onEnter() override;
};

}  // namespace Scenes
