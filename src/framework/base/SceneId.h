/*
 * Numbers the screens, so that a scene change can name its target and ScreenTable can find the
 * function that makes it.
 */
#pragma once

enum class SceneId {
    START = 0,
    TITLE = 1,
    HOME = 2,
    QUEST = 3,
    ATELIER = 4,
    QUEST_EVENT = 5,
    DOWNLOAD = 6,
    STORY = 7,
    CAT_LIST_TOP = 8,
    CAT_DETAIL = 9,
    GACHA = 10,
    DEBUG_STORY = 11,
    DEBUG_MENU = 12,
    DEBUG_ANIM_SPRITE_STUDIO = 13,
    NONE = 14,
};
