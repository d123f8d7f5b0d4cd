package javax.microedition.lcdui;

public class Ticker {
    public Ticker(String str) {
    }
}
