package javax.microedition.lcdui;

public class Gauge extends Item {
    public Gauge(String label, boolean interactive, int maxValue, int initialValue) {
    }
}
