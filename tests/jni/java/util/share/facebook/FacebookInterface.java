package util.share.facebook;

public final class FacebookInterface {
    public static native String finishPost();
}
