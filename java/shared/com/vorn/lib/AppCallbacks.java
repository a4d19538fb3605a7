package com.vorn.lib;

/** The callbacks the Java layer sends the app, with the texts the app reads from them. */
public final class AppCallbacks {
    public static final String SHOW_ALERT = "ShowAlert";

    private final CallbackQueue queue;

    public AppCallbacks(CallbackQueue queue) {
        this.queue = queue;
    }

    /** An interstitial was shown and closed. */
    public void InterstitialDone(int requestCode) {
        queue.Post("OnShowInterAds", RequestCodes.Text(requestCode));
    }

    /** The reward of a rewarded video was earned. */
    public void VideoRewarded(int requestCode) {
        queue.Post("OnVideoRewardedWithCode", RequestCodes.Text(requestCode));
    }

    public void VideoFailed(String reason) {
        queue.Post("OnVideoAdFailed", reason == null ? "" : reason);
    }

    public void NetworkAvailable() {
        queue.Post("OnNetworkAvailable", "");
    }

    public void NetworkLost() {
        queue.Post("OnNetworkLost", "");
    }

    public void CameraPermissionGranted() {
        queue.Post("OnCameraPermissionGranted", "");
    }

    /** With an alert, the app offers to open its settings page, where the user can still allow it. */
    public void CameraPermissionDenied(boolean showAlert) {
        queue.Post("OnCameraPermissionDenied", showAlert ? SHOW_ALERT : "");
    }

    /** Referral data as the app reads it: a JSON object with the members code and link. */
    public void ReferralData(String code, String link) {
        java.util.LinkedHashMap<String, String> data = new java.util.LinkedHashMap<>();
        data.put("code", code);
        data.put("link", link);
        queue.Post("OnGetRefDataSuccess", FlatJson.Write(data));
    }

    public void DeepLink(String url) {
        queue.PostDeepLink(url);
    }
}
