<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Ansicht</source>
        <translation>Pohled</translation>
    </message>
    <message>
        <source>Anzahl Teile vor Neustart</source>
        <translation>Počet dílů před restartem</translation>
    </message>
    <message>
        <source>Auf alle CAD-Formate anwenden</source>
        <translation>Použít pro všechny formáty CAD</translation>
    </message>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>Základní bod nebyl zvolen. Použije se střed bloku.</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>Zvolte základní bod</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Dávkový export</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>Příkaz Vložit znovu nelze provést. Dosud nebyl importován žádný díl. Přerušeno.</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>Vyberte pohled komponenty, kterou chcete rozšířit</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>Vyberte blok.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>Vyberte blok nebo 3D těleso.</translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>CreationOptions se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>Výběr se nepodařilo zpracovat. Přerušeno.</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>Lze vybrat pouze bloky. Přerušeno.</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>Chyba při zpracování výběru</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>Chyba při nahrazování.</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>Chyba při přidávání</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>Chyba při přidávání.</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>Chyba při importu</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>Chyba při importu.</translation>
    </message>
    <message>
        <source>Fläche auf Fläche</source>
        <translation>Plocha na plochu</translation>
    </message>
    <message>
        <source>Maximale Verarbeitungszeit für einen Schritt (Sekunden)</source>
        <translation>Maximální doba zpracování jednoho kroku (sekundy)</translation>
    </message>
    <message>
        <source>Meldungen im CAD-System unterdrücken</source>
        <translation>Potlačit hlášení v systému CAD</translation>
    </message>
    <message>
        <source>Mittels CAD</source>
        <translation>Pomocí CAD</translation>
    </message>
    <message>
        <source>Nativ</source>
        <translation>Nativní</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>Zpracuje se pouze první výběr.</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>Vyberte bod</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>Výběr dokončen. Pokračujte klepnutím na tlačítko Dokončit v dialogovém okně</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>Neznámá chyba při nahrazování.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>Neznámá chyba při přidávání.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>Neznámá chyba při importu.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>Zvolte polohu vložení:</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>Zvolte natočení při vložení:</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>Vyberte blok:</translation>
    </message>
    <message>
        <source>Zeichenrahmen</source>
        <translation>Rámeček výkresu</translation>
    </message>
</context>
</TS>
