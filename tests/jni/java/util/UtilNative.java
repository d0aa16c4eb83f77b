package util;

import test.Calls;

public final class UtilNative {
    static void clipbordCopy(String text) { Calls.note("copy", text); }
}
