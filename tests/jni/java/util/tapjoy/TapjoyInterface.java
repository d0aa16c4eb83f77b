package util.tapjoy;

public final class TapjoyInterface {
    public static native String initTapjoy(Object context);
    public static native String showWall(Object context);
    public static native String showVideo(Object context);

    static void showWallAndroid() { showWall("wall context"); }
    static void showVideoAndroid() { showVideo("video context"); }
}
