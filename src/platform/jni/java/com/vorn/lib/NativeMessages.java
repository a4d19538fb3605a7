package com.vorn.lib;

/** The way back from the Java layer into the app: named callbacks carrying one text, and links. */
public final class NativeMessages {
    private NativeMessages() {}

    /** May be called from any thread; the app delivers the callback on its main thread. */
    public static native void Send(String objectName, String methodName, String text);

    /** A link that reached the running app; any thread, delivered on the app's main thread. */
    public static native void OpenDeepLink(String url);
}
