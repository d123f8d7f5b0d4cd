package javax.microedition.lcdui;

import java.util.ArrayList;
import java.util.List;

public abstract class Displayable {
    private final String title;
    private Ticker ticker;
    final List<Command> commands = new ArrayList<Command>();
    CommandListener listener;

    Displayable(String title) {
        this.title = title;
    }

    public String getTitle() {
        return title;
    }

    public Ticker getTicker() {
        return ticker;
    }

    public void setTicker(Ticker ticker) {
        this.ticker = ticker;
    }

    /** Adding a command that is there already has no effect. @throws NullPointerException if cmd is null */
    public void addCommand(Command cmd) {
        if (cmd == null) {
            throw new NullPointerException("cmd");
        }
        if (!commands.contains(cmd)) {
            commands.add(cmd);
        }
    }

    /** Replaces the listener; null removes it. */
    public void setCommandListener(CommandListener l) {
        listener = l;
    }
}
