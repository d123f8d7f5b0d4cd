package javax.microedition.lcdui;

public class ChoiceGroup extends Item implements Choice {
    public ChoiceGroup(String label, int choiceType) {
    }

    public ChoiceGroup(String label, int choiceType, String[] stringElements, Image[] imageElements) {
    }
}
