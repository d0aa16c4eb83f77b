#pragma once

#include <map>

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"
#include "framework/base/SceneId.h"

namespace Scenes {

class BaseScene;

/// The screens that the framework opens without knowing them. The application fills this in at start-up.
struct ScreenTable : engine::Singleton<ScreenTable> {
    std::map<SceneId, engine::Callback<BaseScene*()>> scenes;

    /// The shop with all its tabs, and with the paid coins alone.
    engine::Callback<engine::Node*()> createShop;
    engine::Callback<engine::Node*()> createCoinShop;
    engine::Callback<engine::Node*()> createUserInfo;
    /// The content of the main menu, which calls `close` before it leaves for the title.
    engine::Callback<engine::Node*(engine::Callback<> close)> createMainMenu;
};

}  // namespace Scenes
