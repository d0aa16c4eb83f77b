#pragma once

#include "scenes/cat/CatPages.h"

namespace Scenes {

/// The cat's particulars and its voice.
class CatDetailProfModel : public Model {
public:
    ~CatDetailProfModel() override;

    void initModel();
    void playCharaVoice() const;

    const DataBase::CharData& getCharData() const { return cat_; }
    int getFinishStoryNum() const { return finishStoryNum_; }
    /// 0 where the level table has nothing to measure by.
    float getFriendlyPercent() const;

private:
    DataBase::CharData cat_;
    int finishStoryNum_ = 0;
};

/// The figure beside its profile.
class CatDetailProfView : public View<CatDetailProfModel> {
public:
    void initView() override;
    static void showMuteMessage();
    static void showFavoriteFoodList();

    Callback<> voiceCallback, foodCallback;
};

/// The profile tab.
class CatDetailProfNode : public NodeTriad<CatDetailProfNode, CatDetailProfModel, CatDetailProfView> {
public:
    void createModule();
};

}  // namespace Scenes
