<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="de_DE">
<context>
    <name></name>
    <message>
        <source>Ansicht</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Anzahl Teile vor Neustart</source>
        <translation>Número de peças antes de reiniciar</translation>
    </message>
    <message>
        <source>Auf alle CAD-Formate anwenden</source>
        <translation>Aplicar a todos os formatos CAD</translation>
    </message>
    <message>
        <source>Basispunkt nicht gewählt. Nutze Blockmittelpunkt.</source>
        <translation>Ponto base não escolhido. Será usado o centro do bloco.</translation>
    </message>
    <message>
        <source>Basispunkt wählen</source>
        <translation>Escolha o ponto base</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Exportação em lote</translation>
    </message>
    <message>
        <source>Befehl Wiederholt Einfügen nicht möglich. Bis jetzt wurde noch kein Bauteil importiert. Abbruch</source>
        <translation>Não é possível executar o comando Inserir novamente. Ainda não foi importada nenhuma peça. Cancelado.</translation>
    </message>
    <message>
        <source>Bitte Ansicht der zu erweiternden Komponente wählen</source>
        <translation>Selecione uma vista do componente a ampliar</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block aus.</source>
        <translation>Selecione um bloco.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie einen Block oder einen 3D-Körper aus.</source>
        <translation>Selecione um bloco ou um sólido 3D.</translation>
    </message>
    <message>
        <source>CreationOptions konnten nicht erstellt werden.</source>
        <translation>Não foi possível criar as CreationOptions.</translation>
    </message>
    <message>
        <source>Die Selektion konnte nicht verarbeitet werden. Abbruch.</source>
        <translation>Não foi possível processar a seleção. Cancelado.</translation>
    </message>
    <message>
        <source>Es dürfen nur Blöcke selektiert werden. Abbruch.</source>
        <translation>Só é possível selecionar blocos. Cancelado.</translation>
    </message>
    <message>
        <source>Fehler bei der Verarbeitung der Selektion</source>
        <translation>Erro ao processar a seleção</translation>
    </message>
    <message>
        <source>Fehler beim Ersetzen.</source>
        <translation>Erro ao substituir.</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen</source>
        <translation>Erro ao adicionar</translation>
    </message>
    <message>
        <source>Fehler beim Hinzufügen.</source>
        <translation>Erro ao adicionar.</translation>
    </message>
    <message>
        <source>Fehler beim Import</source>
        <translation>Erro ao importar</translation>
    </message>
    <message>
        <source>Fehler beim Import.</source>
        <translation>Erro ao importar.</translation>
    </message>
    <message>
        <source>Fläche auf Fläche</source>
        <translation>Face sobre face</translation>
    </message>
    <message>
        <source>Maximale Verarbeitungszeit für einen Schritt (Sekunden)</source>
        <translation>Tempo máximo de processamento por passo (segundos)</translation>
    </message>
    <message>
        <source>Meldungen im CAD-System unterdrücken</source>
        <translation>Suprimir as mensagens no sistema CAD</translation>
    </message>
    <message>
        <source>Mittels CAD</source>
        <translation>Através do CAD</translation>
    </message>
    <message>
        <source>Nativ</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>Nur die erste Selektion wird verarbeitet.</source>
        <translation>Apenas a primeira seleção é processada.</translation>
    </message>
    <message>
        <source>Punkt selektieren</source>
        <translation>Selecione um ponto</translation>
    </message>
    <message>
        <source>Selektion abgeschlossen. Zum Fortsetzen im Dialogfeld auf die Schaltfläche Abschließen klicken</source>
        <translation>Seleção concluída. Para continuar, clique no botão Concluir da caixa de diálogo</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Ersetzen.</source>
        <translation>Erro desconhecido ao substituir.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Hinzufügen.</source>
        <translation>Erro desconhecido ao adicionar.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler beim Import.</source>
        <translation>Erro desconhecido ao importar.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügeposition:</source>
        <translation>Escolha a posição de inserção:</translation>
    </message>
    <message>
        <source>Wählen Sie die Einfügerotation:</source>
        <translation>Escolha a rotação de inserção:</translation>
    </message>
    <message>
        <source>Wählen Sie einen Block:</source>
        <translation>Escolha um bloco:</translation>
    </message>
    <message>
        <source>Zeichenrahmen</source>
        <translation>Moldura do desenho</translation>
    </message>
</context>
</TS>
