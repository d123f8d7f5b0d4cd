package javax.microedition.lcdui;

public abstract class Item {
    public static final int LAYOUT_DEFAULT = 0;
    public static final int LAYOUT_LEFT = 1;
    public static final int LAYOUT_RIGHT = 2;
    public static final int LAYOUT_CENTER = 3;
    public static final int LAYOUT_TOP = 0x10;
    public static final int LAYOUT_BOTTOM = 0x20;
    public static final int LAYOUT_VCENTER = 0x30;
    public static final int LAYOUT_NEWLINE_BEFORE = 0x100;
    public static final int LAYOUT_NEWLINE_AFTER = 0x200;
    public static final int LAYOUT_SHRINK = 0x400;
    public static final int LAYOUT_EXPAND = 0x800;
    public static final int LAYOUT_VSHRINK = 0x1000;
    public static final int LAYOUT_VEXPAND = 0x2000;
    public static final int LAYOUT_2 = 0x4000;

    // Every bit that some layout directive uses.
    private static final int LAYOUT_BITS = LAYOUT_CENTER | LAYOUT_VCENTER | LAYOUT_NEWLINE_BEFORE
            | LAYOUT_NEWLINE_AFTER | LAYOUT_SHRINK | LAYOUT_EXPAND | LAYOUT_VSHRINK | LAYOUT_VEXPAND | LAYOUT_2;

    private final String label;
    private int layout = LAYOUT_DEFAULT;
    // The Form holding the item; an item belongs to one container at a time.
    Form owner;

    Item(String label) {
        this.label = label;
    }

    public String getLabel() {
        return label;
    }

    public int getLayout() {
        return layout;
    }

    /** @throws IllegalArgumentException if layout is not a combination of layout directives */
    public void setLayout(int layout) {
        if ((layout & ~LAYOUT_BITS) != 0) {
            throw new IllegalArgumentException("layout " + layout + " is no combination of layout directives");
        }
        this.layout = layout;
    }
}
