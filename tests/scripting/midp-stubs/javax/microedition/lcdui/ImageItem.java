package javax.microedition.lcdui;

public class ImageItem extends Item {
    public ImageItem(String label, Image img, int layout, String altText) {
    }
}
