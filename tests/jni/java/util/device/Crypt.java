package util.device;

public final class Crypt {
    static byte[] crypt(int mode, byte[] data, String key, String iv) { return new byte[] {data[1], 0, data[0]}; }
}
