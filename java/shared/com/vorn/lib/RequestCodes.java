package com.vorn.lib;

/**
 * The request codes the app gives its advertisements, shared with its ads helper: an answer
 * carries the code back in decimal so that the app runs the action it stored under it.
 */
public final class RequestCodes {
    public static final int DEFAULT = 9999;
    public static final int VIEW_1 = 1991;
    public static final int VIEW_2 = 1992;
    public static final int RELOAD = 101;
    /** A rewarded video that unlocks a gun asks with this plus the gun's id. */
    public static final int UNLOCK_GUN = 100;

    private RequestCodes() {}

    /** The code as the app reads it back. */
    public static String Text(int code) {
        return Integer.toString(code);
    }

    /** What an interstitial with this code was asked for, for the log. */
    public static String DescribeInterstitial(int code) {
        switch (code) {
            case DEFAULT:
                return "the mode view";
            case VIEW_1:
            case VIEW_2:
                return "a view";
            case RELOAD:
                return "a reload";
            default:
                return "an unknown request";
        }
    }

    /** What a rewarded video with this code was asked for, for the log. */
    public static String DescribeRewardedVideo(int code) {
        if (code > UNLOCK_GUN) {
            return "unlocking gun " + (code - UNLOCK_GUN);
        }
        return "an unknown request";
    }
}
