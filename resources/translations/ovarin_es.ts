<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Ansicht</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Anzahl Teile vor Neustart</source>
        <translation>Número de piezas antes de reiniciar</translation>
    </message>
    <message>
        <source>Auf alle CAD-Formate anwenden</source>
        <translation>Aplicar a todos los formatos CAD</translation>
    </message>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>No se ha elegido un punto base. Se usará el centro del bloque.</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>Elija el punto base</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Exportación por lotes</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>No se puede ejecutar el comando Insertar de nuevo. Aún no se ha importado ninguna pieza. Cancelado.</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>Seleccione una vista del componente que desea ampliar</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>Seleccione un bloque.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>Seleccione un bloque o un sólido 3D.</translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>No se han podido crear las CreationOptions.</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>No se ha podido procesar la selección. Cancelado.</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>Solo se pueden seleccionar bloques. Cancelado.</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>Error al procesar la selección</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>Error al reemplazar.</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>Error al añadir</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>Error al añadir.</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>Error al importar</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>Error al importar.</translation>
    </message>
    <message>
        <source>Fläche auf Fläche</source>
        <translation>Cara sobre cara</translation>
    </message>
    <message>
        <source>Maximale Verarbeitungszeit für einen Schritt (Sekunden)</source>
        <translation>Tiempo máximo de procesamiento por paso (segundos)</translation>
    </message>
    <message>
        <source>Meldungen im CAD-System unterdrücken</source>
        <translation>Suprimir los mensajes en el sistema CAD</translation>
    </message>
    <message>
        <source>Mittels CAD</source>
        <translation>Mediante CAD</translation>
    </message>
    <message>
        <source>Nativ</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>Solo se procesa la primera selección.</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>Seleccione un punto</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>Selección terminada. Para continuar, haga clic en el botón Finalizar del cuadro de diálogo</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>Error desconocido al reemplazar.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>Error desconocido al añadir.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>Error desconocido al importar.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>Elija la posición de inserción:</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>Elija la rotación de inserción:</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>Elija un bloque:</translation>
    </message>
    <message>
        <source>Zeichenrahmen</source>
        <translation>Marco del dibujo</translation>
    </message>
</context>
</TS>
