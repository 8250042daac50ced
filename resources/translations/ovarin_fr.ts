<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Ansicht</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Anzahl Teile vor Neustart</source>
        <translation>Nombre de pièces avant redémarrage</translation>
    </message>
    <message>
        <source>Auf alle CAD-Formate anwenden</source>
        <translation>Appliquer à tous les formats CAO</translation>
    </message>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>Aucun point de base choisi. Le centre du bloc est utilisé.</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>Choisir le point de base</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Exportation par lots</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>La commande Insérer à nouveau est impossible. Aucune pièce n'a encore été importée. Abandon.</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>Veuillez choisir une vue du composant à compléter</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>Veuillez sélectionner un bloc.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>Veuillez sélectionner un bloc ou un solide 3D.</translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>Impossible de créer les CreationOptions.</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>Impossible de traiter la sélection. Abandon.</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>Seuls des blocs peuvent être sélectionnés. Abandon.</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>Erreur lors du traitement de la sélection</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>Erreur lors du remplacement.</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>Erreur lors de l'ajout</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>Erreur lors de l'ajout.</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>Erreur lors de l'importation</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>Erreur lors de l'importation.</translation>
    </message>
    <message>
        <source>Fläche auf Fläche</source>
        <translation>Face sur face</translation>
    </message>
    <message>
        <source>Maximale Verarbeitungszeit für einen Schritt (Sekunden)</source>
        <translation>Durée de traitement maximale par étape (secondes)</translation>
    </message>
    <message>
        <source>Meldungen im CAD-System unterdrücken</source>
        <translation>Masquer les messages dans le système de CAO</translation>
    </message>
    <message>
        <source>Mittels CAD</source>
        <translation>Via la CAO</translation>
    </message>
    <message>
        <source>Nativ</source>
        <translation>Natif</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>Seule la première sélection est traitée.</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>Sélectionner un point</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>Sélection terminée. Pour continuer, cliquez sur le bouton Terminer de la boîte de dialogue</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>Erreur inconnue lors du remplacement.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>Erreur inconnue lors de l'ajout.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>Erreur inconnue lors de l'importation.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>Choisissez la position d'insertion :</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>Choisissez la rotation d'insertion :</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>Choisissez un bloc :</translation>
    </message>
    <message>
        <source>Zeichenrahmen</source>
        <translation>Cadre du dessin</translation>
    </message>
</context>
</TS>
