#pragma once

// What nearly every screen needs, and the short names that screens use for it.

#include <fmt/format.h>

#include "audio/SoundManager.h"
#include "data/UserData.h"
#include "define/Texts.h"
#include "define/Types.h"
#include "engine/base/Random.h"
#include "engine/scene/Actions.h"
#include "framework/base/Coins.h"
#include "framework/base/Triad.h"
#include "framework/base/Widgets.h"
#include "framework/popup/PopupNode.h"
#include "util/UtilTool.h"

namespace Scenes {

using CommonData::UserData;
using Util::UtilTool;

inline bool isTutorial() { return UserData::getInstance()->isTutorial(); }

}  // namespace Scenes
