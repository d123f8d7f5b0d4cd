package javax.microedition.lcdui;

import java.util.ArrayList;
import java.util.List;

public class Form extends Screen {
    private final List<Item> items = new ArrayList<Item>();
    ItemStateListener itemStateListener;

    public Form(String title) {
        super(title);
    }

    /**
     * @return the index of the item
     * @throws IllegalStateException if the item belongs to a container already
     * @throws NullPointerException if item is null
     */
    public int append(Item item) {
        if (item == null) {
            throw new NullPointerException("item");
        }
        if (item.owner != null) {
            throw new IllegalStateException("the item belongs to a container already");
        }
        item.owner = this;
        items.add(item);
        return items.size() - 1;
    }

    /** @throws IndexOutOfBoundsException if itemNum is not a valid index */
    public Item get(int itemNum) {
        return items.get(itemNum);
    }

    public int size() {
        return items.size();
    }

    public void setItemStateListener(ItemStateListener iListener) {
        itemStateListener = iListener;
    }
}
