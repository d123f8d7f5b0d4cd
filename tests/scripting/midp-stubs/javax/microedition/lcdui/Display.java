package javax.microedition.lcdui;

import java.util.IdentityHashMap;
import java.util.Map;
import javax.microedition.midlet.MIDlet;

public class Display {
    private static final Map<MIDlet, Display> displays = new IdentityHashMap<MIDlet, Display>();

    private Displayable current;

    private Display() {
    }

    /** The one Display of the MIDlet. @throws NullPointerException if m is null */
    public static synchronized Display getDisplay(MIDlet m) {
        if (m == null) {
            throw new NullPointerException("m");
        }
        Display display = displays.get(m);
        if (display == null) {
            display = new Display();
            displays.put(m, display);
        }
        return display;
    }

    public Displayable getCurrent() {
        return current;
    }

    /** null leaves the screen as it is. */
    public void setCurrent(Displayable nextDisplayable) {
        if (nextDisplayable != null) {
            current = nextDisplayable;
        }
    }
}
