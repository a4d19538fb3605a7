package com.vorn.lib;

import static org.junit.Assert.assertEquals;

import java.util.Arrays;
import java.util.function.Consumer;
import org.junit.Test;

public class AppCallbacksTest {
    private static final class Case {
        final Consumer<AppCallbacks> send;
        final String received;

        Case(Consumer<AppCallbacks> send, String received) {
            this.send = send;
            this.received = received;
        }
    }

    @Test
    public void EachCallbackCarriesTheTextTheAppReads() {
        Case[] cases = {
            new Case(c -> c.InterstitialDone(RequestCodes.RELOAD), "OnShowInterAds(101)"),
            new Case(c -> c.InterstitialDone(RequestCodes.DEFAULT), "OnShowInterAds(9999)"),
            new Case(c -> c.InterstitialDone(-7), "OnShowInterAds(-7)"),
            new Case(c -> c.InterstitialDone(Integer.MIN_VALUE),
                     "OnShowInterAds(-2147483648)"),
            new Case(c -> c.VideoRewarded(RequestCodes.UNLOCK_GUN + 11),
                     "OnVideoRewardedWithCode(111)"),
            new Case(c -> c.VideoFailed("no fill"), "OnVideoAdFailed(no fill)"),
            new Case(c -> c.VideoFailed(null), "OnVideoAdFailed()"),
            new Case(AppCallbacks::NetworkAvailable, "OnNetworkAvailable()"),
            new Case(AppCallbacks::NetworkLost, "OnNetworkLost()"),
            new Case(AppCallbacks::CameraPermissionGranted, "OnCameraPermissionGranted()"),
            new Case(c -> c.CameraPermissionDenied(true), "OnCameraPermissionDenied(ShowAlert)"),
            new Case(c -> c.CameraPermissionDenied(false), "OnCameraPermissionDenied()"),
            new Case(c -> c.ReferralData("AB12", "https://x/r?c=\"1\""),
                     "OnGetRefDataSuccess({\"code\":\"AB12\",\"link\":\"https://x/r?c=\\\"1\\\"\"})"),
        };
        Recorder recorder = new Recorder();
        CallbackQueue queue = new CallbackQueue(recorder, "test-callbacks");
        AppCallbacks callbacks = new AppCallbacks(queue);
        for (int i = 0; i < cases.length; ++i) {
            cases[i].send.accept(callbacks);
            queue.AwaitIdle();
            assertEquals("case " + i, Arrays.asList("VornSdkHelper." + cases[i].received),
                         recorder.Take());
        }
        callbacks.DeepLink("gunsim://referral/AB12");
        queue.AwaitIdle();
        assertEquals(Arrays.asList("link(gunsim://referral/AB12)"), recorder.Take());
    }

    @Test
    public void TheNetworkIsReportedFirstAndThenOnlyWhenItChanges() {
        Recorder recorder = new Recorder();
        CallbackQueue queue = new CallbackQueue(recorder, "test-callbacks");
        NetworkState state = new NetworkState(new AppCallbacks(queue));
        assertEquals(false, state.IsOnline());
        boolean[] updates = {true, true, false, false, false, true};
        for (boolean online : updates) {
            state.Update(online);
        }
        queue.AwaitIdle();
        assertEquals(Arrays.asList("VornSdkHelper.OnNetworkAvailable()",
                                   "VornSdkHelper.OnNetworkLost()",
                                   "VornSdkHelper.OnNetworkAvailable()"),
                     recorder.Take());
        assertEquals(true, state.IsOnline());

        NetworkState offline = new NetworkState(new AppCallbacks(queue));
        offline.Update(false);
        queue.AwaitIdle();
        assertEquals(Arrays.asList("VornSdkHelper.OnNetworkLost()"), recorder.Take());
    }
}
