<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Ansicht</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Anzahl Teile vor Neustart</source>
        <translation>Numero di parti prima del riavvio</translation>
    </message>
    <message>
        <source>Auf alle CAD-Formate anwenden</source>
        <translation>Applica a tutti i formati CAD</translation>
    </message>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>Punto base non scelto. Viene usato il centro del blocco.</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>Scegliere il punto base</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Esportazione batch</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>Impossibile eseguire il comando Inserisci di nuovo. Non è stata ancora importata alcuna parte. Operazione annullata.</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>Scegliere una vista del componente da estendere</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>Selezionare un blocco.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>Selezionare un blocco o un solido 3D.</translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>Impossibile creare le CreationOptions.</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>Impossibile elaborare la selezione. Operazione annullata.</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>È possibile selezionare solo blocchi. Operazione annullata.</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>Errore durante l'elaborazione della selezione</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>Errore durante la sostituzione.</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>Errore durante l'aggiunta</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>Errore durante l'aggiunta.</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>Errore durante l'importazione</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>Errore durante l'importazione.</translation>
    </message>
    <message>
        <source>Fläche auf Fläche</source>
        <translation>Faccia su faccia</translation>
    </message>
    <message>
        <source>Maximale Verarbeitungszeit für einen Schritt (Sekunden)</source>
        <translation>Tempo massimo di elaborazione per passo (secondi)</translation>
    </message>
    <message>
        <source>Meldungen im CAD-System unterdrücken</source>
        <translation>Sopprimi i messaggi nel sistema CAD</translation>
    </message>
    <message>
        <source>Mittels CAD</source>
        <translation>Tramite CAD</translation>
    </message>
    <message>
        <source>Nativ</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>Viene elaborata solo la prima selezione.</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>Selezionare un punto</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>Selezione completata. Per continuare, fare clic sul pulsante Fine nella finestra di dialogo</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>Errore sconosciuto durante la sostituzione.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>Errore sconosciuto durante l'aggiunta.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>Errore sconosciuto durante l'importazione.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>Scegliere la posizione di inserimento:</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>Scegliere la rotazione di inserimento:</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>Scegliere un blocco:</translation>
    </message>
    <message>
        <source>Zeichenrahmen</source>
        <translation>Cornice del disegno</translation>
    </message>
</context>
</TS>
