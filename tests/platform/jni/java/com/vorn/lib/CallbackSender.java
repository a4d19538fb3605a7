package com.vorn.lib;

/** Threads for the test: a callback sent from a Java thread, as the Android layer sends them. */
public final class CallbackSender {
    private CallbackSender() {}

    public static void SendFromNewThread(String objectName, String methodName, String text) {
        new Thread(() -> NativeMessages.Send(objectName, methodName, text), "callback-sender")
            .start();
    }

    public static boolean IsThreadAlive(String name) {
        return Thread.getAllStackTraces().keySet().stream().anyMatch(t -> t.getName().equals(name));
    }
}
