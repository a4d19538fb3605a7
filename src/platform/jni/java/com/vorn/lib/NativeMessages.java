package com.vorn.lib;

/** The way back from the Java layer into the app: one named callback carrying one text. */
public final class NativeMessages {
    private NativeMessages() {}

    /** May be called from any thread; the app delivers the callback on its main thread. */
    public static native void Send(String objectName, String methodName, String text);
}
