package javax.microedition.lcdui;

public class ImageItem extends Item {
    private final Image image;
    private final String altText;

    /** @throws IllegalArgumentException if layout is not a combination of layout directives */
    public ImageItem(String label, Image img, int layout, String altText) {
        super(label);
        setLayout(layout);
        this.image = img;
        this.altText = altText;
    }

    public Image getImage() {
        return image;
    }

    public String getAltText() {
        return altText;
    }
}
