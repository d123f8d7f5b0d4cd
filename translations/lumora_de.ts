<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Varnholt Lumora 1.0

A designer for the screens of Java ME (MIDP) applications.

Design and programming: the Varnholt Lumora developers
Built with Qt 6 (LGPL v3)
Preview font: Liberation Sans (SIL Open Font License 1.1)
Pictures and icons: drawn for Varnholt Lumora</source>
        <translation>Varnholt Lumora 1.0

Ein Designer für die Bildschirme von Java-ME-Anwendungen (MIDP).

Entwurf und Programmierung: die Entwickler von Varnholt Lumora
Erstellt mit Qt 6 (LGPL v3)
Schrift der Vorschau: Liberation Sans (SIL Open Font License 1.1)
Bilder und Symbole: für Varnholt Lumora gezeichnet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AddCommandDialog</name>
    <message>
        <source>Add a command</source>
        <translation>Befehl hinzufügen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>A command with this caption already exists.</source>
        <translation>Es gibt bereits einen Befehl mit dieser Beschriftung.</translation>
    </message>
</context>
<context>
    <name>ChangeCommandDialog</name>
    <message>
        <source>Change a command</source>
        <translation>Befehl ändern</translation>
    </message>
</context>
<context>
    <name>CommandDialog</name>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Enter the label, priority and type.</source>
        <translation>Geben Sie Beschriftung, Priorität und Typ ein.</translation>
    </message>
    <message>
        <source>&amp;Caption:</source>
        <translation>&amp;Beschriftung:</translation>
    </message>
    <message>
        <source>&amp;Priority</source>
        <translation>&amp;Priorität</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>A command needs a caption.</source>
        <translation>Ein Befehl braucht eine Beschriftung.</translation>
    </message>
</context>
<context>
    <name>CommandsPage</name>
    <message>
        <source>Add command</source>
        <translation>Befehl hinzufügen</translation>
    </message>
    <message>
        <source>Change command</source>
        <translation>Befehl ändern</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>Befehl löschen</translation>
    </message>
    <message>
        <source>Existing Commands</source>
        <translation>Vorhandene Befehle</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
</context>
<context>
    <name>ControlsPalette</name>
    <message>
        <source>Controls</source>
        <translation>Steuerelemente</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
</context>
<context>
    <name>DesignerViews</name>
    <message>
        <source>De&amp;vice</source>
        <translation>Ge&amp;rät</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
</context>
<context>
    <name>FormDocument</name>
    <message>
        <source>Insert item</source>
        <translation>Element einfügen</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Element löschen</translation>
    </message>
    <message>
        <source>Move item</source>
        <translation>Element verschieben</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Rename form</source>
        <translation>Formular umbenennen</translation>
    </message>
    <message>
        <source>Add command</source>
        <translation>Befehl hinzufügen</translation>
    </message>
    <message>
        <source>Change command</source>
        <translation>Befehl ändern</translation>
    </message>
    <message>
        <source>Delete command</source>
        <translation>Befehl löschen</translation>
    </message>
    <message>
        <source>Move command</source>
        <translation>Befehl verschieben</translation>
    </message>
</context>
<context>
    <name>FormOpener</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>Datei gelöscht</translation>
    </message>
    <message>
        <source>The file %1 has been deleted by another program. Do you want to save the form again? If not, it is closed.</source>
        <translation>Die Datei %1 wurde von einem anderen Programm gelöscht. Möchten Sie das Formular erneut speichern? Andernfalls wird es geschlossen.</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Datei geändert</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program. Do you want to reload it and lose your changes? If not, your version is kept and saving writes over the other one.</source>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert. Möchten Sie sie neu laden und Ihre Änderungen verwerfen? Andernfalls bleibt Ihre Fassung erhalten, und beim Speichern wird die andere überschrieben.</translation>
    </message>
</context>
<context>
    <name>FormValueCheck</name>
    <message>
        <source>%1 longer than %2 characters, the most a value may hold.</source>
        <translation>%1 länger als %2 Zeichen; mehr kann ein Wert nicht aufnehmen.</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <source>A value may not contain &quot;#&quot; or a line break: the form file could not hold it.</source>
        <translation>Ein Wert darf weder „#“ noch einen Zeilenumbruch enthalten: Die Formulardatei könnte ihn nicht aufnehmen.</translation>
    </message>
    <message>
        <source>The value is</source>
        <translation>Der Wert ist</translation>
    </message>
    <message>
        <source>Nothing was pasted: a value of the text is</source>
        <translation>Es wurde nichts eingefügt: Ein Wert des Textes ist</translation>
    </message>
</context>
<context>
    <name>GenerateAllForms</name>
    <message>
        <source>(and %1 more)</source>
        <translation>(und %1 weitere)</translation>
    </message>
    <message>
        <source>Generate all forms</source>
        <translation>Alle Formulare erzeugen</translation>
    </message>
    <message>
        <source>The project has no forms.</source>
        <translation>Das Projekt hat keine Formulare.</translation>
    </message>
    <message>
        <source>Generate all forms into</source>
        <translation>Alle Formulare erzeugen in</translation>
    </message>
    <message>
        <source>MIDlet-Vendor (empty: the generator&apos;s default)</source>
        <translation>MIDlet-Vendor (leer: Vorgabe des Generators)</translation>
    </message>
    <message>
        <source>MIDlet-Version (empty: the generator&apos;s default)</source>
        <translation>MIDlet-Version (leer: Vorgabe des Generators)</translation>
    </message>
    <message>
        <source>Cannot read the script %1: %2</source>
        <translation>Das Skript %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Generating the forms of the project...</source>
        <translation>Die Formulare des Projekts werden erzeugt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>One file written into %1.</source>
        <translation>Eine Datei in %1 geschrieben.</translation>
    </message>
    <message>
        <source>%1 files written into %2.</source>
        <translation>%1 Dateien in %2 geschrieben.</translation>
    </message>
    <message>
        <source>Cancelled: %1 is left as it was.</source>
        <translation>Abgebrochen: %1 bleibt unverändert.</translation>
    </message>
    <message>
        <source>Nothing was written into %1:</source>
        <translation>In %1 wurde nichts geschrieben:</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Varnholt Lumora Help</source>
        <translation>Hilfe zu Varnholt Lumora</translation>
    </message>
    <message>
        <source>Search the help (words, then Enter)</source>
        <translation>Hilfe durchsuchen (Wörter, dann Eingabetaste)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>No page holds all of these words.</source>
        <translation>Keine Seite enthält alle diese Wörter.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ItemTypes</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Eingabefeld</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Listbox</source>
        <translation>Auswahlliste</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Balkenanzeige</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Create new project...</source>
        <translation>Neues &amp;Projekt anlegen …</translation>
    </message>
    <message>
        <source>New project...</source>
        <translation>Neues Projekt …</translation>
    </message>
    <message>
        <source>&amp;New form...</source>
        <translation>&amp;Neues Formular …</translation>
    </message>
    <message>
        <source>New form</source>
        <translation>Neues Formular</translation>
    </message>
    <message>
        <source>&amp;Open project</source>
        <translation>Projekt ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save selected form</source>
        <translation>Ausgewähltes Formular &amp;speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>C&amp;lose project</source>
        <translation>Projekt s&amp;chließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Open &amp;scripting window...</source>
        <translation>&amp;Skriptfenster öffnen …</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;GuiControls</source>
        <translation>&amp;Steuerelemente</translation>
    </message>
    <message>
        <source>Project &amp;Explorer</source>
        <translation>&amp;Projekt-Explorer</translation>
    </message>
    <message>
        <source>&amp;Using Varnholt Lumora</source>
        <translation>&amp;Handbuch zu Varnholt Lumora</translation>
    </message>
    <message>
        <source>&amp;Search for updates...</source>
        <translation>Nach &amp;Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No active project.</source>
        <translation>Kein Projekt geöffnet.</translation>
    </message>
    <message>
        <source>Do you want to quit the program? The currrent form will be saved first.</source>
        <translation>Möchten Sie das Programm beenden? Das aktuelle Formular wird vorher gespeichert.</translation>
    </message>
    <message>
        <source>Do you want to quit the program?</source>
        <translation>Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The help pages were not found at &quot;%1&quot;.</source>
        <translation>Die Hilfeseiten wurden unter „%1“ nicht gefunden.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Design view</source>
        <translation>&amp;Entwurfsansicht</translation>
    </message>
    <message>
        <source>&amp;Phone view</source>
        <translation>&amp;Telefonansicht</translation>
    </message>
    <message>
        <source>&amp;Whole form</source>
        <translation>&amp;Ganzes Formular</translation>
    </message>
    <message>
        <source>&amp;Generate all forms...</source>
        <translation>Alle Formulare &amp;erzeugen …</translation>
    </message>
    <message>
        <source>P&amp;roblems</source>
        <translation>P&amp;robleme</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Wieder&amp;herstellen: %1</translation>
    </message>
    <message>
        <source>%1 *</source>
        <comment>an unsaved form&apos;s file name</comment>
        <translation>%1 *</translation>
    </message>
</context>
<context>
    <name>NewForm</name>
    <message>
        <source>File Exists</source>
        <translation>Datei vorhanden</translation>
    </message>
    <message>
        <source>A file %1 already exists. Overwrite it?</source>
        <translation>Es gibt bereits eine Datei %1. Soll sie überschrieben werden?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>NewFormDialog</name>
    <message>
        <source>&amp;Create form</source>
        <translation>Formular &amp;anlegen</translation>
    </message>
    <message>
        <source>New Form</source>
        <translation>Neues Formular</translation>
    </message>
    <message>
        <source>Create a new form</source>
        <translation>Ein neues Formular anlegen</translation>
    </message>
    <message>
        <source>Enter a name for the new form.</source>
        <translation>Geben Sie einen Namen für das neue Formular ein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>A form with the name %1 already exists. Choose another name.</source>
        <translation>Es gibt bereits ein Formular namens %1. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <source>&amp;Create Project</source>
        <translation>Projekt &amp;anlegen</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Create a new project</source>
        <translation>Ein neues Projekt anlegen</translation>
    </message>
    <message>
        <source>Select the folder of your mobile project. Varnholt Lumora will create a new  &quot;Form&quot; folder to save your forms and use the ressources of your project.</source>
        <translation>Wählen Sie den Ordner Ihres Mobilprojekts. Varnholt Lumora legt darin einen neuen Ordner „Form“ für Ihre Formulare an und verwendet die Ressourcen Ihres Projekts.</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Project &amp;name</source>
        <translation>Projekt&amp;name</translation>
    </message>
    <message>
        <source>&amp;Location of project folder</source>
        <translation>&amp;Ort des Projektordners</translation>
    </message>
    <message>
        <source>Location of project folder</source>
        <translation>Ort des Projektordners</translation>
    </message>
</context>
<context>
    <name>PhoneFrame</name>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>ProblemsWindow</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>; %1 written instead</source>
        <translation>; stattdessen wird %1 geschrieben</translation>
    </message>
</context>
<context>
    <name>ProjectExplorer</name>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Delete form</source>
        <translation>Formular löschen</translation>
    </message>
    <message>
        <source>Add image...</source>
        <translation>Bild hinzufügen …</translation>
    </message>
    <message>
        <source>Forms</source>
        <translation>Formulare</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Change filename</source>
        <translation>Dateinamen ändern</translation>
    </message>
    <message>
        <source>Do you really want to change the filename?</source>
        <translation>Möchten Sie den Dateinamen wirklich ändern?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The file %1 cannot be renamed to %2: a file of that name already exists.</source>
        <translation>Die Datei %1 kann nicht in %2 umbenannt werden: Es gibt bereits eine Datei dieses Namens.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The file %1 cannot be renamed to %2. %3</source>
        <translation>Die Datei %1 kann nicht in %2 umbenannt werden. %3</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Datei löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete the file?</source>
        <translation>Möchten Sie die Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>The file %1 cannot be deleted. %2</source>
        <translation>Die Datei %1 kann nicht gelöscht werden. %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>PNG-File (*.png)</source>
        <translation>PNG-Datei (*.png)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>the file is not a regular file</source>
        <translation>Die Datei ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>The picture %1 cannot be imported. %2</source>
        <translation>Das Bild %1 kann nicht importiert werden. %2</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>It is not a project file: its first line is not &quot;%1&quot;.</source>
        <translation>Dies ist keine Projektdatei: Ihre erste Zeile lautet nicht „%1“.</translation>
    </message>
</context>
<context>
    <name>ProjectLifecycle</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Choose a valid project path.</source>
        <translation>Wählen Sie einen gültigen Projektpfad.</translation>
    </message>
    <message>
        <source>The location &quot;%1&quot; is not a full path. Choose a folder, or type its full path.</source>
        <translation>Der Ort „%1“ ist kein vollständiger Pfad. Wählen Sie einen Ordner, oder geben Sie seinen vollständigen Pfad ein.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Telvanic project (*.qvp)</source>
        <translation>Telvanic-Projekt (*.qvp)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>„%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The form &quot;%1&quot; is not in the forms folder of a project.</source>
        <translation>Das Formular „%1“ liegt nicht im Formularordner eines Projekts.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no project file (*.qvp).</source>
        <translation>Der Ordner „%1“ enthält keine Projektdatei (*.qvp).</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>The file %1 has been added to the project.</source>
        <translation>Die Datei %1 wurde dem Projekt hinzugefügt.</translation>
    </message>
    <message>
        <source>These files are not shown in the project, as their names are not valid UTF-8 (they were probably named on Windows) and cannot be opened here. Rename them to use them:

%1</source>
        <translation>Diese Dateien werden im Projekt nicht angezeigt, da ihre Namen kein gültiges UTF-8 sind (vermutlich wurden sie unter Windows benannt) und sich hier nicht öffnen lassen. Benennen Sie sie um, um sie zu verwenden:

%1</translation>
    </message>
    <message>
        <source>Do you want to close the project?</source>
        <translation>Möchten Sie das Projekt schließen?</translation>
    </message>
    <message>
        <source>Do you want to close the project? The current form will be saved first.</source>
        <translation>Möchten Sie das Projekt schließen? Das aktuelle Formular wird vorher gespeichert.</translation>
    </message>
</context>
<context>
    <name>PropertiesWindow</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
</context>
<context>
    <name>PropertyGrid</name>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <source>Name needed!</source>
        <translation>Name erforderlich!</translation>
    </message>
    <message>
        <source>The name property needs a value!</source>
        <translation>Die Eigenschaft „Name“ braucht einen Wert!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no name the generated code can use: a name begins with a letter from A to Z (without accents) or &quot;_&quot; and holds only such letters, digits and &quot;_&quot;, such as birdCount.</source>
        <translation>„%1“ kann der erzeugte Code nicht als Namen verwenden: Ein Name beginnt mit einem Buchstaben von A bis Z (ohne Akzente) oder „_“ und enthält nur solche Buchstaben, Ziffern und „_“, etwa birdCount.</translation>
    </message>
    <message>
        <source>Another item is named &quot;%1&quot; already: each item needs a name of its own.</source>
        <translation>Ein anderes Element heißt bereits „%1“: Jedes Element braucht einen eigenen Namen.</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Ungültiger Name</translation>
    </message>
</context>
<context>
    <name>ScriptingWindow</name>
    <message>
        <source>Create source code</source>
        <translation>Quelltext erzeugen</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Clear source output</source>
        <translation>Quelltextausgabe leeren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Select a script and start it. You can copy the result to your favorite IDE using the clipboard. You can create your own scripts! &lt;a href=&quot;%1&quot;&gt;See the help file&lt;/a&gt; for more details.</source>
        <translation>Wählen Sie ein Skript aus und starten Sie es. Über die Zwischenablage können Sie das Ergebnis in Ihre bevorzugte Entwicklungsumgebung kopieren. Sie können auch eigene Skripte schreiben! Näheres finden Sie &lt;a href=&quot;%1&quot;&gt;in der Hilfe&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Create the source code</source>
        <translation>Den Quelltext erzeugen</translation>
    </message>
    <message>
        <source>Scripting output</source>
        <translation>Skriptausgabe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; cannot be read: %2</source>
        <translation>Das Skript „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Script running</source>
        <translation>Skript läuft</translation>
    </message>
    <message>
        <source>The script &quot;%1&quot; is still running. Do you want to stop it?</source>
        <translation>Das Skript „%1“ läuft noch. Möchten Sie es anhalten?</translation>
    </message>
</context>
</TS>
