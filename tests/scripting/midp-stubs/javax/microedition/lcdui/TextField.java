package javax.microedition.lcdui;

public class TextField extends Item {
    public static final int ANY = 0;
    public static final int EMAILADDR = 1;
    public static final int NUMERIC = 2;
    public static final int PHONENUMBER = 3;
    public static final int URL = 4;
    public static final int DECIMAL = 5;
    public static final int PASSWORD = 0x10000;
    public static final int UNEDITABLE = 0x20000;
    public static final int SENSITIVE = 0x40000;
    public static final int NON_PREDICTIVE = 0x80000;
    public static final int INITIAL_CAPS_WORD = 0x100000;
    public static final int INITIAL_CAPS_SENTENCE = 0x200000;
    public static final int CONSTRAINT_MASK = 0xFFFF;

    private static final int MODIFIERS = PASSWORD | UNEDITABLE | SENSITIVE | NON_PREDICTIVE | INITIAL_CAPS_WORD
            | INITIAL_CAPS_SENTENCE;

    private final String text;
    private final int maxSize;
    private final int constraints;

    /**
     * A null text stands for the empty one.
     * @throws IllegalArgumentException if maxSize is zero or less, if constraints are invalid, if the text
     *     is illegal for the constraints, or if it is longer than maxSize
     */
    public TextField(String label, String text, int maxSize, int constraints) {
        super(label);
        if (maxSize <= 0) {
            throw new IllegalArgumentException("maximum size " + maxSize);
        }
        int mode = constraints & CONSTRAINT_MASK;
        if (mode > DECIMAL || (constraints & ~(CONSTRAINT_MASK | MODIFIERS)) != 0) {
            throw new IllegalArgumentException("constraints " + constraints);
        }
        String content = text == null ? "" : text;
        if (!fits(content, mode)) {
            throw new IllegalArgumentException("text \"" + content + "\" is illegal for constraints " + constraints);
        }
        if (content.length() > maxSize) {
            throw new IllegalArgumentException("text of " + content.length() + " characters, maximum size "
                    + maxSize);
        }
        this.text = content;
        this.maxSize = maxSize;
        this.constraints = constraints;
    }

    // NUMERIC holds an int, as Integer.parseInt reads it, with an optional minus sign; DECIMAL digits,
    // at most one period and an optional minus sign in front, at least one digit; the empty text fits
    // every mode. A PHONENUMBER holds digits with an optional leading plus, as the strictest phones
    // require: they refuse "*" and "#" too.
    private static boolean fits(String text, int mode) {
        if (text.isEmpty()) {
            return true;
        }
        if (mode == NUMERIC) {
            if (text.startsWith("+")) {
                return false;
            }
            try {
                Integer.parseInt(text);
                return true;
            } catch (NumberFormatException e) {
                return false;
            }
        }
        if (mode == DECIMAL) {
            return text.matches("-?(\\d+\\.?\\d*|\\.\\d+)");
        }
        if (mode == PHONENUMBER) {
            return text.matches("\\+?\\d+");
        }
        return true;
    }

    public String getString() {
        return text;
    }

    public int getMaxSize() {
        return maxSize;
    }

    public int getConstraints() {
        return constraints;
    }
}
