package util.noah;

import test.Calls;

public final class NoahInterface {
    public static native String doneReview();

    static void showReview() { Calls.note("review"); }
}
