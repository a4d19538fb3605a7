package com.vorn.lib;

/**
 * Tells the app when the network comes or goes: the first state seen is reported, and after it
 * only changes, however often the platform reports the same state again.
 */
public final class NetworkState {
    private final AppCallbacks callbacks;
    private Boolean online;

    public NetworkState(AppCallbacks callbacks) {
        this.callbacks = callbacks;
    }

    public synchronized void Update(boolean nowOnline) {
        if (online != null && online == nowOnline) {
            return;
        }
        online = nowOnline;
        if (nowOnline) {
            callbacks.NetworkAvailable();
        } else {
            callbacks.NetworkLost();
        }
    }

    /** False until a state was seen. */
    public synchronized boolean IsOnline() {
        return online != null && online;
    }
}
