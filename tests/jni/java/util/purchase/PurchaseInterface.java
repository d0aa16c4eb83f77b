package util.purchase;

import test.Calls;

public final class PurchaseInterface {
    public static native String nativePurchaseCallback(int result);
    public static native String getNativeUserId();
    public static native String getNativeAdvertising();

    static void productRequestStart(String productId, String deviceId) { Calls.note("buy", productId, deviceId); }
    static int getNotificationCount() { return 2; }
    static String getNotification(int index) { return index == 0 ? null : "商品😺"; }
    static String getTransactionNotificationRecipt(int index) { throw new IllegalStateException(); }
}
