#include "app/Wiring.h"
#include "framework/base/ScreenTable.h"

using namespace Scenes;

void wireScreens() { [[maybe_unused]] ScreenTable& table = *ScreenTable::getInstance(); }
