package util.device;

public final class UUIDUtil {
    static String generateUUID() { return "端末🐾1"; }
}
