package util.share.twitter;

import test.Calls;

public final class TwitterInterface {
    public static native String finishTweet();

    static void authorize() { Calls.note("authorize", Thread.currentThread().isDaemon() ? "own thread" : "main thread"); }
    static boolean getAuthorized() { return true; }
    static void request(String path, String text) { Calls.note("tweet", path, text); }
}
