package com.vorn.lib;

import static org.junit.Assert.assertEquals;

import org.junit.Test;

public class RequestCodesTest {
    @Test
    public void CodesTravelInDecimalAndAreNamedByWhatAskedForThem() {
        assertEquals("101", RequestCodes.Text(RequestCodes.RELOAD));
        assertEquals("-1", RequestCodes.Text(-1));
        assertEquals("a reload", RequestCodes.DescribeInterstitial(101));
        assertEquals("the mode view", RequestCodes.DescribeInterstitial(9999));
        assertEquals("a view", RequestCodes.DescribeInterstitial(1991));
        assertEquals("a view", RequestCodes.DescribeInterstitial(1992));
        assertEquals("an unknown request", RequestCodes.DescribeInterstitial(5));
        assertEquals("unlocking gun 11", RequestCodes.DescribeRewardedVideo(111));
        assertEquals("an unknown request", RequestCodes.DescribeRewardedVideo(100));
        assertEquals("an unknown request", RequestCodes.DescribeRewardedVideo(-3));
    }
}
