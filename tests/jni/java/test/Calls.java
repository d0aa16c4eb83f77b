package test;

import java.util.Arrays;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;
import java.util.stream.Collectors;

/** What has reached the Java side, in order. */
public final class Calls {
    private static final BlockingQueue<String> noted = new LinkedBlockingQueue<>();

    public static void note(Object... words) {
        noted.add(Arrays.stream(words).map(String::valueOf).collect(Collectors.joining(" ")));
    }

    /** For the probe's own findings. */
    static void report(String line) { note(line); }

    /** Exactly these have arrived since the last time. */
    static void expect(String... lines) throws InterruptedException {
        for (String line : lines) same(line, noted.poll(20, TimeUnit.SECONDS));
        same(null, noted.poll());
    }

    static void same(Object expected, Object actual) {
        if (!java.util.Objects.equals(expected, actual)) throw new AssertionError(actual + " instead of " + expected);
    }
}
