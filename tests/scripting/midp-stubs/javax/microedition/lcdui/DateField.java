package javax.microedition.lcdui;

import java.util.TimeZone;

public class DateField extends Item {
    public static final int DATE = 1;
    public static final int TIME = 2;
    public static final int DATE_TIME = 3;

    private final int mode;
    final TimeZone timeZone;

    public DateField(String label, int mode) {
        this(label, mode, null);
    }

    /**
     * A null time zone stands for the phone's own.
     * @throws IllegalArgumentException if mode is not DATE, TIME or DATE_TIME
     */
    public DateField(String label, int mode, TimeZone timeZone) {
        super(label);
        if (mode != DATE && mode != TIME && mode != DATE_TIME) {
            throw new IllegalArgumentException("input mode " + mode);
        }
        this.mode = mode;
        this.timeZone = timeZone == null ? TimeZone.getDefault() : timeZone;
    }

    public int getInputMode() {
        return mode;
    }
}
