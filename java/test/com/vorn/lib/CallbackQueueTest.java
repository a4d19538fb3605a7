package com.vorn.lib;

import static org.junit.Assert.assertEquals;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.Test;

public class CallbackQueueTest {
    private final Recorder recorder = new Recorder();
    private final CallbackQueue queue = new CallbackQueue(recorder, "test-callbacks");

    @Test
    public void SendsInPostingOrderOnItsOwnThreadAndIsIdleOnlyOnceAllAreSent() {
        List<String> expected = new ArrayList<>();
        for (int i = 0; i < 200; ++i) {
            queue.Post("OnShowInterAds", Integer.toString(i));
            expected.add("VornSdkHelper.OnShowInterAds(" + i + ")");
        }
        queue.PostDeepLink("gunsim://referral/AB12");
        expected.add("link(gunsim://referral/AB12)");
        queue.AwaitIdle();
        assertEquals(expected, recorder.Take());
        for (String thread : recorder.threads) {
            assertEquals("test-callbacks", thread);
        }
    }

    @Test
    public void AFailedSendDoesNotStopTheOnesAfterIt() {
        recorder.failOn = "OnVideoAdFailed";
        queue.Post("OnVideoAdFailed", "x");
        queue.Post("OnNetworkLost", "");
        queue.AwaitIdle();
        assertEquals(Arrays.asList("VornSdkHelper.OnNetworkLost()"), recorder.Take());
    }

    @Test
    public void IdleWithNothingPosted() {
        queue.AwaitIdle();
        assertEquals(new ArrayList<String>(), recorder.Take());
    }

    @Test
    public void PostsFromManyThreadsAllArrive() throws InterruptedException {
        Thread[] posters = new Thread[4];
        for (int t = 0; t < posters.length; ++t) {
            final int id = t;
            posters[t] = new Thread(() -> {
                for (int i = 0; i < 50; ++i) {
                    queue.Post("OnNetworkAvailable", id + "/" + i);
                }
            });
            posters[t].start();
        }
        for (Thread poster : posters) {
            poster.join();
        }
        queue.AwaitIdle();
        List<String> sent = recorder.Take();
        assertEquals(200, sent.size());
        // Each poster's own callbacks keep their order.
        for (int t = 0; t < posters.length; ++t) {
            int next = 0;
            for (String line : sent) {
                if (line.startsWith("VornSdkHelper.OnNetworkAvailable(" + t + "/")) {
                    assertEquals("VornSdkHelper.OnNetworkAvailable(" + t + "/" + next + ")", line);
                    ++next;
                }
            }
            assertEquals(50, next);
        }
    }
}
