package com.vorn.lib;

import static org.junit.Assert.assertEquals;

import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import org.junit.AfterClass;
import org.junit.BeforeClass;
import org.junit.Test;

/**
 * The desktop has no vibrator: the layer says in its log what a phone would have done, which is
 * how the app's traces tell a pistol's short buzz from a rifle's long one.
 */
public class DesktopVibrationTest {
    private static final String PREFIX = "Java AndroidBridge (desktop): ";

    @BeforeClass
    public static void FixTheNetwork() {
        // No interfaces read and no thread polling them while the layer is loaded.
        System.setProperty(AndroidBridge.NETWORK_PROPERTY, "offline");
    }

    @AfterClass
    public static void StopLogging() {
        System.clearProperty(AndroidBridge.LOG_PROPERTY);
    }

    private static String Printed(boolean logging, Runnable call) {
        System.setProperty(AndroidBridge.LOG_PROPERTY, Boolean.toString(logging));
        PrintStream out = System.out;
        ByteArrayOutputStream printed = new ByteArrayOutputStream();
        System.setOut(new PrintStream(printed, true));
        try {
            call.run();
        } finally {
            System.setOut(out);
        }
        return new String(printed.toByteArray(), StandardCharsets.UTF_8);
    }

    @Test
    public void EachVibrationIsLoggedWithTheLengthItWasGiven() {
        int[] lengths = {1, 18, 35, 120, 400};
        for (int length : lengths) {
            assertEquals("length " + length, PREFIX + "vibrates for " + length + " ms\n",
                         Printed(true, () -> AndroidBridge.VibrateFor(length)));
        }
        assertEquals(PREFIX + "vibrates\n", Printed(true, AndroidBridge::Vibrate));
    }

    @Test
    public void NothingIsPrintedWithTheLogOff() {
        assertEquals("", Printed(false, () -> AndroidBridge.VibrateFor(35)));
        assertEquals("", Printed(false, AndroidBridge::Vibrate));
    }
}
