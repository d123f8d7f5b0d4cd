package javax.microedition.lcdui;

public class ChoiceGroup extends Item implements Choice {
    final int choiceType;
    private final String[] strings;
    private final Image[] images;

    /** @throws IllegalArgumentException if choiceType is not EXCLUSIVE, MULTIPLE or POPUP */
    public ChoiceGroup(String label, int choiceType) {
        this(label, choiceType, new String[0], null);
    }

    /**
     * @throws IllegalArgumentException if choiceType is not EXCLUSIVE, MULTIPLE or POPUP, or if
     *     imageElements is not null and not as long as stringElements
     * @throws NullPointerException if stringElements or one of its elements is null
     */
    public ChoiceGroup(String label, int choiceType, String[] stringElements, Image[] imageElements) {
        super(label);
        if (choiceType != EXCLUSIVE && choiceType != MULTIPLE && choiceType != POPUP) {
            throw new IllegalArgumentException("choice type " + choiceType);
        }
        if (stringElements == null) {
            throw new NullPointerException("stringElements");
        }
        for (String element : stringElements) {
            if (element == null) {
                throw new NullPointerException("an element of stringElements");
            }
        }
        if (imageElements != null && imageElements.length != stringElements.length) {
            throw new IllegalArgumentException(imageElements.length + " images for " + stringElements.length
                    + " strings");
        }
        this.choiceType = choiceType;
        strings = stringElements.clone();
        images = imageElements == null ? new Image[strings.length] : imageElements.clone();
    }

    public int size() {
        return strings.length;
    }

    public String getString(int elementNum) {
        return strings[checked(elementNum)];
    }

    public Image getImage(int elementNum) {
        return images[checked(elementNum)];
    }

    private int checked(int elementNum) {
        if (elementNum < 0 || elementNum >= strings.length) {
            throw new IndexOutOfBoundsException("element " + elementNum);
        }
        return elementNum;
    }
}
