package util.tapjoy;

import test.Calls;

public final class TapjoySdk {
    public static native void listenerCall(String name, int placement);

    static boolean connect(Object context, String key) {
        Calls.note("connect", context, key.length());
        listenerCall("onConnectSuccess", 0);
        return true;
    }

    static int createPlacement(Object context, String name) {
        Calls.note("placement", context, name);
        return 5;
    }

    static void trackPurchase(String product, String currency, double price, String campaign) {
        Calls.note("purchase", product, currency, price);
    }
}
