package javax.microedition.lcdui;

public class Gauge extends Item {
    public static final int INDEFINITE = -1;
    public static final int CONTINUOUS_IDLE = 0;
    public static final int INCREMENTAL_IDLE = 1;
    public static final int CONTINUOUS_RUNNING = 2;
    public static final int INCREMENTAL_UPDATING = 3;

    private final boolean interactive;
    private final int maxValue;
    private final int value;

    /**
     * A value below zero becomes zero and one above the maximum the maximum.
     * @throws IllegalArgumentException if maxValue is not positive for an interactive gauge, or neither
     *     positive nor INDEFINITE for a non-interactive one, or if an indefinite gauge's initialValue is
     *     not one of CONTINUOUS_IDLE, INCREMENTAL_IDLE, CONTINUOUS_RUNNING and INCREMENTAL_UPDATING
     */
    public Gauge(String label, boolean interactive, int maxValue, int initialValue) {
        super(label);
        if (maxValue == INDEFINITE && !interactive) {
            if (initialValue < CONTINUOUS_IDLE || initialValue > INCREMENTAL_UPDATING) {
                throw new IllegalArgumentException("state " + initialValue + " of an indefinite gauge");
            }
            value = initialValue;
        } else {
            if (maxValue <= 0) {
                throw new IllegalArgumentException("maximum value " + maxValue);
            }
            value = Math.max(0, Math.min(initialValue, maxValue));
        }
        this.interactive = interactive;
        this.maxValue = maxValue;
    }

    public boolean isInteractive() {
        return interactive;
    }

    public int getMaxValue() {
        return maxValue;
    }

    public int getValue() {
        return value;
    }
}
