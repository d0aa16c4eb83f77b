package app.mewlark;

import test.Calls;

public final class AppActivity {
    public static native boolean nativeLaunch(String assets, String files);
    public static native boolean nativeUpdate(float seconds);
    public static native void nativePause();
    public static native void nativeResume();
    public static native void nativeDestroy();
    public static native String loginTime();
    public static native String logoutTime();

    static void showLocalNotification(String text, int delay, int id) { Calls.note("notify", delay, id); }
    static void cancelLocalNotification(int id) { Calls.note("cancel", id); }
}
