/*
 * Picks the effect's file by type, and builds the glitter ready to use.
 */
#include "framework/anim/SSEffectNode.h"

namespace Scenes {

void SSEffectView::loadFile(EffectType type) {
    if (type == EffectType::Particles) loadSsbp("Anim/effect/effect_1/effect_1.ssbp", "effect_1");
    if (type == EffectType::Glitter) loadSsbp("Anim/effect/kirakira/kira.ssbp", "kira");
}

SSEffectNode* SSEffectNode::createGlitter(int loops) {
    SSEffectNode* glitter = createNode();
    glitter->setName("ssEffectNode");
    glitter->loadFile(SSEffectView::EffectType::Glitter);
    // The name refers to an animation in the file just loaded, so loading has to come first.
    glitter->playAnim("kira/anime_1", loops);
    return glitter;
}

}  // namespace Scenes
