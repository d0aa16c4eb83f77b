package util.share.file;

public final class PhotoInterface {
    static void saveImageToPhotosAlbum(String path) throws java.io.IOException {
        if (path.equals("full")) throw new java.io.IOException("no room");
    }
}
