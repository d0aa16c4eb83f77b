#pragma once

#include "framework/popup/PopupNode.h"

namespace Scenes {

/// The outcome of asking for several rewards at once.
struct ReceivedRewards {
    struct Line {
        Node* picture;
        std::string text;
    };

    std::string title;
    /// One for each reward that was handed over.
    std::vector<Line> lines = {};
    bool isAnyLeft = false;
    /// Something stays in the present box because the player cannot hold more of it.
    bool isOverLimit = false;
};

/// A popup with "OK" that lists the rewards, or says that none could be had.
PopupNode* createRewardListPopup(const ReceivedRewards& received);

}  // namespace Scenes
