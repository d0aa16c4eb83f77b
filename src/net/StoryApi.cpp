/*
 * Marks a story as read when its answer arrives, in the tutorial from a canned file.
 */
#include "net/StoryApi.h"

#include "net/TableUpdates.h"

namespace Network {

void StoryApi::sendTutorialApi() {
    // Setup takes the story id from the parameters, so they must be set although nothing is sent.
    setParams({{"story_id", storyId_}});
    loadFrom("Tutorial/Empty.data");
}

void StoryApi::setup(const ValueMap&) {
    markStory(getDataLL(getParams(), "story_id"), false);
    completedCallback();
}

}  // namespace Network
