package util.audio;

import test.Calls;

public final class AudioHelper {
    static float getEffectsVolume() { return 0.25f; }
    static void playBackgroundMusic(String path, boolean loop) { Calls.note("music", path, loop); }
}
