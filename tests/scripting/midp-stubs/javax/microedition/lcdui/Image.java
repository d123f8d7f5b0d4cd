package javax.microedition.lcdui;

import java.io.IOException;
import java.io.InputStream;
import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;

public class Image {
    private static final byte[] PNG_SIGNATURE = {(byte) 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    // How often each name was asked for, for ScreenInspector.
    static final Map<String, Integer> loads = new HashMap<String, Integer>();

    private final String name;

    private Image(String name) {
        this.name = name;
    }

    /**
     * Reads a picture from the application's resources, as Class.getResourceAsStream finds them.
     * @throws NullPointerException if name is null
     * @throws IOException if the resource does not exist or holds no PNG picture
     */
    public static Image createImage(String name) throws IOException {
        if (name == null) {
            throw new NullPointerException("name");
        }
        Integer before = loads.get(name);
        loads.put(name, Integer.valueOf(before == null ? 1 : before.intValue() + 1));
        InputStream in = Image.class.getResourceAsStream(name);
        if (in == null) {
            throw new IOException("no resource " + name);
        }
        try {
            byte[] start = new byte[PNG_SIGNATURE.length];
            int read = 0;
            while (read < start.length) {
                int n = in.read(start, read, start.length - read);
                if (n < 0) {
                    break;
                }
                read += n;
            }
            if (!Arrays.equals(start, PNG_SIGNATURE)) {
                throw new IOException(name + " holds no PNG picture");
            }
        } finally {
            in.close();
        }
        return new Image(name);
    }

    public String toString() {
        return "Image " + name;
    }
}
