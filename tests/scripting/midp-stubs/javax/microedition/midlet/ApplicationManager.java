package javax.microedition.midlet;

/** Not part of MIDP: starts MIDlets as a phone does and tells whether they have ended. */
public final class ApplicationManager {
    private ApplicationManager() {
    }

    public static void start(MIDlet midlet) throws MIDletStateChangeException {
        midlet.startApp();
    }

    public static boolean hasEnded(MIDlet midlet) {
        return midlet.destroyed;
    }
}
