<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Anzahl Teile vor Neustart</source>
        <translation>Number of parts before restart</translation>
    </message>
    <message>
        <source>Auf alle CAD-Formate anwenden</source>
        <translation>Apply to all cad formats</translation>
    </message>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>Base point has not been set. Using block center instead.</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>Choose base point</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Batch export</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>Execution of Command Insert Again is currently not possible. Until now no part has been imported. Aborted.</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>Please select a view of the component to extend</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>Please select a block.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>Please Select a Block or a 3dSolid. </translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>CreationOptions couldn't be created.</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>The selection couldn't be processed. Aborted.</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>Only blocks may be selected. Aborted.</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>Error while processing your selection.</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>Error during replace.</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>Error during add.</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>Error during add.</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>Error during import</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>Error during import.</translation>
    </message>
    <message>
        <source>Fläche auf Fläche</source>
        <translation>Face on face</translation>
    </message>
    <message>
        <source>Maximale Verarbeitungszeit für einen Schritt (Sekunden)</source>
        <translation>Maximum allowed processing time per step (sec)</translation>
    </message>
    <message>
        <source>Meldungen im CAD-System unterdrücken</source>
        <translation>Suppress messages in the CAD system</translation>
    </message>
    <message>
        <source>Mittels CAD</source>
        <translation>with CAD</translation>
    </message>
    <message>
        <source>Nativ</source>
        <translation>Native</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>Only first selection is processed.</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>Select Point</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>Selection finished. Push the button Finish in the dialog window to continue.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>Error during replace.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>Unexpected error during add.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>Unexpected error during import.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Unnamed</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>Please select insertion position:</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>Choose part rotation:</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>Please choose a Block:</translation>
    </message>
    <message>
        <source>Zeichenrahmen</source>
        <translation>Border</translation>
    </message>
</context>
</TS>
