package javax.microedition.lcdui;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TimeZone;

/**
 * Not part of MIDP: lets a test see and use what the phone would show, the commands of a screen
 * and the values that MIDP offers no getter for.
 */
public final class ScreenInspector {
    private ScreenInspector() {
    }

    public static List<Command> commands(Displayable displayable) {
        return new ArrayList<Command>(displayable.commands);
    }

    /** Chooses the command as the user would: its screen's listener hears of it, if there is one. */
    public static void choose(Displayable displayable, Command command) {
        if (!displayable.commands.contains(command)) {
            throw new IllegalArgumentException("the screen does not show " + command.getLabel());
        }
        if (displayable.listener != null) {
            displayable.listener.commandAction(command, displayable);
        }
    }

    public static boolean hasCommandListener(Displayable displayable) {
        return displayable.listener != null;
    }

    public static ItemStateListener itemStateListener(Form form) {
        return form.itemStateListener;
    }

    public static int choiceType(ChoiceGroup choiceGroup) {
        return choiceGroup.choiceType;
    }

    public static TimeZone timeZone(DateField dateField) {
        return dateField.timeZone;
    }

    /** How often Image.createImage was called for each name since the last call of this method. */
    public static Map<String, Integer> takeImageLoads() {
        Map<String, Integer> loads = new HashMap<String, Integer>(Image.loads);
        Image.loads.clear();
        return loads;
    }
}
