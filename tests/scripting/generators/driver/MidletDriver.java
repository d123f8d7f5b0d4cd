import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.lang.reflect.Field;
import java.lang.reflect.Modifier;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;
import java.util.TimeZone;
import java.util.jar.Attributes;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.microedition.lcdui.ChoiceGroup;
import javax.microedition.lcdui.Command;
import javax.microedition.lcdui.DateField;
import javax.microedition.lcdui.Display;
import javax.microedition.lcdui.Displayable;
import javax.microedition.lcdui.Form;
import javax.microedition.lcdui.Gauge;
import javax.microedition.lcdui.ImageItem;
import javax.microedition.lcdui.Item;
import javax.microedition.lcdui.ItemStateListener;
import javax.microedition.lcdui.ScreenInspector;
import javax.microedition.lcdui.StringItem;
import javax.microedition.lcdui.TextField;
import javax.microedition.midlet.ApplicationManager;
import javax.microedition.midlet.MIDlet;

/**
 * Runs a generated application as a phone would and checks it against its form file.
 *
 * Usage: java MidletDriver FORM_FILE MESSAGES JAR
 *
 * The JAR holds the generated classes, the pictures and the generated manifest, and is on the class
 * path with the MIDP stubs. The driver starts the MIDlet that the manifest names, checks that the form
 * on the display holds the title, ticker, items and commands of the form file, chooses every command,
 * and checks that EXIT ends the application. A value must equal the file's unless the file leaves it
 * empty or the generator warned about it (MESSAGES holds the generator's warnings): then the stubs
 * have only judged it legal. A picture the form file names must be shown when the JAR holds it in
 * any letter case (the project's res folder may spell it otherwise), loaded once, and reported on
 * the console when it is missing; the form's fields must all be final.
 */
public final class MidletDriver {
    private static final Pattern WARNING = Pattern.compile("^Warning: (?:command (\\d+) \".*\"|([^,]+)), (\\w+) \"");

    private final List<String> failures = new ArrayList<String>();
    // "owner property" for every value the generator replaced.
    private final Set<String> warned = new HashSet<String>();
    // The names of the files in the JAR, in lower case.
    private final Set<String> jarFiles = new HashSet<String>();

    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            System.err.println("usage: java MidletDriver FORM_FILE MESSAGES JAR");
            System.exit(2);
        }
        MidletDriver driver = new MidletDriver();
        driver.run(args[0], args[1], args[2]);
        if (!driver.failures.isEmpty()) {
            for (String failure : driver.failures) {
                System.out.println("FAIL: " + failure);
            }
            System.exit(1);
        }
    }

    private void run(String formPath, String messagesPath, String jarPath) throws Exception {
        FormFile form = new FormFile(Files.readAllLines(Paths.get(formPath), StandardCharsets.UTF_8));
        for (String line : Files.readAllLines(Paths.get(messagesPath), StandardCharsets.UTF_8)) {
            Matcher m = WARNING.matcher(line);
            if (m.find()) {
                warned.add((m.group(1) != null ? "command " + m.group(1) : m.group(2)) + " " + m.group(3));
            }
        }
        String midletClass = checkManifest(jarPath);
        if (midletClass == null) {
            return;
        }

        ScreenInspector.takeImageLoads();
        ByteArrayOutputStream console = new ByteArrayOutputStream();
        PrintStream standardError = System.err;
        System.setErr(new PrintStream(console, true, "UTF-8"));
        MIDlet midlet;
        try {
            midlet = start(midletClass);
        } finally {
            System.setErr(standardError);
        }
        checkPictureLoads(form, ScreenInspector.takeImageLoads(), console.toString("UTF-8"));
        Displayable screen = Display.getDisplay(midlet).getCurrent();
        if (!(screen instanceof Form)) {
            failures.add("the MIDlet shows " + screen + ", not a form");
            return;
        }
        checkFinalFields(screen.getClass());
        checkForm((Form) screen, form);
        // A developer who adds an EXIT command to a form without commands sets its listener too.
        if (!form.commands.isEmpty()) {
            checkCommands(midletClass);
            checkAnyMidlet(screen.getClass());
        }
    }

    // ---- The manifest ----

    private String checkManifest(String jarPath) throws IOException {
        Attributes main;
        JarFile jar = new JarFile(jarPath);
        try {
            if (jar.getManifest() == null) {
                failures.add(jarPath + " has no manifest");
                return null;
            }
            main = jar.getManifest().getMainAttributes();
            for (JarEntry entry : Collections.list(jar.entries())) {
                jarFiles.add(entry.getName().toLowerCase(Locale.ROOT));
            }
        } finally {
            jar.close();
        }
        expect("MicroEdition-Profile", "MIDP-2.0", main.getValue("MicroEdition-Profile"));
        expect("MicroEdition-Configuration", "CLDC-1.1", main.getValue("MicroEdition-Configuration"));
        for (String name : new String[] {"MIDlet-Name", "MIDlet-Vendor"}) {
            String value = main.getValue(name);
            if (value == null || value.trim().isEmpty()) {
                failures.add(name + " is missing");
            }
        }
        String version = main.getValue("MIDlet-Version");
        if (version == null || !version.matches("\\d{1,2}\\.\\d{1,2}(\\.\\d{1,2})?")) {
            failures.add("MIDlet-Version " + version + " is not major.minor[.micro]");
        }
        String midlet1 = main.getValue("MIDlet-1");
        String[] parts = midlet1 == null ? new String[0] : midlet1.split(",", -1);
        if (parts.length != 3) {
            failures.add("MIDlet-1 \"" + midlet1 + "\" is not name, icon, class");
            return null;
        }
        expect("the name in MIDlet-1", main.getValue("MIDlet-Name"), parts[0].trim());
        return parts[2].trim();
    }

    // ---- Starting and ending ----

    private static MIDlet start(String midletClass) throws Exception {
        MIDlet midlet = (MIDlet) Class.forName(midletClass).getDeclaredConstructor().newInstance();
        ApplicationManager.start(midlet);
        return midlet;
    }

    /**
     * Chooses every command but EXIT on the running application, which must go on showing the form;
     * then each EXIT command, and one of the driver's own, on an application of its own, which it
     * must end.
     */
    private void checkCommands(String midletClass) throws Exception {
        MIDlet midlet = start(midletClass);
        Form shown = (Form) Display.getDisplay(midlet).getCurrent();
        List<Command> commands = ScreenInspector.commands(shown);
        for (Command command : commands) {
            if (command.getCommandType() != Command.EXIT) {
                ScreenInspector.choose(shown, command);
                if (ApplicationManager.hasEnded(midlet)) {
                    failures.add("command \"" + command.getLabel() + "\" ended the application");
                }
                if (Display.getDisplay(midlet).getCurrent() != shown) {
                    failures.add("command \"" + command.getLabel() + "\" left the form");
                }
            }
        }
        commands.add(addedExit(shown));
        for (int i = 0; i < commands.size(); i++) {
            if (commands.get(i).getCommandType() == Command.EXIT) {
                MIDlet fresh = start(midletClass);
                Form freshForm = (Form) Display.getDisplay(fresh).getCurrent();
                Command exit = i < commands.size() - 1 ? ScreenInspector.commands(freshForm).get(i) : addedExit(freshForm);
                ScreenInspector.choose(freshForm, exit);
                if (!ApplicationManager.hasEnded(fresh)) {
                    failures.add("EXIT command \"" + exit.getLabel() + "\" did not end the application");
                }
            }
        }
    }

    // An EXIT command as a developer would add it to the generated form.
    private static Command addedExit(Form form) {
        Command exit = new Command("Quit", Command.EXIT, 1);
        form.addCommand(exit);
        return exit;
    }

    /** A MIDlet that is not the generated one shows the generated form and ends through it. */
    public static final class AnyMidlet extends MIDlet {
        private final Class<?> formClass;

        public AnyMidlet(Class<?> formClass) {
            this.formClass = formClass;
        }

        protected void startApp() {
            try {
                Display.getDisplay(this).setCurrent((Form) formClass.getConstructor(MIDlet.class).newInstance(this));
            } catch (ReflectiveOperationException e) {
                throw new IllegalStateException("the form class cannot be built with a MIDlet", e);
            }
        }

        protected void pauseApp() {
        }

        protected void destroyApp(boolean unconditional) {
        }
    }

    private void checkAnyMidlet(Class<?> formClass) throws Exception {
        AnyMidlet midlet = new AnyMidlet(formClass);
        ApplicationManager.start(midlet);
        Form form = (Form) Display.getDisplay(midlet).getCurrent();
        ScreenInspector.choose(form, addedExit(form));
        if (!ApplicationManager.hasEnded(midlet)) {
            failures.add("EXIT did not end a MIDlet other than the generated one");
        }
    }

    // ---- Pictures and fields ----

    /**
     * Each picture is loaded once however many items and choices show it, and each that the JAR does
     * not hold is named on the console.
     */
    private void checkPictureLoads(FormFile form, Map<String, Integer> loads, String console) {
        for (Map.Entry<String, Integer> load : loads.entrySet()) {
            if (load.getValue().intValue() != 1) {
                failures.add("the picture " + load.getKey() + " is loaded " + load.getValue() + " times");
            }
        }
        for (String picture : form.pictures()) {
            if (!holds(picture) && !console.contains(picture)) {
                failures.add("the missing picture " + picture + " is not reported on the console");
            }
        }
    }

    private void checkFinalFields(Class<?> formClass) {
        for (Field field : formClass.getDeclaredFields()) {
            if (!field.isSynthetic() && !Modifier.isFinal(field.getModifiers())) {
                failures.add("the field " + field.getName() + " is not final");
            }
        }
    }

    /** Whether the JAR holds the picture, in any letter case. */
    private boolean holds(String picture) {
        return jarFiles.contains(picture.toLowerCase(Locale.ROOT));
    }

    // ---- The form on the display ----

    private void checkForm(Form screen, FormFile form) {
        expect("the title", form.form.get("Label"), screen.getTitle());
        String ticker = form.form.get("FormTickerText");
        expect("the ticker", ticker == null || ticker.isEmpty() ? null : ticker,
                screen.getTicker() == null ? null : screen.getTicker().getString());
        if (screen.size() != form.items.size()) {
            failures.add("the form shows " + screen.size() + " items, the file holds " + form.items.size());
            return;
        }
        boolean listens = false;
        for (int i = 0; i < form.items.size(); i++) {
            Map<String, String> fields = form.items.get(i);
            String name = form.names.get(i);
            Item item = screen.get(i);
            String type = fields.get("Type");
            if (!item.getClass().getSimpleName().equals(type)) {
                failures.add(name + " is a " + item.getClass().getSimpleName());
                continue;
            }
            expect(name + " label", fields.get("Label"), item.getLabel());
            checkItem(name, item, fields);
            listens |= "true".equals(fields.get("ItemStateListener"));
        }
        ItemStateListener listener = ScreenInspector.itemStateListener(screen);
        if (listens != (listener != null)) {
            failures.add("the form's item state listener is " + (listens ? "missing" : "set without need"));
        }
        // The user changes every item the form listens to.
        for (int i = 0; listener != null && i < form.items.size(); i++) {
            if ("true".equals(form.items.get(i).get("ItemStateListener"))) {
                listener.itemStateChanged(screen.get(i));
            }
        }
        checkCommandList(screen, form);
    }

    private void checkCommandList(Form screen, FormFile form) {
        List<Command> shown = ScreenInspector.commands(screen);
        boolean hasCommands = !form.commands.isEmpty();
        if (ScreenInspector.hasCommandListener(screen) != hasCommands) {
            failures.add(hasCommands ? "nobody listens to the form's commands" : "the form listens without commands");
        }
        if (shown.size() != form.commands.size()) {
            failures.add("the form shows " + shown.size() + " commands, the file holds " + form.commands.size());
            return;
        }
        for (int i = 0; i < shown.size(); i++) {
            Map<String, String> fields = form.commands.get(i);
            Command command = shown.get(i);
            String name = "command " + (i + 1);
            expect(name + " Caption", fields.get("Caption"), command.getLabel());
            expectUnlessReplaced(name, "Type", fields.get("CType"), command.getCommandType(),
                    constant(Command.class, fields.get("CType")));
            expectUnlessReplaced(name, "Priority", fields.get("Priority"), command.getPriority(),
                    number(fields.get("Priority")));
        }
    }

    private void checkItem(String name, Item item, Map<String, String> fields) {
        if (item instanceof StringItem) {
            expect(name + " Text", fields.get("Text"), ((StringItem) item).getText());
        } else if (item instanceof TextField) {
            TextField field = (TextField) item;
            expectUnlessReplaced(name, "Text", fields.get("Text"), field.getString(), fields.get("Text"));
            expectUnlessReplaced(name, "MaxSize", fields.get("MaxSize"), field.getMaxSize(), number(fields.get("MaxSize")));
            expectUnlessReplaced(name, "Constraints", fields.get("Constraints"), field.getConstraints(),
                    flags(TextField.class, fields.get("Constraints")));
        } else if (item instanceof DateField) {
            DateField field = (DateField) item;
            expectUnlessReplaced(name, "Mode", fields.get("Mode"), field.getInputMode(), constant(DateField.class, fields.get("Mode")));
            String zone = fields.get("TimeZone").trim();
            expectUnlessReplaced(name, "TimeZone", fields.get("TimeZone"), ScreenInspector.timeZone(field).getID(),
                    TimeZone.getTimeZone(zone).getID());
        } else if (item instanceof ChoiceGroup) {
            checkChoiceGroup(name, (ChoiceGroup) item, fields);
        } else if (item instanceof Gauge) {
            Gauge gauge = (Gauge) item;
            expectUnlessReplaced(name, "Interactive", fields.get("Interactive"), gauge.isInteractive(),
                    Boolean.valueOf(fields.get("Interactive").trim().equalsIgnoreCase("true")));
            expectUnlessReplaced(name, "MaxValue", fields.get("MaxValue"), gauge.getMaxValue(), number(fields.get("MaxValue")));
            expectUnlessReplaced(name, "InitValue", fields.get("InitValue"), gauge.getValue(), number(fields.get("InitValue")));
        } else if (item instanceof ImageItem) {
            ImageItem image = (ImageItem) item;
            expectPicture(name + " Image", fields.get("Image"), image.getImage() != null);
            expectUnlessReplaced(name, "Layout", fields.get("Layout"), image.getLayout(), flags(Item.class, fields.get("Layout")));
            expect(name + " AlternText", fields.get("AlternText"), image.getAltText());
        }
    }

    private void checkChoiceGroup(String name, ChoiceGroup group, Map<String, String> fields) {
        String list = fields.get("ItemList");
        String[] choices = list.isEmpty() ? new String[0] : list.split(",", -1);
        expectUnlessReplaced(name, "ChoiceType", fields.get("ChoiceType"), ScreenInspector.choiceType(group),
                constant(ChoiceGroup.class, fields.get("ChoiceType")));
        if (group.size() != choices.length) {
            failures.add(name + " shows " + group.size() + " choices, not " + choices.length);
            return;
        }
        String[] pictures = fields.get("ImageList").split(",", -1);
        for (int i = 0; i < choices.length; i++) {
            expect(name + " choice " + i, choices[i], group.getString(i));
            expectPicture(name + " picture " + i, i < pictures.length ? pictures[i] : "", group.getImage(i) != null);
        }
    }

    // ---- Expected values ----

    private void expect(String what, Object expected, Object actual) {
        if (expected == null ? actual != null : !expected.equals(actual)) {
            failures.add(what + ": expected " + expected + ", found " + actual);
        }
    }

    /** The value must be the file's, unless the file leaves it empty or the generator replaced it. */
    private void expectUnlessReplaced(String name, String property, String text, Object actual, Object expected) {
        if (text != null && !text.trim().isEmpty() && !warned.contains(name + " " + property)) {
            expect(name + " " + property, expected, actual);
        }
    }

    /** A picture named in the file is shown exactly when the application holds it, in any letter case. */
    private void expectPicture(String what, String fileName, boolean shown) {
        String name = fileName.trim();
        boolean present = !name.isEmpty() && holds(name);
        if (present != shown) {
            failures.add(what + " \"" + name + "\" is " + (shown ? "shown but missing" : "missing on the screen"));
        }
    }

    private static Integer number(String text) {
        try {
            return Integer.valueOf(Integer.parseInt(text.trim()));
        } catch (NumberFormatException e) {
            return null;
        }
    }

    /** The value of a public constant of the class, its name in any letter case. */
    private static Integer constant(Class<?> owner, String name) {
        try {
            return Integer.valueOf(owner.getField(name.trim().toUpperCase(Locale.ROOT)).getInt(null));
        } catch (ReflectiveOperationException e) {
            return null;
        }
    }

    /** The constants of a value such as "LAYOUT_LEFT | LAYOUT_NEWLINE_AFTER", or'ed. */
    private static Integer flags(Class<?> owner, String value) {
        int result = 0;
        for (String name : value.split("\\|")) {
            Integer flag = constant(owner, name);
            if (flag == null) {
                return null;
            }
            result |= flag.intValue();
        }
        return Integer.valueOf(result);
    }

    // ---- The form file ----

    /** The objects of a form file, their fields by key. */
    private static final class FormFile {
        private static final String MARKER = "RIZEZirorezObject#";

        final Map<String, String> form = new LinkedHashMap<String, String>();
        final List<Map<String, String>> items = new ArrayList<Map<String, String>>();
        // Every item's name as the designer gives it when it reads the file: the type followed by the
        // item's number among those of its type.
        final List<String> names = new ArrayList<String>();
        final List<Map<String, String>> commands = new ArrayList<Map<String, String>>();

        FormFile(List<String> lines) {
            Map<String, Integer> perType = new LinkedHashMap<String, Integer>();
            for (String line : lines) {
                if (!line.startsWith(MARKER)) {
                    continue;
                }
                Map<String, String> fields = new LinkedHashMap<String, String>();
                for (String field : line.substring(MARKER.length()).split("#")) {
                    int colon = field.indexOf(':');
                    if (colon > 0) {
                        fields.put(field.substring(0, colon), field.substring(colon + 1));
                    }
                }
                String type = fields.get("Type");
                if ("Form".equals(type)) {
                    form.putAll(fields);
                } else if ("Command".equals(type)) {
                    commands.add(fields);
                } else {
                    int n = perType.containsKey(type) ? perType.get(type).intValue() + 1 : 1;
                    perType.put(type, Integer.valueOf(n));
                    items.add(fields);
                    names.add(type + n);
                }
            }
            // The form's commands fill the slots from the first up to the first empty caption.
            for (int i = 0; i < commands.size(); i++) {
                if (commands.get(i).get("Caption").isEmpty()) {
                    commands.subList(i, commands.size()).clear();
                }
            }
        }

        /** The names of the pictures the form shows: of its image items and of its choices. */
        Set<String> pictures() {
            Set<String> names = new HashSet<String>();
            for (Map<String, String> item : items) {
                if ("ImageItem".equals(item.get("Type"))) {
                    names.add(item.get("Image").trim());
                } else if ("ChoiceGroup".equals(item.get("Type")) && !item.get("ItemList").isEmpty()) {
                    String[] pictures = item.get("ImageList").split(",", -1);
                    int choices = item.get("ItemList").split(",", -1).length;
                    for (int i = 0; i < pictures.length && i < choices; i++) {
                        names.add(pictures[i].trim());
                    }
                }
            }
            names.remove("");
            return names;
        }
    }
}
