package test;

import static test.Calls.expect;
import static test.Calls.same;

import app.mewlark.AppActivity;
import java.nio.file.Files;
import java.nio.file.Path;
import util.noah.NoahInterface;
import util.purchase.PurchaseInterface;
import util.share.facebook.FacebookInterface;
import util.share.twitter.TwitterInterface;
import util.tapjoy.TapjoyInterface;

/** Runs the game's library in this VM and talks to it in both directions. */
public final class JniTest {
    /** Runs one of the steps of Probe.cpp. */
    private static native void probe(String step);

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        System.load(arguments[1]);
        Path profile = Path.of(arguments[3]);
        same(true, AppActivity.nativeLaunch(arguments[2], profile.toString()));
        probe("prepare");
        frames();

        probe("send");
        expect("copy ひきつぎ🐈", "tweet 写真.jpg みて😻", "purchase こばん YEN 120.5", "music res/Sound/Bgm/bgm01.ogg true",
               "review");
        probe("receive");
        expect("2 [] [商品😺] true [2, 0, 255] 0.25");
        probe("fail");
        expect("photo 1", "photo 0", "[] false");
        probe("authorize");
        expect("authorize own thread");

        // Nothing that another thread reports takes effect before the main thread's next frame.
        probe("purchase");
        frames();
        expect("buy goods 端末🐾1");
        onSecondThread(() -> {
            same("端末🐾1", PurchaseInterface.getNativeUserId());
            same(false, PurchaseInterface.getNativeAdvertising().isEmpty());
            for (String answer : new String[] {PurchaseInterface.nativePurchaseCallback(7), FacebookInterface.finishPost(),
                                               TwitterInterface.finishTweet(), NoahInterface.doneReview(),
                                               TapjoyInterface.initTapjoy("app context"), AppActivity.logoutTime(),
                                               AppActivity.loginTime()}) {
                same("OK", answer);
            }
        });
        expect();
        same(false, Files.exists(profile.resolve("neko2.zip")));
        frames();
        expect("facebook 1", "Twitterに投稿しました。", "connect app context 60", "購入エラーが発生しました。");
        same(true, Files.exists(profile.resolve("neko2.zip")));

        probe("advertise");
        frames();
        expect("placement wall context offerwall", "placement video context play_video");

        AppActivity.nativePause();
        expect("cancel 5000", "notify 1209600 5000");
        AppActivity.nativeResume();
        AppActivity.nativeDestroy();
    }

    private static void frames() {
        for (int frame = 0; frame < 15; ++frame) AppActivity.nativeUpdate(1f / 60);
    }

    private static void onSecondThread(Runnable calls) throws Exception {
        var task = new java.util.concurrent.FutureTask<Void>(calls, null);
        new Thread(task).start();
        task.get();
    }
}
