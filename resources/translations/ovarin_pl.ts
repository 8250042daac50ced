<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Ansicht</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Anzahl Teile vor Neustart</source>
        <translation>Liczba części przed ponownym uruchomieniem</translation>
    </message>
    <message>
        <source>Auf alle CAD-Formate anwenden</source>
        <translation>Zastosuj do wszystkich formatów CAD</translation>
    </message>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>Nie wybrano punktu bazowego. Zostanie użyty środek bloku.</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>Wybierz punkt bazowy</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Eksport wsadowy</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>Nie można wykonać polecenia Wstaw ponownie. Nie zaimportowano jeszcze żadnej części. Przerwano.</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>Wybierz widok komponentu, który ma zostać rozszerzony</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>Wybierz blok.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>Wybierz blok lub bryłę 3D.</translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>Nie udało się utworzyć CreationOptions.</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>Nie udało się przetworzyć wyboru. Przerwano.</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>Można wybierać tylko bloki. Przerwano.</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>Błąd podczas przetwarzania wyboru</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>Błąd podczas zastępowania.</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>Błąd podczas dodawania</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>Błąd podczas dodawania.</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>Błąd podczas importu</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>Błąd podczas importu.</translation>
    </message>
    <message>
        <source>Fläche auf Fläche</source>
        <translation>Powierzchnia do powierzchni</translation>
    </message>
    <message>
        <source>Maximale Verarbeitungszeit für einen Schritt (Sekunden)</source>
        <translation>Maksymalny czas przetwarzania jednego kroku (sekundy)</translation>
    </message>
    <message>
        <source>Meldungen im CAD-System unterdrücken</source>
        <translation>Ukryj komunikaty w systemie CAD</translation>
    </message>
    <message>
        <source>Mittels CAD</source>
        <translation>Za pomocą CAD</translation>
    </message>
    <message>
        <source>Nativ</source>
        <translation>Natywny</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>Przetwarzany jest tylko pierwszy wybór.</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>Wybierz punkt</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>Wybór zakończony. Aby kontynuować, kliknij przycisk Zakończ w oknie dialogowym</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>Nieznany błąd podczas zastępowania.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>Nieznany błąd podczas dodawania.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>Nieznany błąd podczas importu.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>Wybierz położenie wstawienia:</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>Wybierz kąt obrotu wstawienia:</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>Wybierz blok:</translation>
    </message>
    <message>
        <source>Zeichenrahmen</source>
        <translation>Ramka rysunkowa</translation>
    </message>
</context>
</TS>
