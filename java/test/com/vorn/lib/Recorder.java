package com.vorn.lib;

import java.util.ArrayList;
import java.util.List;

/** What a queue handed to the app, as "object.method(text)" or "link(url)", with the threads. */
final class Recorder implements CallbackQueue.Sender {
    final List<String> sent = new ArrayList<>();
    final List<String> threads = new ArrayList<>();
    String failOn;

    @Override
    public synchronized void Send(String objectName, String methodName, String text) {
        threads.add(Thread.currentThread().getName());
        if (methodName.equals(failOn)) {
            throw new IllegalStateException("the app's half is not there");
        }
        sent.add(objectName + "." + methodName + "(" + text + ")");
    }

    @Override
    public synchronized void OpenDeepLink(String url) {
        threads.add(Thread.currentThread().getName());
        sent.add("link(" + url + ")");
    }

    synchronized List<String> Take() {
        List<String> taken = new ArrayList<>(sent);
        sent.clear();
        return taken;
    }
}
