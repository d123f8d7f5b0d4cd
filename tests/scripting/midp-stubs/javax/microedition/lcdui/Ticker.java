package javax.microedition.lcdui;

public class Ticker {
    private final String string;

    /** @throws NullPointerException if str is null */
    public Ticker(String str) {
        if (str == null) {
            throw new NullPointerException("str");
        }
        string = str;
    }

    public String getString() {
        return string;
    }
}
