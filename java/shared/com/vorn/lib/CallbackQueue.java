package com.vorn.lib;

import java.util.ArrayDeque;

/**
 * The Java layer's answers to the app, sent one after another on a thread of their own, as the
 * phone's SDKs answer from theirs. The app's side only queues what arrives, so a send never
 * waits on the app.
 */
public final class CallbackQueue {
    /** Where a callback goes; NativeMessages in the app, a recorder in the tests. */
    public interface Sender {
        void Send(String objectName, String methodName, String text);

        void OpenDeepLink(String url);
    }

    /** The name of the app's object that receives every callback. */
    public static final String RECEIVER = "VornSdkHelper";

    private static final class Native implements Sender {
        @Override
        public void Send(String objectName, String methodName, String text) {
            NativeMessages.Send(objectName, methodName, text);
        }

        @Override
        public void OpenDeepLink(String url) {
            NativeMessages.OpenDeepLink(url);
        }
    }

    private static final CallbackQueue APP = new CallbackQueue(new Native(), "vorn-callbacks");

    private final Sender sender;
    private final ArrayDeque<Runnable> pending = new ArrayDeque<>();
    private boolean sending;

    public CallbackQueue(Sender sender, String threadName) {
        this.sender = sender;
        Thread thread = new Thread(this::SendForever, threadName);
        thread.setDaemon(true);
        thread.start();
    }

    /** The queue to the app, over NativeMessages. */
    public static CallbackQueue App() {
        return APP;
    }

    /**
     * Returns once every callback posted to the app's queue before the call has been handed to
     * the app. A run on virtual time calls it each frame, so that an answer lands in a frame of
     * its own choosing, not whenever the thread got to it.
     */
    public static void AwaitAppIdle() {
        APP.AwaitIdle();
    }

    /** A callback to the receiver's method with one text. */
    public void Post(String methodName, String text) {
        Enqueue(() -> sender.Send(RECEIVER, methodName, text));
    }

    /** A link that reached the running app. */
    public void PostDeepLink(String url) {
        Enqueue(() -> sender.OpenDeepLink(url));
    }

    public synchronized void AwaitIdle() {
        boolean interrupted = false;
        while (sending || !pending.isEmpty()) {
            try {
                wait();
            } catch (InterruptedException e) {
                interrupted = true;
            }
        }
        if (interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    private synchronized void Enqueue(Runnable send) {
        pending.add(send);
        notifyAll();
    }

    private void SendForever() {
        while (true) {
            Runnable send;
            synchronized (this) {
                sending = false;
                notifyAll();
                while (pending.isEmpty()) {
                    try {
                        wait();
                    } catch (InterruptedException e) {
                        // A daemon thread that lives as long as the process: nothing asks it to
                        // stop.
                    }
                }
                send = pending.poll();
                sending = true;
            }
            // One failed send (the app's half not loaded yet) must not stop the later ones.
            try {
                send.run();
            } catch (RuntimeException | LinkageError e) {
                System.err.println("vorn: a callback to the app failed: " + e);
            }
        }
    }
}
