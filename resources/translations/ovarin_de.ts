<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>Basispunkt wählen</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>Bitte Ansicht der zu erweiternden Komponente wählen</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>Bitte wählen Sie einen Block aus.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>CreationOptions konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>Die Selektion konnte nicht verarbeitet werden. Abbruch.</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>Es dürfen nur Blöcke selektiert werden. Abbruch.</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>Fehler bei der Verarbeitung der Selektion</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>Fehler beim Ersetzen.</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>Fehler beim Hinzufügen</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>Fehler beim Hinzufügen.</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>Fehler beim Import</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>Fehler beim Import.</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>Nur die erste Selektion wird verarbeitet.</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>Punkt selektieren</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>Unbekannter Fehler beim Ersetzen.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>Unbekannter Fehler beim Hinzufügen.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>Unbekannter Fehler beim Import.</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>Wählen Sie die Einfügeposition:</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>Wählen Sie die Einfügerotation:</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>Wählen Sie einen Block:</translation>
    </message>
</context>
</TS>
