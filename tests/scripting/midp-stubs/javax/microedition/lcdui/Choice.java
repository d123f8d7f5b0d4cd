package javax.microedition.lcdui;

public interface Choice {
    int EXCLUSIVE = 1;
    int MULTIPLE = 2;
    int IMPLICIT = 3;
    int POPUP = 4;

    int size();

    /** @throws IndexOutOfBoundsException if elementNum is not a valid index */
    String getString(int elementNum);

    /** @throws IndexOutOfBoundsException if elementNum is not a valid index */
    Image getImage(int elementNum);
}
