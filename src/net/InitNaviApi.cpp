/*
 * Once answered, stores the read flag of the guide that was sent and flushes before completing.
 */
#include "net/InitNaviApi.h"

#include "net/AnswerFields.h"
#include "net/StoredKeys.h"

namespace Network {

void InitNaviApi::setup(const ValueMap&) {
    auto* stored = engine::UserDefault::getInstance();
    stored->setBoolForKey(guideReadKey(getDataInt(getParams(), "help_id")), true);
    stored->flush();
    completedCallback();
}

}  // namespace Network
