package com.vorn.lib;

import java.net.NetworkInterface;
import java.net.SocketException;
import java.util.Collections;

/**
 * The machine's network as the phone's connectivity callbacks report it: online while any
 * interface other than loopback is up with an address. It is read once at start, so the first
 * answer is there at once, then every few seconds on a thread of its own.
 */
final class DesktopNetwork {
    private static final long POLL_MILLIS = 3000;

    private final NetworkState state;

    private DesktopNetwork(NetworkState state) {
        this.state = state;
    }

    static DesktopNetwork Start(String fixed, NetworkState state) {
        DesktopNetwork network = new DesktopNetwork(state);
        if (fixed.equals("online") || fixed.equals("offline")) {
            state.Update(fixed.equals("online"));
            return network;
        }
        state.Update(InterfacesUp());
        Thread poll = new Thread(network::PollForever, "vorn-network");
        poll.setDaemon(true);
        poll.start();
        return network;
    }

    boolean IsOnline() {
        return state.IsOnline();
    }

    private void PollForever() {
        while (true) {
            try {
                Thread.sleep(POLL_MILLIS);
            } catch (InterruptedException e) {
                return;
            }
            state.Update(InterfacesUp());
        }
    }

    private static boolean InterfacesUp() {
        try {
            for (NetworkInterface face : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (face.isUp() && !face.isLoopback() && face.getInetAddresses().hasMoreElements()) {
                    return true;
                }
            }
        } catch (SocketException e) {
            System.err.println("vorn: cannot read the network interfaces: " + e.getMessage());
        }
        return false;
    }
}
