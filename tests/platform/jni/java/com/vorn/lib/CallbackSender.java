package com.vorn.lib;

/** Threads for the test: a callback sent from a Java thread, as the Android layer sends them. */
public final class CallbackSender {
    private CallbackSender() {}

    public static void SendFromNewThread(String objectName, String methodName, String text) {
        new Thread(() -> NativeMessages.Send(objectName, methodName, text), "callback-sender")
            .start();
    }

    /** Returns once the thread has handed the callback over. */
    public static void SendFromNewThreadAndWait(String objectName, String methodName, String text)
        throws InterruptedException {
        Thread thread =
            new Thread(() -> NativeMessages.Send(objectName, methodName, text), "callback-sender");
        thread.start();
        thread.join();
    }

    /** Returns once the thread has handed the link over. */
    public static void OpenDeepLinkFromNewThreadAndWait(String url) throws InterruptedException {
        Thread thread = new Thread(() -> NativeMessages.OpenDeepLink(url), "link-sender");
        thread.start();
        thread.join();
    }

    /** Queued for the app's callback thread; returns at once. */
    public static void PostToAppQueue(String methodName, String text) {
        CallbackQueue.App().Post(methodName, text);
    }

    public static boolean IsThreadAlive(String name) {
        return Thread.getAllStackTraces().keySet().stream().anyMatch(t -> t.getName().equals(name));
    }
}
