package javax.microedition.lcdui;

import java.io.IOException;

public class Image {
    private Image() {
    }

    public static Image createImage(String name) throws IOException {
        return null;
    }
}
