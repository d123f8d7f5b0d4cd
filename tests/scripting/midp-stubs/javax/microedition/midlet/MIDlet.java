package javax.microedition.midlet;

public abstract class MIDlet {
    boolean destroyed;

    protected MIDlet() {
    }

    protected abstract void startApp() throws MIDletStateChangeException;

    protected abstract void pauseApp();

    protected abstract void destroyApp(boolean unconditional) throws MIDletStateChangeException;

    /** Tells the phone that the MIDlet has ended; the phone calls no destroyApp after it. */
    public final void notifyDestroyed() {
        destroyed = true;
    }
}
