package javax.microedition.lcdui;

public class Form extends Screen {
    public Form(String title) {
    }

    public int append(Item item) {
        return 0;
    }

    public void setItemStateListener(ItemStateListener iListener) {
    }
}
