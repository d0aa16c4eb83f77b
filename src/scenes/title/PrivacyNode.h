#pragma once

#include "framework/base/Triad.h"

namespace Scenes {

struct PrivacyModel : Model {};

class PrivacyView : public View<PrivacyModel> {
public:
    void initView() override;

    Callback<> startCallback;

private:
    void showRule() const { showPage("url.terms.android", "利用規約"); }
    void showPrivacy() const { showPage("url.privacy.policy", "プライバシーポリシー"); }
    void showPage(const std::string& constant, const std::string& title) const;
};

/// The content of the popup in which a new player reads and accepts the terms.
class PrivacyNode : public NodeTriad<PrivacyNode, PrivacyModel, PrivacyView> {
public:
    void createModule();

    Callback<> agreeCallback;
};

}  // namespace Scenes
